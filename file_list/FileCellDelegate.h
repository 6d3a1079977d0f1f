#pragma once

#include <QStyledItemDelegate>

// Draws the entries of a TFileView's icon, small-icon and list styles in cells of one size for
// all (the view lays them out as uniform items), chosen by the file list from the names shown.
// Without a size set, each entry takes the size it needs.
class FileCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The size of every cell; an invalid size gives each entry its own.
    void SetCellSize(const QSize& size) { cellSize_ = size; }
    QSize CellSize() const { return cellSize_; }
    // The size the entry at `index` needs when drawn with `option`, whatever the cell size.
    QSize NaturalSize(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QSize cellSize_;
};
