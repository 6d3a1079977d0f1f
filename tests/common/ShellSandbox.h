#pragma once

#include "ScopedEnvironment.h"
#include "TempDir.h"

#include <string>

// Points the shell's places at folders of one temporary directory while it lives, and puts the
// environment back when it goes: HOME is root/home, XDG_DATA_HOME root/data (Send To at
// data/extora/SendTo, trash at data/Trash), the desktop is `Layout::desktop` below the root.
// `env` takes further changes a test makes, so they are undone with the rest.
class ShellSandbox {
public:
    struct Layout {
        // The desktop folder, relative to the root; made.
        std::string desktop = "home/Desktop";
        // XDG_DESKTOP_DIR names the desktop; false unsets it, so the desktop is found from HOME
        // (as $HOME/Desktop while no user-dirs file says otherwise).
        bool desktopVariable = true;
        // XDG_CONFIG_HOME is root/config, made and empty; false unsets it ($HOME/.config, absent).
        bool configFolder = true;
        // root/data is made now; false leaves it to whatever writes there first.
        bool dataFolder = true;
    };

    // The layout of the view tests, the look programs and the views benchmark: the desktop beside
    // the home folder (root/desktop), XDG_CONFIG_HOME unset, root/data not made.
    static Layout desktopBesideHome() {
        return {.desktop = "desktop", .configFolder = false, .dataFolder = false};
    }

    ShellSandbox() : ShellSandbox(Layout{}) {}
    explicit ShellSandbox(const Layout& layout);
    ShellSandbox(const ShellSandbox&) = delete;
    ShellSandbox& operator=(const ShellSandbox&) = delete;

    // Whether every folder was made.
    bool valid() const { return valid_; }

    TempDir root;
    std::string home, data, config, desktop, sendTo;
    ScopedEnvironment env;

private:
    bool valid_ = false;
};
