#include "app/window/ResultListModel.h"

#include "app/window/NarrowText.h"

namespace extora {

ResultListModel::ResultListModel(QObject* parent) : QAbstractListModel(parent) {}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : committed_;
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        role != Qt::DisplayRole)
        return {};
    return NarrowText::toDisplayText(line(static_cast<std::size_t>(index.row())));
}

void ResultListModel::clear() {
    beginResetModel();
    bytes_.clear();
    ends_.clear();
    committed_ = 0;
    endResetModel();
}

void ResultListModel::stage(std::string_view line) {
    bytes_.append(line);
    ends_.push_back(bytes_.size());
}

void ResultListModel::commit() {
    // A view counts rows in int; lines past that limit stay staged but are never shown.
    const int total = static_cast<int>(std::min<std::size_t>(ends_.size(), INT_MAX));
    if (total == committed_)
        return;
    beginInsertRows(QModelIndex(), committed_, total - 1);
    committed_ = total;
    endInsertRows();
}

std::string_view ResultListModel::line(std::size_t row) const {
    const std::size_t begin = row == 0 ? 0 : ends_[row - 1];
    return std::string_view(bytes_).substr(begin, ends_[row] - begin);
}

} // namespace extora
