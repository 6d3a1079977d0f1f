#pragma once

namespace extora {

// The lock that tells a journal whose run is still going: an open-file-description lock
// (F_OFD_SETLK) on the whole file, taken by the run right after it made the file and held until
// its "end" record is written. The kernel drops it when the descriptor is closed or the process
// dies, so a journal that is not locked belongs to a run that has ended, however it ended.

// Takes the write lock on the journal open for writing as `fd`. False, with errno set, when the
// file system refuses it or another holds it.
bool lockJournal(int fd);

// True when a run holds the lock on the journal open as `fd` (any mode). A lock that cannot be
// asked counts as not held: a file system without locks never has a run holding one.
bool journalStillGoing(int fd);

} // namespace extora
