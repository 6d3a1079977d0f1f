// The module's build identity as an ELF note (see buildIdentityNoteName), so that the executable
// can read it from the file before loading the module.
#include "app/core/WindowStart.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t padded(std::size_t size) {
    return (size + 3) / 4 * 4;
}

constexpr char identity[] = EXTORA_BUILD_IDENTITY;

// The note as the ELF format lays it out: sizes, type, then name and description, each padded
// to four bytes.
struct Note {
    std::uint32_t nameSize;
    std::uint32_t descriptionSize;
    std::uint32_t type;
    char name[padded(sizeof extora::buildIdentityNoteName)];
    char description[padded(sizeof identity - 1)];
};

constexpr Note makeNote() {
    Note note{sizeof extora::buildIdentityNoteName,
              sizeof identity - 1,
              extora::buildIdentityNoteType,
              {},
              {}};
    for (std::size_t i = 0; i < sizeof extora::buildIdentityNoteName; ++i)
        note.name[i] = extora::buildIdentityNoteName[i];
    for (std::size_t i = 0; i + 1 < sizeof identity; ++i)
        note.description[i] = identity[i];
    return note;
}

// A ".note" section is an SHT_NOTE one; allocated, it lands in the module's PT_NOTE segment.
__attribute__((section(".note.extora.build-identity"), used,
               aligned(4))) constexpr Note buildIdentityNote = makeNote();

} // namespace
