#include "app/core/ParameterFile.h"

#include "platform/fs/FileBytes.h"
#include "platform/fs/PathText.h"
#include "platform/fs/ReplaceFileContents.h"
#include "platform/fs/TrustedPath.h"

#include <fcntl.h>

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

std::optional<ParameterValues> loadParameterFile(const std::string& path) {
    const platform::OwnFile file =
        platform::openOwnFile(path, O_RDONLY, 0, platform::OwnFileUse::Settings);
    if (!file.fd)
        return std::nullopt;
    const std::optional<std::string> bytes =
        platform::readFileBytes(file.fd.get(), maxParameterFileBytes);
    if (!bytes)
        return std::nullopt;
    return parseParameterText(*bytes);
}

bool saveParameterFile(const std::string& path, const ParameterValues& values) {
    // The settings folder of an installed program may not exist yet: only the missing levels are
    // made, for the user alone, and only where the file would then be written (the rule of
    // trust). A folder that cannot be made shows as the save's own failure.
    platform::makeTrustedFolders(platform::path::folderForOpening(path),
                                 platform::LinkTrust::OwnOrRootInUnsharedFolder, 0700);
    // Never writable by group or others: such a file would not be read back (loadParameterFile).
    return platform::replaceFileContents(path, formatParameterText(values), 0644).ok;
}

} // namespace extora
