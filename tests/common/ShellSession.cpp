/*
 * Owns the shell state and the leak check, which end() runs while the state still lives.
 */
#include "ShellSession.h"

#include "shell_ids/ShellState.h"

ShellSession::ShellSession()
    : state_(std::make_unique<ShellState>()), leaks_(std::make_unique<LeakCheck>()) {}

// Defaulted here because unique_ptr needs the complete ShellState to delete it.
ShellSession::~ShellSession() = default;

void ShellSession::end() {
    if (leaks_)
        leaks_->expectNone();
    leaks_.reset();
    state_.reset();
}
