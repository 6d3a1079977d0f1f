#include "platform/shell/LinkFile.h"

#include "platform/fs/UniqueFd.h"

#include <QByteArray>
#include <QUrl>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::size_t maxLinkFileSize = 64 * 1024;
const std::string suffix = ".desktop";

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

} // namespace

bool mayBeLinkFile(std::string_view name) {
    return name.size() > suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool readLinkFileAt(int dirFd, const std::string& name, LinkFile& link) {
    UniqueFd fd(openat(dirFd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd)
        return false;
    std::string text(maxLinkFileSize, '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t got = read(fd.get(), text.data() + length, text.size() - length);
        if (got <= 0)
            break;
        length += static_cast<std::size_t>(got);
    }
    text.resize(length);

    std::istringstream in(text);
    std::string line;
    bool inEntry = false, isLink = false;
    link = {};
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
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
            link.name = value;
        else if (key == "URL")
            link.url = value;
    }
    if (!isLink)
        return false;
    const QUrl url(QString::fromUtf8(link.url.c_str()));
    if (url.isLocalFile() || link.url.compare(0, 7, "file://") == 0) {
        // Decoded from the percent-encoding as raw bytes, so non-UTF-8 paths survive.
        const std::string encoded = link.url.substr(7);
        const auto path = QByteArray::fromPercentEncoding(QByteArray::fromStdString(encoded));
        link.targetPath = path.toStdString();
    }
    return true;
}

bool writeLinkFile(const std::string& path, const std::string& name,
                   const std::string& targetPath) {
    UniqueFd fd(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd)
        return false;
    const QByteArray url = "file://" + QByteArray::fromStdString(targetPath).toPercentEncoding("/");
    const std::string text = "[Desktop Entry]\nType=Link\nName=" + name +
                             "\nURL=" + url.toStdString() + "\nIcon=folder\n";
    return write(fd.get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

} // namespace platform
