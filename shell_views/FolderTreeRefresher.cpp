#include "shell_views/FolderTreeRefresher.h"

#include "shell_views/FolderWatch.h"

#include <algorithm>

FolderTreeRefresher::FolderTreeRefresher(RefreshedTree tree, QObject* parent)
    : tree_(std::move(tree)), watch_(new FolderWatch(parent)) {
    QObject::connect(watch_, &FolderWatch::Changed, watch_,
                     [this](const std::set<std::string>& folders) { FoldersChanged(folders); });
}

std::vector<TFolderNode*> FolderTreeRefresher::ShownExpanded() const {
    std::vector<TFolderNode*> shown;
    std::vector<TFolderNode*> pending;
    if (TFolderNode* root = tree_.root())
        pending.push_back(root);
    while (!pending.empty()) {
        TFolderNode* next = pending.back();
        pending.pop_back();
        if (!next->isExpanded())
            continue;
        shown.push_back(next);
        // Only a node that was read can have been expanded: the cheap test first, as a folder
        // may hold many thousands of children.
        for (int k = next->Count() - 1; k >= 0; --k)
            if (next->Item(k)->Filled())
                pending.push_back(next->Item(k));
    }
    return shown;
}

namespace {

// Shown folders without an expand button are watched too, up to this many below each expanded
// node: their first subfolder gives them the button. A bound, as each costs a watch of the system.
constexpr int bareChildrenWatched = 256;

bool isBare(const TFolderNode* node) {
    return !node->Filled() && node->Count() == 0 && !node->HasChildren();
}

} // namespace

std::vector<TFolderNode*> FolderTreeRefresher::BareChildren(const TFolderNode* node) const {
    std::vector<TFolderNode*> bare;
    for (int k = 0; k < node->Count() && static_cast<int>(bare.size()) < bareChildrenWatched; ++k)
        if (isBare(node->Item(k)))
            bare.push_back(node->Item(k));
    return bare;
}

void FolderTreeRefresher::UpdateWatch() {
    std::vector<std::string> paths;
    for (const TFolderNode* node : ShownExpanded()) {
        paths.push_back(tree_.path(node));
        for (const TFolderNode* child : BareChildren(node))
            if (std::string path = tree_.path(child); path.starts_with('/'))
                paths.push_back(std::move(path));
    }
    watch_->Watch(paths);
}

std::vector<std::string> FolderTreeRefresher::Watched() const {
    return watch_->Watched();
}

bool FolderTreeRefresher::FolderGone(const TFolderNode* node) const {
    const std::string path = tree_.path(node);
    return !path.empty() && path.front() == '/' && !platform::FileIdentity::of(path);
}

TFolderNode* FolderTreeRefresher::RereadNearestExisting(TFolderNode* node) {
    for (TFolderNode* p = node; p; p = p->Parent()) {
        if (FolderGone(p))
            continue;
        const std::optional<FolderNodeReader::RenamedNode> renamed =
            tree_.selectionChild ? tree_.selectionChild(p) : std::nullopt;
        if (tree_.reread(p, nullptr, renamed ? &*renamed : nullptr))
            return p;
    }
    return nullptr;
}

void FolderTreeRefresher::RereadAfterCommand(
    TFolderNode* target, const std::optional<platform::FileIdentity>& identity) {
    // target_ follows the target through the rereads: a node that goes clears it.
    target_ = target;
    HWND window = tree_.window;
    std::vector<TFolderNode*> done;
    if (TFolderNode* parent = target->Parent()) {
        if (identity) {
            const FolderNodeReader::RenamedNode renamed{target, *identity};
            tree_.reread(parent, window, &renamed);
        } else {
            tree_.reread(parent, window, nullptr);
        }
        done.push_back(parent);
    }
    if (target_ && (target_->Filled() || target_->Count() > 0)) {
        tree_.reread(target_, window, nullptr);
        done.push_back(target_);
    }
    target_ = nullptr;

    // Every expanded node, from the root down; each node's children are looked at only after it
    // was reread, so that no node that went is visited.
    std::vector<TFolderNode*> pending;
    if (TFolderNode* root = tree_.root())
        pending.push_back(root);
    while (!pending.empty()) {
        TFolderNode* next = pending.back();
        pending.pop_back();
        if (!next->isExpanded())
            continue;
        if (std::find(done.begin(), done.end(), next) == done.end())
            tree_.reread(next, nullptr, nullptr);
        for (int k = next->Count() - 1; k >= 0; --k)
            if (next->Item(k)->isExpanded())
                pending.push_back(next->Item(k));
    }
    UpdateWatch();
}

void FolderTreeRefresher::FoldersChanged(const std::set<std::string>& folders) {
    // Looked for afresh after each read: a read may delete nodes below it or move the selection.
    std::set<std::string> pending = folders;
    while (!pending.empty()) {
        TFolderNode* next = nullptr;
        std::string path;
        for (TFolderNode* node : ShownExpanded()) {
            path = tree_.path(node);
            if (pending.count(path)) {
                next = node;
                break;
            }
        }
        // A shown folder without an expand button changed: its parent's read gives it the
        // button it now needs.
        for (TFolderNode* node : next ? std::vector<TFolderNode*>{} : ShownExpanded()) {
            for (TFolderNode* child : BareChildren(node)) {
                path = tree_.path(child);
                if (pending.count(path)) {
                    next = node;
                    break;
                }
            }
            if (next)
                break;
        }
        if (!next)
            break;
        pending.erase(path);
        RereadNearestExisting(next);
    }
    UpdateWatch();
}

void FolderTreeRefresher::NodeGone(const TFolderNode* node) {
    if (node == target_)
        target_ = nullptr;
}
