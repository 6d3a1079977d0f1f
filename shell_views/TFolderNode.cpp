#include "shell_views/TFolderNode.h"

#include "platform/shell/SystemImageList.h"
#include "platform/text/WideText.h"
#include "shell_ids/ShellQueries.h"
#include "shell_views/TFolderView.h"

TFolderNode::TFolderNode(TFolderView* tree, const std::string& text, LPITEMIDLIST data)
    : tree_(tree), data_(data) {
    setText(0, platform::toQString(text));
    setFlags(flags() | Qt::ItemIsEditable);
}

TFolderNode::~TFolderNode() {
    // The children go first (the base destructor deletes them after this body), but every node
    // reports its own deletion; the list is freed by NodeDeleted or, failing that, by data_.
    if (tree_)
        tree_->NodeDeleted(tree_, this);
}

std::string TFolderNode::Text() const {
    return platform::fromQString(text(0));
}

void TFolderNode::SetText(const std::string& text) {
    setText(0, platform::toQString(text));
}

int TFolderNode::Level() const {
    int level = 0;
    for (const QTreeWidgetItem* p = parent(); p; p = p->parent())
        ++level;
    return level;
}

bool TFolderNode::HasChildren() const {
    return childCount() > 0 || childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

void TFolderNode::SetHasChildren(bool hasChildren) {
    setChildIndicatorPolicy(hasChildren ? QTreeWidgetItem::ShowIndicator
                                        : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QVariant TFolderNode::data(int column, int role) const {
    if (role == Qt::DecorationRole && column == 0) {
        const platform::SystemImageList* images = tree_ ? tree_->Images() : nullptr;
        if (!images || ImageIndex < 0)
            return {};
        return images->pixmap(ImageIndex);
    }
    return QTreeWidgetItem::data(column, role);
}

bool TFolderNode::operator<(const QTreeWidgetItem& other) const {
    IShellFolder* folder = tree_ ? tree_->FSortFolder : nullptr;
    if (!folder)
        return QTreeWidgetItem::operator<(other);
    const auto& node = static_cast<const TFolderNode&>(other);
    return CompareShellItems(folder, Data(), node.Data()) < 0;
}
