#include "shell_views/FolderWatch.h"

#include "platform/text/WideText.h"

#include <QSet>
#include <climits>

FolderWatch::FolderWatch(QObject* parent, std::chrono::milliseconds quiet,
                         std::chrono::milliseconds longest)
    : QObject(parent), longest_(longest) {
    gather_.setSingleShot(true);
    gather_.setInterval(quiet);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::Noted);
    connect(&gather_, &QTimer::timeout, this, &FolderWatch::Flush);
}

void FolderWatch::Watch(const std::vector<std::string>& paths) {
    QSet<QString> wanted;
    for (const std::string& path : paths) {
        const QString text = platform::toQString(path);
        // Qt's watcher encodes names as UTF-8: a name holding other bytes would watch another.
        // It takes a whole path in one call, so a folder deeper than PATH_MAX cannot be watched.
        if (path.empty() || path.front() != '/' || path.size() >= PATH_MAX ||
            platform::fromQString(text) != path || text.toUtf8().toStdString() != path)
            continue;
        wanted.insert(text);
    }
    QStringList dropped;
    for (const QString& path : watcher_.directories())
        if (!wanted.contains(path)) {
            dropped.append(path);
            changed_.erase(platform::fromQString(path));
        }
    if (!dropped.isEmpty())
        watcher_.removePaths(dropped);
    QStringList added;
    const QStringList listed = watcher_.directories();
    const QSet<QString> now(listed.begin(), listed.end());
    for (const QString& path : wanted)
        if (!now.contains(path))
            added.append(path);
    if (!added.isEmpty())
        watcher_.addPaths(added); // a folder that went meanwhile is refused, which is fine
}

std::vector<std::string> FolderWatch::Watched() const {
    std::vector<std::string> paths;
    for (const QString& path : watcher_.directories())
        paths.push_back(platform::fromQString(path));
    return paths;
}

void FolderWatch::Noted(const QString& path) {
    changed_.insert(platform::fromQString(path));
    // The system hands a burst over in pieces: each piece puts the report off, up to a limit.
    if (!gather_.isActive())
        sinceFirst_.start();
    if (!gather_.isActive() || std::chrono::milliseconds(sinceFirst_.elapsed()) < longest_)
        gather_.start();
}

void FolderWatch::Flush() {
    if (changed_.empty())
        return;
    const std::set<std::string> folders = std::move(changed_);
    changed_.clear();
    sinceFirst_.invalidate();
    emit Changed(folders);
}
