#include "app/core/JournalReader.h"

#include "app/core/RenameRules.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace extora {
namespace {

constexpr std::size_t chunkSize = 64 * 1024;
// Bounds that keep a corrupt file from asking for unbounded memory in one record: no name of a
// file system is longer than 4 KiB, no folder path than 1 MiB (a run names folders deeper than
// PATH_MAX too), and a run writes at most one outcome mark per pair of a block.
constexpr std::size_t maxNameLength = 4096;
constexpr std::size_t maxPathLength = 1 << 20;
constexpr std::size_t maxLineLength = 1 << 20;

// The journal's bytes, read from the descriptor a chunk at a time. Every take fails without
// moving when the bytes it needs are not there (the end of the file, a read error, or bytes that
// do not fit); a record is taken whole or not at all.
class ChunkedInput {
public:
    explicit ChunkedInput(const JournalRead& read) : read_(read) {}

    bool literal(std::string_view text) {
        if (!ensure(text.size()) || std::string_view(buffer_).substr(pos_, text.size()) != text)
            return false;
        pos_ += text.size();
        return true;
    }
    // A decimal number without sign, as the writer writes it.
    template <typename T> bool number(T& value) {
        ensure(24); // longer than any 64-bit number; less is there only at the end of the file
        const char* begin = buffer_.data() + pos_;
        const char* end = buffer_.data() + buffer_.size();
        const auto [stop, ec] = std::from_chars(begin, end, value);
        if (ec != std::errc() || stop == begin || stop == end)
            return false;
        pos_ += static_cast<std::size_t>(stop - begin);
        return true;
    }
    bool bytes(std::size_t count, std::size_t limit, std::string& out) {
        if (count > limit || !ensure(count))
            return false;
        out.assign(buffer_, pos_, count);
        pos_ += count;
        return true;
    }
    // The bytes up to the next LF (taken, LF included), at most `limit` of them.
    bool untilLineEnd(std::size_t limit, std::string_view& out) {
        std::size_t searched = 0;
        for (;;) {
            const std::size_t end = buffer_.find('\n', pos_ + searched);
            if (end != std::string::npos) {
                if (end - pos_ > limit)
                    return false;
                out = std::string_view(buffer_).substr(pos_, end - pos_);
                pos_ = end + 1;
                return true;
            }
            searched = buffer_.size() - pos_;
            if (searched > limit || !ensure(searched + 1))
                return false;
        }
    }
    // Offset in the file of the next byte to take.
    std::size_t position() const { return consumed_ + pos_; }
    bool atEnd() { return !ensure(1); }
    // The errno of a read that failed: the bytes after those read are not known, which is no end.
    int error() const { return error_; }
    // Gives up the bytes taken so far, so the buffer holds one chunk and the record at hand.
    void release() {
        if (pos_ < chunkSize)
            return;
        buffer_.erase(0, pos_);
        consumed_ += pos_;
        pos_ = 0;
    }

private:
    // True when `count` bytes from the position are in the buffer, reading more as needed.
    bool ensure(std::size_t count) {
        while (buffer_.size() - pos_ < count) {
            if (eof_)
                return false;
            const std::size_t had = buffer_.size();
            buffer_.resize(had + chunkSize);
            ssize_t got;
            do
                got = read_(buffer_.data() + had, chunkSize);
            while (got < 0 && errno == EINTR);
            buffer_.resize(had + static_cast<std::size_t>(got > 0 ? got : 0));
            if (got < 0)
                error_ = errno != 0 ? errno : EIO;
            if (got <= 0)
                eof_ = true;
        }
        return true;
    }

    const JournalRead& read_;
    int error_ = 0;
    std::string buffer_;
    std::size_t pos_ = 0;
    std::size_t consumed_ = 0; // bytes of the file dropped from the front of the buffer
    bool eof_ = false;
};

bool readHeader(ChunkedInput& in, JournalContents& journal) {
    if (!in.literal("extora-journal ") || !in.number(journal.version) || journal.version < 1 ||
        journal.version > 5 || !in.literal("\n"))
        return false;
    std::size_t folderLength = 0;
    unsigned long long device = 0, inode = 0;
    if (!(in.literal("folder ") && in.number(folderLength) && in.literal(" ") &&
          in.bytes(folderLength, maxPathLength, journal.folder) && in.literal("\ndevice ") &&
          in.number(device) && in.literal(" ") && in.number(inode) && in.literal("\n")))
        return false;
    journal.folderId.id = {static_cast<dev_t>(device), static_cast<ino_t>(inode)};
    if (journal.version == 1)
        return true;
    if (journal.version >= 3 && in.literal("born ")) {
        unsigned long long seconds = 0;
        if (!(in.number(seconds) && in.literal(" ") &&
              in.number(journal.folderId.birthNanoseconds) && in.literal("\n")))
            return false;
        journal.folderId.hasBirth = true;
        journal.folderId.birthSeconds = static_cast<long long>(seconds);
    }
    std::size_t extLength = 0;
    return in.literal("newext ") && in.number(extLength) && in.literal(" ") &&
           in.bytes(extLength, maxNameLength, journal.newExt) && in.literal("\n");
}

// Version 1: "p <n> <old length> <new length> <old> <new>".
bool readPairV1(ChunkedInput& in, JournalPair& pair) {
    std::size_t oldLength = 0, newLength = 0;
    return in.number(pair.n) && in.literal(" ") && in.number(oldLength) && in.literal(" ") &&
           in.number(newLength) && in.literal(" ") &&
           in.bytes(oldLength, maxNameLength, pair.oldName) && in.literal(" ") &&
           in.bytes(newLength, maxNameLength, pair.newName) && in.literal("\n");
}

// The entry's identity from the fields after a name: " id=<dev>:<ino>" where given; other
// fields are passed over.
std::optional<EntryId> idField(std::string_view fields) {
    while (!fields.empty()) {
        const std::size_t blank = fields.find(' ');
        const std::string_view field = fields.substr(0, blank);
        fields = blank == std::string_view::npos ? std::string_view() : fields.substr(blank + 1);
        if (field.substr(0, 3) != "id=")
            continue;
        unsigned long long device = 0, inode = 0;
        const char* end = field.data() + field.size();
        const auto [colon, ec] = std::from_chars(field.data() + 3, end, device);
        if (ec != std::errc() || colon == end || *colon != ':')
            return std::nullopt;
        const auto [stop, ec2] = std::from_chars(colon + 1, end, inode);
        if (ec2 != std::errc() || stop != end)
            return std::nullopt;
        return EntryId{static_cast<dev_t>(device), static_cast<ino_t>(inode)};
    }
    return std::nullopt;
}

// Versions 2 and 3: "p <old length> <old>", then fields up to the LF.
bool readPairV2(ChunkedInput& in, JournalContents& journal, JournalPair& pair) {
    std::size_t oldLength = 0;
    if (!(in.number(oldLength) && in.literal(" ") &&
          in.bytes(oldLength, maxNameLength, pair.oldName)))
        return false;
    std::string_view fields;
    if (!in.literal("\n") && !(in.literal(" ") && in.untilLineEnd(maxLineLength, fields)))
        return false;
    if (journal.version >= 3)
        pair.id = idField(fields);
    pair.n = journal.pairs.size() + 1;
    assignNewName(pair.newName, pair.oldName, journal.newExt);
    return true;
}

// Outcomes apply to the pairs since the previous "r" record, which start at `firstOpen`.
bool readOutcomes(ChunkedInput& in, JournalContents& journal, std::size_t& firstOpen) {
    std::string_view marks;
    if (!in.untilLineEnd(maxLineLength, marks) || marks.size() > journal.pairs.size() - firstOpen ||
        marks.find_first_not_of("+-") != std::string_view::npos)
        return false;
    for (const char mark : marks)
        journal.pairs[firstOpen++].outcome =
            mark == '+' ? JournalPair::Outcome::Renamed : JournalPair::Outcome::Failed;
    return true;
}

bool readPair(ChunkedInput& in, JournalContents& journal, std::size_t&) {
    JournalPair pair;
    if (!(journal.version == 1 ? readPairV1(in, pair) : readPairV2(in, journal, pair)))
        return false;
    journal.pairs.push_back(std::move(pair));
    return true;
}

bool readEnd(ChunkedInput& in, JournalContents& journal, std::size_t&) {
    std::string_view rest;
    if (!in.untilLineEnd(maxLineLength, rest))
        return false;
    if (!journal.finished) {
        journal.finished = true;
        std::from_chars(rest.data(), rest.data() + rest.size(), journal.endEntries);
    }
    return true;
}

bool readUndone(ChunkedInput&, JournalContents& journal, std::size_t&) {
    journal.undone = true;
    return true;
}

// Version 5: "a " and one field per outcome of the "r" record before it, which ended at
// `firstOpen`: each "<dev>:<ino>" is the entry as its rename left it, "-" none. The fields name the
// entries the undo compares, in place of any the pairs carried.
bool readRenamedIds(ChunkedInput& in, JournalContents& journal, std::size_t& firstOpen) {
    std::string_view fields;
    if (journal.version < 5 || !in.untilLineEnd(maxLineLength, fields))
        return false;
    std::vector<std::optional<EntryId>> ids;
    for (bool more = true; more;) {
        const std::size_t blank = fields.find(' ');
        const std::string_view field = fields.substr(0, blank);
        more = blank != std::string_view::npos;
        fields.remove_prefix(more ? blank + 1 : fields.size());
        if (field == "-") {
            ids.emplace_back();
            continue;
        }
        const std::string_view number = field.substr(0, field.find('@'));
        std::optional<EntryId> id = idField("id=" + std::string(number));
        if (!id)
            return false;
        if (number.size() < field.size()) {
            const std::string_view birth = field.substr(number.size() + 1);
            const char* end = birth.data() + birth.size();
            EntryBirth born;
            const auto [dot, ec] = std::from_chars(birth.data(), end, born.seconds);
            if (ec != std::errc() || dot == end || *dot != '.')
                return false;
            const auto [stop, ec2] = std::from_chars(dot + 1, end, born.nanoseconds);
            if (ec2 != std::errc() || stop != end)
                return false;
            id->born = born;
        }
        ids.push_back(id);
    }
    if (ids.empty() || ids.size() > firstOpen)
        return false;
    std::size_t pair = firstOpen - ids.size();
    for (const std::optional<EntryId>& id : ids) {
        if (id) {
            journal.pairs[pair].id = id;
            journal.pairs[pair].idAfterRename = true;
        }
        ++pair;
    }
    return true;
}

// Version 5: the rest of "s link <length> <old> <length> <new> <dev>:<ino>" or of
// "s hold <length> <name> <dev>:<ino>".
bool readStep(ChunkedInput& in, JournalContents& journal, JournalLeftover::Kind kind) {
    JournalLeftover leftover;
    leftover.kind = kind;
    std::size_t length = 0;
    if (journal.version < 5)
        return false;
    if (kind == JournalLeftover::Kind::SecondName &&
        !(in.number(length) && in.literal(" ") &&
          in.bytes(length, maxNameLength, leftover.oldName) && in.literal(" ")))
        return false;
    std::string_view entry;
    if (!(in.number(length) && in.literal(" ") && in.bytes(length, maxNameLength, leftover.name) &&
          in.literal(" ") && in.untilLineEnd(maxLineLength, entry)))
        return false;
    const std::optional<EntryId> id = idField("id=" + std::string(entry));
    if (!id)
        return false;
    leftover.entry = *id;
    journal.leftovers.push_back(std::move(leftover));
    return true;
}

bool readSecondName(ChunkedInput& in, JournalContents& journal, std::size_t&) {
    return readStep(in, journal, JournalLeftover::Kind::SecondName);
}

bool readPlaceholder(ChunkedInput& in, JournalContents& journal, std::size_t&) {
    return readStep(in, journal, JournalLeftover::Kind::Placeholder);
}

// Version 5: "started <seconds> <nanoseconds>".
bool readStarted(ChunkedInput& in, JournalContents& journal, std::size_t&) {
    EntryBirth started;
    unsigned long long seconds = 0;
    if (journal.version < 5 || !(in.number(seconds) && in.literal(" ") &&
                                 in.number(started.nanoseconds) && in.literal("\n")))
        return false;
    started.seconds = static_cast<long long>(seconds);
    journal.started = started;
    return true;
}

// The records after the header, each known by its first bytes (a new kind is one row and its
// reader). `firstOpen` is the first pair without an outcome.
struct RecordKind {
    std::string_view start;
    bool (*read)(ChunkedInput& in, JournalContents& journal, std::size_t& firstOpen);
};
constexpr RecordKind recordKinds[] = {
    {"p ", readPair},
    {"r ", readOutcomes},
    {"a ", readRenamedIds},
    {"s link ", readSecondName},
    {"s hold ", readPlaceholder},
    {"started ", readStarted},
    {"end ", readEnd},
    {"undone\n", readUndone},
};

} // namespace

std::optional<JournalContents> readJournalFrom(const JournalRead& read, const std::string& path) {
    ChunkedInput in(read);
    JournalContents journal;
    journal.path = path;
    if (!readHeader(in, journal)) {
        errno = in.error() != 0 ? in.error() : EINVAL;
        return std::nullopt;
    }
    journal.validLength = in.position();

    std::size_t firstOpen = 0;
    while (!in.atEnd()) {
        bool ok = false;
        for (const RecordKind& kind : recordKinds)
            if (in.literal(kind.start)) {
                ok = kind.read(in, journal, firstOpen);
                break;
            }
        if (!ok)
            break;
        journal.validLength = in.position();
        in.release();
    }
    // A record cut short by a failed read is not a torn tail: the bytes after it are unknown.
    journal.readError = in.error();
    return journal;
}

bool endsInStep(std::string_view tail) {
    for (std::size_t start = tail.find("\ns "); start != std::string_view::npos;
         start = tail.find("\ns ", start + 1)) {
        std::string_view rest = tail.substr(start + 1);
        const JournalRead read = [&rest](char* buffer, std::size_t size) {
            const std::size_t count = std::min(size, rest.size());
            rest.copy(buffer, count);
            rest.remove_prefix(count);
            return static_cast<ssize_t>(count);
        };
        ChunkedInput in(read);
        JournalContents journal;
        journal.version = 5;
        const bool link = in.literal("s link ");
        if ((link || in.literal("s hold ")) &&
            readStep(in, journal,
                     link ? JournalLeftover::Kind::SecondName
                          : JournalLeftover::Kind::Placeholder) &&
            in.atEnd())
            return true;
    }
    return false;
}

std::optional<JournalContents> readJournal(int fd, const std::string& path) {
    const JournalRead read = [fd](char* buffer, std::size_t size) {
        return ::read(fd, buffer, size);
    };
    return readJournalFrom(read, path);
}

} // namespace extora
