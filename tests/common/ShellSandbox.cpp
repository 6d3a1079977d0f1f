/*
 * Makes the folders first, then points the environment at them; a folder that fails only clears
 * the validity flag, and the variables are changed all the same.
 */
#include "ShellSandbox.h"

#include <sys/stat.h>

namespace {

// Parents may exist already, but the last folder must be new: /t/home/Desktop tries /t and
// /t/home, ignoring the results, then reports on itself.
bool makeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
    return mkdir(path.c_str(), 0755) == 0;
}

} // namespace

ShellSandbox::ShellSandbox(const Layout& layout)
    : home(root.path("home")), data(root.path("data")), config(root.path("config")),
      desktop(root.path(layout.desktop)), sendTo(data + "/extora/SendTo") {
    // home goes before desktop: the default desktop lies below it, so the other order would make
    // home as a parent and then fail on it.
    valid_ = root.valid() && makeFolders(home) && makeFolders(desktop);
    if (layout.dataFolder)
        valid_ = makeFolders(data) && valid_;
    if (layout.configFolder)
        valid_ = makeFolders(config) && valid_;
    env.set("HOME", home);
    env.set("XDG_DATA_HOME", data);
    if (layout.configFolder)
        env.set("XDG_CONFIG_HOME", config);
    else
        env.unset("XDG_CONFIG_HOME");
    if (layout.desktopVariable)
        env.set("XDG_DESKTOP_DIR", desktop);
    else
        env.unset("XDG_DESKTOP_DIR");
}
