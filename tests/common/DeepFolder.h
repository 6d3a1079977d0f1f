#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// A chain of folders under `base` whose path is longer than PATH_MAX, made with mkdirat one level
// at a time (no single call could name it), and removed with everything in it when the object
// goes, through descriptors for the same reason. `path()` is the deepest folder's path.
class DeepFolder {
public:
    DeepFolder(const std::string& base, std::size_t atLeast = 5000) : top_(base + "/" + level) {
        int current = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        path_ = base;
        while (current >= 0 && path_.size() <= atLeast) {
            mkdirat(current, level, 0755);
            const int next = openat(current, level, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            close(current);
            current = next;
            path_ += std::string("/") + level;
        }
        valid_ = current >= 0;
        if (current >= 0)
            close(current);
    }
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;
    ~DeepFolder() {
        const std::string parent = top_.substr(0, top_.rfind('/'));
        const int dir = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            removeTree(dir, level);
            close(dir);
        }
    }

    bool valid() const { return valid_; }
    const std::string& path() const { return path_; }
    // The deepest folder, open for reading; the caller closes it.
    int open() const {
        int current = ::open(top_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (std::size_t at = top_.size(); current >= 0 && at < path_.size();
             at += 1 + std::string(level).size()) {
            const int next = openat(current, level, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            close(current);
            current = next;
        }
        return current;
    }

private:
    // 200 bytes: a path passes PATH_MAX after 21 levels.
    static constexpr const char* level =
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd"
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd"
        "dddddddddddddddddddddddddddddddd";

    static void removeTree(int parent, const char* name) {
        const int dir = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (dir >= 0) {
            if (DIR* stream = fdopendir(dir)) {
                while (const dirent* entry = readdir(stream)) {
                    const std::string child = entry->d_name;
                    if (child == "." || child == "..")
                        continue;
                    if (unlinkat(dir, child.c_str(), 0) != 0)
                        removeTree(dir, child.c_str());
                }
                closedir(stream);
            } else {
                close(dir);
            }
        }
        unlinkat(parent, name, AT_REMOVEDIR);
    }

    std::string top_;
    std::string path_;
    bool valid_ = false;
};
