// Any entry name and new extension (the input split at its first NUL byte) through the split, the
// new name, the listing pattern and the result lines.
#include "FuzzCheck.h"
#include "app/core/RenameRules.h"

#include <cstddef>
#include <cstdint>

// The input is cut once at its first NUL; bytes after that, further NULs included, belong to the
// extension.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = bytes.find('\0');
    const std::string_view name = bytes.substr(0, nul);
    // Without a NUL, nul + 1 would wrap to 0 and make the whole input the extension as well as the
    // name.
    const std::string_view newExtText =
        nul == std::string_view::npos ? std::string_view() : bytes.substr(nul + 1);

    const extora::SplitName split = extora::splitName(name);
    // With the check on joining below, this fixes the cut at the last dot: "a.b.c" must give "a.b"
    // and "c".
    fuzzCheck(split.oldExt.find('.') == std::string_view::npos, "the old extension holds no dot");
    if (name.find('.') == std::string_view::npos)
        fuzzCheck(split.base.empty() && split.oldExt == name, "no dot: the whole name is old ext");
    else
        fuzzCheck(std::string(split.base) + "." + std::string(split.oldExt) == name,
                  "base, dot and old extension give the name back");

    const std::string newExt = "." + std::string(newExtText);
    const std::string newName = extora::newNameFor(name, newExt);
    // The dot between base and old extension goes: "a.txt" with ".bak" becomes "atxt.bak".
    fuzzCheck(newName == std::string(split.base) + std::string(split.oldExt) + newExt,
              "new name is base, old extension, new extension");

    const std::string pattern = extora::listingPattern(newExtText);
    // An empty extension must give "*.".
    fuzzCheck(pattern == (newExtText == "*" ? "*.*" : "*." + std::string(newExtText)),
              "listing pattern");

    std::string line;
    extora::appendSuccessLine(line, size, name, newName);
    fuzzCheck(line.size() > name.size() + newName.size() + 7 && line.starts_with("  "),
              "success line holds both names");
    // The line functions append, so the success line has to go before the start is checked again.
    line.clear();
    extora::appendFailureLine(line, size + 1, name);
    fuzzCheck(line.starts_with("* ") && line.ends_with(name), "failure line ends in the name");
    return 0;
}
