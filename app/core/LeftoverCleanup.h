#pragma once

#include "app/core/JournalFile.h"

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

namespace extora {

// Removes from the folder open as `folder` what a step of the rename fallback, recorded in
// `journal` (its run's steps and those of undos of it), left when the process was killed right
// after it: a second name of an entry whose first name still holds it (the entry keeps all its
// data) and an empty placeholder the fallback made. Each goes only while it provably is that:
// the recorded entry under the name, the entry's other name there too, the placeholder still
// empty. Newest first. Recorded entries of the run's device are looked for on `deviceNow` where
// given (the folder back under another device number). Returns how many were removed.
std::size_t clearLeftovers(int folder, const JournalContents& journal, dev_t deviceNow = 0);

// The names clearLeftovers would remove now, without removing them: for the undo's dry run, whose
// model of the folder leaves them out.
std::vector<std::string> leftoversToClear(int folder, const JournalContents& journal,
                                          dev_t deviceNow = 0);

class JournalStore;

// What runs and undos of the folder open as `folder`, killed in a step of the rename fallback,
// left (their journals in `journals`, see JournalStore::killedInStep): removed as clearLeftovers
// removes them, so that a run started on the folder meets no second name or placeholder of
// Extora's own. A journal whose run or undo still holds it is passed over. Returns how many were
// removed.
std::size_t clearKilledSteps(int folder, const JournalStore& journals);

// The names clearKilledSteps would remove now, without removing them: for the run's preview,
// whose listing leaves them out.
std::vector<std::string> killedStepsToClear(int folder, const JournalStore& journals);

} // namespace extora
