#pragma once

#include <string>
#include <string_view>

namespace extora {

// The naming rules of the extension-moving rename run.

// The listing pattern for the text of the "extension before change" field: "*.*" when the text is
// exactly "*", otherwise "*." followed by the text as it stands.
std::string listingPattern(std::string_view oldExtText);

struct SplitName {
    std::string_view base;   // everything in front of the last ".", further dots included
    std::string_view oldExt; // everything after the last "."; the whole name when it has none
};

// Splits an entry name at its last "."; the views point into `name`.
SplitName splitName(std::string_view name);

// The new name: base, old extension, then `newExt` (which carries its own leading ".").
std::string newNameFor(std::string_view name, std::string_view newExt);
// The same into `out`, reusing its storage: a run makes a million of them.
void assignNewName(std::string& out, std::string_view name, std::string_view newExt);

// Result lines, with n counted from 1: "  n old --> new" and "* n old". They are appended to `out`
// so that a run can reuse one buffer.
void appendSuccessLine(std::string& out, std::size_t n, std::string_view oldName,
                       std::string_view newName);
void appendFailureLine(std::string& out, std::size_t n, std::string_view oldName);

} // namespace extora
