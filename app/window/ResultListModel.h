#pragma once

#include <QAbstractListModel>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace extora {

// The lines of the result list box, in the order added. Lines are kept as raw bytes in blocks of
// fixed size (no reallocation of everything as the list grows) and converted for display only
// when a view asks (undecodable bytes shown as "\xNN").
// Lines are staged one by one without any view work, then shown in one batch by commit(). A
// failed entry's line carries the reason as its tooltip.
class ResultListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ResultListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void clear();
    void stage(std::string_view line);
    // The reason why the entry of the line staged last failed (raw bytes, as its line).
    void noteReason(std::string_view reason);
    // Makes room for `lines` more lines, so that staging a known number never moves the index.
    void reserve(std::size_t lines) { lines_.reserve(lines_.size() + lines); }
    // Makes every staged line a row; a no-op when nothing is staged.
    void commit();

    std::size_t lineCount() const { return lines_.size(); }
    std::string_view line(std::size_t row) const;
    // The reason noted for the line; empty when none was.
    std::string_view reason(std::size_t row) const;

private:
    struct LineRef {
        std::uint32_t block;
        std::uint32_t offset;
        std::size_t length;
    };

    std::vector<std::string> blocks_; // each keeps its capacity; a line never spans two
    std::vector<LineRef> lines_;
    std::unordered_map<std::size_t, std::string> reasons_; // by row; failures are few
    int committed_ = 0;
};

} // namespace extora
