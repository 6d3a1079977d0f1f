#pragma once

#include "app/core/JournalFile.h"

#include <cstddef>

namespace extora {

// Removes from the folder open as `folder` what a step of the rename fallback, recorded in
// `journal` (its run's steps and those of undos of it), left when the process was killed right
// after it: a second name of an entry whose first name still holds it (the entry keeps all its
// data) and an empty placeholder the fallback made. Each goes only while it provably is that:
// the recorded entry under the name, the entry's other name there too, the placeholder still
// empty. Newest first. Returns how many were removed.
std::size_t clearLeftovers(int folder, const JournalContents& journal);

} // namespace extora
