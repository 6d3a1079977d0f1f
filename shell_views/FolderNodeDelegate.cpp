#include "shell_views/FolderNodeDelegate.h"

#include "platform/text/WideText.h"
#include "shell_views/TFolderView.h"

#include <QLineEdit>

FolderNodeDelegate::FolderNodeDelegate(TFolderView* tree)
    : QStyledItemDelegate(tree), tree_(tree) {}

void FolderNodeDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                      const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    auto* node = static_cast<TFolderNode*>(tree_->itemFromIndex(index));
    if (!line || !node || committing_)
        return;
    committing_ = true;
    const std::string text = platform::fromQString(line->text());
    tree_->Edit(node, &text);
    committing_ = false;
}

void FolderNodeDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* node = static_cast<const TFolderNode*>(tree_->itemFromIndex(index));
    // The label keeps the name's bytes for editing; what is drawn is their readable form.
    if (node)
        option->text = platform::toDisplayQString(node->Text());
    // The node an open context menu belongs to stands out beside the selection, which stays.
    if (node && node == tree_->MenuTarget()) {
        QColor mark = option->palette.color(QPalette::Highlight);
        mark.setAlpha(96);
        option->backgroundBrush = mark;
        option->state |= QStyle::State_HasFocus;
    }
    if (!(option->state & QStyle::State_Selected))
        return;
    const platform::SystemImageList* images = tree_->Images();
    if (node && images && node->SelectedIndex >= 0)
        option->icon = QIcon(images->pixmap(node->SelectedIndex));
}
