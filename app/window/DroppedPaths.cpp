/*
 * Turns the URI list of a drag into local paths held as bytes. The list is cut into trimmed lines,
 * each line is either converted to a path or skipped, and a caller wanting one path gets the first
 * that survives. A skipped line does not end the scan, so one bad URI does not lose the rest.
 * Choosing the folder for a path is a separate step that asks the file system.
 */
#include "app/window/DroppedPaths.h"

#include "app/core/DirectoryPart.h"
#include "platform/fs/DirectoryExists.h"
#include "platform/text/FileUrl.h"

#include <QMimeData>
#include <QSysInfo>
#include <cctype>

namespace extora {
namespace {

// Only `text` is folded, so `prefix` must be lower case: "FILE:/p" matches "file:". The cast keeps
// bytes above 127 from reaching tolower as negative values, which it does not accept.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// A host names this machine when it is empty, "localhost" or the machine's own name; a file of
// another machine has no local path.
bool isThisMachine(std::string_view host) {
    if (host.empty() || (host.size() == 9 && startsWithNoCase(host, "localhost")))
        return true;
    const QByteArray own = QSysInfo::machineHostName().toUtf8();
    return !own.isEmpty() && host == std::string_view(own.constData(), own.size());
}

std::optional<std::string> localPathOf(std::string_view uri) {
    if (!startsWithNoCase(uri, "file:"))
        return std::nullopt;
    std::string_view rest = uri.substr(5);
    // The path ends where a query or a fragment begins.
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos || !isThisMachine(rest.substr(0, slash)))
            return std::nullopt;
        rest.remove_prefix(slash);
    }
    if (rest.empty() || rest.front() != '/')
        return std::nullopt;
    // Decoding comes after the cuts, so an encoded "%3F" or "%23" stays in the name instead of
    // ending the path.
    std::optional<std::string> path(std::in_place);
    if (!platform::percentDecode(rest, *path) || path->find('\0') != std::string::npos)
        return std::nullopt;
    while (path->size() > 1 && path->back() == '/')
        path->pop_back();
    return path;
}

} // namespace

std::vector<std::string> DroppedPaths::fromUriList(std::string_view uriList) {
    std::vector<std::string> paths;
    while (!uriList.empty()) {
        const std::size_t end = uriList.find('\n');
        std::string_view line = uriList.substr(0, end);
        // The list is advanced before any `continue`, so skipped lines cannot stall the loop; a
        // last line without a line feed empties it.
        uriList = end == std::string_view::npos ? std::string_view() : uriList.substr(end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (line.empty() || line.front() == '#')
            continue;
        if (std::optional<std::string> path = localPathOf(line))
            paths.push_back(std::move(*path));
    }
    return paths;
}

std::optional<std::string> DroppedPaths::firstOf(const QMimeData* data) {
    if (!data)
        return std::nullopt;
    const QByteArray list = data->data(QStringLiteral("text/uri-list"));
    std::vector<std::string> paths =
        fromUriList(std::string_view(list.constData(), static_cast<std::size_t>(list.size())));
    if (paths.empty())
        return std::nullopt;
    return std::move(paths.front());
}

std::string DroppedPaths::folderFor(const std::string& path) {
    return platform::directoryExists(path) ? path : directoryPart(path);
}

} // namespace extora
