// Any bytes as a ".desktop" link file: reading never fails badly, and a target path it gives is
// an absolute local path without NUL bytes; a link given a new name stays a link to the same URL
// and reads back under that name. Then the input split at its first NUL byte as a
// name and a target path: writing a link file and reading it back gives the same name and
// target.
#include "FuzzCheck.h"
#include "platform/shell/LinkFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

std::string folder;

bool writeFile(const std::string& path, std::string_view bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written =
        write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    close(fd);
    return written;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/extora-fuzz-link-XXXXXX";
    if (!mkdtemp(pattern))
        std::abort();
    folder = pattern;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string read = folder + "/read.desktop";
    fuzzCheck(writeFile(read, bytes), "the input file is written");
    platform::LinkFile link;
    if (platform::readLinkFileAt(AT_FDCWD, read, link) && !link.targetPath.empty()) {
        fuzzCheck(link.targetPath[0] == '/', "a target path is absolute");
        fuzzCheck(link.targetPath.find('\0') == std::string::npos, "a target path holds no NUL");
    }

    const bool wasLink = platform::readLinkFileAt(AT_FDCWD, read, link);
    const std::string newName = " new\nName[de]=x\\ ";
    fuzzCheck(writeFile(read, platform::linkFileTextWithName(bytes, newName)),
              "the renamed file is written");
    platform::LinkFile renamed;
    const bool isLink = platform::readLinkFileAt(AT_FDCWD, read, renamed);
    if (wasLink && size < 32 * 1024) {
        fuzzCheck(isLink, "a renamed link stays a link");
        fuzzCheck(renamed.name == newName, "a renamed link reads back under its new name");
        fuzzCheck(renamed.url == link.url, "a renamed link keeps its URL");
    }

    const std::size_t nul = bytes.find('\0');
    if (nul == std::string_view::npos)
        return 0;
    const std::string name(bytes.substr(0, nul));
    const std::string target = "/" + std::string(bytes.substr(nul + 1));
    if (target.find('\0') != std::string::npos)
        return 0;
    const std::string written = folder + "/written.desktop";
    unlink(written.c_str());
    fuzzCheck(platform::writeLinkFile(written, name, target), "a link file is written");
    platform::LinkFile back;
    fuzzCheck(platform::readLinkFileAt(AT_FDCWD, written, back), "a written link reads back");
    fuzzCheck(back.targetPath == target, "the target reads back unchanged");
    fuzzCheck(back.name == name, "the name reads back unchanged");
    return 0;
}
