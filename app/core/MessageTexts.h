#pragma once

#include <cstddef>
#include <string>

namespace extora {

// The fixed message texts: a value directly followed by a fixed phrase, no blank between.
inline std::string folderMissingText(const std::string& folder) {
    return folder + "Folder does not exist!";
}
inline std::string folderUnreadableText(const std::string& folder) {
    return folder + "Folder cannot be read!";
}
inline std::string listFileFailedText(const std::string& fileName) {
    return fileName + "File cannot be made!";
}
inline std::string parameterFileFailedText(const std::string& parFileName) {
    return parFileName + "Do not open parameter file!";
}
inline std::string normalEndText() {
    return "Normal end";
}
inline std::string errorCountText(std::size_t errors) {
    return std::to_string(errors) + " error generation";
}

} // namespace extora
