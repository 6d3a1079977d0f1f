#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <set>
#include <string>
#include <vector>

// Watches a set of folders for changes to what they hold and reports them gathered: the changes
// the system reports make one Changed signal once it has reported nothing more for a short
// interval (a single-shot timer, started again by each change), or at the latest a longer while
// after the first, so a burst of many changes costs its receiver one re-read, and a folder that
// never stops changing is still read now and then.
//
// Paths are byte paths of file-system folders; other names (the shell's "::" names, empty ones)
// are left out. A name the system's watcher cannot take (one that is not valid UTF-8, or a path
// of PATH_MAX bytes or more) is not watched: its folder is then only read again on F5, a lookup
// that misses or a command.
class FolderWatch : public QObject {
    Q_OBJECT
public:
    // `quiet`: how long no change must come before Changed is raised; `longest`: how long after
    // the first change it is raised at the latest.
    explicit FolderWatch(QObject* parent,
                         std::chrono::milliseconds quiet = std::chrono::milliseconds(150),
                         std::chrono::milliseconds longest = std::chrono::milliseconds(1000));

    // From now on watches exactly the folders of `paths`; changes gathered for folders no longer
    // watched are dropped.
    void Watch(const std::vector<std::string>& paths);
    // The folders watched now.
    std::vector<std::string> Watched() const;

signals:
    // The folders that changed (or went) during the interval, each once, sorted.
    void Changed(const std::set<std::string>& folders);

private:
    void Noted(const QString& path);
    void Flush();

    QFileSystemWatcher watcher_;
    QTimer gather_;
    QElapsedTimer sinceFirst_; // runs while changes are gathered
    std::chrono::milliseconds longest_;
    std::set<std::string> changed_;
};
