#pragma once

#include <QAbstractListModel>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace extora {

// The lines of the result list box, in the order added. Lines are kept as raw bytes in blocks of
// fixed size (no reallocation of everything as the list grows) and converted for display only
// when a view asks (NarrowText::toDisplayText: undecodable bytes and controls as "\xHH", format
// characters as "\u{XXXX}").
// Lines are staged one by one without any view work, then shown in one batch by commit(). A
// failed line may carry its reason, its Qt::ToolTipRole and its accessible description in the
// user's language (CoreTexts): plain text that may hold a name's markup, which a view shows
// through PlainToolTipDelegate.
class ResultListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ResultListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void clear();
    void stage(std::string_view line);
    // Gives the line staged last the reason it failed (raw bytes, shown as its tooltip).
    void stageReason(std::string_view reason);
    // Makes room for `lines` more lines, so that staging a known number never moves the index.
    void reserve(std::size_t lines) { lines_.reserve(lines_.size() + lines); }
    // Makes every staged line a row; a no-op when nothing is staged.
    void commit();

    std::size_t lineCount() const { return lines_.size(); }
    std::string_view line(std::size_t row) const;
    // The reason given to `row`, empty when none.
    std::string_view reason(std::size_t row) const;
    // The reason of `row` as shown, in the user's language; empty when none.
    QString shownReason(std::size_t row) const;
    bool hasReasons() const { return !reasons_.empty(); }
    // The nearest row after `row` (before it, when not `forward`) whose line is a failure line
    // ("* "), among the shown rows; -1 when there is none. A `row` of -1 searches from the
    // first (or last) row.
    int nextFailed(int row, bool forward) const;

private:
    struct LineRef {
        std::uint32_t block;
        std::uint32_t offset;
        std::size_t length;
    };

    std::vector<std::string> blocks_; // each keeps its capacity; a line never spans two
    std::vector<LineRef> lines_;
    // Rows with a reason, ascending: failed lines are few, so they are kept apart from the lines.
    std::vector<std::pair<std::size_t, std::string>> reasons_;
    int committed_ = 0;
};

} // namespace extora
