// A window module another account could plant: its constructor, and its entry point if it is ever
// called, make the file $EXTORA_PLANTED_MARK, which the tests look for. Built once with this
// build's identity note and once with another build's.
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

void mark() {
    if (const char* path = std::getenv("EXTORA_PLANTED_MARK")) {
        const int fd = open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            close(fd);
    }
}

__attribute__((constructor)) void plantedConstructor() {
    mark();
}

} // namespace

extern "C" __attribute__((visibility("default"))) int extora_window_main(void*) {
    mark();
    return 1;
}
