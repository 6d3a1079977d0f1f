#include "app/core/JournalLock.h"

#include <fcntl.h>

namespace extora {
namespace {

struct flock wholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // to the end, however far the file grows
    lock.l_pid = 0; // OFD locks require it
    return lock;
}

} // namespace

bool lockJournal(int fd) {
    struct flock lock = wholeFile(F_WRLCK);
    return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

bool journalStillGoing(int fd) {
    // A read lock conflicts with the run's write lock only: the answer says whether one is held,
    // and nothing is taken.
    struct flock lock = wholeFile(F_RDLCK);
    return fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

} // namespace extora
