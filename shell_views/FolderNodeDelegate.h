#pragma once

#include <QStyledItemDelegate>

class TFolderView;

// Draws a TFolderView's nodes with their SelectedIndex icon while selected and the context
// menu's target with a tinted background and a focus frame while the menu is open, and hands the
// end of a label edit to the tree's Edit instead of writing the typed text into the model itself.
class FolderNodeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit FolderNodeDelegate(TFolderView* tree);

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    TFolderView* tree_;
    // The rename may show the shell's message; the editor losing focus to it must not commit
    // the same edit a second time.
    mutable bool committing_ = false;
};
