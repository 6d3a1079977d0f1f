#pragma once

#include "platform/shell/IShellFolder.h"
#include "shell_ids/IdList.h"

#include <QTreeWidgetItem>
#include <functional>
#include <string>

namespace platform {
class SystemImageList;
}
class TFolderNode;

// What the nodes of one tree share: owned by the tree (TFolderView), which keeps it current and
// outlives its nodes. The nodes only read it, and tell `going` of their end.
struct FolderNodeShared {
    // The system small-icon image list the icon indexes refer to; null before the tree is loaded.
    const platform::SystemImageList* images = nullptr;
    // The folder whose order siblings sort in while a re-sort runs (FolderNodeReader); else null.
    IShellFolder* sortFolder = nullptr;
    // The node shown marked (the open context menu's target), or null.
    const TFolderNode* marked = nullptr;
    // Told when a node is being destroyed (its children already are).
    std::function<void(TFolderNode*)> going;
};

// One node of a folder tree (TFolderView): a QTreeWidgetItem that owns its
// item-identifier list `Data` — the desktop's absolute (empty) list for the root, for every other
// node the one-item list of its folder relative to the parent node's folder.
//
// Its icons are indexes into the system small-icon image list that the tree holds: `ImageIndex`
// is shown normally, `SelectedIndex` while the node is selected. `HasChildren` is the expand
// button (the child indicator), shown also before the node's children are read.
class TFolderNode : public QTreeWidgetItem {
public:
    // Roles beside the base ones, for the node delegate: the icon while selected (a QPixmap,
    // none without an image) and whether the node is the marked one (a bool).
    enum Role { SelectedIconRole = Qt::UserRole + 1, MarkedRole };

    // Takes ownership of `data`. `tree` is what the nodes of its tree share (its `going` is told
    // when the node is destroyed); the tree deletes all its nodes before it goes.
    TFolderNode(FolderNodeShared* tree, const std::string& text, LPITEMIDLIST data);
    ~TFolderNode() override;

    TFolderNode(const TFolderNode&) = delete;
    TFolderNode& operator=(const TFolderNode&) = delete;

    // The node's own list, or null once NodeDeleted freed it. Stays the node's.
    LPCITEMIDLIST Data() const { return data_.get(); }
    // Replaces the node's list (the old one is freed) by `data`, which the node then owns.
    void SetData(IdListPtr data) { data_ = std::move(data); }
    // Frees the node's list now (the tree's NodeDeleted).
    void FreeData() { data_.reset(); }

    // The name's bytes. The label (the display and edit roles) shows them in the one shown form
    // (platform::toDisplayQString).
    const std::string& Text() const { return name_; }
    void SetText(const std::string& text);

    // 0 for the root (a top-level node), 1 for its children, and so on.
    int Level() const;
    TFolderNode* Parent() const { return static_cast<TFolderNode*>(parent()); }
    int Count() const { return childCount(); }
    TFolderNode* Item(int index) const { return static_cast<TFolderNode*>(child(index)); }
    TFolderNode* getFirstChild() const { return Count() > 0 ? Item(0) : nullptr; }
    // A new absolute list of the node's folder (the parents' lists joined), owned by the caller;
    // null when a list could not be made.
    IdListPtr AbsoluteIDList() const;

    // True while the expand button shows: the node has children or is marked as having some.
    bool HasChildren() const;
    void SetHasChildren(bool hasChildren);

    // True once the node's folder was read (its children are what the folder held then).
    bool Filled() const { return filled_; }
    void SetFilled(bool filled) { filled_ = filled; }

    int ImageIndex = -1;
    int SelectedIndex = -1;

    // The decoration is the ImageIndex icon of the tree's image list, SelectedIconRole the
    // SelectedIndex one; MarkedRole as above; other roles as the base.
    QVariant data(int column, int role) const override;
    // Siblings sort in the order their parent folder gives while the tree re-sorts a node's
    // children (FolderNodeReader::SortChildren); otherwise by text, as the base does.
    bool operator<(const QTreeWidgetItem& other) const override;

private:
    FolderNodeShared* tree_;
    IdListPtr data_;
    std::string name_;
    bool filled_ = false;
};
