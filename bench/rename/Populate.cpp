// Creates COUNT empty files f0000000.001, f0000001.001, ... in FOLDER (which must exist).
// Usage: bench_populate FOLDER COUNT
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: bench_populate FOLDER COUNT\n", stderr);
        return 2;
    }
    const int dir = open(argv[1], O_RDONLY | O_DIRECTORY);
    if (dir < 0) {
        std::perror(argv[1]);
        return 2;
    }
    const long count = std::strtol(argv[2], nullptr, 10);
    char name[32];
    for (long i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, "f%07ld.001", i);
        const int fd = openat(dir, name, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) {
            std::perror(name);
            return 1;
        }
        close(fd);
    }
    close(dir);
    return 0;
}
