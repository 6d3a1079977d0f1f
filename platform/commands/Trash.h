#pragma once

#include <string>

namespace platform {

// Moves the entry at the absolute path `path` into the freedesktop trash, never deleting
// anything for good: into the home trash ($XDG_DATA_HOME/Trash, XDG_DATA_HOME defaulting to
// $HOME/.local/share) when it lies on the same file system, else into the trash at the top of
// its own file system ($topdir/.Trash/$uid when an administrator made .Trash, a sticky folder
// and no link, else $topdir/.Trash-$uid). Each trashed entry gets a name free in files/ and an
// info/NAME.trashinfo with its original path and the deletion date.
//
// The top of a shared file system is writable by everyone, so a volume's trash folder may have
// been prepared by another user: one that exists already ($uid, .Trash-$uid and their files/
// and info/) is used only when it is a real folder, owned by the user and not writable by group
// or others. A refused .Trash/$uid falls back to .Trash-$uid; a refused .Trash-$uid makes the
// trashing fail with the reason, rather than copy the entry across file systems unasked.
// False with `error` (operation, path, reason) when it could not be trashed; the entry is then
// untouched.
bool moveToTrash(const std::string& path, std::string& error);

// The home trash folder as the environment names it now.
std::string homeTrashPath();

} // namespace platform
