/*
 * Stores lines as bytes in large blocks, finds them through an index, and offers them to views as
 * rows. Staging fills the store without telling the view; committing then announces the new rows
 * in one insertion. Until then a staged line can be read directly but is not counted as a row.
 * Reasons are kept in a list of their own, sorted by row.
 */
#include "app/window/ResultListModel.h"

#include "app/window/CoreTexts.h"
#include "app/window/NarrowText.h"

namespace extora {
namespace {

constexpr std::size_t blockSize = 1 << 20;

} // namespace

ResultListModel::ResultListModel(QObject* parent) : QAbstractListModel(parent) {}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : committed_;
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    // A valid index also has a row below rowCount(), so the unchecked lookups that follow stay in
    // range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        (role != Qt::DisplayRole && role != Qt::ToolTipRole &&
         role != Qt::AccessibleDescriptionRole))
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        const QString text = shownReason(row);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    return NarrowText::toDisplayText(line(row));
}

QString ResultListModel::shownReason(std::size_t row) const {
    const std::string_view text = reason(row);
    return text.empty() ? QString() : CoreTexts::translate(NarrowText::toDisplayText(text));
}

int ResultListModel::nextFailed(int row, bool forward) const {
    const int step = forward ? 1 : -1;
    // With 5 rows shown, a `row` of -1 starts at 4 going backward and at 0 going forward; a `row`
    // of 2 starts at 1 or 3.
    for (int r = row < 0 ? (forward ? 0 : committed_ - 1) : row + step; r >= 0 && r < committed_;
         r += step)
        if (line(static_cast<std::size_t>(r)).starts_with("* "))
            return r;
    return -1;
}

void ResultListModel::clear() {
    beginResetModel();
    blocks_.clear();
    lines_.clear();
    reasons_.clear();
    committed_ = 0;
    endResetModel();
}

void ResultListModel::stage(std::string_view line) {
    // A block is never filled past its reserved capacity, so appending does not reallocate it. A
    // line longer than blockSize gets a block reserved at its own length.
    if (blocks_.empty() || blocks_.back().size() + line.size() > blocks_.back().capacity()) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(blockSize, line.size()));
    }
    std::string& block = blocks_.back();
    lines_.push_back({static_cast<std::uint32_t>(blocks_.size() - 1),
                      static_cast<std::uint32_t>(block.size()), line.size()});
    block.append(line);
}

// Lines are only appended, so adding at the end keeps the rows ascending, as the binary search in
// reason() needs.
void ResultListModel::stageReason(std::string_view reason) {
    if (!lines_.empty())
        reasons_.emplace_back(lines_.size() - 1, reason);
}

void ResultListModel::commit() {
    // A view counts rows in int; lines past that limit stay staged but are never shown.
    const int total = static_cast<int>(std::min<std::size_t>(lines_.size(), INT_MAX));
    if (total == committed_)
        return;
    // The last row is inclusive: going from 3 to 5 rows announces 3 to 4. committed_ must change
    // between the begin and end calls, so that views see the count match.
    beginInsertRows(QModelIndex(), committed_, total - 1);
    committed_ = total;
    endInsertRows();
}

std::string_view ResultListModel::line(std::size_t row) const {
    const LineRef& ref = lines_[row];
    return std::string_view(blocks_[ref.block]).substr(ref.offset, ref.length);
}

std::string_view ResultListModel::reason(std::size_t row) const {
    // Finds the first entry not below `row`, which may belong to a later row, hence the equality
    // test.
    const auto it =
        std::lower_bound(reasons_.begin(), reasons_.end(), row,
                         [](const auto& entry, std::size_t r) { return entry.first < r; });
    return it != reasons_.end() && it->first == row ? std::string_view(it->second)
                                                    : std::string_view();
}

} // namespace extora
