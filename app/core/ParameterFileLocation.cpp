/*
 * Picks the parameter file to read and the one to save by probing candidate places in order,
 * without opening any. The save place is settled before the search for a file to read, so every
 * later return already carries it.
 */
#include "app/core/ParameterFileLocation.h"

#include "app/core/DirectoryPart.h"
#include "platform/fs/PathText.h"

#include <sys/stat.h>
#include <unistd.h>

namespace extora {
namespace {

constexpr char fileName[] = "Extora.par";

// lstat makes a link whose target is gone count as existing.
bool entryExists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

} // namespace

ParameterFilePlaces parameterFilePlaces(const std::string& executablePath,
                                        const platform::xdg::Environment& env) {
    const std::string userFile =
        platform::path::join(platform::xdg::configHome(env), std::string("extora/") + fileName);
    const bool executableKnown = !executablePath.empty() && executablePath[0] == '/';
    const std::string folder = executableKnown ? directoryPart(executablePath) : std::string();
    const std::string beside = platform::path::join(folder, fileName);
    const std::string defaults =
        platform::path::join(directoryPart(folder), std::string("share/extora/") + fileName);

    ParameterFilePlaces places;
    if (executableKnown && entryExists(beside)) {
        places.read = places.save = beside;
        return places;
    }
    // With an unknown executable, `folder` is empty and the paths built from it mean nothing, so
    // executableKnown guards each use of them.
    const bool installed = executableKnown && entryExists(defaults);
    places.save =
        !executableKnown || installed || access(folder.c_str(), W_OK) != 0 ? userFile : beside;
    // Reading may fall back to a system file or the defaults while places.save stays as chosen.
    if (entryExists(userFile)) {
        places.read = userFile;
        return places;
    }
    for (const std::string& dir : platform::xdg::configDirs(env)) {
        const std::string systemFile = platform::path::join(dir, std::string("extora/") + fileName);
        if (entryExists(systemFile)) {
            places.read = systemFile;
            return places;
        }
    }
    if (installed)
        places.read = defaults;
    return places;
}

} // namespace extora
