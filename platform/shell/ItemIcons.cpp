#include "platform/shell/ItemIcons.h"

#include "platform/shell/IconRegistry.h"
#include "platform/shell/SystemImageList.h"
#include "platform/text/WideText.h"

#include <QHash>
#include <QIcon>
#include <QMimeDatabase>
#include <sys/stat.h>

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

const MimeLook& lookOfMime(const QMimeType& mime) {
    static QHash<QString, MimeLook> looks;
    auto found = looks.find(mime.name());
    if (found != looks.end())
        return found.value();
    MimeLook look;
    const QString icon =
        availableIcon({mime.iconName(), mime.genericIconName(),
                       QStringLiteral("application-x-generic"), QStringLiteral("text-x-generic")});
    look.iconIndex = IconRegistry::instance().indexOf(icon);
    look.typeName = truncatedTypeName(mime.comment());
    return looks.insert(mime.name(), look).value();
}

const MimeLook& lookOfFile(const ItemView& item) {
    static QMimeDatabase database;
    if (item.is(itemflag::symlink) && S_ISLNK(item.facts.mode))
        return lookOfMime(database.mimeTypeForName(QStringLiteral("inode/symlink")));
    return lookOfMime(
        database.mimeTypeForFile(toQString(item.name), QMimeDatabase::MatchExtension));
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
        return "System Folder";
    if (item.kind == ItemKind::Volume)
        return "Volume";
    if (item.isFolder())
        return "Folder";
    return lookOfFile(item).typeName;
}

} // namespace platform
