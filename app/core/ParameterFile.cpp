#include "app/core/ParameterFile.h"

#include "platform/fs/FileBytes.h"
#include "platform/fs/PathText.h"
#include "platform/fs/ReplaceFileContents.h"
#include "platform/fs/TrustedPath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace extora {

ParameterValues parseParameterText(std::string_view bytes) {
    const std::size_t ctrlZ = bytes.find('\x1a');
    if (ctrlZ != std::string_view::npos)
        bytes = bytes.substr(0, ctrlZ);

    ParameterValues values;
    std::string* const lines[] = {&values.folder, &values.oldExt, &values.newExt,
                                  &values.fileListFname};
    std::size_t pos = 0;
    for (std::string* line : lines) {
        if (pos >= bytes.size())
            break;
        const std::size_t cr = bytes.find('\r', pos);
        const std::size_t end = cr == std::string_view::npos ? bytes.size() : cr;
        line->assign(bytes.substr(pos, end - pos));
        pos = end + 1;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    return values;
}

std::string formatParameterText(const ParameterValues& values) {
    std::string text;
    for (const std::string* line :
         {&values.folder, &values.oldExt, &values.newExt, &values.fileListFname})
        text.append(*line).append("\r\n");
    return text;
}

ParameterFileLoad loadParameterFile(const std::string& path) {
    const platform::OwnFile file =
        platform::openOwnFile(path, O_RDONLY, 0, platform::OwnFileUse::Settings);
    ParameterFileLoad load;
    if (!file.fd) {
        const struct stat& st = file.st;
        const bool examined = st.st_mode != 0;
        const bool ownOrRoot = st.st_uid == geteuid() || st.st_uid == 0;
        if (file.error == ENOENT)
            load.problem = ParameterFileProblem::Missing;
        else if (examined && !S_ISREG(st.st_mode))
            load.problem = ParameterFileProblem::NotRegular;
        else if (examined && file.error == EMLINK)
            load.problem = ParameterFileProblem::MoreThanOneName;
        else if (examined && file.error == EACCES)
            load.problem =
                ownOrRoot ? ParameterFileProblem::OthersCanWrite : ParameterFileProblem::NotOwn;
        else
            load.problem = ParameterFileProblem::Unreadable;
        load.error = file.error;
        return load;
    }
    const std::optional<std::string> bytes =
        platform::readFileBytes(file.fd.get(), maxParameterFileBytes);
    if (!bytes) {
        load.problem = ParameterFileProblem::Unreadable;
        load.error = errno;
        return load;
    }
    load.values = parseParameterText(*bytes);
    return load;
}

platform::ReplaceResult saveParameterFile(const std::string& path, const ParameterValues& values) {
    // The settings folder of an installed program may not exist yet: only the missing levels are
    // made, for the user alone, and only where the file would then be written (the rule of
    // trust). A folder that cannot be made shows as the save's own failure.
    platform::makeTrustedFolders(platform::path::folderForOpening(path),
                                 platform::LinkTrust::OwnOrRootInUnsharedFolder, 0700);
    // Never writable by group or others: such a file would not be read back (loadParameterFile).
    // Never rewritten in place: a kill or a full disk in the middle would leave the next start
    // a file with part of the settings, which it would take for the user's.
    return platform::replaceFileContents(path, formatParameterText(values),
                                         {.maxMode = 0644, .rewriteInPlace = false});
}

} // namespace extora
