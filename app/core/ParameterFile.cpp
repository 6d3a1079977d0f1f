#include "app/core/ParameterFile.h"

#include "platform/fs/FileBytes.h"
#include "platform/fs/ReplaceFileContents.h"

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
    const std::optional<std::string> bytes = platform::readFileBytes(path);
    if (!bytes)
        return std::nullopt;
    return parseParameterText(*bytes);
}

bool saveParameterFile(const std::string& path, const ParameterValues& values) {
    return platform::replaceFileContents(path, formatParameterText(values)).ok;
}

} // namespace extora
