#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <set>
#include <string>
#include <vector>

// Watches a set of folders for changes to what they hold and reports them gathered: every change
// reported by the system within one short interval after the first makes one Changed signal, so a
// burst of many changes costs its receiver one re-read.
//
// Paths are byte paths of file-system folders; other names (the shell's "::" names, empty ones)
// are left out. A name the system's watcher cannot take (one that is not valid UTF-8) is not
// watched: its folder is then only read again on F5, a lookup that misses or a command.
class FolderWatch : public QObject {
    Q_OBJECT
public:
    // `delay`: how long changes are gathered after the first before Changed is raised.
    explicit FolderWatch(QObject* parent,
                         std::chrono::milliseconds delay = std::chrono::milliseconds(150));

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
    std::set<std::string> changed_;
};
