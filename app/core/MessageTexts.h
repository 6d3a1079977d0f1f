#pragma once

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

namespace extora {

// The fixed message texts: a value directly followed by a fixed phrase, no blank between.
inline std::string folderMissingText(const std::string& folder) {
    return folder + "Folder does not exist!";
}
inline std::string folderUnreadableText(const std::string& folder) {
    return folder + "Folder cannot be read!";
}
// The same, with the reason the folder could not be opened.
inline std::string folderUnreadableText(const std::string& folder, int error) {
    return folderUnreadableText(folder) + " (" + std::strerror(error) + ")";
}
// Why the folder to process could not be opened: missing only when nothing is there.
inline std::string folderOpenFailedText(const std::string& folder, int error) {
    return error == ENOENT || error == ENOTDIR ? folderMissingText(folder)
                                               : folderUnreadableText(folder, error);
}
inline std::string listFileFailedText(const std::string& fileName) {
    return fileName + "File cannot be made!";
}
inline std::string parameterFileFailedText(const std::string& parFileName) {
    return parFileName + "Do not open parameter file!";
}
// A note on stderr, not a message box: the run goes on without (the rest of) its journal.
inline std::string journalFailedText(int error) {
    return "Journal cannot be written! (" + std::string(std::strerror(error)) +
           "); the run cannot be undone in full";
}
inline std::string previewEndText(std::size_t entries, std::size_t errors) {
    return "Preview: " + std::to_string(entries) + " entries, " + std::to_string(errors) +
           " would fail";
}
inline std::string undoQuestionText(const std::string& folder, std::size_t entries) {
    return "Undo the last run in " + folder + "? " + std::to_string(entries) +
           " entries get their old names back.";
}
inline std::string nothingToUndoText() {
    return "Nothing to undo";
}
// Why an entry failed (RenameRunHost::entryFailed): the new name is taken, cannot be a name,
// the entry is the run's own result list, or the system's error text.
inline std::string targetExistsText(const std::string& newName) {
    return newName + " already exists";
}
inline std::string invalidNameText(const std::string& newName) {
    return newName + " is not a valid file name";
}
inline std::string resultListEntryText() {
    return "the result list is written to it";
}
inline std::string systemErrorText(int error) {
    return std::strerror(error);
}
inline std::string normalEndText() {
    return "Normal end";
}
inline std::string errorCountText(std::size_t errors) {
    return std::to_string(errors) + " error generation";
}

} // namespace extora
