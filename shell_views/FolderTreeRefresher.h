#pragma once

#include "platform/fs/FileIdentity.h"
#include "shell_views/FolderNodeReader.h"
#include "shell_views/TFolderNode.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class FolderWatch;
class QObject;

// What the refresher asks of the folder tree it keeps up to date (TFolderView).
struct RefreshedTree {
    // The root node, or null.
    std::function<TFolderNode*()> root;
    // The parsing name of the node's folder (for a file-system folder its full path).
    std::function<std::string(const TFolderNode*)> path;
    // Reads the node's folder again (TFolderView::Reread); a window owns the shell's messages
    // (null: none). False when the folder could not be bound or listed.
    std::function<bool(TFolderNode*, HWND, const FolderNodeReader::RenamedNode*)> reread;
    // The window that owns the shell's messages.
    HWND window = nullptr;
    // The child of the node on the way to the tree's selection, with its folder's identity as it
    // was when selected, so that a reread follows that folder when another program renamed it;
    // none when the selection does not lie below the node (or its identity is not known).
    std::function<std::optional<FolderNodeReader::RenamedNode>(TFolderNode*)> selectionChild = {};
};

// Decides which folders of a tree are read again and when: after a command of the context menu,
// for a folder found gone, and when the system reports a change in the folder of a shown expanded
// node, or of a shown folder without an expand button (it watches those folders through a
// FolderWatch that gathers a burst of changes into one report). The tree owns it; it must hear of
// every node that goes (NodeGone).
class FolderTreeRefresher {
public:
    // `parent` owns the watch (the tree's widget).
    FolderTreeRefresher(RefreshedTree tree, QObject* parent);

    // The shown expanded nodes (the root and, below each, its expanded children), from the root
    // down.
    std::vector<TFolderNode*> ShownExpanded() const;
    // Watches the folders of the shown expanded nodes from now on.
    void UpdateWatch();
    // The folders watched now.
    std::vector<std::string> Watched() const;

    // Whether the file-system folder of `node` is no longer there (virtual folders never go).
    bool FolderGone(const TFolderNode* node) const;
    // Reads the node's folder again without a message; when it went, its nearest parent that is
    // still there instead. The node read, or null when none could be. A folder on the way to the
    // selection that another program renamed is followed to its new name (selectionChild).
    TFolderNode* RereadNearestExisting(TFolderNode* node);
    // After a command of the context menu on `target` (`identity`: its folder's before the
    // command): rereads its parent (following a rename), itself, and every expanded node (a paste
    // or Send To may have changed any of them).
    void RereadAfterCommand(TFolderNode* target,
                            const std::optional<platform::FileIdentity>& identity);
    // Reads again the folders of the shown expanded nodes among `folders` (paths), one at a time
    // from the root down, then watches what is shown now.
    void FoldersChanged(const std::set<std::string>& folders);

    // The children of `node` shown without an expand button (never read), the first few: their
    // folders are watched so that a first subfolder gives them the button.
    std::vector<TFolderNode*> BareChildren(const TFolderNode* node) const;

    // A node is being destroyed.
    void NodeGone(const TFolderNode* node);

private:
    RefreshedTree tree_;
    FolderWatch* watch_;
    // The command's target while RereadAfterCommand runs; cleared when it goes.
    TFolderNode* target_ = nullptr;
};
