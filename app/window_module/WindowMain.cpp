// The window module: everything of a program run that needs Qt, loaded by the executable only
// when a window is wanted (see app/WindowModule). It tries the windowing system; where that
// leads nowhere it hands the run back to the executable, which goes on without a display.
#include "app/chooser/FolderOpenFormChooser.h"
#include "app/core/RunController.h"
#include "app/core/StderrCapture.h"
#include "app/core/StderrMessageBoxes.h"
#include "app/core/TerminalText.h"
#include "app/core/WindowStart.h"
#include "app/window/TForm1.h"
#include "app/window/Translations.h"
#include "folder_chooser/TFolderOpenForm.h"
#include "platform/shell/widgets/WidgetShellMessages.h"
#include "shell_ids/ShellState.h"
#include "shell_menu/ShellMenuUnit.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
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

// Held back while the windowing system is tried; only one capture exists at a time.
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

// Calls `then` once, from the event loop, after `window` has painted for the first time (never
// when it closes before): what the window needs only later waits until it is on screen.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> then)
        : window_(window), then_(std::move(then)) {
        window_.installEventFilter(this);
    }
    ~AfterFirstPaint() override { window_.removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint && then_) {
            window_.removeEventFilter(this);
            // After this paint has reached the screen.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (then_)
                        std::exchange(then_, nullptr)();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> then_;
};

// The window's part of the program run, on a running application.
void showWindow(const extora::WindowStart& start) {
    // The catalogues of the user's language (Extora's and Qt's own), for the window's length.
    const extora::Translations translations{QLocale()};
    // The program's own units, each held to the end of the window: 1. OLE (the shell menu unit),
    // 2. the shell state (the shell views unit). Only the folder chooser needs them: they start,
    // in this order, right before it is built (see below), and are destroyed after the windows,
    // in reverse order.
    std::optional<ShellMenuUnit> shellMenuUnit;
    std::optional<ShellState> shellState;
    platform::installWidgetShellMessages();

    // The application's title. Set as its name, not its display name: a display name would be
    // appended by the platform to every window title (the chooser's caption " — Extora"). It is
    // also the class of the windows' WM_CLASS, which the desktop entry names as StartupWMClass.
    QApplication::setApplicationName(QStringLiteral("Extora"));
    // Every window shows the built-in icon; on Wayland the compositor takes it from the installed
    // desktop entry instead, found by this name.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/extora.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.extora.Extora"));

    extora::FolderOpenFormChooser folderChooser; // the main window's way to FolderOpenForm
    extora::Form1Services services;
    services.folderChooser = &folderChooser;
    services.controller = start.controller;
    services.lineOutput = start.lineOutput;
    extora::TForm1 Form1(std::move(services));
    // The folder chooser, created hidden after the main window (which is thereby the main one),
    // destroyed before it; building it builds its folder tree once for the program's life. It and
    // the units are made right after the main window's first paint, so the window appears as
    // soon as a plain one would; a click on "Refer" waits in the queue meanwhile.
    std::optional<TFolderOpenForm> FolderOpenForm;
    AfterFirstPaint buildChooser(Form1, [&] {
        shellMenuUnit.emplace();
        shellState.emplace();
        FolderOpenForm.emplace();
        folderChooser.attach(&*FolderOpenForm);
    });

    Form1.show();
    QApplication::exec();
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int extora_window_main(extora::WindowStart* start) {
    const bool offscreenRequested = qgetenv("QT_QPA_PLATFORM").split(';').value(0) == "offscreen";
    qputenv("QT_QPA_PLATFORM", platformsToTry());

    // Qt sees no argument but the program's name, so that none is taken away as a Qt option.
    static char programName[256];
    std::snprintf(programName, sizeof programName, "%s", start->programName);
    static int qtArgc = 1;
    static char* qtArgv[] = {programName, nullptr};

    std::optional<extora::StderrCapture> platformNotes(std::in_place);
    platformNotesCapture = &*platformNotes;
    qInstallMessageHandler(showFatalAtOnce);
    QApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(nullptr);
    platformNotesCapture = nullptr;
    const std::string notes = platformNotes->finish();
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // No display after all: the run goes on as without one, its messages on stderr.
        if (!offscreenRequested)
            extora::writeStderrLine("extora: the display \"" + displayName() +
                                    "\" could not be opened; running without a display");
        return static_cast<int>(extora::WindowOutcome::NoDisplay);
    }
    std::fwrite(notes.data(), 1, notes.size(), stderr);
    showWindow(*start);
    return static_cast<int>(extora::WindowOutcome::Closed);
}

} // extern "C"
