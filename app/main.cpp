// The program's entry. It links no Qt: the runs without a window (no display, --dry-run, --undo,
// --history, --help, --version) are the run controller's alone, and the window is a module loaded
// only when a window is wanted (see WindowModule).
#include "app/WindowModule.h"
#include "app/core/CommandLine.h"
#include "app/core/ExitStatus.h"
#include "app/core/RunController.h"
#include "app/core/StderrMessageBoxes.h"
#include "app/core/StdoutLines.h"
#include "app/core/TerminalText.h"
#include "platform/fs/ProcessPaths.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

// A note of the program's own on stderr: "extora: " and the text, escaped on a terminal.
void note(const std::string& text) {
    extora::writeStderrLine("extora: " + text);
}

int usage() {
    std::fputs(extora::usageLine(), stderr);
    return static_cast<int>(extora::ExitStatus::Stopped);
}

void noteSkipped(const extora::CommandLine& line) {
    for (const std::string& argument : line.skipped)
        note("ignoring argument \"" + argument + "\"");
}

// The exit status of a run whose result lines (or other `what`) went to `lines`: lines that could
// not all be written make it incomplete, as an incomplete result list does.
int ended(extora::ExitStatus status, extora::StdoutLines& lines,
          const char* what = "the result lines") {
    lines.flush();
    if (lines.error() == 0)
        return static_cast<int>(status);
    note(std::string(what) + " could not all be written to stdout (" +
         std::strerror(lines.error()) + ")");
    return static_cast<int>(extora::worse(status, extora::ExitStatus::ResultListIncomplete));
}

// Writes `text` (lines each ended by LF) to stdout through StdoutLines, as every line there is
// written, and ends as ended does (`what` names the text).
int printed(std::string_view text, bool stdoutClosed, const char* what) {
    extora::StdoutLines lines(stdoutClosed);
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;
         text.remove_prefix(end + 1))
        lines.writeLine(text.substr(0, end));
    return ended(extora::ExitStatus::NormalEnd, lines, what);
}

// Opens /dev/null on each of the standard descriptors that the program was started without, so
// that no file the run opens (a journal, the result list) gets its number and receives lines
// meant for the terminal. True when stdout was closed.
bool holdStandardDescriptors() {
    bool stdoutClosed = false;
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        stdoutClosed = stdoutClosed || fd == STDOUT_FILENO;
        // The lowest free number is taken: `fd` itself, the lower ones being open by now.
        if (open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) != fd)
            std::_Exit(static_cast<int>(extora::ExitStatus::Stopped));
    }
    return stdoutClosed;
}

} // namespace

int main(int argc, char** argv) {
    // A closed stderr (a pipe whose reader has gone) must not end the program before it has done
    // its run and saved its settings: writes to it fail quietly instead.
    std::signal(SIGPIPE, SIG_IGN);
    const bool stdoutClosed = holdStandardDescriptors();

    // The arguments as the caller's shell split them, byte for byte.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    extora::CommandLine line = extora::parseCommandLine(arguments);
    if (!line.badOption.empty()) {
        // Stops before anything happens: nothing read, renamed or saved.
        if (line.missingValue) {
            note("option \"" + line.badOption + "\" needs a value");
        } else if (!line.candidates.empty()) {
            std::string possibilities;
            for (const std::string& candidate : line.candidates)
                possibilities += " \"" + candidate + "\"";
            note("option \"" + line.badOption + "\" is ambiguous; possibilities:" + possibilities);
        } else {
            note("unknown option \"" + line.badOption + "\"");
        }
        std::fputs(extora::tryHelpLine(), stderr);
        return static_cast<int>(extora::ExitStatus::Stopped);
    }
    if (line.options.help)
        return printed(extora::usageText(), stdoutClosed, "the usage text");
    if (line.options.version)
        return printed("extora " EXTORA_VERSION "\n", stdoutClosed, "the version line");

    if (line.options.interactive) {
        // The question needs a person to answer it; a script gets a clear stop, nothing done.
        if (line.options.undo || line.options.history || line.options.dryRun) {
            note("option \"--interactive\" asks before a run; it does not go with --undo, "
                 "--history or --dry-run");
            return static_cast<int>(extora::ExitStatus::Stopped);
        }
        if (isatty(STDIN_FILENO) != 1) {
            note("option \"--interactive\" asks on the terminal, and stdin is not one: nothing "
                 "was renamed");
            return static_cast<int>(extora::ExitStatus::Stopped);
        }
    }

    const std::string executable = platform::executablePath();
    extora::RunController controller(executable, std::move(line));
    const extora::CommandLine& commandLine = controller.commandLine();
    const extora::GnuOptions& options = commandLine.options;
    extora::StdoutLines stdoutLines(stdoutClosed, {options.json, options.nulEnded});
    extora::StderrMessageBoxes messages;
    extora::LineOutput* lines =
        options.verbose || options.dryRun || options.interactive || options.undo || options.history
            ? &stdoutLines
            : nullptr;
    if (options.undo || options.history) {
        noteSkipped(commandLine);
        return ended(controller.runWithoutWindow(lines, messages), stdoutLines);
    }

    // The dry run and the asked run are batch jobs: their lines go to stdout, never to a window.
    if (hasDisplay() && !options.dryRun && !options.interactive) {
        const extora::WindowModule window(executable);
        if (window.loaded()) {
            noteSkipped(commandLine);
            extora::WindowStart start;
            start.controller = &controller;
            start.lineOutput = options.verbose ? &stdoutLines : nullptr;
            start.programName = argc > 0 ? argv[0] : "extora";
            if (window.run(start) == extora::WindowOutcome::Closed)
                return ended(controller.exitStatus(), stdoutLines);
            // The display led nowhere; the module said so.
            if (!controller.hasUnattendedWork())
                return usage();
            return ended(controller.runWithoutWindow(lines, messages), stdoutLines);
        }
        // A module that is there but was refused is named even when only the usage line follows.
        if (!controller.hasUnattendedWork()) {
            if (!window.missing())
                note("the window cannot be shown (" + window.error() + ")");
            return usage();
        }
        note("the window cannot be shown (" + window.error() + "); running without a display");
    } else if (!controller.hasUnattendedWork()) {
        // Without a switch and its value there is nothing to do unattended.
        return usage();
    }
    noteSkipped(commandLine);
    return ended(controller.runWithoutWindow(lines, messages), stdoutLines);
}
