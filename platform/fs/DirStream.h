/*
 * Move-only holder of a DIR pointer, in which null means that no stream is held and none gets
 * closed.
 */
#pragma once

#include <dirent.h>
#include <utility>

namespace platform {

// Owns one open directory stream (opendir/fdopendir) and closes it when destroyed.
class DirStream {
public:
    DirStream() = default;
    explicit DirStream(DIR* dir) : dir_(dir) {}
    DirStream(const DirStream&) = delete;
    DirStream& operator=(const DirStream&) = delete;
    DirStream(DirStream&& other) noexcept : dir_(std::exchange(other.dir_, nullptr)) {}
    DirStream& operator=(DirStream&& other) noexcept {
        if (this != &other)
            reset(std::exchange(other.dir_, nullptr));
        return *this;
    }
    ~DirStream() { reset(); }

    DIR* get() const { return dir_; }
    explicit operator bool() const { return dir_ != nullptr; }

    // Closes the held stream, and with it the descriptor given to fdopendir, before taking over
    // `dir`, which must not be the stream already held.
    void reset(DIR* dir = nullptr) {
        if (dir_)
            ::closedir(dir_);
        dir_ = dir;
    }

private:
    DIR* dir_ = nullptr;
};

} // namespace platform
