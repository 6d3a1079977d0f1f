/*
 * Holds a file list's entries and serves them to Qt views as table rows. Adding, clearing and
 * sorting send Qt's signals themselves, except inside an update, where the reset opened by
 * BeginUpdate and closed by EndUpdate covers them. All reordering runs through Arrange: SortRows
 * works out a row order for Reorder, and Reorder and CustomSort each pass Arrange a function that
 * rearranges the entries. Icons are composed when first asked for and cached until SetImages
 * changes their source.
 */
#include "file_list/TFileListModel.h"

#include "platform/shell/SystemImageList.h"
#include "platform/text/WideText.h"

#include <QPainter>
#include <algorithm>
#include <numeric>

TFileListModel::TFileListModel(QObject* parent) : QAbstractTableModel(parent) {}

TFileListModel::~TFileListModel() = default;

TListItem* TFileListModel::Item(int row) const {
    if (row < 0 || row >= Count())
        return nullptr;
    return items_[static_cast<std::size_t>(row)].get();
}

// Compares addresses one by one without reading through `item`; the cost grows with the number of
// entries.
int TFileListModel::IndexOf(const TListItem* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item)
            return static_cast<int>(i);
    return -1;
}

void TFileListModel::Add(std::unique_ptr<TListItem> item) {
    // A reset is already open here, and Qt does not allow row signals to be nested in it.
    if (Updating()) {
        items_.push_back(std::move(item));
        return;
    }
    // The new row is both first and last of the range: with three entries it is row 3.
    beginInsertRows(QModelIndex(), Count(), Count());
    items_.push_back(std::move(item));
    endInsertRows();
}

void TFileListModel::Clear() {
    if (Updating()) {
        items_.clear();
        return;
    }
    beginResetModel();
    items_.clear();
    endResetModel();
}

void TFileListModel::CustomSort(const Compare& compare) {
    Arrange([&compare](Entries& items) {
        std::stable_sort(
            items.begin(), items.end(),
            [&compare](const std::unique_ptr<TListItem>& a, const std::unique_ptr<TListItem>& b) {
                return compare(*a, *b) < 0;
            });
    });
}

void TFileListModel::SortRows(
    const std::function<std::int32_t(std::size_t, std::size_t)>& compare) {
    // Row numbers are sorted while the entries stay put, so tables indexed by row remain valid for
    // `compare`. If old row 2 belongs first, then 0, then 1, the result is {2, 0, 1}.
    std::vector<std::size_t> order(items_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&compare](std::size_t a, std::size_t b) { return compare(a, b) < 0; });
    Reorder(order);
}

void TFileListModel::Reorder(const std::vector<std::size_t>& order) {
    // Only the length is checked. A row named twice would leave a null entry, as its pointer has
    // already moved out.
    if (order.size() != items_.size())
        return;
    Arrange([&order](Entries& items) {
        // The entries move once into their order.
        Entries sorted;
        sorted.reserve(items.size());
        for (std::size_t row : order)
            sorted.push_back(std::move(items[row]));
        items.swap(sorted);
    });
}

void TFileListModel::Arrange(const std::function<void(Entries&)>& sort) {
    if (Updating()) {
        sort(items_);
        return;
    }
    // Views may make persistent indexes in answer to this signal, so the list of them is read only
    // afterwards.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // The entries' addresses survive the sort, while their row numbers do not.
    std::vector<const TListItem*> held;
    held.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before)
        held.push_back(Item(index.row()));
    sort(items_);
    // Rows move; persistent indexes (the selection, the current entry) follow their entries.
    QHash<const TListItem*, int> rows;
    rows.reserve(Count());
    for (int row = 0; row < Count(); ++row)
        rows.insert(items_[static_cast<std::size_t>(row)].get(), row);
    // Each new index must stand at the position of its old one. If the entry held from row 0 now
    // sits at row 2, its index becomes row 2 in the same column.
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(index(rows.value(held[static_cast<std::size_t>(i)]), before[i].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TFileListModel::ItemChanged(int row) {
    // During an update the closing reset makes the views read everything again.
    if (Updating() || row < 0 || row >= Count())
        return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void TFileListModel::BeginUpdate() {
    // Updates nest: only the outermost pair opens and closes the reset.
    if (updating_++ == 0)
        beginResetModel();
}

void TFileListModel::EndUpdate() {
    // A call without a matching BeginUpdate does nothing, so the count never drops below zero.
    if (updating_ > 0 && --updating_ == 0)
        endResetModel();
}

void TFileListModel::ColumnsChanged() {
    if (Updating())
        return;
    beginResetModel();
    endResetModel();
}

void TFileListModel::SetImages(const platform::SystemImageList* large,
                               const platform::SystemImageList* small) {
    large_ = large;
    small_ = small;
    // The cache is keyed by image and overlay numbers alone, so icons from the former lists would
    // still be found.
    icons_.clear();
}

int TFileListModel::rowCount(const QModelIndex& parent) const {
    // Entries have no children; a tree view would otherwise find the whole table again under each
    // row.
    return parent.isValid() ? 0 : Count();
}

int TFileListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QIcon TFileListModel::IconOf(const TListItem& item) const {
    if (item.ImageIndex < 0)
        return {};
    // The overlay takes the low 8 bits: image 5 with overlay 1 gives 5 * 256 + 1 = 1281. Keys stay
    // distinct while overlay numbers are below 256.
    const qint64 key = (static_cast<qint64>(item.ImageIndex) << 8) | item.OverlayIndex;
    auto found = icons_.constFind(key);
    if (found != icons_.cend())
        return *found;
    QIcon icon;
    // One icon collects the pictures of both lists, and Qt picks the one that suits the size
    // drawn.
    for (const platform::SystemImageList* list : {small_, large_}) {
        if (!list)
            continue;
        QPixmap pixmap = list->pixmap(item.ImageIndex);
        if (pixmap.isNull())
            continue;
        const QPixmap overlay = item.OverlayIndex ? list->overlay(item.OverlayIndex) : QPixmap();
        if (!overlay.isNull()) {
            // The block ends the painter before the finished pixmap is added to the icon.
            QPainter painter(&pixmap);
            painter.drawPixmap(QRect(QPoint(0, 0), list->iconSize()), overlay);
        }
        icon.addPixmap(pixmap);
    }
    // An icon without any picture is cached too, so the lists are not asked for it again.
    icons_.insert(key, icon);
    return icon;
}

QVariant TFileListModel::data(const QModelIndex& index, int role) const {
    const TListItem* item = index.isValid() ? Item(index.row()) : nullptr;
    if (!item || index.column() >= columnCount())
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::EditRole:
    case Qt::DisplayRole:
        // The one form names are shown and edited in; the edit handler gets its bytes back.
        if (column == 0)
            return platform::toDisplayQString(item->Caption);
        // This keeps the sub-item index below within 0 to 2.
        if (column > 3)
            return QString();
        // The padding of the size text orders it; the column's alignment shows it.
        return platform::toQString(item->SubItems[static_cast<std::size_t>(column - 1)]).trimmed();
    case Qt::DecorationRole:
        return column == 0 ? QVariant(IconOf(*item)) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::Alignment(columns_[static_cast<std::size_t>(column)].Alignment | Qt::AlignVCenter));
    default:
        return {};
    }
}

bool TFileListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() != 0 || !Item(index.row()) ||
        readOnly_)
        return false;
    // The caption is not changed here; the handler receives the text, and whoever alters the entry
    // reports it through ItemChanged.
    if (editHandler_)
        editHandler_(index.row(), value.toString());
    return true;
}

QVariant TFileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const Column& column = columns_[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole)
        return column.Caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(column.Alignment | Qt::AlignVCenter));
    return {};
}

Qt::ItemFlags TFileListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The same conditions as in setData, so views open no editor whose text would be refused.
    if (index.isValid() && index.column() == 0 && !readOnly_)
        flags |= Qt::ItemIsEditable;
    return flags;
}
