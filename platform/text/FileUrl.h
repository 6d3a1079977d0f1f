#pragma once

#include <string>
#include <string_view>

namespace platform {

// "file://" URLs of local paths, built from and read back to the raw bytes of the path, so that
// names that are not UTF-8 survive: every byte outside the unreserved characters and
// "!$&'()*+,;=:@/" is percent-encoded, as file managers write them.
std::string fileUrlFromPath(std::string_view path);
// The path of a "file:" URL with an empty or "localhost" host, percent-decoded to raw bytes.
// False for another scheme or host, a relative path, a bad escape or a decoded NUL byte.
bool pathFromFileUrl(std::string_view url, std::string& path);

} // namespace platform
