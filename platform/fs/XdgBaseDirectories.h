#pragma once

#include <string>

namespace platform {

// The per-user base folders of the XDG base directory rules, read from the environment at each
// call. Every result is absolute and has no trailing "/" (except "/" itself); a variable that is
// unset, empty or relative counts as unset, as the rules ask.

// $HOME when absolute, else the account's home folder, else "/".
std::string homeFolder();
// $XDG_CONFIG_HOME, default $HOME/.config.
std::string xdgConfigHome();
// $XDG_DATA_HOME, default $HOME/.local/share.
std::string xdgDataHome();
// $XDG_STATE_HOME, default $HOME/.local/state.
std::string xdgStateHome();

} // namespace platform
