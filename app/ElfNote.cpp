/*
 * Looks up one ELF note using nothing but pread, which leaves the descriptor's file offset where
 * it was. The ELF header is checked first, then the program header table is read, and each PT_NOTE
 * segment is copied into memory and walked note by note. A failure in the header or the table ends
 * the search, while an unreadable or oversized segment is only passed over.
 */
#include "app/ElfNote.h"

#include <cstring>
#include <elf.h>
#include <link.h>
#include <unistd.h>
#include <vector>

namespace extora {
namespace {

// Far more than any note segment of a real module: a hostile file gets no large allocation.
constexpr std::uint64_t maxSegment = 4u << 20;
// Bounds the table read below: 1024 headers of 56 bytes, as in a 64-bit file, are 57344 bytes.
constexpr std::size_t maxHeaders = 1024;

// All or nothing: pread may give fewer bytes than asked, so the loop goes on from where it
// stopped. End of file (0) and an error (-1) both give false.
bool readAt(int fd, void* into, std::size_t size, std::uint64_t offset) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t n = pread(fd, bytes, size, static_cast<off_t>(offset));
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

// With alignment 4, 5 becomes (5 + 3) / 4 * 4 = 8 and 8 stays 8. The alignment must not be 0.
std::uint64_t alignedUp(std::uint64_t value, std::uint64_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

// The note's description in one segment's bytes; nothing when the segment has none.
std::optional<std::string> noteIn(const std::vector<char>& segment, std::uint64_t alignment,
                                  std::string_view name, std::uint32_t type) {
    std::uint64_t at = 0;
    // `at` never passes the segment's size, so this unsigned subtraction cannot wrap.
    while (segment.size() - at >= sizeof(ElfW(Nhdr))) {
        ElfW(Nhdr) header;
        std::memcpy(&header, segment.data() + at, sizeof header);
        const std::uint64_t nameAt = at + sizeof header;
        // With alignment 4, a note at 0 with a 4-byte name and a 20-byte description has its
        // description at 12 + 4 = 16 and ends at 36.
        const std::uint64_t descriptionAt = nameAt + alignedUp(header.n_namesz, alignment);
        const std::uint64_t end = descriptionAt + alignedUp(header.n_descsz, alignment);
        if (descriptionAt > segment.size() || descriptionAt + header.n_descsz > segment.size())
            return std::nullopt;
        // The name's size counts its terminating NUL.
        if (header.n_type == type && header.n_namesz == name.size() + 1 &&
            std::memcmp(segment.data() + nameAt, name.data(), name.size()) == 0 &&
            segment[nameAt + name.size()] == '\0')
            return std::string(segment.data() + descriptionAt, header.n_descsz);
        if (end <= at || end > segment.size())
            return std::nullopt;
        at = end;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> readElfNote(int fd, std::string_view name, std::uint32_t type) {
    ElfW(Ehdr) header;
    if (!readAt(fd, &header, sizeof header, 0) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
        header.e_ident[EI_DATA] !=
            (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB) ||
        header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum > maxHeaders)
        return std::nullopt;
    std::vector<ElfW(Phdr)> programHeaders(header.e_phnum);
    if (!programHeaders.empty() &&
        !readAt(fd, programHeaders.data(), programHeaders.size() * sizeof(ElfW(Phdr)),
                header.e_phoff))
        return std::nullopt;
    for (const ElfW(Phdr) & segment : programHeaders) {
        if (segment.p_type != PT_NOTE || segment.p_filesz > maxSegment)
            continue;
        std::vector<char> bytes(segment.p_filesz);
        // Goes on to the next segment, since a later one may still hold the note.
        if (!readAt(fd, bytes.data(), bytes.size(), segment.p_offset))
            continue;
        if (std::optional<std::string> found =
                noteIn(bytes, segment.p_align == 8 ? 8 : 4, name, type))
            return found;
    }
    return std::nullopt;
}

} // namespace extora
