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

    // Collected in full before the first rename, so no entry renamed here is met again.
    const platform::FolderListing listing = platform::listFolder(
        settings.OutDir, platform::WildcardPattern(listingPattern(inputs.oldExt)));

    host.clearListBox();
    // One descriptor for the whole run; when it cannot be opened every rename fails on its own.
    const platform::UniqueFd folder(
        open(settings.OutDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::string newName;
    std::string line;
    for (const std::string& name : listing.names) {
        if (name == "." || name == "..")
            continue;
        const std::size_t n = ++result.entries;
        newName = newNameFor(name, settings.NewExt);
        line.clear();
        if (folder && platform::renameInFolderAt(folder.get(), name, newName).ok()) {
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
