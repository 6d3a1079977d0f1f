#include "app/WindowModule.h"

#include "app/ElfNote.h"
#include "app/core/DirectoryPart.h"
#include "platform/fs/PathText.h"
#include "platform/fs/TrustedPath.h"

#include <cerrno>
#include <cstring>
#include <dlfcn.h>

namespace extora {
namespace {

// Why the module at `path` was not opened, as the note on stderr gives it.
std::string refusalText(const std::string& path, const platform::ProgramFile& file) {
    if (file.error != EACCES)
        return path + ": " + std::strerror(file.error);
    if (file.refused.empty() || file.refused == path)
        return path + ": not used: it is not a file of yours or root's that only its owner can "
                      "change";
    return path + ": not used: " + file.refused +
           " on the way to it is another account's or can be changed by others";
}

} // namespace

WindowModule::WindowModule(const std::string& executablePath) {
    if (executablePath.empty() || executablePath[0] != '/') {
        error_ = "the executable's path is unknown";
        return;
    }
    const std::string path = platform::path::join(directoryPart(directoryPart(executablePath)),
                                                  "lib/extora/extora-window.so");
    // The module runs as the user: it is taken only where no other account could have put it or
    // changed it, and what is loaded is the file that was checked (through its descriptor).
    const platform::ProgramFile file = platform::openProgramFile(path);
    if (!file.fd) {
        missing_ = file.error == ENOENT;
        error_ = refusalText(path, file);
        return;
    }
    // A module of another build is refused before any of its code (constructors included) runs.
    const std::optional<std::string> identity =
        readElfNote(file.fd.get(), buildIdentityNoteName, buildIdentityNoteType);
    if (!identity || *identity != EXTORA_BUILD_IDENTITY) {
        error_ = path + ": not the window module of this build of extora " EXTORA_VERSION;
        return;
    }
    const std::string descriptorPath = "/proc/self/fd/" + std::to_string(file.fd.get());
    // RTLD_LOCAL: the module's copies of the core stay its own. RTLD_LAZY: binding every symbol
    // of Qt at once would cost a large share of the window's start; a missing library fails
    // here all the same, and a missing symbol cannot occur (the module is linked with
    // --no-undefined against the libraries it loads).
    void* handle = dlopen(descriptorPath.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        // The loader names the descriptor; the note names the module.
        const char* said = dlerror();
        std::string why = said ? said : "cannot be loaded";
        if (why.rfind(descriptorPath + ": ", 0) == 0)
            why.erase(0, descriptorPath.size() + 2);
        error_ = path + ": " + why;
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
