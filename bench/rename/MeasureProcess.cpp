// Runs a command and prints its whole-process wall time and CPU time (user + system of the child
// and everything it waited for) in milliseconds, and its peak resident memory in KiB, as
// "WALL_MS CPU_MS PEAK_KIB". The command's own output goes where the caller sent it; its exit
// status is this program's, so a failed run is not mistaken for a fast one.
// Usage: bench_measure [--stdout FILE] COMMAND [ARGS...]
//   --stdout FILE  the command's stdout goes to FILE (e.g. /dev/null), these figures still to ours
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double milliseconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

} // namespace

int main(int argc, char** argv) {
    const char* childStdout = nullptr;
    if (argc > 2 && std::string_view(argv[1]) == "--stdout") {
        childStdout = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc < 2) {
        std::fputs("usage: bench_measure [--stdout FILE] COMMAND [ARGS...]\n", stderr);
        return 2;
    }
    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        if (childStdout) {
            const int fd = open(childStdout, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0 || dup2(fd, 1) < 0) {
                std::perror(childStdout);
                _exit(127);
            }
        }
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        return 2;
    }
    clock_gettime(CLOCK_MONOTONIC, &end);
    const double wall = static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
                        static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
    std::printf("%.1f %.1f %ld\n", wall,
                milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
