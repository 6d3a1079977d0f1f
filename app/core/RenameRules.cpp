/*
 * Builds new names and result lines purely from text, without asking the file system. A new name
 * joins both sides of the old one's last dot, dropping that dot, and adds the new extension.
 * assignNewName replaces what its buffer held, while the line functions append to it.
 */
#include "app/core/RenameRules.h"

#include <algorithm>
#include <charconv>

namespace extora {
namespace {

void appendNumber(std::string& out, std::size_t n) {
    // A 64-bit number has at most 20 digits, so the conversion cannot run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

} // namespace

std::string listingPattern(std::string_view oldExtText) {
    if (oldExtText == "*")
        return "*.*";
    std::string pattern = "*.";
    pattern.append(oldExtText);
    return pattern;
}

SplitName splitName(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // With no dot the base is empty, so "README" and ".bak" give "README.bak".
    if (dot == std::string_view::npos)
        return {std::string_view(), name};
    // "a.b.txt" splits into "a.b" and "txt", which with ".bak" becomes "a.btxt.bak".
    return {name.substr(0, dot), name.substr(dot + 1)};
}

std::string newNameFor(std::string_view name, std::string_view newExt) {
    std::string result;
    assignNewName(result, name, newExt);
    return result;
}

void assignNewName(std::string& out, std::string_view name, std::string_view newExt) {
    const SplitName split = splitName(name);
    // `name` must not point into `out`, since the split views would then read cleared storage.
    out.clear();
    out.reserve(name.size() + newExt.size());
    out.append(split.base).append(split.oldExt).append(newExt);
}

void appendSuccessLine(std::string& out, std::size_t n, std::string_view oldName,
                       std::string_view newName) {
    // One resize and plain copies: a run makes a line per entry, and the appends of five small
    // pieces cost more than the names themselves.
    char digits[24];
    const std::size_t digitCount =
        static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
    constexpr std::string_view arrow = " --> ";
    const std::size_t start = out.size();
    // For 7, "a.txt" and "atxt.bak" this adds 2 + 1 + 1 + 5 + 5 + 8 = 22 bytes. The write pointer
    // is taken afterwards because growing may move the buffer.
    out.resize(start + 2 + digitCount + 1 + oldName.size() + arrow.size() + newName.size());
    char* p = out.data() + start;
    *p++ = ' ';
    *p++ = ' ';
    p = std::copy_n(digits, digitCount, p);
    *p++ = ' ';
    p = std::copy_n(oldName.data(), oldName.size(), p);
    p = std::copy_n(arrow.data(), arrow.size(), p);
    std::copy_n(newName.data(), newName.size(), p);
}

void appendFailureLine(std::string& out, std::size_t n, std::string_view oldName) {
    out.append("* ");
    appendNumber(out, n);
    out.append(" ").append(oldName);
}

} // namespace extora
