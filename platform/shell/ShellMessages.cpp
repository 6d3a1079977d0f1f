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

StderrShellMessages fallback;
ShellMessages* installed = nullptr;

} // namespace

ShellMessages& shellMessages() {
    return installed ? *installed : fallback;
}

ShellMessages* setShellMessages(ShellMessages* messages) {
    ShellMessages* previous = installed;
    installed = messages;
    return previous;
}

} // namespace platform
