/*
 * Answers a view's size question with the one size set, or with Qt's own hint while that size is
 * invalid.
 */
#include "file_list/FileCellDelegate.h"

QSize FileCellDelegate::NaturalSize(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    return QStyledItemDelegate::sizeHint(option, index);
}

QSize FileCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    return cellSize_.isValid() ? cellSize_ : NaturalSize(option, index);
}
