/*
 * Turns icon indexes into pixmaps. An index is looked up as a theme icon name in the icon
 * registry, the name is drawn through the current icon theme at the list's size, and the result is
 * kept in one cache that both sizes share. The first drawing settles the icon theme before any
 * icon is looked up, so pixmaps already cached keep the look of the theme they were drawn with.
 */
#include "platform/shell/SystemImageList.h"

#include "platform/fs/PathText.h"
#include "platform/fs/XdgDirs.h"
#include "platform/shell/IconRegistry.h"

#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QPainter>

namespace platform {
namespace {

constexpr int smallExtent = 16;
constexpr int largeExtent = 32;

QHash<quint64, QPixmap>& pixmapCache() {
    static QHash<quint64, QPixmap> cache;
    return cache;
}

// A name the theme lacks gets the generic document icon. If that is missing too, the icon returned
// is null, and callers must cope with the empty pixmap it gives.
QIcon themeIcon(const QString& name) {
    QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("text-x-generic"));
    return icon;
}

// Platforms without a desktop theme (offscreen, minimal) search no icon folders at all: add the
// XDG ones.
void ensureIconSearchPaths() {
    QStringList paths = QIcon::themeSearchPaths();
    bool changed = false;
    for (const std::string& dir : xdg::dataSearchDirs()) {
        const QString icons = QString::fromLocal8Bit(path::join(dir, "icons").c_str());
        if (!paths.contains(icons) && QFileInfo(icons).isDir()) {
            // Appended last, so the folders Qt already searches keep precedence.
            paths.append(icons);
            changed = true;
        }
    }
    if (changed)
        QIcon::setThemeSearchPaths(paths);
}

} // namespace

void ensureIconTheme() {
    static bool done = false;
    if (done)
        return;
    // Set before the search, so the work is done once even when no theme is found.
    done = true;
    // Must come first: both the folder icon test and the loop below look through these paths.
    ensureIconSearchPaths();
    if (!QIcon::themeName().isEmpty() && QIcon::hasThemeIcon(QStringLiteral("folder")))
        return;
    // The theme order outranks the folder order: Adwaita in the last folder wins over breeze in
    // the first. With none installed, the theme name stays as it was.
    for (const QString& theme : {QStringLiteral("Adwaita"), QStringLiteral("breeze"),
                                 QStringLiteral("gnome"), QStringLiteral("hicolor")}) {
        for (const QString& root : QIcon::themeSearchPaths()) {
            if (QFileInfo::exists(root + QLatin1Char('/') + theme +
                                  QStringLiteral("/index.theme"))) {
                QIcon::setThemeName(theme);
                return;
            }
        }
    }
}

SystemImageList& SystemImageList::small() {
    static SystemImageList list(smallExtent);
    return list;
}

SystemImageList& SystemImageList::large() {
    static SystemImageList list(largeExtent);
    return list;
}

QSize SystemImageList::iconSize() const {
    return {extent_, extent_};
}

int SystemImageList::count() const {
    return IconRegistry::instance().count();
}

QPixmap SystemImageList::pixmap(int index, bool selected) const {
    const QString name = IconRegistry::instance().nameAt(index);
    if (name.isEmpty())
        return {};
    // Size and state are part of the key because the cache is shared: index 3 at 32 px, selected,
    // gives 3 * 65536 + 64 + 1 = 196673.
    const quint64 key = (quint64(index) << 16) | (quint64(extent_) << 1) | (selected ? 1 : 0);
    auto& cache = pixmapCache();
    if (auto found = cache.constFind(key); found != cache.constEnd())
        return found.value();
    ensureIconTheme();
    QPixmap pixmap =
        themeIcon(name).pixmap(iconSize(), 1.0, selected ? QIcon::Selected : QIcon::Normal);
    // An icon that cannot be drawn becomes a transparent square, so a null pixmap is left to mean
    // an unknown index.
    if (pixmap.isNull()) {
        pixmap = QPixmap(iconSize());
        pixmap.fill(Qt::transparent);
    }
    cache.insert(key, pixmap);
    return pixmap;
}

QPixmap SystemImageList::overlay(int overlayIndex) const {
    if (overlayIndex != 1)
        return {};
    const quint64 key = (quint64(0xFFFF) << 16) | (quint64(extent_) << 1);
    auto& cache = pixmapCache();
    if (auto found = cache.constFind(key); found != cache.constEnd())
        return found.value();
    ensureIconTheme();
    // The arrow takes the lower left half of the icon, as shortcut overlays do.
    QPixmap arrow = themeIcon(QStringLiteral("emblem-symbolic-link")).pixmap(extent_ / 2);
    QPixmap pixmap(iconSize());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // At 32 px a 16 px arrow is drawn at y = 16, touching the bottom left corner.
    painter.drawPixmap(0, extent_ - arrow.height(), arrow);
    // Painting must end before the pixmap is copied into the cache.
    painter.end();
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace platform
