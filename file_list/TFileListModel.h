#pragma once

#include "file_list/TListItem.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class SystemImageList;
}

// The entries of a TFileView (its rows and columns) as one table model that
// the list's views share: column 0 shows the caption with the entry's icon (overlay included),
// columns 1 to 3 its sub-items; further columns are empty. Entries are owned here; an entry's
// list is freed when the entry goes (removed, cleared, or the model destroyed).
//
// Between BeginUpdate and EndUpdate the model is being reset: entries are added, removed and
// sorted without any signal, and views see the result once, at EndUpdate.
class TFileListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString Caption;
        int Width = 50;
        Qt::Alignment Alignment = Qt::AlignLeft;
    };
    // Called when a view commits an edit of an entry's caption (row, typed text, in the shown form
    // of platform::toDisplayQString, as the caption is shown and edited).
    using EditHandler = std::function<void(int row, const QString& text)>;
    using Compare = std::function<std::int32_t(const TListItem&, const TListItem&)>;

    explicit TFileListModel(QObject* parent = nullptr);
    ~TFileListModel() override;

    int Count() const { return static_cast<int>(items_.size()); }
    // The entry at `row`, or null.
    TListItem* Item(int row) const;
    // The row of `item`, or -1.
    int IndexOf(const TListItem* item) const;
    void Add(std::unique_ptr<TListItem> item);
    void Clear();
    // Orders the entries by `compare` (negative: first before second); stable.
    void CustomSort(const Compare& compare);
    // Orders the entries by `compare` on their present rows (negative: the entry at the first
    // row goes before the one at the second); stable. For comparators that read what they need
    // from tables made once per entry, indexed by row.
    void SortRows(const std::function<std::int32_t(std::size_t, std::size_t)>& compare);
    // Puts the entry now at row order[i] at row i; `order` holds every row once. For callers that
    // sort rows themselves.
    void Reorder(const std::vector<std::size_t>& order);
    // Tells the views that the texts or icon of `row` changed.
    void ItemChanged(int row);

    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return updating_ > 0; }

    std::vector<Column>& Columns() { return columns_; }
    // Tells the views that the columns changed.
    void ColumnsChanged();

    // The image lists the icons come from (large for icon view, small otherwise); may be null.
    void SetImages(const platform::SystemImageList* large, const platform::SystemImageList* small);
    void SetEditHandler(EditHandler handler) { editHandler_ = std::move(handler); }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool ReadOnly() const { return readOnly_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    using Entries = std::vector<std::unique_ptr<TListItem>>;
    // Runs `sort` on the entries; outside an update, tells the views of the new order and keeps
    // the persistent indexes (the selection, the current entry) on their entries.
    void Arrange(const std::function<void(Entries&)>& sort);
    QIcon IconOf(const TListItem& item) const;

    Entries items_;
    std::vector<Column> columns_;
    const platform::SystemImageList* large_ = nullptr;
    const platform::SystemImageList* small_ = nullptr;
    mutable QHash<qint64, QIcon> icons_;
    EditHandler editHandler_;
    bool readOnly_ = false;
    int updating_ = 0;
};
