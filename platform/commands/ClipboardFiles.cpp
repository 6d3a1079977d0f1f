/*
 * Translates between a list of paths and the clipboard formats that file managers exchange, and
 * moves such lists to and from the application's clipboard. Writing fills four formats in one pass
 * over the paths. Reading splits the data into lines and keeps those that are local file URLs. The
 * GNOME format is tried first; the URL list is read when that format is absent or gives no file.
 * Sizes are checked before the split, because the split copies each line.
 */
#include "platform/commands/ClipboardFiles.h"

#include "platform/text/FileUrl.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {
namespace {

constexpr const char* gnomeFormat = "x-special/gnome-copied-files";
constexpr const char* uriListFormat = "text/uri-list";
constexpr const char* kdeCutFormat = "application/x-kde-cutselection";

// Lines of `text` without their CR, empty lines dropped. Some owners end the data with a NUL, as
// a C string (pcmanfm does); it is no part of the last line.
std::vector<std::string> lines(QByteArray text) {
    while (text.endsWith('\0'))
        text.chop(1);
    std::vector<std::string> result;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            result.push_back(line.toStdString());
    }
    return result;
}

bool pathsFromUrls(const std::vector<std::string>& urls, std::size_t first,
                   std::vector<std::string>& paths) {
    for (std::size_t i = first; i < urls.size(); ++i) {
        std::string path;
        // lines() drops empty lines, so a first byte exists here; '#' starts a comment line in a
        // URL list.
        if (urls[i][0] != '#' && pathFromFileUrl(urls[i], path))
            paths.push_back(std::move(path));
    }
    return !paths.empty();
}

} // namespace

std::unique_ptr<QMimeData> mimeDataForFiles(const ClipboardFiles& files) {
    QByteArray gnome = files.cut ? "cut" : "copy";
    QByteArray uriList;
    QByteArray plain;
    for (const std::string& path : files.paths) {
        const QByteArray url = QByteArray::fromStdString(fileUrlFromPath(path));
        gnome += '\n' + url;
        uriList += url + "\r\n";
        if (!plain.isEmpty())
            plain += '\n';
        plain += QByteArray::fromStdString(path);
    }
    auto data = std::make_unique<QMimeData>();
    data->setData(gnomeFormat, gnome);
    data->setData(uriListFormat, uriList);
    data->setData(kdeCutFormat, files.cut ? "1" : "0");
    data->setData("text/plain", plain);
    return data;
}

bool filesFromMimeData(const QMimeData* data, ClipboardFiles& files) {
    files = {};
    if (!data)
        return false;
    if (data->hasFormat(gnomeFormat)) {
        const QByteArray list = data->data(gnomeFormat);
        if (list.size() > maxClipboardListBytes) {
            // An oversized GNOME list ends the reading; the URL list is not tried in its place.
            files.tooLarge = true;
            return false;
        }
        const std::vector<std::string> gnome = lines(list);
        if (!gnome.empty() && (gnome[0] == "copy" || gnome[0] == "cut")) {
            files.cut = gnome[0] == "cut";
            if (pathsFromUrls(gnome, 1, files.paths))
                return true;
        }
        // Reached when the first line is neither "copy" nor "cut", or when no line names a local
        // file. The cut flag set above must not leak into the reading of the URL list.
        files = {};
    }
    if (!data->hasFormat(uriListFormat))
        return false;
    const QByteArray list = data->data(uriListFormat);
    if (list.size() > maxClipboardListBytes) {
        files.tooLarge = true;
        return false;
    }
    // Without the KDE mark the data is empty, so the files count as a copy.
    files.cut = data->data(kdeCutFormat) == "1";
    return pathsFromUrls(lines(list), 0, files.paths);
}

bool mayHoldFiles(const QMimeData* data) {
    if (!data)
        return false;
    // formats() is the owner's list of targets; hasFormat would fetch the same list per name.
    const QStringList formats = data->formats();
    return formats.contains(QLatin1String(gnomeFormat)) ||
           formats.contains(QLatin1String(uriListFormat));
}

void putFilesOnClipboard(const ClipboardFiles& files) {
    // The clipboard takes ownership of the data, hence release().
    QGuiApplication::clipboard()->setMimeData(mimeDataForFiles(files).release());
}

bool filesOnClipboard(ClipboardFiles& files) {
    return filesFromMimeData(QGuiApplication::clipboard()->mimeData(), files);
}

bool clipboardMayHoldFiles() {
    return mayHoldFiles(QGuiApplication::clipboard()->mimeData());
}

void clearClipboard() {
    QGuiApplication::clipboard()->clear();
}

} // namespace platform
