#include "app/core/RenameRun.h"

#include "app/core/MessageTexts.h"
#include "app/core/RenameRules.h"
#include "platform/fs/DirectoryExists.h"
#include "platform/fs/FolderListing.h"
#include "platform/fs/RenameInFolder.h"
#include "platform/fs/TextFileWriter.h"
#include "platform/fs/UniqueFd.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace extora {

namespace {

// True when `name` in the folder is the open result-list file.
bool isResultList(int folder, const std::string& name, const platform::TextFileWriter& list) {
    struct stat st {};
    return fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           st.st_dev == list.device() && st.st_ino == list.inode();
}

} // namespace

RunResult runRename(Settings& settings, const RunInputs& inputs, RenameRunHost& host) {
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

    host.clearListBox();
    std::string newName;
    std::string line;
    auto nextWatched = listing.watched.begin();
    for (std::size_t position = 0; position < listing.names.size(); ++position) {
        const std::string& name = listing.names[position];
        const bool maybeList = nextWatched != listing.watched.end() && *nextWatched == position;
        if (maybeList)
            ++nextWatched;
        if (name == "." || name == "..")
            continue;
        const std::size_t n = ++result.entries;
        newName = newNameFor(name, settings.NewExt);
        line.clear();
        if (!(maybeList && isResultList(folder.get(), name, resultList)) &&
            platform::renameInFolderAt(folder.get(), name, newName).ok()) {
            appendSuccessLine(line, n, name, newName);
        } else {
            ++result.errors;
            appendFailureLine(line, n, name);
        }
        if (resultList.isOpen())
            resultList.writeLine(line);
        host.addListBoxLine(line);
    }
    result.resultListComplete = resultList.close();

    if (!settings.AutoRun)
        host.showMessage(MessageKind::Confirmation,
                         result.errors == 0 ? normalEndText() : errorCountText(result.errors));
    result.outcome = RunOutcome::Completed;
    host.closeMainWindow();
    return result;
}

} // namespace extora
