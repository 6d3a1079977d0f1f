#pragma once

#include "platform/fs/UniqueFd.h"

#include <string>
#include <vector>

namespace extora {

// The lower layers under a folder of an overlay mount, for telling which of its entries a rename
// cannot move: overlayfs refuses (EXDEV) to rename a directory that has a lower layer unless the
// mount redirects directories (redirect_dir=on). Learnt once from /proc/self/mountinfo and the
// overlay module's default; nothing is known, and nothing refused, for a folder that is not on
// an overlay or whose layers cannot be opened. A directory recreated in the upper layer over a
// lower one (an opaque directory) is taken as having a lower layer too.
class OverlayLayers {
public:
    // `folder`: the folder's descriptor, which the caller keeps open while this object lives.
    explicit OverlayLayers(int folder);

    // True when renaming the entry `name` of the folder fails with EXDEV.
    bool refusesMove(const std::string& name) const;

private:
    int folder_;
    std::vector<platform::UniqueFd> lowers_; // the folder's counterpart in each lower layer
};

} // namespace extora
