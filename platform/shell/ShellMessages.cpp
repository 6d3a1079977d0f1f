/*
 * Provides the default ShellMessages, which ignores the owner window and so needs no widgets.
 */
#include "platform/shell/ShellMessages.h"

#include <cstdio>

namespace platform {
namespace {

class StderrShellMessages final : public ShellMessages {
public:
    void showError(HWND, const std::string& title, const std::string& text) override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    }
    bool confirm(HWND, const std::string&, const std::string&) override { return false; }
};

} // namespace

template <> ShellMessages& Service<ShellMessages>::standard() {
    // Built on first use, so it is ready even during another file's static initialisation.
    static StderrShellMessages fallback;
    return fallback;
}

} // namespace platform
