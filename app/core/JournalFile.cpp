/*
 * Parses a rename journal held in memory into a JournalContents and later appends the record that
 * marks it undone. readJournal loads the bytes, requires a complete header, then takes records one
 * by one through a Cursor until the end or the first one that does not parse. What ties reading to
 * marking is validLength, which moves only past complete records: markJournalUndone cuts the file
 * there and writes through the same descriptor, so it needs a journal that readJournal filled.
 */
#include "app/core/JournalFile.h"

#include "platform/fs/UniqueFd.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace extora {
namespace {

// Reads the file open as `fd` from its start, at most maxJournalBytes: a journal the store let
// through is a regular file of the user's, but it may still grow while it is read.
std::optional<std::string> readFromStart(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    std::string bytes;
    // The size is fixed here, so bytes appended after the fstat are not read.
    bytes.resize(std::min(static_cast<std::size_t>(st.st_size), maxJournalBytes));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n =
            ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // A file that shrank after the fstat gives fewer bytes than asked for; this drops the zeros
    // that resize put in their place.
    bytes.resize(got);
    return bytes;
}

// A cursor over the journal's bytes; every take fails without moving past the end.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    // Near the end substr gives a shorter view, which cannot equal `text`, so a cut-off word fails
    // like a wrong one.
    bool literal(std::string_view text) {
        if (bytes_.substr(pos_, text.size()) != text)
            return false;
        pos_ += text.size();
        return true;
    }
    template <typename T> bool number(T& value) {
        const char* begin = bytes_.data() + pos_;
        // Stops at the first byte that is no digit, so "12 " gives 12 and leaves the blank for the
        // caller; a number too large for T fails.
        const auto [end, ec] = std::from_chars(begin, bytes_.data() + bytes_.size(), value);
        if (ec != std::errc() || end == begin)
            return false;
        pos_ += static_cast<std::size_t>(end - begin);
        return true;
    }
    bool bytes(std::size_t count, std::string& out) {
        // Compares with what is left, as pos_ + count could wrap for a huge length read from the
        // file; pos_ never exceeds the size, so the subtraction cannot.
        if (bytes_.size() - pos_ < count)
            return false;
        out.assign(bytes_.substr(pos_, count));
        pos_ += count;
        return true;
    }
    bool untilLineEnd(std::string_view& out) {
        const std::size_t end = bytes_.find('\n', pos_);
        if (end == std::string_view::npos)
            return false;
        out = bytes_.substr(pos_, end - pos_);
        pos_ = end + 1;
        return true;
    }
    std::size_t position() const { return pos_; }
    bool atEnd() const { return pos_ >= bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Names are taken by length, so they may hold blanks or line feeds: "7 5 4 a.txt a.md" gives n 7,
// "a.txt" and "a.md". On failure `pair` may be half filled and must be dropped.
bool readPair(Cursor& in, JournalPair& pair) {
    std::size_t oldLength = 0, newLength = 0;
    return in.number(pair.n) && in.literal(" ") && in.number(oldLength) && in.literal(" ") &&
           in.number(newLength) && in.literal(" ") && in.bytes(oldLength, pair.oldName) &&
           in.literal(" ") && in.bytes(newLength, pair.newName) && in.literal("\n");
}

// Outcomes apply to the pairs since the previous "r" record, which start at `firstOpen`.
bool readOutcomes(Cursor& in, JournalContents& journal, std::size_t& firstOpen) {
    std::string_view marks;
    // All checks come before the first change, so a bad record alters no outcome. With 5 pairs and
    // firstOpen 2, "+-" marks pair 2 renamed and pair 3 failed, leaves pair 4 Unknown and moves
    // firstOpen to 4; four marks would be refused.
    if (!in.untilLineEnd(marks) || marks.size() > journal.pairs.size() - firstOpen ||
        marks.find_first_not_of("+-") != std::string_view::npos)
        return false;
    for (const char mark : marks)
        journal.pairs[firstOpen++].outcome =
            mark == '+' ? JournalPair::Outcome::Renamed : JournalPair::Outcome::Failed;
    return true;
}

} // namespace

// Takes over `file`, which is closed when nullopt is returned; a broken record after the header
// still gives a journal, with what came before it.
std::optional<JournalContents> readJournal(platform::UniqueFd file, const std::string& path) {
    const std::optional<std::string> bytes = readFromStart(file.get());
    if (!bytes)
        return std::nullopt;
    JournalContents journal;
    journal.path = path;
    journal.file = std::move(file);
    Cursor in(*bytes);
    std::size_t folderLength = 0;
    unsigned long long device = 0, inode = 0;
    if (!(in.literal("extora-journal 1\nfolder ") && in.number(folderLength) && in.literal(" ") &&
          in.bytes(folderLength, journal.folder) && in.literal("\ndevice ") && in.number(device) &&
          in.literal(" ") && in.number(inode) && in.literal("\n")))
        return std::nullopt;
    journal.device = static_cast<dev_t>(device);
    journal.inode = static_cast<ino_t>(inode);
    journal.validLength = in.position();

    std::size_t firstOpen = 0;
    // A record of no known kind leaves `ok` false and ends the reading, as its length cannot be
    // known.
    while (!in.atEnd()) {
        bool ok = false;
        if (in.literal("p ")) {
            JournalPair pair;
            ok = readPair(in, pair);
            if (ok)
                journal.pairs.push_back(std::move(pair));
        } else if (in.literal("r ")) {
            ok = readOutcomes(in, journal, firstOpen);
        } else if (in.literal("end ")) {
            std::string_view rest;
            ok = in.untilLineEnd(rest);
            journal.finished = ok;
        } else if (in.literal("undone\n")) {
            ok = true;
            journal.undone = true;
        }
        if (!ok)
            break;
        journal.validLength = in.position();
    }
    return journal;
}

// The cut comes first because a reader stops at a torn record and would never reach an "undone"
// behind it: with validLength 120 in a file of 131 bytes, the record lands at 120. True means it
// was written whole and flushed; `journal.undone` itself is not changed.
bool markJournalUndone(const JournalContents& journal) {
    const int fd = journal.file.get();
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(journal.validLength)) != 0)
        return false;
    constexpr std::string_view record = "undone\n";
    return ::pwrite(fd, record.data(), record.size(), static_cast<off_t>(journal.validLength)) ==
               static_cast<ssize_t>(record.size()) &&
           fsync(fd) == 0;
}

} // namespace extora
