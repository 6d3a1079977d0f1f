// What the executable reads from a window module before loading it: the input as a whole file,
// whose build-identity note is looked for. Any input is read without a fault, and a note found
// is a part of the input.
#include "FuzzCheck.h"
#include "app/ElfNote.h"
#include "app/core/WindowStart.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int fd = memfd_create("module", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    if (size == 0 || write(fd, data, size) == static_cast<ssize_t>(size)) {
        const std::optional<std::string> found =
            extora::readElfNote(fd, extora::buildIdentityNoteName, extora::buildIdentityNoteType);
        const std::string_view input(reinterpret_cast<const char*>(data), size);
        fuzzCheck(!found || input.find(*found) != std::string_view::npos,
                  "a note found is part of the file");
    }
    close(fd);
    return 0;
}
