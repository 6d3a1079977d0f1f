/*
 * Holds one tree node's label, item-identifier list and icon indexes, and answers the view's
 * queries from them. What concerns the whole tree, such as the image list, the marked node and the
 * folder to sort by, is read through the shared `tree_`, so a change there affects all nodes
 * without touching them. On destruction a node reports itself through `going`.
 */
#include "shell_views/TFolderNode.h"

#include "platform/shell/SystemImageList.h"
#include "platform/text/WideText.h"
#include "shell_ids/ShellQueries.h"

TFolderNode::TFolderNode(FolderNodeShared* tree, const std::string& text, LPITEMIDLIST data)
    : tree_(tree), data_(data) {
    SetText(text);
    // A tree widget item is not editable by default; without this flag the view would open no
    // label editor.
    setFlags(flags() | Qt::ItemIsEditable);
}

TFolderNode::~TFolderNode() {
    // The children go first (the base destructor deletes them after this body), but every node
    // reports its own deletion; the list is freed by the tree or, failing that, by data_.
    if (tree_ && tree_->going)
        tree_->going(this);
}

void TFolderNode::SetText(const std::string& text) {
    name_ = text;
    setText(0, platform::toDisplayQString(text));
}

int TFolderNode::Level() const {
    int level = 0;
    for (const QTreeWidgetItem* p = parent(); p; p = p->parent())
        ++level;
    return level;
}

IdListPtr TFolderNode::AbsoluteIDList() const {
    // Starts with the node's own item and puts each parent's list in front. For B inside A below
    // the root this gives B, then A B, then A B again, as the root's list is empty. A failed copy
    // or join leaves `r` null and ends the loop.
    IdListPtr r(CopyFirstItemID(Data()));
    for (const TFolderNode* p = Parent(); p && r; p = p->Parent())
        r.reset(ConcatIDLists(p->Data(), r.get()));
    return r;
}

bool TFolderNode::HasChildren() const {
    return childCount() > 0 || childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

void TFolderNode::SetHasChildren(bool hasChildren) {
    setChildIndicatorPolicy(hasChildren ? QTreeWidgetItem::ShowIndicator
                                        : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QVariant TFolderNode::data(int column, int role) const {
    if (column != 0)
        return QTreeWidgetItem::data(column, role);
    if (role == Qt::DecorationRole || role == SelectedIconRole) {
        const platform::SystemImageList* images = tree_ ? tree_->images : nullptr;
        const int index = role == SelectedIconRole ? SelectedIndex : ImageIndex;
        // Both indexes start at -1, so a node without an icon yields an invalid QVariant and draws
        // none.
        if (!images || index < 0)
            return {};
        return images->pixmap(index);
    }
    if (role == MarkedRole)
        return tree_ && tree_->marked == this;
    return QTreeWidgetItem::data(column, role);
}

bool TFolderNode::operator<(const QTreeWidgetItem& other) const {
    IShellFolder* folder = tree_ ? tree_->sortFolder : nullptr;
    if (!folder)
        return QTreeWidgetItem::operator<(other);
    const auto& node = static_cast<const TFolderNode&>(other);
    // Both lists are relative to `sortFolder`, so the comparison holds only between children of
    // that one folder.
    return CompareShellItems(folder, Data(), node.Data()) < 0;
}
