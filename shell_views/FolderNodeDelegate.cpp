/*
 * Adapts Qt's item delegate to folder nodes: the end of an edit goes to the commit function and
 * leaves the model alone, and a node's roles adjust the style option before it is drawn.
 */
#include "shell_views/FolderNodeDelegate.h"

#include "platform/text/WideText.h"
#include "shell_views/TFolderNode.h"

#include <QLineEdit>
#include <QPixmap>

FolderNodeDelegate::FolderNodeDelegate(QObject* parent, Commit commit)
    : QStyledItemDelegate(parent), commit_(std::move(commit)) {}

void FolderNodeDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                      const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line || !index.isValid() || committing_ || !commit_)
        return;
    // Set for the whole call, so a nested setModelData returns at the guard above.
    committing_ = true;
    commit_(index, platform::fromDisplayQString(line->text()));
    committing_ = false;
}

void FolderNodeDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
    // The base class fills the option first; the mark and the selected icon then override its
    // values.
    QStyledItemDelegate::initStyleOption(option, index);
    // The node an open context menu belongs to stands out beside the selection, which stays.
    if (index.data(TFolderNode::MarkedRole).toBool()) {
        QColor mark = option->palette.color(QPalette::Highlight);
        mark.setAlpha(96);
        option->backgroundBrush = mark;
        option->state |= QStyle::State_HasFocus;
    }
    if (!(option->state & QStyle::State_Selected))
        return;
    // Without a valid selected icon, the one set by the base class stays.
    const QVariant selectedIcon = index.data(TFolderNode::SelectedIconRole);
    if (selectedIcon.isValid())
        option->icon = QIcon(selectedIcon.value<QPixmap>());
}
