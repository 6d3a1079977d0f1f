// What paste reads from the clipboard: the input split at NUL bytes into the GNOME, URL-list and
// KDE cut-mark formats (a format is absent when its part is missing). Every path found is an
// absolute local path without NUL bytes, and putting the files found back in the clipboard
// formats reads back as the same files. The file URL of any absolute path reads back as it.
#include "FuzzCheck.h"
#include "platform/commands/ClipboardFiles.h"
#include "platform/text/FileUrl.h"

#include <QMimeData>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string_view> parts(std::string_view bytes) {
    std::vector<std::string_view> result;
    for (std::size_t start = 0;;) {
        const std::size_t nul = bytes.find('\0', start);
        result.push_back(bytes.substr(start, nul - start));
        if (nul == std::string_view::npos)
            return result;
        start = nul + 1;
    }
}

QByteArray toBytes(std::string_view s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> formats = parts(bytes);
    QMimeData mime;
    if (!formats[0].empty() || formats.size() > 1)
        mime.setData("x-special/gnome-copied-files", toBytes(formats[0]));
    if (formats.size() > 1)
        mime.setData("text/uri-list", toBytes(formats[1]));
    if (formats.size() > 2)
        mime.setData("application/x-kde-cutselection", toBytes(formats[2]));

    platform::ClipboardFiles files;
    if (platform::filesFromMimeData(&mime, files)) {
        fuzzCheck(!files.paths.empty(), "files found are not none");
        for (const std::string& path : files.paths) {
            fuzzCheck(!path.empty() && path[0] == '/', "a pasted path is absolute");
            fuzzCheck(path.find('\0') == std::string::npos, "a pasted path holds no NUL");
        }
        platform::ClipboardFiles back;
        fuzzCheck(platform::filesFromMimeData(platform::mimeDataForFiles(files).get(), back),
                  "files put back are found again");
        fuzzCheck(back.paths == files.paths && back.cut == files.cut,
                  "files put back read back unchanged");
    } else {
        fuzzCheck(files.paths.empty(), "no paths when none is found");
    }

    const std::string path = "/" + std::string(bytes.substr(0, bytes.find('\0')));
    std::string decoded;
    fuzzCheck(platform::pathFromFileUrl(platform::fileUrlFromPath(path), decoded) &&
                  decoded == path,
              "the file URL of a path reads back as that path");
    return 0;
}
