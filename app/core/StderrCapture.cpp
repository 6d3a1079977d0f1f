/*
 * Points descriptor 2 at a memory file and keeps a duplicate of the original, whose presence marks
 * a capture in progress.
 */
#include "app/core/StderrCapture.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace extora {

StderrCapture::StderrCapture() {
    std::fflush(stderr);
    held_.reset(memfd_create("extora-stderr", MFD_CLOEXEC));
    if (!held_)
        return;
    // Starting at 3 keeps the duplicate off the standard descriptors.
    original_.reset(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3));
    if (!original_ || dup2(held_.get(), STDERR_FILENO) < 0) {
        original_.reset();
        held_.reset();
    }
}

StderrCapture::~StderrCapture() {
    finish();
}

std::string StderrCapture::finish() {
    if (!original_)
        return {};
    // Text still buffered must reach the memory file before descriptor 2 is switched back.
    std::fflush(stderr);
    dup2(original_.get(), STDERR_FILENO);
    original_.reset();
    std::string text;
    char chunk[4096];
    // Reads from offset 0, wherever the writes left the file position.
    for (off_t offset = 0;;) {
        const ssize_t n = pread(held_.get(), chunk, sizeof chunk, offset);
        if (n <= 0)
            break;
        text.append(chunk, static_cast<std::size_t>(n));
        offset += n;
    }
    held_.reset();
    return text;
}

} // namespace extora
