// Starts PROGRAM [ARGS...] with the first-paint probe preloaded and prints "WALL_S CPU_S" of its
// start to its first paint (see FirstPaintProbe.cpp). Usage: first_paint PROBE PROGRAM [ARGS...]
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_paint PROBE PROGRAM [ARGS...]\n");
        return 2;
    }
    char out[] = "/tmp/first-paint-XXXXXX";
    const int fd = mkstemp(out);
    if (fd < 0)
        return 2;
    close(fd);
    const pid_t child = fork();
    if (child == 0) {
        timespec t0{};
        clock_gettime(CLOCK_MONOTONIC, &t0);
        setenv("LD_PRELOAD", argv[1], 1);
        setenv("FIRST_PAINT_OUT", out, 1);
        setenv("FIRST_PAINT_T0",
               std::to_string(static_cast<long long>(t0.tv_sec) * 1000000000 + t0.tv_nsec).c_str(),
               1);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    long long wall = 0, cpu = 0;
    FILE* file = std::fopen(out, "r");
    const bool read = file && std::fscanf(file, "%lld %lld", &wall, &cpu) == 2;
    if (file)
        std::fclose(file);
    unlink(out);
    if (!read) {
        std::fprintf(stderr, "first_paint: %s never painted\n", argv[2]);
        return 1;
    }
    std::printf("%.4f %.4f\n", wall / 1e9, cpu / 1e9);
    return 0;
}
