#pragma once

#include "LeakCheck.h"

#include <memory>

class ShellState;

// The shared shell state for a test's length, started as main() starts it, with a leak check
// taken right after the start: end() checks that every list and menu made since is gone, then
// ends the state (the destructor ends it without the check). Make it after the sandbox whose
// environment the state reads, and after ShellMenuUnit where the test needs one.
class ShellSession {
public:
    ShellSession();
    ~ShellSession();
    ShellSession(const ShellSession&) = delete;
    ShellSession& operator=(const ShellSession&) = delete;

    void end();

private:
    std::unique_ptr<ShellState> state_;
    std::unique_ptr<LeakCheck> leaks_;
};
