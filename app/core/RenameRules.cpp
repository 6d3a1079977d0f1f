#include "app/core/RenameRules.h"

#include <charconv>

namespace extora {
namespace {

void appendNumber(std::string& out, std::size_t n) {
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
    if (dot == std::string_view::npos)
        return {std::string_view(), name};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

std::string newNameFor(std::string_view name, std::string_view newExt) {
    std::string result;
    assignNewName(result, name, newExt);
    return result;
}

void assignNewName(std::string& out, std::string_view name, std::string_view newExt) {
    const SplitName split = splitName(name);
    out.clear();
    out.reserve(name.size() + newExt.size());
    out.append(split.base).append(split.oldExt).append(newExt);
}

void appendSuccessLine(std::string& out, std::size_t n, std::string_view oldName,
                       std::string_view newName) {
    out.append("  ");
    appendNumber(out, n);
    out.append(" ").append(oldName).append(" --> ").append(newName);
}

void appendFailureLine(std::string& out, std::size_t n, std::string_view oldName) {
    out.append("* ");
    appendNumber(out, n);
    out.append(" ").append(oldName);
}

} // namespace extora
