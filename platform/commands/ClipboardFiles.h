#pragma once

#include <memory>
#include <string>
#include <vector>

class QMimeData;

namespace platform {

// Files on the clipboard, as a copy or a cut, in the formats file managers exchange.
struct ClipboardFiles {
    std::vector<std::string> paths; // absolute, raw bytes
    bool cut = false;
    // Set when reading: the list was longer than maxClipboardListBytes and none of it was read.
    bool tooLarge = false;
};

// The longest list of files read from the clipboard: its owner, another program, chooses its size,
// and the lines of a list grown without bound would take memory several times over.
inline constexpr long long maxClipboardListBytes = 64ll << 20;

// The clipboard data for `files`: "x-special/gnome-copied-files" ("copy" or "cut", then one URL a
// line), "text/uri-list" (URLs, CR LF ended), "application/x-kde-cutselection" ("1" for a cut,
// "0" for a copy) and "text/plain" (the paths, one a line). URLs as fileUrlFromPath makes them.
std::unique_ptr<QMimeData> mimeDataForFiles(const ClipboardFiles& files);
// Reads files back: the GNOME format first, then the URL list with the KDE cut mark. Only local
// file URLs count; false when no file is found, or when a list is longer than
// maxClipboardListBytes (then `files.tooLarge`).
bool filesFromMimeData(const QMimeData* data, ClipboardFiles& files);

// Whether `data` offers a format that files are read from (the GNOME format or a URL list). Looks
// at the names of the formats only, never at the data: a file manager that holds a cut may give
// its clipboard up once the data is asked for, so the data is read only to paste.
bool mayHoldFiles(const QMimeData* data);

// The application's clipboard (QGuiApplication::clipboard()).
void putFilesOnClipboard(const ClipboardFiles& files);
// Reads the files on the clipboard (asks the owner for the data).
bool filesOnClipboard(ClipboardFiles& files);
// mayHoldFiles for the clipboard.
bool clipboardMayHoldFiles();
void clearClipboard();

} // namespace platform
