#include "app/core/StopSignals.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace extora {
namespace {

volatile std::sig_atomic_t stopSignalled = 0;
volatile std::sig_atomic_t wakeWriteFd = -1;

void noteStop(int) {
    stopSignalled = 1;
    const int fd = wakeWriteFd;
    if (fd >= 0) {
        // A full pipe already wakes its reader: the byte may be dropped.
        const int saved = errno;
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
        errno = saved;
    }
}

} // namespace

StopSignals::StopSignals() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead_.reset(ends[0]);
        wakeWrite_.reset(ends[1]);
    }
    stopSignalled = 0;
    wakeWriteFd = wakeWrite_.get();
    struct sigaction action {};
    action.sa_handler = noteStop;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on: a rename or write is never cut short by the signal.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
    // Before the pipe closes: no handler writes to a descriptor that may be another's by then.
    wakeWriteFd = -1;
}

bool StopSignals::requested() {
    return stopSignalled != 0;
}

} // namespace extora
