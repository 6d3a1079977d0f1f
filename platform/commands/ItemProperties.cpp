/*
 * Fills the properties texts from one lstat of the entry, so a link is described itself and not
 * followed. readItemProperties branches on the entry's type: a link gives its target, a folder the
 * totals of a recursive walk, anything else a MIME description. The helpers turn raw numbers and
 * bytes into display texts and share no state. The walk runs inside the call, which therefore
 * takes longer the larger the tree is.
 */
#include "platform/commands/ItemProperties.h"

#include "platform/fs/DirStream.h"
#include "platform/fs/PathText.h"
#include "platform/text/TranslatedText.h"
#include "platform/text/WideText.h"

#include <QDateTime>
#include <QLocale>
#include <QMimeDatabase>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

struct Contents {
    std::uint64_t bytes = 0;
    std::uint64_t entries = 0;
};

// Sums the sizes below a folder without following links.
void addContents(const std::string& dir, Contents& contents) {
    // A folder that cannot be opened adds nothing and raises no error, so the totals can be lower
    // than the real ones.
    DirStream stream(opendir(dir.c_str()));
    while (dirent* entry = stream ? readdir(stream.get()) : nullptr) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = path::join(dir, name);
        struct stat st {};
        // An entry that vanished after readdir returned it, or cannot be examined, is left out of
        // both totals.
        if (lstat(path.c_str(), &st) != 0)
            continue;
        // A subfolder counts as an entry, but its own st_size is not added: a 10-byte file beside
        // a subfolder with a 5-byte file gives 3 entries and 15 bytes. A file with two hard links
        // in the tree counts twice.
        ++contents.entries;
        if (S_ISDIR(st.st_mode))
            addContents(path, contents);
        else
            contents.bytes += static_cast<std::uint64_t>(st.st_size);
    }
}

// A name as every control shows it (an odd byte as "\xHH"), as UTF-8.
std::string displayText(std::string_view bytes) {
    return toDisplayQString(bytes).toStdString();
}

std::string sizeText(std::uint64_t bytes) {
    const QLocale locale;
    QString text = locale.formattedDataSize(static_cast<qint64>(bytes));
    // From 1024 on the formatted text is rounded, so the exact count follows: 1536 reads "1.50 KiB
    // (1,536 bytes)" in US English.
    if (bytes >= 1024)
        text += QString::fromStdString(
            translatedText("PropertiesDialog", QT_TRANSLATE_NOOP("PropertiesDialog", " (%1 bytes)"),
                           {locale.toString(static_cast<qulonglong>(bytes)).toStdString()}));
    return text.toStdString();
}

// The mask 0400 >> bit runs from the owner's read bit down to the others' execute bit, so 0640
// gives "rw-r----- (640)". Set-ID and sticky bits show in the octal part alone: 04755 reads
// "rwxr-xr-x (4755)".
std::string modeText(mode_t mode) {
    const char* letters = "rwxrwxrwx";
    std::string text;
    for (int bit = 0; bit < 9; ++bit)
        text += (mode & (0400 >> bit)) ? letters[bit] : '-';
    char octal[8];
    std::snprintf(octal, sizeof octal, "%o", static_cast<unsigned>(mode & 07777));
    return text + " (" + octal + ")";
}

// Both lookups return storage that later calls may overwrite, so the names are copied at once. An
// id without an account is shown as its number.
std::string ownerText(const struct stat& st) {
    const passwd* user = getpwuid(st.st_uid);
    const group* grp = getgrgid(st.st_gid);
    return translatedText("PropertiesDialog",
                          QT_TRANSLATE_NOOP("PropertiesDialog", ", owner %1, group %2"),
                          {user ? std::string(user->pw_name) : std::to_string(st.st_uid),
                           grp ? std::string(grp->gr_name) : std::to_string(st.st_gid)});
}

} // namespace

bool readItemProperties(const std::string& path, ItemProperties& properties, std::string& error) {
    // Cleared before anything can fail, so a failed read leaves no texts of an earlier entry
    // behind.
    properties = {};
    error.clear();
    struct stat st {};
    if (path.empty() || lstat(path.c_str(), &st) != 0) {
        error = translatedText(
            "ShellMessages",
            QT_TRANSLATE_NOOP("ShellMessages", "Cannot read the properties of \"%1\": %2"),
            {path, std::strerror(errno)});
        return false;
    }
    properties.name = displayText(path::lastComponent(path));
    // A bare name (outside the contract) has always shown itself as its location; kept so rather
    // than an empty one.
    const bool bare = path.find('/') == std::string::npos;
    properties.location = displayText(bare ? path : path::parentOf(path));
    if (S_ISLNK(st.st_mode)) {
        std::string target(4096, '\0');
        const ssize_t n = readlink(path.c_str(), target.data(), target.size() - 1);
        // readlink writes no terminator, so its count sets the length; a failure (-1) leaves an
        // empty target.
        target.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        properties.kind =
            translatedText("PropertiesDialog", QT_TRANSLATE_NOOP("PropertiesDialog", "Link to %1"),
                           {displayText(target)});
        properties.size = sizeText(static_cast<std::uint64_t>(st.st_size));
    } else if (S_ISDIR(st.st_mode)) {
        properties.kind = translatedText("ShellNames", QT_TRANSLATE_NOOP("ShellNames", "Folder"));
        Contents contents;
        addContents(path, contents);
        // Today's texts in the source language: "1 item", "2 items".
        properties.size =
            sizeText(contents.bytes) + ", " +
            (contents.entries == 1
                 ? translatedText("PropertiesDialog",
                                  QT_TRANSLATE_NOOP("PropertiesDialog", "1 item"))
                 : translatedText(
                       "PropertiesDialog", QT_TRANSLATE_N_NOOP("PropertiesDialog", "%n items"), {},
                       static_cast<int>(std::min<std::uint64_t>(contents.entries, INT_MAX))));
    } else {
        // MatchExtension goes by the name without reading the content, so an unreadable file gets
        // a kind too.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromLocal8Bit(path.c_str()),
                                                               QMimeDatabase::MatchExtension);
        properties.kind = type.comment().toStdString();
        properties.size = sizeText(static_cast<std::uint64_t>(st.st_size));
    }
    properties.modified = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec)
                              .toString("yyyy-MM-dd HH:mm:ss")
                              .toStdString();
    properties.permissions = modeText(st.st_mode) + ownerText(st);
    return true;
}

} // namespace platform
