#include "shell_views/ComboEntryDelegate.h"

#include "shell_views/TComboView.h"

ComboEntryDelegate::ComboEntryDelegate(TComboView* combo)
    : QAbstractItemDelegate(combo), combo_(combo) {}

void ComboEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const TOwnerDrawState state = (option.state & QStyle::State_Selected) ? odSelected : 0;
    combo_->DrawRequest(painter, index.row(), option.rect, state);
}

QSize ComboEntryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), combo_->ItemHeight()};
}
