#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A shortcut of this shell: a ".desktop" file whose [Desktop Entry] group has Type=Link. It is a
// non-folder with SFGAO_LINK, shown under its Name= and pointing at its URL=.
struct LinkFile {
    std::string name;       // Name[xx]= of the user's language (nameLanguages), else Name=
    std::string url;        // URL=
    std::string targetPath; // for a file: URL, the local path (raw bytes); else empty
};

// The keys of a link file's localised names for the user's language, most specific first: for
// the locale "de_DE" the keys "de_DE" and "de" (as in Name[de_DE]=, Name[de]=); none for the C
// locale.
std::vector<std::string> nameLanguages();

// True for a name that may be a link file (ends in ".desktop").
bool mayBeLinkFile(std::string_view name);
// Reads the link file `name` of the open directory `dirFd` (AT_FDCWD for a path); false when it
// cannot be read or is no link file.
bool readLinkFileAt(int dirFd, const std::string& name, LinkFile& link);
// Writes a link file named `name` at `path` pointing at the local folder or file `targetPath`;
// never replaces an existing file. False (errno set) on failure.
// `localised` adds Name[key]= lines: pairs of a language key and the name in that language.
bool writeLinkFile(const std::string& path, const std::string& name, const std::string& targetPath,
                   const std::vector<std::pair<std::string, std::string>>& localised = {});

// `text`, a link file's bytes, with its name set to `name`: the Name= line of the [Desktop Entry]
// group replaced (added at the group's end when it has none) and the group's localised Name[..]=
// lines dropped, so that every desktop shows the new name; every other line stays as it is.
std::string linkFileTextWithName(std::string_view text, const std::string& name);
// Sets the Name= of the link file at `path` (see linkFileTextWithName), replacing its contents as
// a whole. False, with the errno in `error`, when it cannot be read (or is larger than a link
// file may be) or written; the file is then unchanged.
bool setLinkFileName(const std::string& path, const std::string& name, int& error);

} // namespace platform
