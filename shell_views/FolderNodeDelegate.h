#pragma once

#include <QStyledItemDelegate>
#include <functional>
#include <string>

// Draws a folder tree's nodes (TFolderNode, through its roles)
// with their selected icon while selected, and the marked node (the context menu's target) with a
// tinted background and a focus frame; hands the end of a label edit to `commit` instead of
// writing the typed text into the model itself (the editor holds the name in the shown form of
// platform::toDisplayQString; `commit` gets its bytes).
class FolderNodeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The node at the index, and the typed text as bytes.
    using Commit = std::function<void(const QModelIndex& index, const std::string& text)>;

    FolderNodeDelegate(QObject* parent, Commit commit);

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Commit commit_;
    // The rename may show the shell's message; the editor losing focus to it must not commit
    // the same edit a second time.
    mutable bool committing_ = false;
};
