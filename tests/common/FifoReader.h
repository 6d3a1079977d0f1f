#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

// Reads a FIFO on a thread of its own: from `delay` after it was made, at most `chunk` bytes
// every `pause`, until it is told that the writer has ended and nothing is left. A slow reader
// on cue, for tests of a writer that must neither block nor lose lines.
class FifoReader {
public:
    FifoReader(const std::string& path, std::chrono::milliseconds delay, std::size_t chunk,
               std::chrono::milliseconds pause);
    ~FifoReader();
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    bool opened() const { return fd_ >= 0; }
    // Call once the writer has ended: everything read.
    std::string finish();

private:
    void read(std::chrono::milliseconds delay, std::size_t chunk, std::chrono::milliseconds pause);

    int fd_;
    std::atomic<bool> writerEnded_{false};
    std::string bytes_;
    std::thread thread_;
};
