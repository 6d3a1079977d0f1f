#include "app/core/RenameRun.h"

#include "app/core/MessageTexts.h"
#include "app/core/RenameRules.h"
#include "platform/fs/DirectoryExists.h"
#include "platform/fs/FolderListing.h"
#include "platform/fs/RenameInFolder.h"
#include "platform/fs/TextFileWriter.h"
#include "platform/fs/UniqueFd.h"

#include <fcntl.h>

namespace extora {

RunResult runRename(Settings& settings, const RunInputs& inputs, RenameRunHost& host) {
    RunResult result;
    if (!platform::directoryExists(inputs.folder)) {
        host.showMessage(MessageKind::Warning, folderMissingText(inputs.folder));
        return result;
    }

    platform::TextFileWriter resultList;
    if (!settings.FileListFname.empty() && !resultList.create(settings.FileListFname)) {
        host.showMessage(MessageKind::Warning, listFileFailedText(settings.FileListFname));
        return result;
    }

    settings.OutDir = inputs.folder;
    if (settings.OutDir.back() != '/')
        settings.OutDir += '/';
    settings.NewExt = "." + inputs.newExt;

    // One descriptor for the listing and every rename, so that all of them reach the folder that
    // passed the check even when its path is moved or replaced meanwhile. When it cannot be
    // opened the listing is empty.
    const platform::UniqueFd folder(
        open(settings.OutDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Collected in full before the first rename, so no entry renamed here is met again.
    const platform::FolderListing listing =
        folder ? platform::listFolderAt(folder.get(),
                                        platform::WildcardPattern(listingPattern(inputs.oldExt)))
               : platform::FolderListing{};

    host.clearListBox();
    std::string newName;
    std::string line;
    for (const std::string& name : listing.names) {
        if (name == "." || name == "..")
            continue;
        const std::size_t n = ++result.entries;
        newName = newNameFor(name, settings.NewExt);
        line.clear();
        if (platform::renameInFolderAt(folder.get(), name, newName).ok()) {
            appendSuccessLine(line, n, name, newName);
        } else {
            ++result.errors;
            appendFailureLine(line, n, name);
        }
        if (resultList.isOpen())
            resultList.writeLine(line);
        host.addListBoxLine(line);
    }
    resultList.close();

    if (!settings.AutoRun)
        host.showMessage(MessageKind::Confirmation,
                         result.errors == 0 ? normalEndText() : errorCountText(result.errors));
    result.outcome = RunOutcome::Completed;
    host.closeMainWindow();
    return result;
}

} // namespace extora
