#pragma once

#include <string>

namespace platform {

// The user's base folders after the XDG base-directory rules, read from the environment on every
// call. Paths are absolute, without a trailing "/" (except "/" itself). A variable that is empty
// or holds a relative path is ignored, as the rules say.

// $HOME, else the home folder of the account; "/" when neither is known.
std::string homeFolder();
// $XDG_CONFIG_HOME, else the home folder's ".config".
std::string configHome();
// $XDG_DATA_HOME, else the home folder's ".local/share".
std::string dataHome();

} // namespace platform
