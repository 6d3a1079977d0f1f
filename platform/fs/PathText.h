#pragma once

#include <string>
#include <string_view>

// The text rules of file-system paths, byte for byte: no encoding is assumed, nothing is resolved
// or normalised ("." and ".." are names like any other) and the file system is never asked. A
// path without a "/" is a bare name in no folder.
namespace platform::path {

// `path` without the slashes at its end; a path of slashes only becomes "/".
//   "" -> ""   "/" -> "/"   "//" -> "/"   "a" -> "a"   "a//" -> "a"   "//a//" -> "//a"
std::string withoutTrailingSlashes(std::string_view path);

// The bytes after the last "/"; the whole of a bare name. Trailing slashes are not skipped, so a
// path ending in "/" has an empty last component: strip them first to name a folder given so.
//   "" -> ""   "/" -> ""   "a" -> "a"   "a/" -> ""   "/a" -> "a"   "/a/b" -> "b"   "//a//" -> ""
std::string lastComponent(std::string_view path);

// The bytes before the last "/"; "/" when that slash is the first byte; "" for a bare name, which
// is in no folder. Trailing slashes are not skipped: the parent of "a/b/" is "a/b".
//   "" -> ""   "/" -> "/"   "a" -> ""   "a/" -> "a"   "/a" -> "/"   "/a/b" -> "/a"   "//a//" ->
//   "//a/"
std::string parentOf(std::string_view path);

// The folder to open to reach the entry `path` names: its parent, or "." for a bare name, which
// lies in the current directory.
//   "a" -> "."   "/a" -> "/"   "/a/b" -> "/a"
std::string folderForOpening(std::string_view path);

// `name` inside the folder `dir`: one "/" between them unless `dir` already ends with one; an
// empty `dir` leaves the name bare.
//   ("", "b") -> "b"   ("/", "b") -> "/b"   ("a", "b") -> "a/b"   ("a/", "b") -> "a/b"
std::string join(std::string_view dir, std::string_view name);

} // namespace platform::path
