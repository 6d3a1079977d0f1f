/*
 * Shows the shell's folders as a tree rooted at the desktop, reads children on demand and keeps
 * linked views on the selected folder. Loaded prepares the icons and BuildTree makes the root;
 * expanding a node goes through CanExpand, which fills it when needed. A new selection arrives in
 * Change, which records the file identities along its path and hands its absolute list to the
 * linked views. F5, menu commands and FRefresher lead to Reread, which applies only the
 * differences. While FUpdating is set, filling, rereading and linked-view updates return at once,
 * so code that alters nodes must set and clear it around the change.
 */
#include "shell_views/TFolderView.h"

#include "drag_source/TDropSourceEx.h"
#include "platform/shell/ShellApi.h"
#include "platform/text/WideText.h"
#include "shell_ids/ShellQueries.h"
#include "shell_ids/ShellState.h"
#include "shell_menu/ItemDragSource.h"
#include "shell_menu/TContextMenuEx.h"
#include "shell_views/BusyCursor.h"
#include "shell_views/FolderNodeDelegate.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <algorithm>
#include <memory>

namespace {

constexpr UINT smallIconFlags = SHGFI_SYSICONINDEX | SHGFI_SMALLICON; // 0x4001
constexpr UINT smallOpenIconFlags = smallIconFlags | SHGFI_OPENICON;  // 0x4003

} // namespace

TFolderView::TFolderView(QWidget* owner)
    : QTreeWidget(owner),
      FRefresher(RefreshedTree{[this] { return Root(); },
                               [this](const TFolderNode* node) { return PathOf(node); },
                               [this](TFolderNode* node, HWND window, const RenamedNode* renamed) {
                                   return Reread(node, window, renamed);
                               },
                               this, [this](TFolderNode* node) { return SelectionChildOf(node); }},
                 this) {
    // Must be in place before the first node is made, since NodeDeleted is what clears the tree's
    // pointers to a dying node.
    FNodes.going = [this](TFolderNode* node) { NodeDeleted(this, node); };
    resize(200, 200);
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false); // no expand sign before the root
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setItemDelegate(
        new FolderNodeDelegate(this, [this](const QModelIndex& index, const std::string& text) {
            CommitEdit(index, text);
        }));
    // The watched folders depend on what is expanded, so they are worked out again after a
    // collapse as well as after an expansion.
    connect(this, &QTreeWidget::itemCollapsed, this, [this] { FRefresher.UpdateWatch(); });
    // The connection is kept because the destructor has to cut it before it clears the nodes.
    FChangeConnection = connect(this, &QTreeWidget::currentItemChanged, this,
                                [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
                                    Change(static_cast<TFolderNode*>(current));
                                });
    // This signal also comes for expansions made by Expand; ItemExpanded tells them apart by
    // FApprovedExpansion.
    connect(this, &QTreeWidget::itemExpanded, this, &TFolderView::ItemExpanded);
}

TFolderView::~TFolderView() {
    // The nodes go while this class still exists, so that NodeDeleted frees their lists; the
    // selection changes of that teardown inform nobody.
    disconnect(FChangeConnection);
    FUpdating = true;
    FComboLink.unlink();
    FFileLink.unlink();
    clear();
}

void TFolderView::Loaded() {
    CreateWnd();
    // From here on NodeDeleted also emits OnDeleting; before this it only tidies up the tree's own
    // state.
    FDeletionHook = true;
    if (FContextMenu)
        FRightClickSelect = true;
    BuildTree();
}

void TFolderView::CreateWnd() {
    // The index space of the small image list is the one every node icon refers to.
    FNodes.images = &platform::SystemImageList::small();
}

TFolderNode* TFolderView::Selected() const {
    return static_cast<TFolderNode*>(currentItem());
}

void TFolderView::SetSelected(TFolderNode* node) {
    setCurrentItem(node);
    // Qt keeps the current item and the highlighted selection apart, so having no node means
    // clearing both.
    if (!node)
        clearSelection();
}

TFolderNode* TFolderView::Root() const {
    return static_cast<TFolderNode*>(topLevelItem(0));
}

void TFolderView::BeginUpdate() {
    // Calls nest: BuildTree raises the count to 1, FillChildren inside it to 2 and back to 1, and
    // only BuildTree's own EndUpdate reaches 0 and turns painting on again. Each call therefore
    // needs its EndUpdate on every path out.
    if (FUpdateCount++ == 0)
        setUpdatesEnabled(false);
}

void TFolderView::EndUpdate() {
    if (--FUpdateCount == 0)
        setUpdatesEnabled(true);
}

IdListPtr TFolderView::AbsoluteIDList(const TFolderNode* node) const {
    return node ? node->AbsoluteIDList() : nullptr;
}

ComPtr<IShellFolder> TFolderView::FolderOf(const TFolderNode* node) const {
    return FReader.FolderOf(node);
}

ComPtr<IShellFolder> TFolderView::ParentFolderOf(const TFolderNode* node) const {
    // The root has no parent folder, so callers that rename, drag or open a menu get null for it
    // and must stop.
    if (!node || node->Level() == 0)
        return nullptr;
    return FolderOf(node->Parent());
}

void TFolderView::BuildTree() {
    if (FUpdating || !DesktopFolder)
        return;
    LPITEMIDLIST raw = nullptr;
    const HRESULT hr = SHGetSpecialFolderLocation(this, CSIDL_DESKTOP, &raw);
    // Taken over before the result is checked, so that the early returns free the list too.
    IdListPtr desktop(raw);
    if (FAILED(hr))
        return;
    std::string name;
    // Both lookups come before clear(): if either fails, a tree that already stands is left as it
    // was.
    if (!GetShellDisplayName(DesktopFolder.get(), desktop.get(), SHGDN_INFOLDER, name))
        return;

    BeginUpdate();
    // Keeps the selection changes caused by clear() from reaching the linked views.
    FUpdating = true;
    clear();
    FCurrentNode = FPreviousNode = nullptr;
    FUpdating = false;

    // The node takes over the list, hence release(); from here NodeDeleted frees it.
    auto* root = new TFolderNode(&FNodes, name, desktop.release());
    addTopLevelItem(root);
    root->ImageIndex = GetShellIconIndex(root->Data(), smallIconFlags);
    root->SelectedIndex = GetShellIconIndex(root->Data(), smallOpenIconFlags);
    // Selecting the root before it is filled sets FCurrentNode through Change, and FillChildren
    // falls back to that node if the folder cannot be listed.
    SetSelected(root);
    FillChildren(root);
    Expand(Selected());
    EndUpdate();
    UpdateLinkedViews(Selected());
}

bool TFolderView::FillChildren(TFolderNode* node) {
    // Having nothing to do counts as success, because CanExpand takes false as a reason to refuse
    // the expansion.
    if (FUpdating || !node || !node->Data())
        return true;
    const BusyCursor busy;
    BeginUpdate();
    // Set only around the reader's work, and cleared before SetSelected below so that the linked
    // views hear of that selection.
    FUpdating = true;
    const FolderNodeReader::Outcome outcome = FReader.Fill(node, this);
    FUpdating = false;
    EndUpdate();
    if (outcome == FolderNodeReader::Outcome::NotListed)
        SetSelected(FCurrentNode);
    return outcome == FolderNodeReader::Outcome::Read;
}

bool TFolderView::Reread(TFolderNode* node) {
    return Reread(node, this, nullptr);
}

bool TFolderView::Reread(TFolderNode* node, HWND owner, const RenamedNode* renamed) {
    // Unlike FillChildren this reports false when it does nothing, so FindChild does not search
    // again after a reread that never happened.
    if (FUpdating || !node || !node->Data())
        return false;
    // A node that was never read has no children to compare with, so this is a plain first fill.
    if (!node->Filled() && node->Count() == 0)
        return FillChildren(node);
    const BusyCursor busy;
    // Reading and applying are separate steps, so the selection can be moved off the nodes in
    // `gone` while they still exist. Without a result the tree is left alone.
    std::optional<FolderNodeReader::Changes> changes = FReader.Read(node, owner, renamed);
    if (!changes)
        return false;

    // The selection never rests on a node that goes: it moves to the folder reread first.
    for (const TFolderNode* p = FCurrentNode; p && p != node; p = p->Parent())
        if (std::find(changes->gone.begin(), changes->gone.end(), p) != changes->gone.end()) {
            // With C selected below A, B, C, a reread of A that finds B gone meets B on the walk
            // up from C and selects A. This runs before FUpdating is set, so Change still informs
            // the linked views.
            SetSelected(node);
            break;
        }

    BeginUpdate();
    FUpdating = true;
    FReader.Apply(node, *changes);
    FUpdating = false;
    EndUpdate();

    // A followed rename keeps its node, so no selection change announces it; the combo view and
    // OnRenamed handlers are told here, as Edit does for a rename in the tree.
    if (changes->followed) {
        ShowSelectionInCombo();
        emit OnRenamed(changes->followed);
    }
    return true;
}

void TFolderView::ShowSelectionInCombo() {
    // Used after renames: the selected node may be the same while its path now reads differently.
    // Only the combo view is told, not the file list.
    if (ComboView() && Selected()) {
        IdListPtr absolute = AbsoluteIDList(Selected());
        ComboView()->FollowFolder(absolute.get());
    }
}

std::vector<std::string> TFolderView::WatchedFolders() const {
    return FRefresher.Watched();
}

TFolderNode* TFolderView::RereadNearestExisting(TFolderNode* node) {
    return FRefresher.RereadNearestExisting(node);
}

std::string TFolderView::PathOf(const TFolderNode* node) const {
    std::string path;
    if (!node || !DesktopFolder)
        return path;
    // The absolute list starts at the desktop, so the desktop folder is the one that can name it.
    IdListPtr absolute = AbsoluteIDList(node);
    GetShellDisplayName(DesktopFolder.get(), absolute.get(), SHGDN_FORPARSING, path);
    return path;
}

bool TFolderView::CanExpand(TFolderNode* node) {
    // Reads the folder only if the expand button shows but no child exists yet. A failed read
    // refuses at once, without asking the OnExpanding handlers.
    if (node && node->HasChildren() && !node->getFirstChild() && !FillChildren(node))
        return false;
    bool allow = true;
    emit OnExpanding(node, allow);
    return allow;
}

void TFolderView::Expand(TFolderNode* node) {
    if (!node || !CanExpand(node))
        return;
    // expandItem emits itemExpanded before it returns. Without this mark ItemExpanded would run
    // CanExpand again and the handlers would be asked twice for one expansion.
    FApprovedExpansion = node;
    expandItem(node);
    FApprovedExpansion = nullptr;
    FRefresher.UpdateWatch();
}

void TFolderView::ItemExpanded(QTreeWidgetItem* item) {
    // Expansions by the user reach the tree only after the view expanded the node: fill it now,
    // and fold it again when a handler vetoes.
    auto* node = static_cast<TFolderNode*>(item);
    if (node == FApprovedExpansion)
        return;
    if (!CanExpand(node))
        collapseItem(node);
    FRefresher.UpdateWatch();
}

void TFolderView::NodeDeleted(QObject* sender, TFolderNode* node) {
    if (!node)
        return;
    // The list is freed before OnDeleting is emitted, so handlers receive a node whose Data() is
    // already null.
    node->FreeData();
    if (node == FCurrentNode)
        FCurrentNode = nullptr;
    if (node == FPreviousNode)
        FPreviousNode = nullptr;
    if (node == FRightClickNode)
        FRightClickNode = nullptr;
    // The node can die while its context menu is open; PopupMenu sees the null afterwards and
    // leaves the node alone.
    if (node == FMenuTarget) {
        FMenuTarget = nullptr;
        FNodes.marked = nullptr;
    }
    FRefresher.NodeGone(node);
    if (FDeletionHook)
        emit OnDeleting(sender, node);
}

bool TFolderView::SelectPath(const std::string& path) {
    if (!DesktopFolder)
        return false;
    const std::u16string wide = platform::toWide(path);
    LPITEMIDLIST raw = nullptr;
    ULONG eaten = 0;
    ULONG attributes = 0;
    const HRESULT hr =
        DesktopFolder->ParseDisplayName(nullptr, nullptr, wide.c_str(), &eaten, &raw, &attributes);
    IdListPtr list(raw);
    // A path the shell cannot parse leaves the selection as it is. One that parses but has no node
    // in the tree clears it, since SetSelected then gets null.
    if (FAILED(hr))
        return false;
    TFolderNode* node = FindIDList(list.get());
    SetSelected(node);
    return node != nullptr;
}

void TFolderView::GetSelectedPath(std::string& path) const {
    path = PathOf(Selected());
}

void TFolderView::SelectIDList(LPCITEMIDLIST list) {
    BeginUpdate();
    SetSelected(FindIDList(list));
    EndUpdate();
}

void TFolderView::SelectChild(LPCITEMIDLIST item) {
    BeginUpdate();
    // If the selected folder has no such child, the selection is cleared.
    SetSelected(FindChild(Selected(), item));
    EndUpdate();
}

TFolderNode* TFolderView::FindChild(TFolderNode* node, LPCITEMIDLIST item) {
    if (!node || !node->Data() || !item)
        return nullptr;
    ComPtr<IShellFolder> folder = FolderOf(node);
    if (!folder)
        return nullptr;
    // Tells whether Expand itself reads the folder. If the count goes from 7 to 8, the children
    // are fresh and a miss is final; if it stays at 7, they may be out of date and one reread is
    // worthwhile.
    const unsigned readsBefore = FReader.ReadCount();
    Expand(node);
    const auto look = [&]() -> TFolderNode* {
        for (int i = 0; i < node->Count(); ++i)
            if (CompareShellItems(folder.get(), node->Item(i)->Data(), item) == 0)
                return node->Item(i);
        return nullptr;
    };
    if (TFolderNode* found = look())
        return found;
    // Read before this lookup, the folder may have gained the item since: read it once more.
    // Silently: a folder that went is no news to the caller, who only asked for an item.
    if (FReader.ReadCount() != readsBefore || !Reread(node, nullptr, nullptr))
        return nullptr;
    return look();
}

TFolderNode* TFolderView::FindIDList(LPCITEMIDLIST list) {
    TFolderNode* node = Root();
    if (!node)
        return nullptr;
    Expand(node);
    // Takes the list apart one item at a time. For a list of A and B it finds A below the root,
    // then B below A, and stops at the terminator of size 0. An empty list gives the root, and the
    // first item not found gives null.
    for (LPCITEMIDLIST p = list; p && node && itemIdSize(p) != 0; p = NextItemID(p)) {
        // FindChild needs a list of one item, while `p` still has the rest of the path behind it.
        IdListPtr first(CopyFirstItemID(p));
        node = FindChild(node, first.get());
    }
    return node;
}

void TFolderView::RenameChild(LPCITEMIDLIST oldItem, LPCITEMIDLIST newItem) {
    TFolderNode* selected = Selected();
    TFolderNode* node = FindChild(selected, oldItem);
    if (!node)
        return;
    ComPtr<IShellFolder> folder = FolderOf(selected);
    std::string name;
    GetShellDisplayName(folder.get(), newItem, SHGDN_NORMAL, name);
    // Only the node is brought in line with the new item; the shell is not asked to rename
    // anything here. The list is copied, so `newItem` stays the caller's.
    node->SetText(name);
    node->SetData(IdListPtr(CopyFirstItemID(newItem)));
    ShowSelectionInCombo();
    emit OnRenamed(node);
}

void TFolderView::UpdateLinkedViews(TFolderNode* node) {
    if (!node || FUpdating)
        return;
    // Both views are given this one temporary list, which is freed on return.
    IdListPtr absolute = AbsoluteIDList(node);
    if (FileView())
        FileView()->FollowFolder(absolute.get());
    if (ComboView())
        ComboView()->FollowFolder(absolute.get());
}

void TFolderView::Change(TFolderNode* node) {
    emit OnChange(node);
    // OnChange has already run, so its handlers work while FCurrentNode still names the old node.
    // The identities come after the move because they are taken from FCurrentNode.
    FPreviousNode = FCurrentNode;
    FCurrentNode = node;
    NoteSelectionIdentities();
    UpdateLinkedViews(node);
}

void TFolderView::NoteSelectionIdentities() {
    FSelectionIdentities.clear();
    FIdentitiesOf = FCurrentNode;
    for (const TFolderNode* p = FCurrentNode; p; p = p->Parent()) {
        const std::string path = PathOf(p);
        // Each level gets an entry, even an empty one where the path is not a file system path, so
        // that SelectionChildOf can match entries to nodes by position: 0 is the selection, 1 its
        // parent, and so on.
        FSelectionIdentities.push_back(path.starts_with('/') ? platform::FileIdentity::of(path)
                                                             : std::nullopt);
    }
}

std::optional<TFolderView::RenamedNode> TFolderView::SelectionChildOf(TFolderNode* node) const {
    // The identities were taken for this selection: its chain of nodes is the one they name.
    if (!node || FIdentitiesOf != FCurrentNode)
        return std::nullopt;
    // Finds the child of `node` on the way to the selection. With B selected below the root and A,
    // asking for the root skips B at level 0, as its parent is A, and returns A with the identity
    // at level 1. Asking for the selection itself finds nothing.
    std::size_t level = 0;
    for (TFolderNode* p = FCurrentNode; p && level < FSelectionIdentities.size();
         p = p->Parent(), ++level)
        if (p->Parent() == node)
            return FSelectionIdentities[level]
                       ? std::optional<RenamedNode>(RenamedNode{p, *FSelectionIdentities[level]})
                       : std::nullopt;
    return std::nullopt;
}

bool TFolderView::CanEdit(TFolderNode* node) {
    // The root is never renamed, as it has no parent folder to do it.
    return node && !ReadOnly() && node->Level() != 0;
}

void TFolderView::CommitEdit(const QModelIndex& index, const std::string& text) {
    if (auto* node = static_cast<TFolderNode*>(itemFromIndex(index)))
        Edit(node, &text);
}

bool TFolderView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    auto* node = static_cast<TFolderNode*>(itemFromIndex(index));
    if (node && !CanEdit(node))
        return false;
    // Editing a label selects its node first, as the rename works on the selected node.
    if (node && trigger == AllEditTriggers && node != Selected())
        SetSelected(node);
    return QTreeWidget::edit(index, trigger, event);
}

void TFolderView::Edit(TFolderNode* node, const std::string* newText) {
    if (!node || !newText)
        return;
    const std::string shownBefore = node->Text();
    // Shows the typed text while the shell works; each outcome below replaces it, with the shell's
    // name or the earlier text.
    node->SetText(*newText);
    if (!node->Data())
        return;
    // The edited node is renamed, which is the selected one unless a click elsewhere ended the
    // edit: the view moves its selection before it commits the editor.
    LPCITEMIDLIST old = node->Data();
    ComPtr<IShellFolder> folder = ParentFolderOf(node);
    if (!folder) {
        // Nothing was renamed: the label must not claim otherwise.
        node->SetText(shownBefore);
        return;
    }
    const std::u16string wide = platform::toWide(*newText);
    LPITEMIDLIST raw = nullptr;
    const HRESULT hr = folder->SetNameOf(this, old, wide.c_str(), SHGDN_VIEWRENAME, &raw);
    std::string name;
    // Success counts only with a new list. Without one the node keeps its old list, and the label
    // is read back from it in the other branch.
    if (SUCCEEDED(hr) && raw) {
        // This frees the list `old` points to, so `old` must not be used from here on.
        node->SetData(IdListPtr(raw));
        GetShellDisplayName(folder.get(), node->Data(), SHGDN_NORMAL, name);
        node->SetText(name);
        ShowSelectionInCombo();
        emit OnRenamed(node);
    } else {
        ShellFree(raw);
        GetShellDisplayName(folder.get(), old, SHGDN_NORMAL, name);
        node->SetText(name);
        // The shell's message took the focus; the dialog must not leave it on its default button.
        FRefocusAfterEdit = true;
        setFocus(Qt::OtherFocusReason);
    }
}

void TFolderView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The base class goes first because closing an editor can move the focus itself; the request
    // left by Edit is then met once and forgotten.
    QTreeWidget::closeEditor(editor, hint);
    if (FRefocusAfterEdit) {
        FRefocusAfterEdit = false;
        setFocus(Qt::OtherFocusReason);
    }
}

void TFolderView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Keys on the numeric pad carry an extra modifier, which must not stop them from matching.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_F5 && modifiers == Qt::NoModifier) {
        RefreshSelected();
        event->accept();
        return;
    }
    if ((key == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
        (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        if (TFolderNode* node = Selected(); node && FContextMenu) {
            // The row has to be in view before its rectangle can place the menu. A row at left 20,
            // top 40 and 18 high puts it at x 38, y 48.
            scrollToItem(node);
            const QRect row = visualItemRect(node);
            PopupMenu(node, QPoint(row.left() + row.height(), row.center().y()));
        }
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

TFolderNode* TFolderView::ClickTarget() const {
    // A right click on empty space leaves FRightClickNode null, so the menu then opens for the
    // selected node.
    if (FRightClickSelect && FRightClickActive && FRightClickNode)
        return FRightClickNode;
    return Selected();
}

void TFolderView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        // A right click never moves the selection; it only names its target.
        FRightClickActive = true;
        FRightClickNode = static_cast<TFolderNode*>(itemAt(pos));
        event->accept();
    } else {
        QTreeWidget::mousePressEvent(event);
    }
    // Comes after the base handler, so a left press that has just selected a node already counts
    // as a press on the selected node.
    MouseDown(event->button(), event->modifiers(), pos);
}

void TFolderView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        event->accept();
        // The menu opens inside this call and ClickTarget reads both right-click fields, so they
        // are reset only afterwards.
        MouseUp(event->button(), event->modifiers(), pos);
        FRightClickActive = false;
        FRightClickNode = nullptr;
        return;
    }
    // The button came up before the drag distance was reached, so this stays an ordinary click.
    if (event->button() == Qt::LeftButton)
        FDragPending = false;
    QTreeWidget::mouseReleaseEvent(event);
    MouseUp(event->button(), event->modifiers(), pos);
}

void TFolderView::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
    if (!FContextMenu || button != Qt::RightButton)
        return;
    PopupMenu(ClickTarget(), pos);
}

void TFolderView::RefreshSelected() {
    // A folder that went is no error: the selection moves to its nearest parent that stays.
    TFolderNode* node = Selected();
    if (node && FRefresher.FolderGone(node))
        FRefresher.RereadNearestExisting(node);
    else
        Reread(node);
    // Either path may have added or removed nodes, so the watched folders are worked out again.
    FRefresher.UpdateWatch();
}

void TFolderView::PopupMenu(TFolderNode* node, QPoint pos) {
    // The root is excluded because the menu works on an item relative to its parent folder.
    if (!node || node->Level() == 0)
        return;
    ComPtr<IShellFolder> folder = ParentFolderOf(node);
    if (!folder)
        return;
    // The folder's identity before the command, so that a rename can be followed afterwards.
    const std::optional<platform::FileIdentity> identity = platform::FileIdentity::of(PathOf(node));
    SetMenuTarget(node);
    // F5 said where the user looks for it: the menu's last item.
    FContextMenu->SetExtraCommands(
        {{QT_TRANSLATE_NOOP("ShellMenu", "Refresh(&E)\tF5"), [this] { RefreshSelected(); }}});
    // Nodes can be destroyed while the menu is open, so `node` must not be used after this call;
    // `target` takes its place.
    FContextMenu->Popup(this, folder.get(), node->Data(), 1, viewport()->mapToGlobal(pos));
    TFolderNode* target = FMenuTarget; // null when the node went while the menu was open
    // Unmarks the row before the reread, which may destroy the node. `target` was copied first
    // because this call sets FMenuTarget to null.
    SetMenuTarget(nullptr);
    folder.reset();
    if (target)
        FRefresher.RereadAfterCommand(target, identity);
}

void TFolderView::SetMenuTarget(TFolderNode* node) {
    // The old row is repainted to lose its mark and the new one to gain it; the nodes report the
    // mark by comparing themselves with FNodes.marked.
    if (FMenuTarget)
        viewport()->update(visualItemRect(FMenuTarget));
    FMenuTarget = node;
    FNodes.marked = node;
    if (node)
        viewport()->update(visualItemRect(node));
}

void TFolderView::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
    // A drag that started at the press would take the release from the tree: a click would never
    // be a click (click-to-rename). Only a press on the selected node itself (not on an expand
    // button beside another) counts.
    const QTreeWidgetItem* pressed = itemAt(pos);
    FDragPending = ActiveDropSource() && button == Qt::LeftButton && pressed &&
                   pressed == static_cast<const QTreeWidgetItem*>(Selected());
    // The start distance is measured from here in mouseMoveEvent.
    FDragFrom = pos;
}

void TFolderView::mouseMoveEvent(QMouseEvent* event) {
    if (FDragPending && !(event->buttons() & Qt::LeftButton))
        FDragPending = false; // the release went elsewhere
    if (!FDragPending) {
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    // While a drag is pending the moves do not reach the tree, which would move the selection.
    if ((event->position().toPoint() - FDragFrom).manhattanLength() <
        QGuiApplication::styleHints()->startDragDistance())
        return;
    // With a start distance of 10, a move from (100, 50) to (104, 53) counts 4 + 3 = 7 and has
    // returned above, while (106, 54) counts 10 and gets here. The flag is cleared first so that
    // one press starts at most one drag.
    FDragPending = false;
    TFolderNode* node = Selected();
    // The root cannot be dragged, as it is no item of a parent folder.
    if (node && node->Level() != 0) {
        if (ComPtr<IShellFolder> folder = ParentFolderOf(node))
            ActiveDropSource()->DragItems(this, folder.get(), node->Data(), 1);
    }
    // The drag's loop took the release; the tree must not go on as if the button held.
    setState(NoState);
}

FolderFollower* TFolderView::FileView() const {
    return FFileLink.peer();
}

FolderFollower* TFolderView::ComboView() const {
    return FComboLink.peer();
}

TContextMenuEx* TFolderView::ContextMenu() const {
    return FContextMenu;
}

TDropSourceEx* TFolderView::DropSource() const {
    return FDropSourceObject ? FDropSourceEx : nullptr;
}

void TFolderView::SetFileView(FolderFollower* view) {
    // The link joins the tree to the view's own end, and FileView() reads the view back from it,
    // so no separate pointer is kept here.
    if (view)
        FFileLink.link(view->TreeLink());
    else
        FFileLink.unlink();
}

void TFolderView::SetContextMenu(TContextMenuEx* menu) {
    FContextMenu = menu;
    // Makes ClickTarget prefer the node under a right click to the selected one.
    if (menu)
        FRightClickSelect = true;
}

void TFolderView::SetDropSource(TDropSourceEx* source) {
    // Upcasts only: the drop source's own code (and type information) is never needed here.
    FDropSourceObject = source;
    FDropSourceEx = source;
    FDropSource = source;
    if (source) {
        FRightClickSelect = true;
        setDragEnabled(false); // DragMode dmManual: the left button goes to MouseDown
    }
}

bool TFolderView::ReadOnly() const {
    // There is no separate flag: read-only means that no edit trigger is set, so a direct call to
    // setEditTriggers changes the answer too.
    return editTriggers() == QAbstractItemView::NoEditTriggers;
}

void TFolderView::SetReadOnly(bool readOnly) {
    // The triggers restored here must match those set in the constructor, or switching read-only
    // on and off would change how editing starts.
    setEditTriggers(readOnly
                        ? QAbstractItemView::NoEditTriggers
                        : QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
}
