#include "shell_views/TFolderView.h"

#include "platform/shell/IShellIcon.h"
#include "platform/shell/ShellApi.h"
#include "platform/text/WideText.h"
#include "shell_ids/ShellQueries.h"
#include "shell_ids/ShellState.h"
#include "shell_menu/TContextMenuEx.h"
#include "shell_menu/TDropSourceEx.h"
#include "shell_views/BusyCursor.h"
#include "shell_views/FolderNodeDelegate.h"
#include "shell_views/TComboView.h"
#include "shell_views/TFileView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr UINT smallIconFlags = SHGFI_SYSICONINDEX | SHGFI_SMALLICON;       // 0x4001
constexpr UINT smallOpenIconFlags = smallIconFlags | SHGFI_OPENICON;        // 0x4003
constexpr SHCONTF folderContents = SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN; // 0xA0

// Display names never added as nodes, compared as exact bytes in this order. They were defined
// as code page 932 bytes; names here are UTF-8, so the UTF-8 forms of the same texts are compared.
constexpr std::array<std::string_view, 6> skippedFolderNames = {
    "ｺﾝﾄﾛｰﾙ ﾊﾟﾈﾙ", "Control Panel",     "Web フォルダ",
    "Web Folder",  "予定されているﾀｽｸ", "コントロール パネル",
};

bool isSkippedFolderName(const std::string& name) {
    return std::find(skippedFolderNames.begin(), skippedFolderNames.end(), name) !=
           skippedFolderNames.end();
}

} // namespace

TFolderView::TFolderView(QWidget* owner) : QTreeWidget(owner) {
    resize(200, 200);
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false); // no expand sign before the root
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setItemDelegate(new FolderNodeDelegate(this));
    FChangeConnection = connect(this, &QTreeWidget::currentItemChanged, this,
                                [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
                                    Change(static_cast<TFolderNode*>(current));
                                });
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
    FDeletionHook = true;
    if (FContextMenu)
        FRightClickSelect = true;
    BuildTree();
}

void TFolderView::CreateWnd() {
    // The index space of the small image list is the one every node icon refers to.
    FImages = &platform::SystemImageList::small();
}

TFolderNode* TFolderView::Selected() const {
    return static_cast<TFolderNode*>(currentItem());
}

void TFolderView::SetSelected(TFolderNode* node) {
    setCurrentItem(node);
    if (!node)
        clearSelection();
}

TFolderNode* TFolderView::Root() const {
    return static_cast<TFolderNode*>(topLevelItem(0));
}

void TFolderView::BeginUpdate() {
    if (FUpdateCount++ == 0)
        setUpdatesEnabled(false);
}

void TFolderView::EndUpdate() {
    if (--FUpdateCount == 0)
        setUpdatesEnabled(true);
}

IdListPtr TFolderView::AbsoluteIDList(const TFolderNode* node) const {
    if (!node)
        return nullptr;
    IdListPtr r(CopyFirstItemID(node->Data()));
    for (const TFolderNode* p = node->Parent(); p && r; p = p->Parent())
        r.reset(ConcatIDLists(p->Data(), r.get()));
    return r;
}

ComPtr<IShellFolder> TFolderView::FolderOf(const TFolderNode* node) const {
    if (!node || !DesktopFolder)
        return nullptr;
    if (node->Level() == 0)
        return ComPtr<IShellFolder>::queryFrom(DesktopFolder.get());
    ComPtr<IShellFolder> folder;
    IdListPtr absolute = AbsoluteIDList(node);
    if (FAILED(DesktopFolder->BindToObject(absolute.get(), nullptr, IID_IShellFolder,
                                           folder.putVoid())))
        return nullptr;
    return folder;
}

ComPtr<IShellFolder> TFolderView::ParentFolderOf(const TFolderNode* node) const {
    if (!node || node->Level() == 0)
        return nullptr;
    return FolderOf(node->Parent());
}

void TFolderView::BuildTree() {
    if (FUpdating || !DesktopFolder)
        return;
    LPITEMIDLIST raw = nullptr;
    const HRESULT hr = SHGetSpecialFolderLocation(this, CSIDL_DESKTOP, &raw);
    IdListPtr desktop(raw);
    if (FAILED(hr))
        return;
    std::string name;
    if (!GetShellDisplayName(DesktopFolder.get(), desktop.get(), SHGDN_INFOLDER, name))
        return;

    BeginUpdate();
    FUpdating = true;
    clear();
    FCurrentNode = FPreviousNode = nullptr;
    FUpdating = false;

    auto* root = new TFolderNode(this, name, desktop.release());
    addTopLevelItem(root);
    root->ImageIndex = GetShellIconIndex(root->Data(), smallIconFlags);
    root->SelectedIndex = GetShellIconIndex(root->Data(), smallOpenIconFlags);
    SetSelected(root);
    FillChildren(root);
    Expand(Selected());
    EndUpdate();
    UpdateLinkedViews(Selected());
}

bool TFolderView::FillChildren(TFolderNode* node) {
    if (FUpdating || !node || !node->Data())
        return true;
    ComPtr<IShellFolder> folder = FolderOf(node);
    if (!folder)
        return false;
    ++FReadCount;
    ComPtr<IEnumIDList> items;
    if (FAILED(folder->EnumObjects(this, folderContents, items.put()))) {
        SetSelected(FCurrentNode);
        return false;
    }
    if (!items) // a success without an enumerator: nothing to add, the node stays as it is
        return true;

    const BusyCursor busy;
    BeginUpdate();
    FUpdating = true;
    const auto icons = ComPtr<IShellIcon>::queryFrom(folder.get());

    // The children are made detached, sorted once and attached in one step: one insertion for
    // the view instead of one per child.
    std::vector<std::unique_ptr<TFolderNode>> children;
    std::vector<TFolderNode*> needFileInfoIcons;
    bool yielded = false;
    LPITEMIDLIST raw = nullptr;
    while (items->Next(1, &raw, nullptr) == S_OK) {
        IdListPtr item(raw);
        raw = nullptr;
        yielded = true;
        std::string name;
        GetShellDisplayName(folder.get(), item.get(), SHGDN_INFOLDER, name);
        if (IsSkipped(folder.get(), item.get(), name))
            continue;
        bool needIcons = false;
        children.push_back(MakeChild(folder.get(), icons.get(), std::move(item), name, needIcons));
        if (needIcons)
            needFileInfoIcons.push_back(children.back().get());
    }

    if (yielded) {
        for (QTreeWidgetItem* old : node->takeChildren())
            children.emplace_back(static_cast<TFolderNode*>(old));
        IShellFolder* order = folder.get();
        std::stable_sort(children.begin(), children.end(), [order](const auto& a, const auto& b) {
            return CompareNodes(a.get(), b.get(), order) < 0;
        });
        QList<QTreeWidgetItem*> attached;
        attached.reserve(static_cast<qsizetype>(children.size()));
        for (auto& child : children)
            attached.append(child.release());
        node->addChildren(attached);
        for (TFolderNode* child : needFileInfoIcons)
            SetFileInfoIcons(child);
    } else {
        node->SetHasChildren(false);
    }
    node->SetFilled(true);

    FUpdating = false;
    EndUpdate();
    return true;
}

bool TFolderView::IsSkipped(IShellFolder* folder, LPCITEMIDLIST item, const std::string& name) {
    if (name.empty())
        return true;
    if (!isSkippedFolderName(name))
        return false;
    // The names stand for virtual items; a real folder of such a name is the user's own.
    SFGAOF attributes = SFGAO_FILESYSTEM;
    if (FAILED(folder->GetAttributesOf(1, &item, &attributes)))
        return true;
    return (attributes & SFGAO_FILESYSTEM) == 0;
}

std::unique_ptr<TFolderNode> TFolderView::MakeChild(IShellFolder* folder, IShellIcon* icons,
                                                    IdListPtr item, const std::string& name,
                                                    bool& needFileInfoIcons) {
    LPCITEMIDLIST id = item.get();
    auto child = std::make_unique<TFolderNode>(this, name, item.release());
    int open = -1, normal = -1;
    if (icons) {
        icons->GetIconOf(id, GIL_OPENICON, &open);
        icons->GetIconOf(id, GIL_FORSHELL, &normal);
    }
    needFileInfoIcons = normal < 0 || open < 0;
    if (!needFileInfoIcons) {
        child->ImageIndex = normal;
        child->SelectedIndex = open;
    }
    SFGAOF attributes = SFGAO_HASSUBFOLDER;
    folder->GetAttributesOf(1, &id, &attributes);
    child->SetHasChildren((attributes & SFGAO_HASSUBFOLDER) != 0);
    return child;
}

bool TFolderView::Reread(TFolderNode* node) {
    return Reread(node, this, nullptr);
}

bool TFolderView::Reread(TFolderNode* node, HWND owner, const RenamedNode* renamed) {
    if (FUpdating || !node || !node->Data())
        return false;
    if (!node->Filled() && node->Count() == 0)
        return FillChildren(node);
    ComPtr<IShellFolder> folder = FolderOf(node);
    if (!folder)
        return false;
    ++FReadCount;
    ComPtr<IEnumIDList> items;
    if (FAILED(folder->EnumObjects(owner, folderContents, items.put())))
        return false;

    const BusyCursor busy;
    IShellFolder* order = folder.get();
    const auto less = [order](LPCITEMIDLIST a, LPCITEMIDLIST b) {
        return CompareShellItems(order, a, b) < 0;
    };

    // What the folder holds now, in its order.
    struct Fresh {
        IdListPtr item;
        std::string name;
    };
    std::vector<Fresh> fresh;
    bool yielded = false;
    LPITEMIDLIST raw = nullptr;
    while (items && items->Next(1, &raw, nullptr) == S_OK) {
        IdListPtr item(raw);
        raw = nullptr;
        yielded = true;
        std::string name;
        GetShellDisplayName(order, item.get(), SHGDN_INFOLDER, name);
        if (!IsSkipped(order, item.get(), name))
            fresh.push_back({std::move(item), std::move(name)});
    }
    std::sort(fresh.begin(), fresh.end(),
              [&less](const Fresh& a, const Fresh& b) { return less(a.item.get(), b.item.get()); });

    // The nodes there were, in the same order (a rename leaves its node where it stood).
    std::vector<TFolderNode*> old;
    old.reserve(static_cast<std::size_t>(node->Count()));
    for (int i = 0; i < node->Count(); ++i)
        old.push_back(node->Item(i));
    const auto oldLess = [&less](const TFolderNode* a, const TFolderNode* b) {
        return less(a->Data(), b->Data());
    };
    bool ordered = std::is_sorted(old.begin(), old.end(), oldLess);
    if (!ordered)
        std::sort(old.begin(), old.end(), oldLess);

    // One walk over both: a node and an item the folder deems the same item match.
    std::vector<std::pair<TFolderNode*, Fresh*>> kept;
    std::vector<TFolderNode*> gone;
    std::vector<Fresh*> added;
    std::size_t i = 0, j = 0;
    while (i < old.size() || j < fresh.size()) {
        const int c = i == old.size() ? 1
                      : j == fresh.size()
                          ? -1
                          : CompareShellItems(order, old[i]->Data(), fresh[j].item.get());
        if (c == 0)
            kept.emplace_back(old[i++], &fresh[j++]);
        else if (c < 0)
            gone.push_back(old[i++]);
        else
            added.push_back(&fresh[j++]);
    }

    TFolderNode* followed = nullptr;
    if (renamed && !added.empty()) {
        const auto at = std::find(gone.begin(), gone.end(), renamed->node);
        if (at != gone.end()) {
            for (auto it = added.begin(); it != added.end(); ++it) {
                std::string path;
                GetShellDisplayName(order, (*it)->item.get(), SHGDN_FORPARSING, path);
                if (platform::FileIdentity::of(path) == renamed->identity) {
                    followed = renamed->node;
                    kept.emplace_back(followed, *it);
                    gone.erase(at);
                    added.erase(it);
                    ordered = false;
                    break;
                }
            }
        }
    }

    // The selection never rests on a node that goes: it moves to the folder reread first.
    for (const TFolderNode* p = FCurrentNode; p && p != node; p = p->Parent())
        if (std::find(gone.begin(), gone.end(), p) != gone.end()) {
            SetSelected(node);
            break;
        }

    BeginUpdate();
    FUpdating = true;
    for (auto& [child, now] : kept) {
        child->SetData(std::move(now->item));
        if (child->Text() != now->name)
            child->SetText(now->name);
        // A folder never read shows its expand button as the folder is now.
        if (!child->Filled() && child->Count() == 0) {
            LPCITEMIDLIST id = child->Data();
            SFGAOF attributes = SFGAO_HASSUBFOLDER;
            order->GetAttributesOf(1, &id, &attributes);
            child->SetHasChildren((attributes & SFGAO_HASSUBFOLDER) != 0);
        }
    }
    for (TFolderNode* child : gone)
        delete child;
    if (!added.empty()) {
        const auto icons = ComPtr<IShellIcon>::queryFrom(order);
        QList<QTreeWidgetItem*> attached;
        std::vector<TFolderNode*> needFileInfoIcons;
        for (Fresh* now : added) {
            bool needIcons = false;
            auto child = MakeChild(order, icons.get(), std::move(now->item), now->name, needIcons);
            if (needIcons)
                needFileInfoIcons.push_back(child.get());
            attached.append(child.release());
        }
        node->addChildren(attached);
        for (TFolderNode* child : needFileInfoIcons)
            SetFileInfoIcons(child);
        ordered = false;
    }
    if (!ordered)
        SortChildren(node, order);
    if (!yielded)
        node->SetHasChildren(false);
    node->SetFilled(true);
    FUpdating = false;
    EndUpdate();

    if (followed) {
        // The combo box's entries name folders by their old names; show the selection afresh.
        if (ComboView() && Selected()) {
            IdListPtr absolute = AbsoluteIDList(Selected());
            ComboView()->ShowIDList(absolute.get());
        }
        emit OnRenamed(followed);
    }
    return true;
}

void TFolderView::SortChildren(TFolderNode* node, IShellFolder* folder) {
    FSortFolder = folder;
    node->sortChildren(0, Qt::AscendingOrder);
    FSortFolder = nullptr;
}

std::string TFolderView::PathOf(const TFolderNode* node) const {
    std::string path;
    if (!node || !DesktopFolder)
        return path;
    IdListPtr absolute = AbsoluteIDList(node);
    GetShellDisplayName(DesktopFolder.get(), absolute.get(), SHGDN_FORPARSING, path);
    return path;
}

void TFolderView::RereadAfterCommand(TFolderNode* target,
                                     const std::optional<platform::FileIdentity>& identity) {
    // FMenuTarget follows the target through the rereads: a node that goes clears it.
    FMenuTarget = target;
    std::vector<TFolderNode*> done;
    if (TFolderNode* parent = target->Parent()) {
        if (identity) {
            const RenamedNode renamed{target, *identity};
            Reread(parent, this, &renamed);
        } else {
            Reread(parent, this, nullptr);
        }
        done.push_back(parent);
    }
    if (FMenuTarget && (FMenuTarget->Filled() || FMenuTarget->Count() > 0)) {
        Reread(FMenuTarget, this, nullptr);
        done.push_back(FMenuTarget);
    }
    FMenuTarget = nullptr;

    // Every expanded node, from the root down; each node's children are looked at only after it
    // was reread, so that no node that went is visited.
    std::vector<TFolderNode*> pending;
    if (TFolderNode* root = Root())
        pending.push_back(root);
    while (!pending.empty()) {
        TFolderNode* next = pending.back();
        pending.pop_back();
        if (!next->isExpanded())
            continue;
        if (std::find(done.begin(), done.end(), next) == done.end())
            Reread(next, nullptr, nullptr);
        for (int k = next->Count() - 1; k >= 0; --k)
            if (next->Item(k)->isExpanded())
                pending.push_back(next->Item(k));
    }
}

void TFolderView::SetFileInfoIcons(TFolderNode* node) {
    if (!node || node->Level() == 0)
        return;
    IdListPtr absolute = AbsoluteIDList(node);
    node->ImageIndex = GetShellIconIndex(absolute.get(), smallIconFlags);
    node->SelectedIndex = GetShellIconIndex(absolute.get(), smallOpenIconFlags);
}

std::int32_t TFolderView::CompareNodes(const TFolderNode* first, const TFolderNode* second,
                                       IShellFolder* folder) {
    return CompareShellItems(folder, first->Data(), second->Data());
}

bool TFolderView::CanExpand(TFolderNode* node) {
    if (node && node->HasChildren() && !node->getFirstChild() && !FillChildren(node))
        return false;
    bool allow = true;
    emit OnExpanding(node, allow);
    return allow;
}

void TFolderView::Expand(TFolderNode* node) {
    if (!node || !CanExpand(node))
        return;
    FApprovedExpansion = node;
    expandItem(node);
    FApprovedExpansion = nullptr;
}

void TFolderView::ItemExpanded(QTreeWidgetItem* item) {
    // Expansions by the user reach the tree only after the view expanded the node: fill it now,
    // and fold it again when a handler vetoes.
    auto* node = static_cast<TFolderNode*>(item);
    if (node == FApprovedExpansion)
        return;
    if (!CanExpand(node))
        collapseItem(node);
}

void TFolderView::NodeDeleted(QObject* sender, TFolderNode* node) {
    if (!node)
        return;
    node->FreeData();
    if (node == FCurrentNode)
        FCurrentNode = nullptr;
    if (node == FPreviousNode)
        FPreviousNode = nullptr;
    if (node == FRightClickNode)
        FRightClickNode = nullptr;
    if (node == FMenuTarget)
        FMenuTarget = nullptr;
    if (FDeletionHook)
        emit OnDeleting(sender, node);
}

bool TFolderView::SelectPath(const std::string& path) {
    if (!DesktopFolder)
        return false;
    const std::u16string wide = platform::toShellWide(path);
    LPITEMIDLIST raw = nullptr;
    ULONG eaten = 0;
    ULONG attributes = 0;
    const HRESULT hr =
        DesktopFolder->ParseDisplayName(nullptr, nullptr, wide.c_str(), &eaten, &raw, &attributes);
    IdListPtr list(raw);
    if (FAILED(hr))
        return false;
    TFolderNode* node = FindIDList(list.get());
    SetSelected(node);
    return node != nullptr;
}

void TFolderView::GetSelectedPath(std::string& path) const {
    path.clear();
    const TFolderNode* node = Selected();
    if (!node || !DesktopFolder)
        return;
    IdListPtr absolute = AbsoluteIDList(node);
    GetShellDisplayName(DesktopFolder.get(), absolute.get(), SHGDN_FORPARSING, path);
}

void TFolderView::SelectIDList(LPCITEMIDLIST list) {
    BeginUpdate();
    SetSelected(FindIDList(list));
    EndUpdate();
}

void TFolderView::SelectChild(LPCITEMIDLIST item) {
    BeginUpdate();
    SetSelected(FindChild(Selected(), item));
    EndUpdate();
}

TFolderNode* TFolderView::FindChild(TFolderNode* node, LPCITEMIDLIST item) {
    if (!node || !node->Data() || !item)
        return nullptr;
    ComPtr<IShellFolder> folder = FolderOf(node);
    if (!folder)
        return nullptr;
    const unsigned readsBefore = FReadCount;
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
    if (FReadCount != readsBefore || !Reread(node, nullptr, nullptr))
        return nullptr;
    return look();
}

TFolderNode* TFolderView::FindIDList(LPCITEMIDLIST list) {
    TFolderNode* node = Root();
    if (!node)
        return nullptr;
    Expand(node);
    for (LPCITEMIDLIST p = list; p && node && itemIdSize(p) != 0; p = NextItemID(p)) {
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
    node->SetText(name);
    node->SetData(IdListPtr(CopyFirstItemID(newItem)));
    if (ComboView()) {
        IdListPtr absolute = AbsoluteIDList(selected);
        ComboView()->ShowIDList(absolute.get());
    }
    emit OnRenamed(node);
}

void TFolderView::UpdateLinkedViews(TFolderNode* node) {
    if (!node || FUpdating)
        return;
    IdListPtr absolute = AbsoluteIDList(node);
    if (FileView())
        FileView()->ShowFolder(absolute.get());
    if (ComboView())
        ComboView()->ShowIDList(absolute.get());
}

void TFolderView::Change(TFolderNode* node) {
    emit OnChange(node);
    FPreviousNode = FCurrentNode;
    FCurrentNode = node;
    UpdateLinkedViews(node);
}

bool TFolderView::CanEdit(TFolderNode* node) {
    return node && !ReadOnly() && node->Level() != 0;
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
    const std::u16string wide = platform::toShellWide(*newText);
    LPITEMIDLIST raw = nullptr;
    const HRESULT hr = folder->SetNameOf(this, old, wide.c_str(), SHGDN_VIEWRENAME, &raw);
    std::string name;
    if (SUCCEEDED(hr) && raw) {
        node->SetData(IdListPtr(raw));
        GetShellDisplayName(folder.get(), node->Data(), SHGDN_NORMAL, name);
        node->SetText(name);
        if (ComboView() && Selected()) {
            IdListPtr absolute = AbsoluteIDList(Selected());
            ComboView()->ShowIDList(absolute.get());
        }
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
    QTreeWidget::closeEditor(editor, hint);
    if (FRefocusAfterEdit) {
        FRefocusAfterEdit = false;
        setFocus(Qt::OtherFocusReason);
    }
}

void TFolderView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        Reread(Selected());
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

TFolderNode* TFolderView::ClickTarget() const {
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
    MouseDown(event->button(), event->modifiers(), pos);
}

void TFolderView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        event->accept();
        MouseUp(event->button(), event->modifiers(), pos);
        FRightClickActive = false;
        FRightClickNode = nullptr;
        return;
    }
    if (event->button() == Qt::LeftButton)
        FDragPending = false;
    QTreeWidget::mouseReleaseEvent(event);
    MouseUp(event->button(), event->modifiers(), pos);
}

void TFolderView::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
    if (!FContextMenu || button != Qt::RightButton)
        return;
    TFolderNode* node = ClickTarget();
    if (!node || node->Level() == 0)
        return;
    ComPtr<IShellFolder> folder = ParentFolderOf(node);
    if (!folder)
        return;
    // The folder's identity before the command, so that a rename can be followed afterwards.
    const std::optional<platform::FileIdentity> identity = platform::FileIdentity::of(PathOf(node));
    SetMenuTarget(node);
    FContextMenu->Popup(this, folder.get(), node->Data(), 1, viewport()->mapToGlobal(pos));
    TFolderNode* target = FMenuTarget; // null when the node went while the menu was open
    SetMenuTarget(nullptr);
    folder.reset();
    if (target)
        RereadAfterCommand(target, identity);
}

void TFolderView::SetMenuTarget(TFolderNode* node) {
    if (FMenuTarget)
        viewport()->update(visualItemRect(FMenuTarget));
    FMenuTarget = node;
    if (node)
        viewport()->update(visualItemRect(node));
}

void TFolderView::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
    // A drag that started at the press would take the release from the tree: a click would never
    // be a click (click-to-rename). Only a press on the selected node itself (not on an expand
    // button beside another) counts.
    const QTreeWidgetItem* pressed = itemAt(pos);
    FDragPending = FDropSource && button == Qt::LeftButton && pressed &&
                   pressed == static_cast<const QTreeWidgetItem*>(Selected());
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
    FDragPending = false;
    TFolderNode* node = Selected();
    if (node && node->Level() != 0) {
        if (ComPtr<IShellFolder> folder = ParentFolderOf(node))
            FDropSource->DragItems(this, folder.get(), node->Data(), 1);
    }
    // The drag's loop took the release; the tree must not go on as if the button held.
    setState(NoState);
}

TFileView* TFolderView::FileView() const {
    return FFileLink.peer();
}

TComboView* TFolderView::ComboView() const {
    return FComboLink.peer();
}

TContextMenuEx* TFolderView::ContextMenu() const {
    return FContextMenu;
}

TDropSourceEx* TFolderView::DropSource() const {
    return FDropSource;
}

void TFolderView::SetFileView(TFileView* view) {
    if (view)
        FFileLink.link(view->FolderLink());
    else
        FFileLink.unlink();
}

void TFolderView::SetContextMenu(TContextMenuEx* menu) {
    FContextMenu = menu;
    if (menu)
        FRightClickSelect = true;
}

void TFolderView::SetDropSource(TDropSourceEx* source) {
    FDropSource = source;
    if (source) {
        FRightClickSelect = true;
        setDragEnabled(false); // DragMode dmManual: the left button goes to MouseDown
    }
}

bool TFolderView::ReadOnly() const {
    return editTriggers() == QAbstractItemView::NoEditTriggers;
}

void TFolderView::SetReadOnly(bool readOnly) {
    setEditTriggers(readOnly
                        ? QAbstractItemView::NoEditTriggers
                        : QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
}
