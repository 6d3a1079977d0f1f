#include "VirtualDisplay.h"

#include "TestFiles.h"

#include <QProcess>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

VirtualDisplay::VirtualDisplay(const std::string& log) : log_(log) {
    if (start() && !answers())
        stop();
}

VirtualDisplay::~VirtualDisplay() {
    stop();
}

int VirtualDisplay::clients() const {
    const std::string text = readFile(log_);
    int count = 0;
    for (std::size_t at = 0; (at = text.find(" connected from ", at)) != std::string::npos; ++at)
        ++count;
    return count;
}

bool VirtualDisplay::start() {
    int numberPipe[2];
    if (pipe2(numberPipe, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, numberPipe[1], 3);
    // -noreset: a server that resets when its last client (the probe) leaves would hang up on
    // a program connecting at that moment.
    const char* argv[] = {"Xvfb", "-displayfd", "3", "-nolisten",  "tcp",      "-audit",
                          "4",    "-screen",    "0", "640x480x24", "-noreset", nullptr};
    installed_ = posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv),
                              environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(numberPipe[1]);
    // Xvfb writes the number of its display, then a line feed, once it takes connections;
    // the pipe must stay open until both came, or the server ends. A child of this process
    // ending meanwhile interrupts the wait.
    std::string number;
    pollfd ready{numberPipe[0], POLLIN, 0};
    for (int tries = 0; installed_ && tries < 300 && number.find('\n') == std::string::npos;
         ++tries) {
        char buffer[16];
        const int polled = poll(&ready, 1, 100);
        const ssize_t n = polled == 1 ? ::read(numberPipe[0], buffer, sizeof buffer) : 0;
        if ((polled == 1 && n <= 0) || (polled < 0 && errno != EINTR))
            break;
        number.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    }
    if (number.find('\n') != std::string::npos)
        display_ = ":" + number.substr(0, number.find('\n'));
    close(numberPipe[0]);
    return installed_;
}

bool VirtualDisplay::answers() {
    QProcess probe;
    probe.start("xdpyinfo", {"-display", QString::fromStdString(display_)});
    const bool answered = !display_.empty() && probe.waitForFinished(30000) &&
                          probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    if (!answered)
        display_.clear();
    return answered;
}

void VirtualDisplay::stop() {
    if (server_ <= 0)
        return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    server_ = 0;
}
