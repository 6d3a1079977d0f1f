// Any bytes as a journal file, read through a descriptor as the undo reads it: reading never
// crashes, never claims more bytes than the file holds, and reading only the valid part again
// gives the same journal (so cutting a torn tail before marking a journal undone loses nothing).
#include "FuzzCheck.h"
#include "app/core/JournalReader.h"

#include <cstddef>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// A descriptor on an in-memory file holding `size` bytes of `data`, at its start.
int memoryFile(const std::uint8_t* data, std::size_t size) {
    const int fd = memfd_create("journal", MFD_CLOEXEC);
    fuzzCheck(fd >= 0, "an in-memory file can be made");
    fuzzCheck(write(fd, data, size) == static_cast<ssize_t>(size), "the input is written");
    fuzzCheck(lseek(fd, 0, SEEK_SET) == 0, "the file is rewound");
    return fd;
}

bool samePairs(const extora::JournalContents& a, const extora::JournalContents& b) {
    if (a.pairs.size() != b.pairs.size())
        return false;
    for (std::size_t i = 0; i < a.pairs.size(); ++i)
        if (a.pairs[i].n != b.pairs[i].n || a.pairs[i].oldName != b.pairs[i].oldName ||
            a.pairs[i].newName != b.pairs[i].newName || a.pairs[i].outcome != b.pairs[i].outcome ||
            a.pairs[i].id != b.pairs[i].id)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int fd = memoryFile(data, size);
    const std::optional<extora::JournalContents> journal = extora::readJournal(fd, "fuzz");
    close(fd);
    if (!journal)
        return 0;
    fuzzCheck(journal->version >= 1 && journal->version <= extora::newestJournalVersion,
              "a known version was read");
    fuzzCheck(journal->validLength <= size, "the valid part lies within the file");
    for (std::size_t i = 0; i < journal->pairs.size(); ++i)
        fuzzCheck(journal->version == 1 || journal->pairs[i].n == i + 1,
                  "version 2 numbers its pairs in order");

    const int prefix = memoryFile(data, journal->validLength);
    const std::optional<extora::JournalContents> again = extora::readJournal(prefix, "fuzz");
    close(prefix);
    fuzzCheck(again && again->validLength == journal->validLength && samePairs(*journal, *again) &&
                  again->finished == journal->finished && again->undone == journal->undone &&
                  again->folder == journal->folder && again->newExt == journal->newExt,
              "the valid part alone reads as the same journal");
    return 0;
}
