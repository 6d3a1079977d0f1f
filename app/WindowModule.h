#pragma once

#include "app/core/WindowStart.h"

#include <string>

namespace extora {

// The window module "extora-window.so", looked for in lib/extora/ beside the executable's
// folder (<prefix>/bin/extora loads <prefix>/lib/extora/extora-window.so; the build tree has the
// same layout). It runs as the user, so it is one of the program's own files by the rule of
// trust (platform::openProgramFile: no folder on the way, nor the module, that another account
// can change), its build identity (an ELF note) must be this executable's, read from the file
// before anything of it runs, and it is loaded through the descriptor that was checked. Loading
// it loads Qt; the executable itself links no Qt library. The module stays loaded until the
// process ends: Qt's exit handlers live in it.
class WindowModule {
public:
    // Loads the module of the executable at `executablePath`; see loaded() and error().
    explicit WindowModule(const std::string& executablePath);
    WindowModule(const WindowModule&) = delete;
    WindowModule& operator=(const WindowModule&) = delete;

    bool loaded() const { return entry_ != nullptr; }
    // Why it could not be loaded: the path and the reason (the rule, the build, the loader's
    // words).
    const std::string& error() const { return error_; }
    // True when there is no module at all (as for a lone copy of the executable).
    bool missing() const { return missing_; }
    // Shows the window; only when loaded().
    WindowOutcome run(WindowStart& start) const;

private:
    WindowEntry entry_ = nullptr;
    std::string error_;
    bool missing_ = false;
};

} // namespace extora
