#pragma once

#include <functional>
#include <string>
#include <vector>

// The user's folders of the freedesktop layout (XDG base directories and the desktop of
// user-dirs.dirs), resolved from the environment at each call, nothing cached. A variable that is
// unset, empty or not an absolute path counts as unset and its default under the home folder
// applies. Every folder returned is absolute and has no trailing "/" (except "/" itself).
namespace platform::xdg {

// One environment variable: its value, or null when unset.
using Environment = std::function<const char*(const char* name)>;
// The process environment (std::getenv).
const char* processVariable(const char* name);

// $HOME; else the account's home folder from the password database; else "/".
std::string homeFolder(const Environment& env = processVariable);
// $XDG_DATA_HOME, default $HOME/.local/share.
std::string dataHome(const Environment& env = processVariable);
// $XDG_CONFIG_HOME, default $HOME/.config.
std::string configHome(const Environment& env = processVariable);
// $XDG_STATE_HOME, default $HOME/.local/state.
std::string stateHome(const Environment& env = processVariable);
// $XDG_RUNTIME_DIR; "" when it is not usable, as it has no default.
std::string runtimeDir(const Environment& env = processVariable);
// The absolute entries of $XDG_DATA_DIRS (":"-separated) in order; when there is none,
// /usr/local/share and /usr/share. The data home is not among them.
std::vector<std::string> dataDirs(const Environment& env = processVariable);
// The absolute entries of $XDG_CONFIG_DIRS (":"-separated) in order; when there is none, /etc/xdg.
std::vector<std::string> configDirs(const Environment& env = processVariable);
// Where a data file is looked for, first match winning: the data home, then the data dirs.
std::vector<std::string> dataSearchDirs(const Environment& env = processVariable);
// The desktop folder: $XDG_DESKTOP_DIR; else the XDG_DESKTOP_DIR line of
// $XDG_CONFIG_HOME/user-dirs.dirs (its value quoted or not, "$HOME/..." or absolute);
// else $HOME/Desktop.
std::string desktopDir(const Environment& env = processVariable);

} // namespace platform::xdg
