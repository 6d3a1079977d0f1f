#pragma once

#include <QtGlobal>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QMimeData;

namespace extora {

// The local paths that a drag carries, as the raw bytes of their names. They are read from the
// drag's "text/uri-list" data itself rather than through QUrl, which decodes to Unicode and would
// lose the bytes of names that are not UTF-8.
class DroppedPaths {
public:
    // The "file:" URIs of a URI list (RFC 2483: CR LF or LF separated, "#" comment lines), in
    // their order, percent-decoded to bytes: "file:///p", "file:/p" and "file://localhost/p"
    // give "/p". A trailing "/" is dropped (except from "/" itself). Other schemes, other hosts,
    // paths holding a NUL byte and malformed URIs are left out.
    static std::vector<std::string> fromUriList(std::string_view uriList);

    // The first local path of the drag's data, if any.
    static std::optional<std::string> firstOf(const QMimeData* data);

    // The folder a drop names: the path itself when it is a directory (a link to one included),
    // otherwise the directory the entry lies in.
    static std::string folderFor(const std::string& path);
};

} // namespace extora
