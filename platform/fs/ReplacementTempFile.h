#pragma once

#include "platform/fs/UniqueFd.h"

#include <string>
#include <sys/types.h>

// The new file a whole-file replace writes beside the file it replaces ("NAME.new-PID-N"), and
// what is left of such files when a process was killed before renaming its file over NAME.
// While a process writes its new file it holds an exclusive flock(2) on it, which the kernel
// lets go when the process ends, however it ends: a file of the pattern that nobody holds is a
// leftover. Where the file system takes no lock, no file is taken for a leftover.
namespace platform {

// Creates a new, empty file beside `name` in `folder` (a descriptor of the folder, O_PATH will do)
// under a name nobody else uses, with `mode` less the umask, locked as above; `tempName`
// receives its name. Nothing and errno set when it cannot be made.
UniqueFd createReplacementTemp(int folder, const std::string& name, mode_t mode,
                               std::string& tempName);

// Whether `entry` has the pattern of the new files made for `name`.
bool isReplacementTempName(const std::string& entry, const std::string& name);

// Removes from `folder` the leftovers of replacements of `name`: entries of the pattern that are
// regular files of the user's with one name (never a link, never another account's file) and that
// no process holds. Best effort: whatever cannot be examined or removed stays.
void removeReplacementLeftovers(int folder, const std::string& name);

} // namespace platform
