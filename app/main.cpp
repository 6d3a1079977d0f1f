#include "app/chooser/FolderOpenFormChooser.h"
#include "app/core/CommandLineSwitches.h"
#include "app/core/ExitStatus.h"
#include "app/core/GnuOptions.h"
#include "app/core/JournalStore.h"
#include "app/core/StderrCapture.h"
#include "app/core/StderrMessageBoxes.h"
#include "app/core/StdoutLines.h"
#include "app/core/UndoCommand.h"
#include "app/window/TForm1.h"
#include "app/window/Translations.h"
#include "folder_chooser/TFolderOpenForm.h"
#include "platform/fs/ProcessPaths.h"
#include "platform/shell/widgets/WidgetShellMessages.h"
#include "shell_ids/ShellState.h"
#include "shell_menu/ShellMenuUnit.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool hasDisplay() {
    return !variable("DISPLAY").empty() || !variable("WAYLAND_DISPLAY").empty();
}

// The windowing systems to try, in order, ending with the offscreen one: a display variable that
// leads nowhere (a stale DISPLAY in an ssh or tmux session, WAYLAND_DISPLAY without a compositor)
// then gives a run without a display instead of an abort. A platform the user named comes first.
QByteArray platformsToTry() {
    QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    if (requested.isEmpty()) {
        const bool wayland = !variable("WAYLAND_DISPLAY").empty();
        const bool x11 = !variable("DISPLAY").empty();
        // As Qt itself chooses: Wayland first in a Wayland session, except under GNOME.
        const QByteArray desktop =
            (qgetenv("XDG_CURRENT_DESKTOP") + qgetenv("XDG_SESSION_DESKTOP")).toLower();
        const bool waylandFirst =
            wayland && qgetenv("XDG_SESSION_TYPE") == "wayland" && !desktop.contains("gnome");
        if (waylandFirst)
            requested = "wayland;";
        if (x11)
            requested += "xcb;";
        if (wayland && !waylandFirst)
            requested += "wayland;";
    } else {
        requested += ';';
    }
    if (!requested.split(';').contains("offscreen"))
        requested += "offscreen";
    return requested;
}

std::string displayName() {
    const std::string x11 = variable("DISPLAY");
    return x11.empty() ? variable("WAYLAND_DISPLAY") : x11;
}

// Without a display stderr carries Extora's own messages; Qt's notes about the environment
// (no runtime directory, no fonts configured) would mix into them, so only its errors pass.
void keepQtErrorsOnly(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
        std::fprintf(stderr, "%s\n", text.constData());
    }
}

// Held back while the windowing system is tried (see main); only one capture exists at a time.
extora::StderrCapture* platformNotesCapture = nullptr;

// While the windowing system is tried: a fatal message is never held back, since the program
// ends with it; everything else goes to the held-back stderr as Qt would write it.
void showFatalAtOnce(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
    if (type == QtFatalMsg && platformNotesCapture) {
        const std::string notes = platformNotesCapture->finish();
        std::fwrite(notes.data(), 1, notes.size(), stderr);
    }
    std::fprintf(stderr, "%s\n", text.constData());
}

constexpr char usageLine[] =
    "usage: extora [/a FOLDER] [/b NEW_EXT] [/c RESULT_LIST] [/d OLD_EXT] [-n] [-v] [--undo] -- "
    "without a display at least one switch with its value, --dry-run or --undo is needed "
    "(extora --help tells more)\n";

} // namespace

int main(int argc, char** argv) {
    // A closed stderr (a pipe whose reader has gone) must not end the program before it has done
    // its run and saved its settings: writes to it fail quietly instead.
    std::signal(SIGPIPE, SIG_IGN);

    // The arguments as the caller's shell split them, byte for byte; Qt sees none of them, so that
    // no argument is taken away as a Qt option before the switches are read.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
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

    // Without a switch and its value there is nothing to do unattended; the dry run previews the
    // saved settings.
    const bool unattended = options.dryRun || extora::walkSwitches(arguments).AutoRun;
    // The dry run is a batch job: its lines go to stdout, never to a window.
    bool headless = !hasDisplay() || options.dryRun;
    bool offscreenRequested = false;
    if (headless) {
        if (!unattended) {
            std::fputs(usageLine, stderr);
            return static_cast<int>(extora::ExitStatus::Stopped);
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(keepQtErrorsOnly);
    } else {
        offscreenRequested = qgetenv("QT_QPA_PLATFORM").split(';').value(0) == "offscreen";
        qputenv("QT_QPA_PLATFORM", platformsToTry());
    }

    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 ? argv[0] : const_cast<char*>("extora"), nullptr};
    std::optional<extora::StderrCapture> platformNotes;
    if (!headless) {
        platformNotes.emplace();
        platformNotesCapture = &*platformNotes;
        qInstallMessageHandler(showFatalAtOnce);
    }
    QApplication app(qtArgc, qtArgv);
    if (!headless) {
        qInstallMessageHandler(nullptr);
        platformNotesCapture = nullptr;
        const std::string notes = platformNotes->finish();
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            // No display after all: the run goes on as without one, its messages on stderr.
            headless = true;
            qInstallMessageHandler(keepQtErrorsOnly);
            if (!offscreenRequested)
                std::fprintf(stderr,
                             "extora: the display \"%s\" could not be opened; running without "
                             "a display\n",
                             displayName().c_str());
            if (!unattended) {
                std::fputs(usageLine, stderr);
                return static_cast<int>(extora::ExitStatus::Stopped);
            }
        } else {
            std::fwrite(notes.data(), 1, notes.size(), stderr);
        }
    }

    // The catalogues of the user's language; a run without a display shows no window to read.
    const extora::Translations translations(headless ? QLocale::c() : QLocale());

    // Start of the program's own units, in this order, each an object held to the end of main():
    //   1. OLE (the shell menu unit), 2. the shell state (the shell views unit).
    // They are created here, before the windows, and so destroyed after them, in reverse order.
    ShellMenuUnit shellMenuUnit;
    ShellState shellState;
    if (!headless)
        platform::installWidgetShellMessages();

    // The application's title. Set as its name, not its display name: a display name would be
    // appended by the platform to every window title (the chooser's caption " — Extora").
    QApplication::setApplicationName(QStringLiteral("Extora"));
    if (!headless) {
        // Every window shows the built-in icon; on Wayland the compositor takes it from the
        // installed desktop entry instead, found by this name.
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/extora.svg")));
        QGuiApplication::setDesktopFileName(QStringLiteral("extora"));
    }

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
    app.exec();
    // The same statuses with a display: a script started from a desktop terminal learns how the
    // run ended too.
    return static_cast<int>(Form1.exitStatus());
}
