/*
 * Builds small ELF images in memory, writes each to a file and checks what readElfNote finds
 * through a descriptor. note() lays out one note, and elfWithNotes() puts an ELF header and one
 * program header before the notes; a callback can then falsify single header fields. Damaged or
 * foreign images must give nullopt, as must an image whose notes have another name or type.
 */
#include "app/ElfNote.h"

#include "TempDir.h"
#include "TestFiles.h"
#include "platform/fs/UniqueFd.h"

#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <link.h>
#include <optional>

namespace {

// A note as the ELF format lays it out: sizes, type, the name and the description, each padded
// to four bytes.
std::string note(const std::string& name, std::uint32_t type, const std::string& description) {
    auto padded = [](std::string text) {
        // Rounds up to the next multiple of four: "Extora" with its NUL is 7 bytes and becomes 8,
        // while 12 bytes stay 12.
        text.resize((text.size() + 3) / 4 * 4, '\0');
        return text;
    };
    // The sizes count the name's NUL but not the padding, so a reader must round them up itself to
    // find the next part.
    ElfW(Nhdr) header{static_cast<ElfW(Word)>(name.size() + 1),
                      static_cast<ElfW(Word)>(description.size()), type};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) +
           padded(name + '\0') + padded(description);
}

// An ELF header of this machine, one PT_NOTE program header, then the notes.
std::string elfWithNotes(const std::string& notes,
                         const std::function<void(ElfW(Ehdr) &, ElfW(Phdr) &)>& change = {}) {
    ElfW(Ehdr) header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    header.e_ident[EI_DATA] = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
    header.e_phoff = sizeof header;
    header.e_phentsize = sizeof(ElfW(Phdr));
    header.e_phnum = 1;
    ElfW(Phdr) segment{};
    segment.p_type = PT_NOTE;
    // The notes follow directly after the two headers, so this offset holds only while the return
    // statement joins the parts in that order.
    segment.p_offset = sizeof header + sizeof segment;
    segment.p_filesz = notes.size();
    segment.p_align = 4;
    // Runs last, so a field it changes is not overwritten by the values above.
    if (change)
        change(header, segment);
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) +
           std::string(reinterpret_cast<const char*>(&segment), sizeof segment) + notes;
}

TEST(ElfNote, TheNoteIsReadFromTheFileAndNothingElseIsTakenForIt) {
    const std::string gnu = note("GNU", NT_GNU_BUILD_ID, std::string(20, '\x5A'));
    const std::string ours = note("Extora", 1, "0.1.0-abcdef");
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::string> found;
    };
    // The note in `ours` takes 12 + 8 + 12 = 32 bytes. Cutting off 4 leaves a header that promises
    // 12 bytes of description where the segment holds only 8.
    const Case cases[] = {
        {"the note alone", elfWithNotes(ours), "0.1.0-abcdef"},
        {"after another owner's note", elfWithNotes(gnu + ours), "0.1.0-abcdef"},
        {"another type", elfWithNotes(note("Extora", 2, "x")), std::nullopt},
        {"a name that only begins alike", elfWithNotes(note("Extorax", 1, "x")), std::nullopt},
        {"no note at all", elfWithNotes(""), std::nullopt},
        {"a description beyond the segment", elfWithNotes(ours.substr(0, ours.size() - 4)),
         std::nullopt},
        {"a segment beyond the file",
         elfWithNotes(ours, [](auto&, auto& segment) { segment.p_filesz = 1u << 20; }),
         std::nullopt},
        {"a segment beyond the bound",
         elfWithNotes(ours, [](auto&, auto& segment) { segment.p_filesz = 1ull << 40; }),
         std::nullopt},
        {"program headers beyond the file",
         elfWithNotes(ours, [](auto& header, auto&) { header.e_phnum = 1000; }), std::nullopt},
        {"another class",
         elfWithNotes(ours,
                      [](auto& header, auto&) {
                          header.e_ident[EI_CLASS] = sizeof(void*) == 8 ? ELFCLASS32 : ELFCLASS64;
                      }),
         std::nullopt},
        {"no ELF file", "#!/bin/sh\n" + ours, std::nullopt},
        {"an empty file", "", std::nullopt},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.path("module.so");
        writeFile(path, c.bytes);
        const platform::UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_TRUE(fd.valid());
        EXPECT_EQ(extora::readElfNote(fd.get(), "Extora", 1), c.found);
    }
}

} // namespace
