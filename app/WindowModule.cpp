#include "app/WindowModule.h"

#include "app/core/DirectoryPart.h"
#include "platform/fs/PathText.h"

#include <cstring>
#include <dlfcn.h>

namespace extora {

WindowModule::WindowModule(const std::string& executablePath) {
    if (executablePath.empty() || executablePath[0] != '/') {
        error_ = "the executable's path is unknown";
        return;
    }
    const std::string path = platform::path::join(directoryPart(directoryPart(executablePath)),
                                                  "lib/extora/extora-window.so");
    // RTLD_LOCAL: the module's copies of the core stay its own. RTLD_LAZY: binding every symbol
    // of Qt at once would cost a large share of the window's start; a missing library fails
    // here all the same, and a missing symbol cannot occur (the module is linked with
    // --no-undefined against the libraries it loads).
    void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error_ = why ? why : path + ": cannot be loaded";
        return;
    }
    const auto* version = static_cast<const char*>(dlsym(handle, windowVersionName));
    if (!version || std::strcmp(version, EXTORA_VERSION) != 0) {
        error_ = path + ": not the window module of extora " EXTORA_VERSION;
        dlclose(handle);
        return;
    }
    entry_ = reinterpret_cast<WindowEntry>(dlsym(handle, windowEntryName));
    if (!entry_) {
        error_ = path + ": no entry point";
        dlclose(handle);
    }
}

WindowOutcome WindowModule::run(WindowStart& start) const {
    return static_cast<WindowOutcome>(entry_(&start));
}

} // namespace extora
