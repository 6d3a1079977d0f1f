/*
 * Reads, writes and renames link files as plain text, one line at a time. Values are escaped on
 * the way out and unescaped on the way in, so a name with line breaks or outer spaces survives the
 * round trip. The reader and the renamer both act only on keys inside the [Desktop Entry] group,
 * and they share the size limit and the capped read. Renaming reads the whole file, builds the new
 * text in memory and hands it over to replace the old contents.
 */
#include "platform/shell/LinkFile.h"

#include "platform/fs/ReplaceFileContents.h"
#include "platform/fs/UniqueFd.h"
#include "platform/text/FileUrl.h"

#include <QLocale>
#include <cerrno>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace platform {
namespace {

// The reader looks at no more than these first 64 KiB, while setLinkFileName refuses a larger file
// with EFBIG.
constexpr std::size_t maxLinkFileSize = 64 * 1024;
const std::string suffix = ".desktop";

// Strips spaces, tabs and carriage returns from both ends, so a file with CRLF line ends reads
// like one with LF. A blank string gives an empty one.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// A string value of a desktop entry with its escapes (\s \n \t \r \\) turned back into
// characters; an unknown escape is kept as it is.
std::string unescaped(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // A lone backslash at the very end has nothing to escape and is kept.
        if (c != '\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        // Stepping past the escaped character here keeps it from being read again: two backslashes
        // followed by n give one backslash and the letter n, not a line break.
        switch (value[++i]) {
        case 's':
            out += ' ';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            out += '\\';
            out += value[i];
        }
    }
    return out;
}

// `value` written so that it stays one line and keeps its spaces: the inverse of unescaped().
std::string escaped(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\\':
            out += "\\\\";
            break;
        case ' ':
            // Only the first and last characters need \s, because the reader trims the value
            // before unescaping it. " a b " is written as \sa b\s.
            out += (i == 0 || i + 1 == value.size()) ? "\\s" : " ";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Up to `limit` bytes of the open file `fd`; false (errno in `error`) when reading fails.
bool readUpTo(int fd, std::size_t limit, std::string& text, int& error) {
    // The buffer starts at the full limit and is cut to the bytes received at the end. A read may
    // return less than asked, so the loop goes on until the limit or the end of the file.
    text.assign(limit, '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t got = read(fd, text.data() + length, text.size() - length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = errno;
            return false;
        }
        if (got == 0)
            break;
        length += static_cast<std::size_t>(got);
    }
    text.resize(length);
    return true;
}

} // namespace

std::vector<std::string> nameLanguages() {
    // An empty result makes readLinkFileAt fall back to the plain Name= value.
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return {};
    const std::string name = locale.name().toStdString(); // "de_DE"
    std::vector<std::string> keys{name};
    if (const std::size_t underscore = name.find('_'); underscore != std::string::npos)
        keys.push_back(name.substr(0, underscore));
    return keys;
}

bool mayBeLinkFile(std::string_view name) {
    // The strict comparison rejects a file called just ".desktop", which has no name before the
    // suffix.
    return name.size() > suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool readLinkFileAt(int dirFd, const std::string& name, LinkFile& link) {
    // O_NONBLOCK keeps the open from waiting for a writer when the name belongs to a FIFO, and
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    UniqueFd fd(openat(dirFd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd)
        return false;
    std::string text;
    int error = 0;
    if (!readUpTo(fd.get(), maxLinkFileSize, text, error))
        return false;

    std::istringstream in(text);
    std::string line;
    bool inEntry = false, isLink = false;
    // Cleared only once the file has been read, so a failed open or read leaves the caller's link
    // as it was. A file that turns out to be no link may leave some fields filled.
    link = {};
    // The localised name of the most specific key found, by its place in `languages`.
    const std::vector<std::string> languages = nameLanguages();
    // One past the last rank means no localised name has been found yet.
    std::size_t localisedRank = languages.size();
    std::string localised;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            // The next header ends the scan, so a Name= or URL= in a later group cannot override
            // the entry's own.
            if (inEntry)
                break;
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry)
            continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        if (key == "Type")
            isLink = value == "Link";
        else if (key == "Name")
            link.name = unescaped(value);
        else if (key.size() > 6 && key.compare(0, 5, "Name[") == 0 && key.back() == ']') {
            // Drops the five characters of "Name[" and the closing bracket: "Name[de]" has 8
            // characters, so 2 are taken from offset 5, giving "de".
            const std::string language = key.substr(5, key.size() - 6);
            // Only ranks better than the best so far are tried. With the languages de_DE and de,
            // Name[de]= lowers the rank from 2 to 1 and Name[de_DE]= to 0; in the opposite order
            // Name[de]= is ignored. A repeated key keeps its first value, whereas a repeated Name=
            // keeps its last.
            for (std::size_t rank = 0; rank < localisedRank; ++rank)
                if (languages[rank] == language) {
                    localisedRank = rank;
                    localised = unescaped(value);
                    break;
                }
        } else if (key == "URL")
            link.url = value;
    }
    if (!isLink)
        return false;
    // Applied after the scan, so a localised name wins wherever the plain Name= stands in the
    // file.
    if (localisedRank < languages.size())
        link.name = localised;
    // Only a local file URL names a target; any other URL (or a malformed one) leaves it empty.
    if (!pathFromFileUrl(link.url, link.targetPath))
        link.targetPath.clear();
    return true;
}

bool writeLinkFile(const std::string& path, const std::string& name, const std::string& targetPath,
                   const std::vector<std::pair<std::string, std::string>>& localised) {
    // O_EXCL makes the open fail with EEXIST when anything, even a dangling symbolic link, already
    // has this path.
    UniqueFd fd(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd)
        return false;
    // Escaping keeps a line break in the name from starting a new key. The language keys below are
    // written as given, so they must be plain locale keys.
    std::string text = "[Desktop Entry]\nType=Link\nName=" + escaped(name) + "\n";
    for (const auto& [language, localName] : localised)
        text += "Name[" + language + "]=" + escaped(localName) + "\n";
    text += "URL=" + fileUrlFromPath(targetPath) + "\nIcon=folder\n";
    return write(fd.get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

} // namespace platform

namespace platform {

std::string linkFileTextWithName(std::string_view text, const std::string& name) {
    const std::string nameLine = "Name=" + escaped(name) + "\n";
    std::string out;
    // Room for the whole text plus one new name line, the most that is normally added.
    out.reserve(text.size() + nameLine.size());
    bool inEntry = false, written = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        const bool ended = end != std::string_view::npos;
        if (!ended)
            end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = ended ? end + 1 : end;
        // The trimmed copy only decides what the line is; the untouched line is what gets copied,
        // so its spacing survives.
        const std::string bare = trimmed(std::string(line));
        if (!bare.empty() && bare[0] == '[') {
            // The entry group ends here without a Name= line, so the new one goes in just before
            // the next header.
            if (inEntry && !written) {
                out += nameLine;
                written = true;
            }
            inEntry = bare == "[Desktop Entry]";
        } else if (inEntry && !bare.empty() && bare[0] != '#' &&
                   bare.find('=') != std::string::npos) {
            const std::string key = trimmed(bare.substr(0, bare.find('=')));
            if (key == "Name") {
                // The first Name= is replaced where it stands, and further ones in the group are
                // dropped.
                if (!written)
                    out += nameLine;
                written = true;
                continue;
            }
            // A localised name left in place would win over the new Name= in readLinkFileAt.
            if (key.compare(0, 5, "Name[") == 0)
                continue;
        }
        out += line;
        if (ended)
            out += '\n';
    }
    // The group ran to the end of the text without a name. A last line lacking its line break gets
    // one first, or the new key would be glued to it. Text with no [Desktop Entry] group comes
    // back unchanged.
    if (inEntry && !written) {
        if (!out.empty() && out.back() != '\n')
            out += '\n';
        out += nameLine;
    }
    return out;
}

bool setLinkFileName(const std::string& path, const std::string& name, int& error) {
    UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd) {
        error = errno;
        return false;
    }
    // One byte more than a link file may hold tells a larger file, which is not rewritten: its
    // end would be lost.
    std::string text;
    if (!readUpTo(fd.get(), maxLinkFileSize + 1, text, error))
        return false;
    if (text.size() > maxLinkFileSize) {
        error = EFBIG;
        return false;
    }
    // The new text is complete before the file is touched, so a failure up to this point leaves
    // the file alone.
    const ReplaceResult result = replaceFileContents(path, linkFileTextWithName(text, name));
    error = result.error;
    return result.ok;
}

} // namespace platform
