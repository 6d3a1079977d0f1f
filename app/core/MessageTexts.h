#pragma once

#include "app/core/ParameterFile.h"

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
// The folder to process lies behind a link that others could have put there (another account's,
// or in a folder whose entries others can replace): the run stops before it reads the folder.
inline std::string untrustedLinkText(const std::string& link, const std::string& folder) {
    return "The link " + link + " on the way to " + folder +
           " was not followed: it is another account's or lies in a folder others can change. "
           "Nothing was renamed";
}
// Execute after a preview whose folder the path no longer leads to (it was moved, replaced or
// swapped for a link meanwhile).
inline std::string folderNotPreviewedText(const std::string& folder) {
    return folder + " is no longer the folder the preview listed: nothing was renamed. "
                    "Preview it again before Execute";
}
inline std::string listFileFailedText(const std::string& fileName) {
    return fileName + "File cannot be made!";
}
inline std::string parameterFileFailedText(const std::string& parFileName) {
    return parFileName + "Do not open parameter file!";
}
// A save that failed, with the errno of the step that failed.
inline std::string parameterFileSaveFailedText(const std::string& parFileName, int error) {
    return parameterFileFailedText(parFileName) + " (" + std::strerror(error) + ")";
}
// The same for a file that is there and was not read, with the reason.
inline std::string parameterFileFailedText(const std::string& parFileName,
                                           ParameterFileProblem problem, int error) {
    const char* reason = nullptr;
    switch (problem) {
    case ParameterFileProblem::OthersCanWrite:
        reason = "group or others can write it";
        break;
    case ParameterFileProblem::NotOwn:
        reason = "it is another account's";
        break;
    case ParameterFileProblem::MoreThanOneName:
        reason = "it has more than one name";
        break;
    case ParameterFileProblem::NotRegular:
        reason = "it is not a regular file";
        break;
    case ParameterFileProblem::Unreadable:
        reason = std::strerror(error);
        break;
    case ParameterFileProblem::None:
    case ParameterFileProblem::Missing:
        return parameterFileFailedText(parFileName);
    }
    return parameterFileFailedText(parFileName) + " (" + reason + ")";
}
// A note on stderr, not a message box, naming what failed (the journal, its folder, or the folder
// the run renamed in when that cannot be named) and why: the run goes on without a journal.
inline std::string journalFailedText(const std::string& path, const std::string& reason) {
    return path + ": Journal cannot be written! (" + reason + "); the run cannot be undone";
}
// The note of a run whose journal stopped taking records: it renamed nothing after that.
inline std::string journalStoppedRunText(const std::string& path, int error) {
    return path + ": Journal cannot be written! (" + std::string(std::strerror(error)) +
           "); the entries after that were not renamed";
}
// The reason of each entry a run did not rename because its journal stopped taking records.
inline std::string journalStoppedText(int error) {
    return "not renamed: the journal cannot be written (" + std::string(std::strerror(error)) + ")";
}
// Why the journal folder was not used: the rule of trust (platform/fs/TrustedPath.h).
inline std::string journalFolderRefusedText() {
    return "the journal folder must be a folder of yours, not a link, that only you can write";
}
// A run (or its preview) stopped before any rename because it would move the undo's journals.
inline std::string journalHolderText(const std::string& name, const std::string& journalFolder) {
    return "The run would rename " + name + ", which holds the journals of the undo (" +
           journalFolder + "): nothing was renamed";
}
inline std::string journalFolderRunText(const std::string& folder) {
    return folder + " holds the journals of the undo: nothing was renamed";
}
// The texts with a count of entries read "1 entry" for one and "N entries" for any other count
// (0 included); the window's CoreTexts recognises both.
inline std::string entryCountText(std::size_t entries) {
    return std::to_string(entries) + (entries == 1 ? " entry" : " entries");
}
inline std::string previewEndText(std::size_t entries, std::size_t errors) {
    return "Preview: " + entryCountText(entries) + ", " + std::to_string(errors) + " would fail";
}
inline std::string undoQuestionText(const std::string& folder, std::size_t entries) {
    return "Undo the last run in " + folder + "? " + entryCountText(entries) +
           (entries == 1 ? " gets its old name back." : " get their old names back.");
}
inline std::string nothingToUndoText() {
    return "Nothing to undo";
}
// Notes of "--undo" and "--history" on the command line.
inline std::string passedOverText(const std::string& run, const std::string& folder) {
    return "Passed over " + run + ": " + folderMissingText(folder);
}
inline std::string noSuchRunText(std::size_t run) {
    return "There is no run " + std::to_string(run) + " (extora --history lists the kept runs)";
}
// A run whose journal its run still holds (JournalLock.h): no undo takes it.
inline std::string runStillGoingText(std::size_t run) {
    return "Run " + std::to_string(run) + " is still going";
}
inline std::string passedOverGoingText(const std::string& run) {
    return "Passed over " + run + ": it is still going";
}
// A journal that could not be read to its end: nothing of it is undone, marked or cut.
inline std::string journalReadFailedText(const std::string& path, int error) {
    return "The journal " + path + " cannot be read (" + std::strerror(error) + ")";
}
inline std::string journalUnreadableText(const std::string& path, int error) {
    return journalReadFailedText(path, error) + ": nothing was undone";
}
inline std::string runUndoneText(std::size_t run) {
    return "Run " + std::to_string(run) + " was undone already";
}
inline std::string noRunsKeptText() {
    return "No runs kept";
}
// The undo of a run whose entries all have their old names already (an earlier undo).
inline std::string alreadyUndoneText(std::size_t entries) {
    return "Nothing to undo: the " + entryCountText(entries) +
           (entries == 1 ? " of the run has its old name already"
                         : " of the run have their old names already");
}
// The journal of a run put back in full that could not take its "undone" record: the next undo
// comes to the same run again and finds its entries back already.
inline std::string journalNotMarkedText(const std::string& path, int error) {
    return "The journal " + path + " could not be marked undone (" + std::strerror(error) + ")";
}
// The undo of a journal that does not hold the whole run: `missing` entries, or an unknown
// number after its `held` pairs when the journal has no end record.
inline std::string journalIncompleteText(std::size_t missing, std::size_t held) {
    if (missing > 0)
        return "The journal could not cover " + entryCountText(missing) +
               (missing == 1 ? " of the run: it was not put back"
                             : " of the run: they were not put back");
    return "The journal ends after " + entryCountText(held) +
           ", before the run's end: entries the run renamed after " + (held == 1 ? "it" : "those") +
           " were not put back";
}
// Why an entry failed (RenameRunHost::entryFailed): the new name is taken, cannot be a name,
// the entry is the run's own result list, or the system's error text.
inline std::string targetExistsText(const std::string& newName) {
    return newName + " already exists";
}
inline std::string invalidNameText(const std::string& newName) {
    return newName + " is not a valid file name";
}
inline std::string notRunsEntryText(const std::string& newName) {
    return newName + " is no longer the entry the run renamed";
}
// Why a run asked for with "-i" did not rename an entry: the preview the user agreed to did not
// show this rename, or the entry at the name is another (or none) since that preview.
inline std::string notPreviewedEntryText() {
    return "not renamed: the preview did not show this rename";
}
inline std::string changedSincePreviewText() {
    return "not renamed: the entry changed since the preview";
}
// The answer to the question of "-i" was no (or none came).
inline std::string nothingRenamedText() {
    return "nothing was renamed";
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
// A run or undo stopped between two renames, after `done` of its `total` entries.
inline std::string stoppedText(std::size_t done, std::size_t total) {
    return "Stopped after " + std::to_string(done) + " of " + entryCountText(total) +
           "; what was renamed can be undone";
}

} // namespace extora
