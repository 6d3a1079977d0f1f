#include "app/core/ParameterFileLocation.h"

#include "app/core/DirectoryPart.h"
#include "platform/fs/PathText.h"
#include "platform/fs/XdgDirs.h"

#include <cerrno>
#include <unistd.h>

namespace extora {
namespace {

constexpr char fileName[] = "Extora.par";

} // namespace

std::string parameterFilePath(const std::string& executablePath) {
    if (!executablePath.empty() && executablePath[0] == '/') {
        const std::string folder = directoryPart(executablePath);
        const std::string beside = platform::path::join(folder, fileName);
        if (access(beside.c_str(), W_OK) == 0)
            return beside;
        if (errno == ENOENT && access(folder.c_str(), W_OK) == 0)
            return beside;
    }
    return platform::path::join(platform::xdg::configHome(), std::string("extora/") + fileName);
}

} // namespace extora
