#include "app/chooser/FolderOpenFormChooser.h"
#include "app/core/CommandLineSwitches.h"
#include "app/core/ExitStatus.h"
#include "app/core/GnuOptions.h"
#include "app/core/JournalStore.h"
#include "app/core/StderrMessageBoxes.h"
#include "app/core/StdoutLines.h"
#include "app/core/UndoCommand.h"
#include "app/window/TForm1.h"
#include "folder_chooser/TFolderOpenForm.h"
#include "platform/fs/ProcessPaths.h"
#include "platform/shell/widgets/WidgetShellMessages.h"
#include "shell_ids/ShellState.h"
#include "shell_menu/ShellMenuUnit.h"

#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

bool hasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Without a display stderr carries Extora's own messages; Qt's notes about the environment
// (no runtime directory, no fonts configured) would mix into them, so only its errors pass.
void keepQtErrorsOnly(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
        std::fprintf(stderr, "%s\n", text.constData());
    }
}

constexpr char usageLine[] =
    "usage: extora [/a FOLDER] [/b NEW_EXT] [/c RESULT_LIST] [/d OLD_EXT] [-n] [-v] [--undo] -- "
    "without a display at least one switch with its value, --dry-run or --undo is needed "
    "(extora --help tells more)\n";

} // namespace

int main(int argc, char** argv) {
    // The arguments as the caller's shell split them, byte for byte; Qt sees none of them, so that
    // no argument is taken away as a Qt option before the switches are read.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // A reader of stdout or stderr that goes away must not end a run half done.
    std::signal(SIGPIPE, SIG_IGN);

    const extora::GnuOptions options = extora::readGnuOptions(arguments);
    if (options.help) {
        std::fputs(extora::usageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs("extora " EXTORA_VERSION "\n", stdout);
        return 0;
    }
    extora::StdoutLines stdoutLines;
    if (options.undo) {
        extora::StderrMessageBoxes messages;
        return static_cast<int>(extora::undoFromCommandLine(extora::JournalStore::defaultFolder(),
                                                            options.dryRun, stdoutLines, messages));
    }

    // The dry run is a batch job: its lines go to stdout, never to a window.
    const bool headless = !hasDisplay() || options.dryRun;
    if (headless) {
        if (!options.dryRun && !extora::walkSwitches(arguments).AutoRun) {
            std::fputs(usageLine, stderr);
            return static_cast<int>(extora::ExitStatus::Stopped);
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(keepQtErrorsOnly);
    }

    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 ? argv[0] : const_cast<char*>("extora"), nullptr};
    QApplication app(qtArgc, qtArgv);

    // Start of the program's own units, in this order, each an object held to the end of main():
    //   1. OLE (the shell menu unit), 2. the shell state (the shell views unit).
    // They are created here, before the windows, and so destroyed after them, in reverse order.
    ShellMenuUnit shellMenuUnit;
    ShellState shellState;
    if (!headless)
        platform::installWidgetShellMessages();

    QApplication::setApplicationDisplayName(QStringLiteral("Extora"));

    extora::StderrMessageBoxes stderrMessages;
    extora::FolderOpenFormChooser folderChooser; // the main window's way to FolderOpenForm
    extora::Form1Services services;
    services.messages = headless ? &stderrMessages : nullptr;
    services.folderChooser = &folderChooser;
    services.executablePath = platform::executablePath();
    services.arguments = arguments;
    services.dryRun = options.dryRun;
    services.showProgress = !headless;
    if (options.verbose || options.dryRun)
        services.lineOutput = &stdoutLines;
    extora::TForm1 Form1(std::move(services));
    // The folder chooser, created hidden after the main window (which is thereby the main one),
    // destroyed before it; building it builds its folder tree once for the program's life.
    // Without a display nobody can open it, so the unattended run does without it: building it
    // would lengthen that run by a quarter or more on a small folder.
    std::optional<TFolderOpenForm> FolderOpenForm;
    if (!headless) {
        FolderOpenForm.emplace();
        folderChooser.attach(&*FolderOpenForm);
    }

    Form1.show();
    if (headless) {
        // A run that stopped at a check leaves the window open; without a display nobody could
        // close it, so it is closed, which writes the parameter file.
        QTimer::singleShot(0, &Form1, [&Form1] {
            if (Form1.isVisible())
                Form1.close();
        });
    }
    const int loopResult = app.exec();
    return headless ? static_cast<int>(Form1.exitStatus()) : loopResult;
}
