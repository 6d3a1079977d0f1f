#include "app/core/RenameRun.h"

#include "app/core/FolderIdentity.h"
#include "app/core/JournalPlace.h"
#include "app/core/JournalSteps.h"
#include "app/core/JournalStore.h"
#include "app/core/LeftoverCleanup.h"
#include "app/core/MessageTexts.h"
#include "app/core/PreviewedFolder.h"
#include "app/core/RealFolder.h"
#include "app/core/RenameEngine.h"
#include "app/core/RenameJournal.h"
#include "app/core/RenamePlan.h"
#include "app/core/RenameRules.h"
#include "app/core/ResultListCheck.h"
#include "platform/fs/FolderHandle.h"
#include "platform/fs/FolderListing.h"
#include "platform/fs/TextFileWriter.h"
#include "platform/fs/TrustedPath.h"
#include "platform/fs/UniqueFd.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <time.h>

namespace extora {

namespace {

void startJournal(RenameJournal& journal, JournalStore& journals, int folder,
                  const std::string& folderText, const RenamePlan& plan, const EntryBirth& started,
                  RunResult& result) {
    const std::string& newExt = plan.newExt;
    // Named from the descriptor, not the path text: a path or current directory longer than
    // PATH_MAX is still named, and a folder that cannot be named is the one blamed.
    const std::string resolved = platform::folderPathOf(folder);
    const std::optional<FolderIdentity> identity = folderIdentity(folder);
    if (resolved.empty() || !identity) {
        result.journalError = journalFailedText(folderText, std::strerror(errno));
        return;
    }
    addFirstJournalBlock(plan, journal);
    if (!journal.create(journals.createJournal(), resolved, *identity, newExt, started))
        result.journalError = journalFailedText(
            journal.path().empty() ? journals.folder() : journal.path(), journal.reason());
}

// Now, by the fine clock: an entry made before has no later birth time, whether its file system
// stamped it by the coarse clock (which lags) or the fine one. One made after it up to a tick of
// the coarse clock later may have an earlier one, and passes for one made before.
EntryBirth now() {
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    return {time.tv_sec, static_cast<unsigned>(time.tv_nsec)};
}

std::string baseName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Moves the result list, which this run has just made in the folder, to the end of `listing`.
// The entries the listing's numbers point at (`watched`) are asked by a stat, the one under the
// list's own name first: where the listing gives numbers that tell nothing (exfat-fuse lists the
// same for every entry) there are many.
void moveListLast(platform::FolderListing& listing, const ResultListCheck& list,
                  const std::string& listName) {
    std::vector<std::size_t>& watched = listing.watched;
    auto at = std::find_if(watched.begin(), watched.end(), [&](std::size_t position) {
        return listing.names[position] == listName && list.is(listing.names[position]);
    });
    if (at == watched.end())
        at = std::find_if(watched.begin(), watched.end(),
                          [&](std::size_t position) { return list.is(listing.names[position]); });
    if (at == watched.end())
        return;
    const std::size_t from = *at;
    watched.erase(at);
    for (std::size_t& position : watched)
        if (position > from)
            --position;
    std::string name = std::move(listing.names[from]);
    listing.names.erase(listing.names.begin() + static_cast<std::ptrdiff_t>(from));
    listing.names.push_back(std::move(name));
    if (!listing.inodes.empty()) {
        const ino_t inode = listing.inodes[from];
        listing.inodes.erase(listing.inodes.begin() + static_cast<std::ptrdiff_t>(from));
        listing.inodes.push_back(inode);
    }
    watched.push_back(listing.names.size() - 1);
}

} // namespace

RunResult runRename(RunInputs inputs, RenameRunHost& host, JournalStore* journals) {
    RunResult result;
    // One descriptor for the listing and every rename, so that all of them reach the folder that
    // was opened even when its path is moved or replaced meanwhile.
    platform::OpenedFolder opened = platform::openFolderToRename(inputs.folder);
    if (!opened.fd) {
        host.showMessage(MessageKind::Warning,
                         opened.untrustedLink.empty()
                             ? folderOpenFailedText(inputs.folder, opened.error)
                             : untrustedLinkText(opened.untrustedLink, inputs.folder));
        return result;
    }
    const platform::UniqueFd folder = std::move(opened.fd);
    struct stat folderStat {};
    if (fstat(folder.get(), &folderStat) != 0) {
        host.showMessage(MessageKind::Warning, folderUnreadableText(inputs.folder, errno));
        return result;
    }
    // Checked on the descriptor every rename goes through, so the folder renamed in is the one
    // the preview showed.
    if (inputs.previewedFolder) {
        const std::optional<FolderIdentity> now = folderIdentity(folder.get());
        if (!now || !sameFolder(*inputs.previewedFolder, *now)) {
            host.showMessage(MessageKind::Warning, folderNotPreviewedText(inputs.folder));
            return result;
        }
    }

    platform::TextFileWriter resultList;
    struct stat listBefore {};
    const bool listIsNew =
        !inputs.fileListFname.empty() && lstat(inputs.fileListFname.c_str(), &listBefore) != 0;
    if (!inputs.fileListFname.empty() && !resultList.create(inputs.fileListFname)) {
        host.showMessage(MessageKind::Warning, listFileFailedText(inputs.fileListFname));
        return result;
    }

    // Collected in full before the first rename, so no entry renamed here is met again. The
    // result list, created first, can be one of the entries; an open file can be renamed here,
    // so the listing notes the entries that may be it.
    const bool listMayBeInFolder = resultList.isOpen() && resultList.device() == folderStat.st_dev;
    // Where the listing's inode numbers are the entries' identities, the journal takes them
    // from it instead of asking the folder once per entry.
    const bool listedIds = journals && platform::listedInodesAreIdentities(folder.get());
    // What a run or undo killed in a step of the rename fallback left here goes before the
    // listing: it is Extora's own, and no entry of this run.
    if (journals)
        clearKilledSteps(folder.get(), *journals);
    platform::FolderListing listing = platform::listFolderAt(
        folder.get(), platform::WildcardPattern(listingPattern(inputs.oldExt)),
        listMayBeInFolder ? resultList.inode() : 0, listedIds);
    if (!listing.ok) {
        host.showMessage(MessageKind::Warning, folderUnreadableText(inputs.folder));
        return result;
    }
    // Taken once the listing is read: every entry listed was born by then.
    const EntryBirth started = now();
    // A result list made by this run is numbered last, wherever the file system lists it: its
    // preview, which cannot know that place, puts it there too.
    const ResultListCheck list =
        listMayBeInFolder ? ResultListCheck(folder.get(), resultList.device(), resultList.inode())
                          : ResultListCheck();
    if (listIsNew)
        moveListLast(listing, list, baseName(inputs.fileListFname));
    RenamePlan plan = planRename(std::move(listing), nullptr, "." + inputs.newExt);
    plan.device = folderStat.st_dev;
    const std::string inTheWay = journalsInTheWay(
        folder.get(), inputs.folder, plan, journals ? journals->folder() : inputs.journalFolder);
    if (!inTheWay.empty()) {
        host.showMessage(MessageKind::Warning, inTheWay);
        return result;
    }

    RenameJournal journal;
    if (journals && plan.size() > 0) {
        startJournal(journal, *journals, folder.get(), inputs.folder, plan, started, result);
    }

    // The fallback's steps are recorded in the journal before they are taken, so that an undo
    // after a kill between them knows what they left.
    JournalSteps steps([&journal](std::string_view record) { return journal.writeRecord(record); });
    RealFolder real(folder.get(), journal.isOpen() ? &steps : nullptr);
    std::optional<PreviewedFolder> previewed;
    if (inputs.previewedPlan)
        previewed.emplace(real, *inputs.previewedPlan);
    RenameFolder& target = previewed ? static_cast<RenameFolder&>(*previewed) : real;
    ResultLines lines(host, &resultList);
    const ApplyCounts counts = applyPlan(plan, target, list, lines, &journal);
    result.entries = counts.entries;
    result.errors = counts.errors;
    if (counts.journalFailed)
        result.journalError = journalStoppedRunText(journal.path(), journal.error());
    // After the run, so that its own journal counts only where it kept one.
    if (journals)
        journals->prune();
    result.resultListComplete = resultList.close();
    result.resultListError = result.resultListComplete ? 0 : resultList.error();
    result.cancelled = counts.cancelled;

    if (result.cancelled)
        host.showMessage(MessageKind::Warning, stoppedText(counts.entries, plan.size()));
    else if (!inputs.autoRun)
        host.showMessage(MessageKind::Confirmation,
                         result.errors == 0 ? normalEndText() : errorCountText(result.errors));
    result.outcome = RunOutcome::Completed;
    host.closeMainWindow();
    return result;
}

} // namespace extora
