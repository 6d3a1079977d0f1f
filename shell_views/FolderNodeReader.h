#pragma once

#include "platform/com/ComPtr.h"
#include "platform/fs/FileIdentity.h"
#include "platform/shell/IShellFolder.h"
#include "shell_ids/IdList.h"
#include "shell_views/TFolderNode.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct IShellIcon;

// Reads a folder tree node's folder and makes or merges the node's children: the subfolders the
// shell lists (hidden ones included, six virtual names left out), in the folder's order, with
// their icons and expand buttons. It owns no node; the tree it serves owns them all, and every node
// it makes shares the tree's `shared` (which must outlive the reader).
//
// It never touches the tree's selection nor its painting: a first read (Fill) and the two steps of
// a re-read (Read, then Apply) leave those to the caller, who moves the selection off the nodes
// that Read found gone before Apply deletes them.
class FolderNodeReader {
public:
    // A child that may have been renamed by a command just run: if it went and a new folder is
    // the same directory, the node follows the new name instead of going.
    struct RenamedNode {
        TFolderNode* node;
        platform::FileIdentity identity;
    };

    // What a re-read found: the children that stay (each with what the folder now says of it),
    // those that went, and the new folders. Only for the node it was read for, and only until the
    // tree changes.
    struct Changes {
        struct Fresh {
            IdListPtr item;
            std::string name;
        };
        ComPtr<IShellFolder> folder;
        std::vector<Fresh> fresh;
        std::vector<std::pair<TFolderNode*, std::size_t>> kept; // node, index into fresh
        std::vector<TFolderNode*> gone;
        std::vector<std::size_t> added; // indexes into fresh
        // The renamed node kept under its new name, or null.
        TFolderNode* followed = nullptr;
        bool ordered = true;  // the kept nodes stand in the folder's order
        bool yielded = false; // the folder listed anything at all
    };

    enum class Outcome { Read, Unbound, NotListed };

    explicit FolderNodeReader(FolderNodeShared& shared);

    // The folder of `node` (the desktop for the root), or null when it cannot be bound.
    ComPtr<IShellFolder> FolderOf(const TFolderNode* node) const;
    // Counts the attempts to list a folder, so that a lookup knows whether it just read one.
    unsigned ReadCount() const { return readCount_; }

    // Adds the subfolders of the node's folder as its children (beside any it has), sorted once;
    // `window` owns the shell's messages (null: none). Unbound: the folder could not be bound;
    // NotListed: it could not be listed. The node is marked filled after a read.
    Outcome Fill(TFolderNode* node, HWND window);
    // Lists the node's folder again and matches its children against it; nothing when the folder
    // could not be bound or listed. Changes nothing in the tree.
    std::optional<Changes> Read(TFolderNode* node, HWND window, const RenamedNode* renamed);
    // Makes the tree what `changes` (Read of `node`, the tree unchanged since) says: kept nodes
    // take their fresh lists and names, gone ones are deleted, new ones are added, and the
    // children are put in the folder's order. The node is marked filled.
    void Apply(TFolderNode* node, Changes& changes);

    // Sorts the node's children in the order of `folder` (the shared sort folder while it runs),
    // keeping selection and expansion.
    void SortChildren(TFolderNode* node, IShellFolder* folder);
    // Sets the node's two image indexes from the shell, on its absolute list.
    static void SetFileInfoIcons(TFolderNode* node);

private:
    // The folder's listing, without the left-out names, in the order the shell yields it.
    std::vector<Changes::Fresh> List(IShellFolder* folder, IEnumIDList* items, bool& yielded);
    // A new child node of `folder` (owning `item`), with its icons and expand button; the icons
    // need the node's place in the tree when `needFileInfoIcons` comes back true.
    std::unique_ptr<TFolderNode> MakeChild(IShellFolder* folder, IShellIcon* icons, IdListPtr item,
                                           const std::string& name, bool& needFileInfoIcons);
    // Attaches the new children of `changes` to `node`, with their icons.
    void AddFresh(TFolderNode* node, Changes& changes);
    // Matches the old children (in the folder's order) against the sorted fresh listing.
    static void Match(std::vector<TFolderNode*>& old, Changes& changes);
    // Keeps a renamed node that went when a new folder is the same directory.
    static void Follow(const RenamedNode& renamed, Changes& changes);
    // Whether an item named `name` of `folder` is left out of the tree.
    static bool IsSkipped(IShellFolder* folder, LPCITEMIDLIST item, const std::string& name);

    FolderNodeShared& shared_;
    unsigned readCount_ = 0;
};
