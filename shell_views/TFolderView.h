#pragma once

#include "platform/com/ComPtr.h"
#include "platform/fs/FileIdentity.h"
#include "platform/shell/IShellFolder.h"
#include "platform/shell/SystemImageList.h"
#include "shell_ids/IdList.h"
#include "shell_views/FolderFollower.h"
#include "shell_views/FolderNodeReader.h"
#include "shell_views/FolderTreeRefresher.h"
#include "shell_views/TFolderNode.h"
#include "shell_views/ViewLink.h"

#include <QPointer>
#include <QTreeWidget>
#include <optional>
#include <set>
#include <string>
#include <vector>

class TContextMenuEx;
class TDropSourceEx;
class ItemDragSource;

// The folder tree over the shell namespace: the desktop is the single root, below it the folders
// the shell holds, read level by level on first expansion, in the shell's order, with the shell's
// small icons. Only folders are shown; six names (the control panel and the like) never are.
//
// Use: create it, set the links (FileView, ContextMenu, DropSource; a TComboView links itself
// through its FolderView property, a TFileView through either end), then call Loaded() — the owning
// form's "loading is done" — which builds the root and its first level. A tree that is never loaded
// stays empty.
//
// Nodes are TFolderNode. Each owns its list; absolute lists are built
// on demand (AbsoluteIDList) and belong to the caller. Links are plain references that the tree
// does not own: each clears itself when the linked object is destroyed (QPointer).
//
// Every selection change, by the user or by code, passes through Change(), which shifts
// CurrentNode into PreviousNode and shows the new folder in the linked file list and combo box
// (not while FUpdating is set during bulk changes). A right click targets the node under the
// mouse for the context menu without moving the selection; that node is marked while the menu
// is open.
//
// The Menu key and Shift+F10 open the context menu of the selected node at that node.
//
// Keeping up with the file system: a node's folder is read (FolderNodeReader) on its first
// expansion and again (Reread) when something looked for in it is not found there, after each
// command of the context menu (the clicked node's folder, its parent's and every expanded
// node's), on F5 (the selected node), and when the system reports a change in the folder of a
// shown expanded node (FolderWatch: changes are gathered over a short interval, then each
// changed folder is read once). A folder found gone is not reported: its nearest existing parent
// is read instead, and a selection that lay in it moves there.
class TFolderView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TFolderView(QWidget* owner = nullptr);
    ~TFolderView() override;

    // The end of loading: attaches the system image list, installs the deletion hook, turns
    // RightClickSelect on when a context menu is linked, and builds the tree (BuildTree).
    void Loaded();

    // Selects the node of the folder at `path` (a file-system path, or a "::" name the shell
    // parses), expanding and filling each level on the way; clears the selection when the tree
    // holds no such node (a file); changes nothing when the shell cannot parse the path. True
    // when the node of the path is selected.
    bool SelectPath(const std::string& path);
    // The parsing name of the selected folder (for a file-system folder its full path); empty
    // when nothing is selected.
    void GetSelectedPath(std::string& path) const;
    // Selects the node of `list` (absolute, stays the caller's), or clears the selection.
    void SelectIDList(LPCITEMIDLIST list);
    // Selects the child of the selected node that `item` (one-item list relative to the selected
    // folder, stays the caller's) names, or clears the selection.
    void SelectChild(LPCITEMIDLIST item);
    // The child of the selected node that `oldItem` names takes a copy of `newItem` as its list
    // and the shell's name of it as its text (both lists stay the caller's). Not re-sorted.
    void RenameChild(LPCITEMIDLIST oldItem, LPCITEMIDLIST newItem);

    // The selected node, or null. Setting it runs Change at once.
    TFolderNode* Selected() const;
    void SetSelected(TFolderNode* node);
    // The root (the desktop), or null before BuildTree.
    TFolderNode* Root() const;
    // The node last passed to Change, and the one before it; each a live node or null.
    TFolderNode* CurrentNode() const { return FCurrentNode; }
    TFolderNode* PreviousNode() const { return FPreviousNode; }

    // A new absolute list of `node`'s folder, owned by the caller; null for null.
    IdListPtr AbsoluteIDList(const TFolderNode* node) const;
    // Expands one level after asking CanExpand (which fills the node the first time).
    void Expand(TFolderNode* node);
    // Reads the node's folder again (the shell's message when it cannot be listed). Children whose
    // folders went are deleted, the selection moving to `node` first when it lay below one of them;
    // new folders are added; the others keep their nodes with their own children, expansion and
    // selection. A node never read is filled. False when the folder could not be bound or listed
    // (the node is left as it was).
    bool Reread(TFolderNode* node);
    // The node the open context menu belongs to, marked in the view; null while none is open.
    TFolderNode* MenuTarget() const { return FMenuTarget; }

    // Reads the node's folder again without a message; when it went, reads its nearest parent
    // that is still there instead (a selection below the folder that went moving there). The
    // node read, or null when none could be (nor the root).
    TFolderNode* RereadNearestExisting(TFolderNode* node);

    // Properties. Setting a file list links the two both ways (ViewLink.h: each drops an earlier
    // partner); setting null unlinks the linked one. Linking a context menu or drag source turns
    // RightClickSelect on (unlinking leaves it on); linking a drag source turns the view's own
    // dragging off. The linked views are seen as what they are to the tree (FolderFollower).
    FolderFollower* FileView() const;
    void SetFileView(FolderFollower* view);
    FolderFollower* ComboView() const;
    // The tree's ends of its links, for the followers' own link setters (TComboView::
    // SetFolderView, TFileView::SetFolderView); link through those or SetFileView.
    ViewLink<TFolderView, FolderFollower>& ComboLink() { return FComboLink; }
    ViewLink<TFolderView, FolderFollower>& FileLink() { return FFileLink; }
    TContextMenuEx* ContextMenu() const;
    void SetContextMenu(TContextMenuEx* menu);
    TDropSourceEx* DropSource() const;
    void SetDropSource(TDropSourceEx* source);
    bool RightClickSelect() const { return FRightClickSelect; }
    void SetRightClickSelect(bool on) { FRightClickSelect = on; }
    // Labels cannot be edited while set.
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);

    // The system small-icon image list the node icons index into; null before Loaded.
    const platform::SystemImageList* Images() const { return FNodes.images; }

    // Installed as the deletion hook: frees the node's list, then raises OnDeleting.
    void NodeDeleted(QObject* sender, TFolderNode* node);

    // How many times the tree listed a folder so far.
    unsigned ReadCount() const { return FReader.ReadCount(); }
    // The folders watched for changes now: those of the shown expanded nodes.
    std::vector<std::string> WatchedFolders() const;

signals:
    // A new selection (null for a cleared one), raised by Change before the tree's own work.
    void OnChange(TFolderNode* node);
    // A node is being deleted; its list is already freed.
    void OnDeleting(QObject* sender, TFolderNode* node);
    // A node is about to expand; setting `allow` false vetoes it.
    void OnExpanding(TFolderNode* node, bool& allow);
    // A node took a new name (a rename in place, through the file list or through the context
    // menu): the paths of it and of every node below it changed.
    void OnRenamed(TFolderNode* node);

protected:
    // Attaches the system's small-icon image list (the one every node's image index refers to).
    void CreateWnd();
    // Clears the tree and builds the root with its first level of children.
    void BuildTree();
    // Adds the subfolders of the node's folder as its children, sorted in the shell's order.
    // False when the folder could not be bound or listed.
    bool FillChildren(TFolderNode* node);
    // Fills the node the first time it expands; false when an OnExpanding handler vetoes or
    // the filling failed (the node then stays folded and keeps its expand button).
    virtual bool CanExpand(TFolderNode* node);
    virtual void Change(TFolderNode* node);
    virtual bool CanEdit(TFolderNode* node);
    // The end of a label edit of `node`: `newText` is the typed text, null when cancelled.
    // Renames the folder through the shell; the label then shows the shell's name of it, or
    // the old name when the shell refused.
    virtual void Edit(TFolderNode* node, const std::string* newText);
    // After the base handling of a press or release; `pos` in viewport pixels. A left press on a
    // node, with a drag source linked, only makes a drag of the selected node pending: it starts
    // once the pointer has moved the platform's drag distance with the button held.
    virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);

    TFolderNode* FindChild(TFolderNode* node, LPCITEMIDLIST item);
    TFolderNode* FindIDList(LPCITEMIDLIST list);
    void UpdateLinkedViews(TFolderNode* node);

    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    using RenamedNode = FolderNodeReader::RenamedNode;

    // The folder of `node` (the desktop for the root), or null when it cannot be bound.
    ComPtr<IShellFolder> FolderOf(const TFolderNode* node) const;
    // The folder holding `node`; null for the root and when it cannot be bound.
    ComPtr<IShellFolder> ParentFolderOf(const TFolderNode* node) const;
    // Selected() as a click sees it: the right-clicked node while RightClickSelect handles a
    // right click on a node.
    TFolderNode* ClickTarget() const;
    void BeginUpdate();
    void EndUpdate();
    void ItemExpanded(QTreeWidgetItem* item);
    // Reread with the owner window for the shell's messages (null: none) and a possible rename.
    bool Reread(TFolderNode* node, HWND owner, const RenamedNode* renamed);
    // The full path of the node's folder (its parsing name).
    std::string PathOf(const TFolderNode* node) const;
    // F5 and the context menu's "Refresh": reads the selected folder again.
    void RefreshSelected();
    // The identities of the selected folder and its parents, taken when it was selected.
    void NoteSelectionIdentities();
    std::optional<RenamedNode> SelectionChildOf(TFolderNode* node) const;
    void SetMenuTarget(TFolderNode* node);
    // Opens the context menu of `node` at `pos` (viewport pixels), then rereads what its command
    // may have changed.
    void PopupMenu(TFolderNode* node, QPoint pos);
    // The label edit of the node at `index` ended with `text`.
    void CommitEdit(const QModelIndex& index, const std::string& text);
    // Shows the selected folder again in the combo box, whose entries name folders by their
    // names before a rename.
    void ShowSelectionInCombo();

    ViewLink<TFolderView, FolderFollower> FComboLink{this};
    bool FUpdating = false;
    ViewLink<TFolderView, FolderFollower> FFileLink{this};
    QPointer<TContextMenuEx> FContextMenu;
    // The drop source handed in, as its object (null once it is destroyed), as itself (for
    // DropSource) and as what drags go to; ActiveDropSource() is the last while the object lives.
    QPointer<QObject> FDropSourceObject;
    TDropSourceEx* FDropSourceEx = nullptr;
    ItemDragSource* FDropSource = nullptr;
    ItemDragSource* ActiveDropSource() const { return FDropSourceObject ? FDropSource : nullptr; }
    TFolderNode* FCurrentNode = nullptr;
    // The folder identities of FIdentitiesOf and its parents, nearest first (none for a folder
    // outside the file system); only compared, never followed, when the selection is another.
    std::vector<std::optional<platform::FileIdentity>> FSelectionIdentities;
    const TFolderNode* FIdentitiesOf = nullptr;
    TFolderNode* FPreviousNode = nullptr;

    bool FRightClickSelect = false;
    bool FDeletionHook = false;
    int FUpdateCount = 0;
    TFolderNode* FApprovedExpansion = nullptr;
    TFolderNode* FRightClickNode = nullptr;
    bool FRightClickActive = false;
    // A left press that may become a drag, and where it was (viewport pixels).
    bool FDragPending = false;
    QPoint FDragFrom;
    TFolderNode* FMenuTarget = nullptr;
    // The node context marks FMenuTarget as the marked node too.
    FolderNodeShared FNodes;
    FolderNodeReader FReader{FNodes};
    FolderTreeRefresher FRefresher;
    // The label edit just ended with a refused rename: the tree takes the focus back.
    bool FRefocusAfterEdit = false;
    QMetaObject::Connection FChangeConnection;
};
