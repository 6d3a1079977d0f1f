#include "platform/shell/ItemIcons.h"

#include "platform/fs/PathText.h"
#include "platform/fs/XdgDirs.h"
#include "platform/shell/IconRegistry.h"
#include "platform/shell/SystemImageList.h"
#include "platform/text/TranslatedText.h"
#include "platform/text/WideText.h"

#include <QFile>
#include <QIcon>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <algorithm>
#include <set>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

struct MimeLook {
    int iconIndex = -1;
    std::string typeName;
};

// The first of the names that the icon theme has; the last one otherwise.
QString availableIcon(std::initializer_list<QString> names) {
    ensureIconTheme();
    for (const QString& name : names)
        if (!name.isEmpty() && QIcon::hasThemeIcon(name))
            return name;
    return *(names.end() - 1);
}

std::string truncatedTypeName(const QString& comment) {
    std::string name = fromQString(comment);
    if (name.size() > 79) {
        name.resize(79);
        // Never leave half a UTF-8 sequence at the end.
        while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80)
            name.pop_back();
        if (!name.empty() && (static_cast<unsigned char>(name.back()) & 0x80))
            name.pop_back();
    }
    return name;
}

// One look per MIME type; node-based, so references stay valid.
const MimeLook& lookOfMime(const QMimeType& mime) {
    static std::unordered_map<std::string, MimeLook> looks;
    const std::string key = mime.name().toStdString();
    auto found = looks.find(key);
    if (found != looks.end())
        return found->second;
    MimeLook look;
    const QString icon =
        availableIcon({mime.iconName(), mime.genericIconName(),
                       QStringLiteral("application-x-generic"), QStringLiteral("text-x-generic")});
    look.iconIndex = IconRegistry::instance().indexOf(icon);
    look.typeName = truncatedTypeName(mime.comment());
    return looks.emplace(key, look).first->second;
}

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Glob patterns that start with "*" look only at the end of a name: at its part from the first
// dot on ("*.tar.gz", "*.so.[0-9]*") or at its last characters ("*~", "*,v"). Every other pattern
// ("Makefile", "README*", "[0-9][0-9][0-9].vdr") looks at the whole name. Names that no
// whole-name pattern can match share the result of a stand-in name with the same end, so the
// database's glob matching (regular expressions among it) runs once per kind of name, not once
// per file.
class MimeByName {
public:
    MimeByName() {
        if (!readGlobFiles()) {
            for (const QMimeType& mime : database_.allMimeTypes())
                for (const QString& pattern : mime.globPatterns())
                    addPattern(pattern);
        }
    }

    const MimeLook& lookOf(std::string_view name) {
        if (mayMatchWholeName(name))
            return lookOfMime(
                database_.mimeTypeForFile(toQString(name), QMimeDatabase::MatchExtension));
        const std::size_t dot = name.find('.');
        const std::string tail(
            dot != std::string_view::npos
                ? name.substr(dot)
                : name.substr(name.size() - std::min<std::size_t>(2, name.size())));
        auto found = byTail_.find(tail);
        if (found == byTail_.end()) {
            // The stand-in's first character begins no whole-name pattern.
            const QString standIn = QChar(0x1) + toQString(tail);
            const MimeLook& look =
                lookOfMime(database_.mimeTypeForFile(standIn, QMimeDatabase::MatchExtension));
            found = byTail_.emplace(tail, &look).first;
        }
        return *found->second;
    }

    const MimeLook& lookOfMimeName(const QString& name) {
        return lookOfMime(database_.mimeTypeForName(name));
    }

private:
    bool mayMatchWholeName(std::string_view name) const {
        if (name.empty())
            return true;
        if (!firstCharacters_.count(asciiLower(name[0])))
            return false;
        for (const std::string& prefix : wholeNamePrefixes_) {
            if (prefix.size() > name.size())
                continue;
            std::size_t i = 0;
            while (i < prefix.size() && asciiLower(name[i]) == prefix[i])
                ++i;
            if (i == prefix.size())
                return true;
        }
        return bracketFirst_.count(asciiLower(name[0])) > 0;
    }
    // The patterns from the shared MIME database's globs2 files (weight:type:pattern[:flags]),
    // which the database itself is built from; reading them is far cheaper than asking every
    // MIME type. False when there is none.
    bool readGlobFiles() {
        bool found = false;
        for (const std::string& dir : xdg::dataSearchDirs()) {
            QFile file(QString::fromLocal8Bit(path::join(dir, "mime/globs2").c_str()));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            found = true;
            while (!file.atEnd()) {
                const QList<QByteArray> fields = file.readLine().trimmed().split(':');
                if (fields.size() >= 3 && !fields[0].startsWith('#'))
                    addPattern(QString::fromUtf8(fields[2]));
            }
        }
        return found;
    }
    void addPattern(const QString& pattern) {
        if (pattern.isEmpty() || pattern.startsWith(QLatin1Char('*')))
            return;
        if (pattern.startsWith(QLatin1Char('['))) {
            addFirstCharacters(pattern);
            return;
        }
        const qsizetype wild = pattern.indexOf(QRegularExpression(QStringLiteral("[*?[]")));
        std::string prefix = fromQString(pattern.left(wild < 0 ? pattern.size() : wild));
        for (char& c : prefix)
            c = asciiLower(c);
        firstCharacters_.insert(prefix[0]);
        wholeNamePrefixes_.push_back(std::move(prefix));
    }
    void addFirstCharacters(const QString& pattern) {
        const qsizetype close = pattern.indexOf(QLatin1Char(']'));
        std::string set = fromQString(pattern.mid(1, close - 1));
        for (std::size_t i = 0; i < set.size(); ++i) {
            if (i + 2 < set.size() && set[i + 1] == '-') {
                for (char c = set[i]; c <= set[i + 2] && c != 0x7F; ++c) {
                    bracketFirst_.insert(asciiLower(c));
                    firstCharacters_.insert(asciiLower(c));
                }
                i += 2;
            } else {
                bracketFirst_.insert(asciiLower(set[i]));
                firstCharacters_.insert(asciiLower(set[i]));
            }
        }
    }

    QMimeDatabase database_;
    std::vector<std::string> wholeNamePrefixes_;
    std::set<char> firstCharacters_; // first characters of every whole-name pattern
    std::set<char> bracketFirst_;    // of those beginning with a [class]
    std::unordered_map<std::string, const MimeLook*> byTail_;
};

MimeByName& mimeByName() {
    static MimeByName lookup;
    return lookup;
}

const MimeLook& lookOfFile(const ItemView& item) {
    if (item.is(itemflag::symlink)) {
        // A link that leads nowhere is a link; one to a file looks like that file.
        if (S_ISLNK(item.facts.mode))
            return mimeByName().lookOfMimeName(QStringLiteral("inode/symlink"));
        if (!item.target.empty())
            return mimeByName().lookOf(item.target);
    }
    return mimeByName().lookOf(item.name);
}

int fixedIcon(std::initializer_list<QString> names) {
    return IconRegistry::instance().indexOf(availableIcon(names));
}

} // namespace

int iconIndexOf(const ItemView& item, bool open) {
    switch (item.kind) {
    case ItemKind::Home:
        return fixedIcon({QStringLiteral("user-home"), QStringLiteral("folder")});
    case ItemKind::Computer:
        return fixedIcon({QStringLiteral("computer"), QStringLiteral("folder")});
    case ItemKind::Volume:
        if (item.is(itemflag::removable))
            return fixedIcon({QStringLiteral("drive-removable-media"),
                              QStringLiteral("drive-harddisk"), QStringLiteral("folder")});
        return fixedIcon({QStringLiteral("drive-harddisk"), QStringLiteral("folder")});
    case ItemKind::Entry:
        break;
    }
    if (item.is(itemflag::folder)) {
        if (open)
            return fixedIcon({QStringLiteral("folder-open"), QStringLiteral("folder")});
        static const int folder = fixedIcon({QStringLiteral("folder")});
        return folder;
    }
    return lookOfFile(item).iconIndex;
}

int desktopIconIndex() {
    return fixedIcon({QStringLiteral("user-desktop"), QStringLiteral("folder")});
}

std::string typeNameOf(const ItemView& item) {
    if (item.kind == ItemKind::Computer)
        return translatedText("ShellNames", QT_TRANSLATE_NOOP("ShellNames", "System Folder"));
    if (item.kind == ItemKind::Volume)
        return translatedText("ShellNames", QT_TRANSLATE_NOOP("ShellNames", "Volume"));
    if (item.isFolder())
        return translatedText("ShellNames", QT_TRANSLATE_NOOP("ShellNames", "Folder"));
    return lookOfFile(item).typeName;
}

} // namespace platform
