// Extora's rename engine without the program around it (no Qt, no window, no parameter file), to
// time the engine's own part of a run, a dry run or an undo. Lines go to stdout as the command
// line's -v and -n write them, messages and each failed entry's reason to stderr; the journals go
// to $XDG_STATE_HOME/extora. Usage: bench_engine run|preview FOLDER OLD_EXT NEW_EXT [LIST_FILE]
//        bench_engine undo|undo-dry
// The exit status is the program's: 0 all renamed, 1 some failed, 2 stopped.
#include "app/core/JournalStore.h"
#include "app/core/RenamePreview.h"
#include "app/core/RenameRun.h"
#include "app/core/StdoutLines.h"
#include "app/core/UndoRun.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

class StdoutHost : public extora::RenameRunHost {
public:
    void clearListBox() override {}
    void addListBoxLine(std::string_view line) override { lines_.writeLine(line); }
    void entryFailed(std::size_t, std::string_view name, std::string_view reason) override {
        std::fprintf(stderr, "extora: %.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(reason.size()), reason.data());
    }
    void showMessage(extora::MessageKind, const std::string& text) override {
        lines_.flush();
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    void closeMainWindow() override { lines_.flush(); }

private:
    extora::StdoutLines lines_;
};

int status(bool stopped, std::size_t errors) {
    return stopped ? 2 : errors == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    StdoutHost host;
    extora::JournalStore journals(extora::JournalStore::defaultFolder());
    if ((mode == "run" || mode == "preview") && (argc == 5 || argc == 6)) {
        extora::RunInputs inputs{argv[2], argv[3], argv[4], argc == 6 ? argv[5] : "", true};
        if (mode == "preview") {
            const extora::PreviewResult result = extora::previewRename(std::move(inputs), host);
            host.closeMainWindow();
            return status(result.stopped, result.errors);
        }
        const extora::RunResult result = extora::runRename(std::move(inputs), host, &journals);
        return status(result.outcome == extora::RunOutcome::StoppedAtCheck, result.errors);
    }
    if ((mode == "undo" || mode == "undo-dry") && argc == 2) {
        const std::optional<extora::JournalContents> journal = journals.newestNotUndone();
        if (!journal) {
            std::fputs("nothing to undo\n", stderr);
            return 2;
        }
        const extora::UndoResult result = extora::runUndo(*journal, host, mode == "undo-dry");
        host.closeMainWindow();
        return status(result.stopped, result.errors);
    }
    std::fputs("usage: bench_engine run|preview FOLDER OLD_EXT NEW_EXT [LIST_FILE]\n"
               "       bench_engine undo|undo-dry\n",
               stderr);
    return 2;
}
