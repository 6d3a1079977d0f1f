/*
 * Forwards a view's paint and size requests to the two functions given at construction, so the
 * combo box decides how a row looks. Draw gets the row number but no model data.
 */
#include "shell_views/ComboEntryDelegate.h"

ComboEntryDelegate::ComboEntryDelegate(QObject* parent, Draw draw, Height height)
    : QAbstractItemDelegate(parent), draw_(std::move(draw)), height_(std::move(height)) {}

void ComboEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    draw_(painter, index.row(), option.rect, (option.state & QStyle::State_Selected) != 0);
}

QSize ComboEntryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), height_()};
}
