/*
 * Lists a folder's subfolders through the shell and brings a tree node's children in line with
 * them. Fill does this in one step, adding the listed folders to the node. A refresh takes two:
 * Read compares the folder with the present children without touching the tree, and Apply carries
 * out the difference. The result of Read holds plain pointers to child nodes, so those nodes must
 * stay alive until Apply has run.
 */
#include "shell_views/FolderNodeReader.h"

#include "platform/shell/IShellIcon.h"
#include "platform/shell/ShellApi.h"
#include "shell_ids/ShellQueries.h"
#include "shell_ids/ShellState.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr UINT smallIconFlags = SHGFI_SYSICONINDEX | SHGFI_SMALLICON;       // 0x4001
constexpr UINT smallOpenIconFlags = smallIconFlags | SHGFI_OPENICON;        // 0x4003
// Files are not asked for; hidden folders are.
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

bool hasSubfolders(IShellFolder* folder, LPCITEMIDLIST id) {
    // The mask goes in as the question and comes back as the answer.
    SFGAOF attributes = SFGAO_HASSUBFOLDER;
    folder->GetAttributesOf(1, &id, &attributes);
    return (attributes & SFGAO_HASSUBFOLDER) != 0;
}

} // namespace

FolderNodeReader::FolderNodeReader(FolderNodeShared& shared) : shared_(shared) {}

// A node of level 0 gets the desktop folder itself; a deeper one is bound from the desktop by its
// absolute list. Null when there is no node or no desktop folder, or when binding fails, so
// callers must check.
ComPtr<IShellFolder> FolderNodeReader::FolderOf(const TFolderNode* node) const {
    if (!node || !DesktopFolder)
        return nullptr;
    if (node->Level() == 0)
        return ComPtr<IShellFolder>::queryFrom(DesktopFolder.get());
    ComPtr<IShellFolder> folder;
    IdListPtr absolute = node->AbsoluteIDList();
    if (FAILED(DesktopFolder->BindToObject(absolute.get(), nullptr, IID_IShellFolder,
                                           folder.putVoid())))
        return nullptr;
    return folder;
}

// Collects the items to be shown, in the enumerator's order. `yielded` turns true with the first
// item delivered, even one that is then skipped, so an empty result does not by itself mean an
// empty folder. A null enumerator gives an empty result.
std::vector<FolderNodeReader::Changes::Fresh>
FolderNodeReader::List(IShellFolder* folder, IEnumIDList* items, bool& yielded) {
    std::vector<Changes::Fresh> fresh;
    yielded = false;
    LPITEMIDLIST raw = nullptr;
    while (items && items->Next(1, &raw, nullptr) == S_OK) {
        // Takes ownership at once, so a skipped item's list is freed at the end of its round.
        IdListPtr item(raw);
        raw = nullptr;
        yielded = true;
        std::string name;
        GetShellDisplayName(folder, item.get(), SHGDN_INFOLDER, name);
        if (!IsSkipped(folder, item.get(), name))
            fresh.push_back({std::move(item), std::move(name)});
    }
    return fresh;
}

FolderNodeReader::Outcome FolderNodeReader::Fill(TFolderNode* node, HWND window) {
    ComPtr<IShellFolder> folder = FolderOf(node);
    if (!folder)
        return Outcome::Unbound;
    // Counted once the folder is bound, even if listing it then fails.
    ++readCount_;
    ComPtr<IEnumIDList> items;
    if (FAILED(folder->EnumObjects(window, folderContents, items.put())))
        return Outcome::NotListed;
    if (!items) // a success without an enumerator: nothing to add, the node stays as it is
        return Outcome::Read;

    // The children are made detached, sorted once and attached in one step: one insertion for
    // the view instead of one per child.
    const auto icons = ComPtr<IShellIcon>::queryFrom(folder.get());
    bool yielded = false;
    std::vector<std::unique_ptr<TFolderNode>> children;
    // Plain pointers are enough here: sorting moves the owning pointers in `children`, not the
    // nodes themselves.
    std::vector<TFolderNode*> needFileInfoIcons;
    for (Changes::Fresh& now : List(folder.get(), items.get(), yielded)) {
        bool needIcons = false;
        children.push_back(
            MakeChild(folder.get(), icons.get(), std::move(now.item), now.name, needIcons));
        if (needIcons)
            needFileInfoIcons.push_back(children.back().get());
    }
    if (yielded) {
        // Nodes already present are taken out and sorted in with the new ones. The new ones stand
        // first, so the stable sort keeps a new node ahead of an old one that compares equal.
        for (QTreeWidgetItem* old : node->takeChildren())
            children.emplace_back(static_cast<TFolderNode*>(old));
        IShellFolder* order = folder.get();
        std::stable_sort(children.begin(), children.end(), [order](const auto& a, const auto& b) {
            return CompareShellItems(order, a->Data(), b->Data()) < 0;
        });
        QList<QTreeWidgetItem*> attached;
        attached.reserve(static_cast<qsizetype>(children.size()));
        for (auto& child : children)
            attached.append(child.release());
        node->addChildren(attached);
        // Has to wait until the nodes are attached: a child's own list is relative to its folder,
        // and the absolute list needs its place in the tree.
        for (TFolderNode* child : needFileInfoIcons)
            SetFileInfoIcons(child);
    } else {
        node->SetHasChildren(false);
    }
    // Reached for an empty folder too, whereas the early returns above leave the filled mark as it
    // was.
    node->SetFilled(true);
    return Outcome::Read;
}

// Works out what a refresh has to change. Nothing is returned when the folder can't be bound or
// listed, which keeps a failed read apart from an empty folder, where every old node ends up in
// `gone`.
std::optional<FolderNodeReader::Changes> FolderNodeReader::Read(TFolderNode* node, HWND window,
                                                                const RenamedNode* renamed) {
    Changes changes;
    changes.folder = FolderOf(node);
    if (!changes.folder)
        return std::nullopt;
    ++readCount_;
    ComPtr<IEnumIDList> items;
    if (FAILED(changes.folder->EnumObjects(window, folderContents, items.put())))
        return std::nullopt;

    IShellFolder* order = changes.folder.get();
    changes.fresh = List(order, items.get(), changes.yielded);
    // Must come before Match, which stores indexes into `fresh`; reordering it later would make
    // them point at other items.
    std::sort(changes.fresh.begin(), changes.fresh.end(),
              [order](const Changes::Fresh& a, const Changes::Fresh& b) {
                  return CompareShellItems(order, a.item.get(), b.item.get()) < 0;
              });

    // The nodes there were, in the same order (a rename leaves its node where it stood).
    std::vector<TFolderNode*> old;
    old.reserve(static_cast<std::size_t>(node->Count()));
    for (int i = 0; i < node->Count(); ++i)
        old.push_back(node->Item(i));
    const auto oldLess = [order](const TFolderNode* a, const TFolderNode* b) {
        return CompareShellItems(order, a->Data(), b->Data()) < 0;
    };
    // Tested before the copy is sorted, because Apply uses the answer to decide whether the tree
    // itself needs sorting.
    changes.ordered = std::is_sorted(old.begin(), old.end(), oldLess);
    if (!changes.ordered)
        std::sort(old.begin(), old.end(), oldLess);
    Match(old, changes);
    if (renamed)
        Follow(*renamed, changes);
    return changes;
}

// Both sequences must already be sorted by the folder's own comparison. With old nodes A, C, D and
// fresh items A, B, C, the walk keeps A, adds B, keeps C with index 2, and puts D in `gone` once
// the fresh items have run out.
void FolderNodeReader::Match(std::vector<TFolderNode*>& old, Changes& changes) {
    // One walk over both: a node and an item the folder deems the same item match.
    IShellFolder* order = changes.folder.get();
    std::size_t i = 0, j = 0;
    while (i < old.size() || j < changes.fresh.size()) {
        const int c = i == old.size() ? 1
                      : j == changes.fresh.size()
                          ? -1
                          : CompareShellItems(order, old[i]->Data(), changes.fresh[j].item.get());
        if (c == 0)
            changes.kept.emplace_back(old[i++], j++);
        else if (c < 0)
            changes.gone.push_back(old[i++]);
        else
            changes.added.push_back(j++);
    }
}

// Match sees a renamed folder as one node gone and one item added. If an added item has the file
// identity of the renamed node, the two are joined as kept, so the node survives with its subtree.
// Nothing changes when the node isn't in `gone`.
void FolderNodeReader::Follow(const RenamedNode& renamed, Changes& changes) {
    const auto at = std::find(changes.gone.begin(), changes.gone.end(), renamed.node);
    if (at == changes.gone.end())
        return;
    for (auto it = changes.added.begin(); it != changes.added.end(); ++it) {
        std::string path;
        GetShellDisplayName(changes.folder.get(), changes.fresh[*it].item.get(), SHGDN_FORPARSING,
                            path);
        if (platform::FileIdentity::of(path) == renamed.identity) {
            changes.followed = renamed.node;
            changes.kept.emplace_back(renamed.node, *it);
            changes.gone.erase(at);
            changes.added.erase(it);
            // The new name may sort elsewhere, so Apply has to sort again. The loop must end here,
            // since the erase has invalidated `it`.
            changes.ordered = false;
            return;
        }
    }
}

// Usable once per result, because the item lists are moved out of `fresh` into the nodes. Kept
// nodes get their new lists first, as the sort further down compares by them.
void FolderNodeReader::Apply(TFolderNode* node, Changes& changes) {
    IShellFolder* order = changes.folder.get();
    for (auto& [child, index] : changes.kept) {
        Changes::Fresh& now = changes.fresh[index];
        child->SetData(std::move(now.item));
        if (child->Text() != now.name)
            child->SetText(now.name);
        // A folder never read shows its expand button as the folder is now.
        if (!child->Filled() && child->Count() == 0)
            child->SetHasChildren(hasSubfolders(order, child->Data()));
    }
    // Deleting a QTreeWidgetItem also takes it out of its parent and deletes its children. The
    // list is cleared afterwards so that no dangling pointers remain in it.
    for (TFolderNode* child : changes.gone)
        delete child;
    changes.gone.clear();
    if (!changes.added.empty()) {
        AddFresh(node, changes);
        // New nodes are appended behind the old ones, whatever their names.
        changes.ordered = false;
    }
    if (!changes.ordered)
        SortChildren(node, order);
    // Skipped items count as delivered, so a folder holding nothing else does not get its expand
    // mark cleared here.
    if (!changes.yielded)
        node->SetHasChildren(false);
    node->SetFilled(true);
}

// Attaches the new nodes in a single insertion and, as in Fill, reads the missing icons only after
// that. Sorting is left to Apply.
void FolderNodeReader::AddFresh(TFolderNode* node, Changes& changes) {
    IShellFolder* order = changes.folder.get();
    const auto icons = ComPtr<IShellIcon>::queryFrom(order);
    QList<QTreeWidgetItem*> attached;
    std::vector<TFolderNode*> needFileInfoIcons;
    for (std::size_t index : changes.added) {
        Changes::Fresh& now = changes.fresh[index];
        bool needIcons = false;
        auto child = MakeChild(order, icons.get(), std::move(now.item), now.name, needIcons);
        if (needIcons)
            needFileInfoIcons.push_back(child.get());
        attached.append(child.release());
    }
    node->addChildren(attached);
    for (TFolderNode* child : needFileInfoIcons)
        SetFileInfoIcons(child);
}

// An item without a display name is not listed. When the attributes of an item with a listed name
// can't be read, it counts as virtual and is skipped.
bool FolderNodeReader::IsSkipped(IShellFolder* folder, LPCITEMIDLIST item,
                                 const std::string& name) {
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

std::unique_ptr<TFolderNode> FolderNodeReader::MakeChild(IShellFolder* folder, IShellIcon* icons,
                                                         IdListPtr item, const std::string& name,
                                                         bool& needFileInfoIcons) {
    // Fetched before release() empties `item`, because the icon and attribute calls below still
    // need the list.
    LPCITEMIDLIST id = item.get();
    auto child = std::make_unique<TFolderNode>(&shared_, name, item.release());
    // Both start at -1, so a folder without IShellIcon reports missing icons. One missing index is
    // enough: neither is stored then, and the caller has both read by SetFileInfoIcons.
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
    child->SetHasChildren(hasSubfolders(folder, id));
    return child;
}

void FolderNodeReader::SortChildren(TFolderNode* node, IShellFolder* folder) {
    // QTreeWidgetItem's comparison operator has no parameter for a folder, so the folder is lent
    // through the shared state for the length of the sort and cleared right after.
    shared_.sortFolder = folder;
    node->sortChildren(0, Qt::AscendingOrder);
    shared_.sortFolder = nullptr;
}

void FolderNodeReader::SetFileInfoIcons(TFolderNode* node) {
    if (!node || node->Level() == 0)
        return;
    // The icon lookup starts from no particular folder and therefore needs the absolute list. The
    // closed and the open icon are asked for separately.
    IdListPtr absolute = node->AbsoluteIDList();
    node->ImageIndex = GetShellIconIndex(absolute.get(), smallIconFlags);
    node->SelectedIndex = GetShellIconIndex(absolute.get(), smallOpenIconFlags);
}
