// Creates COUNT empty files f0000000.001, f0000001.001, ... in FOLDER (which must exist). With
// OTHER_EVERY n > 0, every n-th file gets the extension .002 instead, so that a run with the
// extension before change 001 leaves it alone.
// Usage: bench_populate FOLDER COUNT [OTHER_EVERY]
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: bench_populate FOLDER COUNT [OTHER_EVERY]\n", stderr);
        return 2;
    }
    const int dir = open(argv[1], O_RDONLY | O_DIRECTORY);
    if (dir < 0) {
        std::perror(argv[1]);
        return 2;
    }
    const long count = std::strtol(argv[2], nullptr, 10);
    const long otherEvery = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 0;
    char name[32];
    for (long i = 0; i < count; ++i) {
        const bool other = otherEvery > 0 && i % otherEvery == otherEvery - 1;
        std::snprintf(name, sizeof name, "f%07ld.%s", i, other ? "002" : "001");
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
