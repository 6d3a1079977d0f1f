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
// `text` with every "%XX" escape turned into its byte; false for a "%" not followed by two hex
// digits. Decoded NUL bytes are kept: callers that want paths refuse them.
bool percentDecode(std::string_view text, std::string& bytes);

} // namespace platform
