#include "app/core/RenameRun.h"

#include "app/core/JournalStore.h"
#include "app/core/MessageTexts.h"
#include "app/core/RenameJournal.h"
#include "app/core/RenameRules.h"
#include "platform/fs/DirectoryExists.h"
#include "platform/fs/FolderListing.h"
#include "platform/fs/RenameInFolder.h"
#include "platform/fs/TextFileWriter.h"
#include "platform/fs/UniqueFd.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace extora {

namespace {

// Pairs written to the journal ahead of their renames at a time: large enough that the journal
// costs one write per block, small enough that little is left in doubt when a run is killed.
constexpr std::size_t journalBlock = 4096;

void startJournal(RenameJournal& journal, JournalStore& journals, int folder,
                  const std::string& folderText, RunResult& result) {
    struct stat st {};
    char resolved[PATH_MAX];
    const std::string path = journals.newJournalPath();
    if (path.empty() || fstat(folder, &st) != 0 || !realpath(folderText.c_str(), resolved) ||
        !journal.create(path, resolved, st.st_dev, st.st_ino)) {
        result.journalError = (path.empty() ? journals.folder() : path) + journalFailedText(errno);
        return;
    }
    journals.prune();
}

// True when `name` in the folder is the open result-list file.
bool isResultList(int folder, const std::string& name, const platform::TextFileWriter& list) {
    struct stat st {};
    return fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           st.st_dev == list.device() && st.st_ino == list.inode();
}

} // namespace

RunResult runRename(Settings& settings, const RunInputs& inputs, RenameRunHost& host,
                    JournalStore* journals) {
    RunResult result;
    if (!platform::directoryExists(inputs.folder)) {
        host.showMessage(MessageKind::Warning, folderMissingText(inputs.folder));
        return result;
    }
    // One descriptor for the listing and every rename, so that all of them reach the folder that
    // passed the check even when its path is moved or replaced meanwhile.
    const platform::UniqueFd folder(
        open(inputs.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat folderStat {};
    if (!folder || fstat(folder.get(), &folderStat) != 0) {
        host.showMessage(MessageKind::Warning, folderUnreadableText(inputs.folder));
        return result;
    }

    platform::TextFileWriter resultList;
    if (!settings.FileListFname.empty() && !resultList.create(settings.FileListFname)) {
        host.showMessage(MessageKind::Warning, listFileFailedText(settings.FileListFname));
        return result;
    }

    // Collected in full before the first rename, so no entry renamed here is met again. The
    // result list, created first, can be one of the entries; an open file can be renamed here,
    // so the listing notes the entries that may be it.
    const bool listMayBeInFolder = resultList.isOpen() && resultList.device() == folderStat.st_dev;
    const platform::FolderListing listing = platform::listFolderAt(
        folder.get(), platform::WildcardPattern(listingPattern(inputs.oldExt)),
        listMayBeInFolder ? resultList.inode() : 0);
    if (!listing.ok) {
        host.showMessage(MessageKind::Warning, folderUnreadableText(inputs.folder));
        return result;
    }

    settings.OutDir = inputs.folder;
    if (settings.OutDir.back() != '/')
        settings.OutDir += '/';
    settings.NewExt = "." + inputs.newExt;

    // "." and ".." are skipped in place: taking them out would move every name after them.
    const auto isDotEntry = [](const std::string& name) { return name == "." || name == ".."; };
    const std::vector<std::string>& names = listing.names;
    const std::size_t entries =
        names.size() -
        static_cast<std::size_t>(std::count_if(names.begin(), names.end(), isDotEntry));

    RenameJournal journal;
    if (journals && entries > 0)
        startJournal(journal, *journals, folder.get(), settings.OutDir, result);

    host.clearListBox();
    host.startLines(entries);
    std::vector<std::size_t> block; // positions in `names`
    std::vector<std::string> newNames(std::min(entries, journalBlock));
    std::string line;
    auto nextWatched = listing.watched.begin();
    for (std::size_t next = 0; next < names.size();) {
        // The next block: its pairs reach the journal before any of its renames is tried.
        block.clear();
        for (; next < names.size() && block.size() < journalBlock; ++next)
            if (!isDotEntry(names[next]))
                block.push_back(next);
        for (std::size_t i = 0; i < block.size(); ++i) {
            assignNewName(newNames[i], names[block[i]], settings.NewExt);
            if (journal.isOpen())
                journal.addPair(result.entries + i + 1, names[block[i]], newNames[i]);
        }
        if (journal.isOpen() && !journal.writeBlock())
            result.journalError = journal.path() + journalFailedText(journal.error());
        for (std::size_t i = 0; i < block.size(); ++i) {
            const std::size_t position = block[i];
            const std::string& name = names[position];
            const std::string& newName = newNames[i];
            const std::size_t n = ++result.entries;
            // `watched` holds ascending positions; dot entries among them are passed over.
            while (nextWatched != listing.watched.end() && *nextWatched < position)
                ++nextWatched;
            const bool maybeList = nextWatched != listing.watched.end() && *nextWatched == position;
            line.clear();
            const bool renamed = !(maybeList && isResultList(folder.get(), name, resultList)) &&
                                 platform::renameInFolderAt(folder.get(), name, newName).ok();
            if (renamed) {
                appendSuccessLine(line, n, name, newName);
            } else {
                ++result.errors;
                appendFailureLine(line, n, name);
            }
            if (journal.isOpen())
                journal.addOutcome(renamed);
            if (resultList.isOpen())
                resultList.writeLine(line);
            host.addListBoxLine(line);
        }
        if (journal.isOpen() && !journal.writeOutcomes())
            result.journalError = journal.path() + journalFailedText(journal.error());
    }
    if (journal.isOpen() && !journal.finish(result.entries, result.errors))
        result.journalError = journal.path() + journalFailedText(journal.error());
    result.resultListComplete = resultList.close();

    if (!settings.AutoRun)
        host.showMessage(MessageKind::Confirmation,
                         result.errors == 0 ? normalEndText() : errorCountText(result.errors));
    result.outcome = RunOutcome::Completed;
    host.closeMainWindow();
    return result;
}

} // namespace extora
