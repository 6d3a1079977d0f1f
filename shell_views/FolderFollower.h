#pragma once

#include "shell_ids/IdList.h"
#include "shell_views/ViewLink.h"

class TFolderView;

// A view that shows what a folder tree selects: the file list shows the folder's contents, the
// combo box its place. The tree knows its followers only through this, so that it depends on
// neither; each follower links itself to the tree through its TreeLink end.
class FolderFollower {
public:
    // Shows the folder of `absolute`, an absolute list that stays the caller's.
    virtual void FollowFolder(LPCITEMIDLIST absolute) = 0;
    // The follower's end of its link to a tree (ViewLink.h).
    virtual ViewLink<FolderFollower, TFolderView>& TreeLink() = 0;

protected:
    ~FolderFollower() = default;
};
