/*
 * Polls a non-blocking descriptor on a worker thread and hands over the collected bytes once that
 * thread is joined. The bytes have no lock, so nothing may touch them before the join in finish().
 */
#include "FifoReader.h"

#include <fcntl.h>
#include <unistd.h>

FifoReader::FifoReader(const std::string& path, std::chrono::milliseconds delay, std::size_t chunk,
                       std::chrono::milliseconds pause)
    : fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
      thread_([this, delay, chunk, pause] { read(delay, chunk, pause); }) {}

FifoReader::~FifoReader() {
    finish();
}

std::string FifoReader::finish() {
    writerEnded_ = true;
    if (thread_.joinable())
        thread_.join();
    // Closed only after the join, because the thread reads from it until then; the -1 lets the
    // destructor call finish() a second time.
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
    return bytes_;
}

void FifoReader::read(std::chrono::milliseconds delay, std::size_t chunk,
                      std::chrono::milliseconds pause) {
    std::this_thread::sleep_for(delay);
    std::string buffer(chunk, '\0');
    while (fd_ >= 0) {
        // Once the writer has ended, an empty pipe is the end.
        const bool last = writerEnded_;
        // The flag is loaded before this read: loaded after it, bytes arriving between the two
        // could be left behind.
        const ssize_t n = ::read(fd_, buffer.data(), chunk);
        if (n > 0) {
            bytes_.append(buffer.data(), static_cast<std::size_t>(n));
            std::this_thread::sleep_for(pause);
        } else if (last) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}
