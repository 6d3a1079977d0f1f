// Preloaded (LD_PRELOAD) into a Qt program on X11: the first image the program sends to the X
// server (its first painted window contents) ends it, after writing "WALL_NS CPU_NS" to the file
// $FIRST_PAINT_OUT: the time since $FIRST_PAINT_T0 (CLOCK_MONOTONIC nanoseconds, set by the
// starter right before exec) and the process's CPU time (user + system, all threads) so far.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

[[noreturn]] void reportAndExit() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_usec * 1000;
    };
    const char* t0 = std::getenv("FIRST_PAINT_T0");
    const char* out = std::getenv("FIRST_PAINT_OUT");
    if (t0 && out) {
        if (FILE* file = std::fopen(out, "w")) {
            const std::int64_t wall =
                static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec - std::atoll(t0);
            std::fprintf(file, "%lld %lld\n", static_cast<long long>(wall),
                         static_cast<long long>(ns(usage.ru_utime) + ns(usage.ru_stime)));
            std::fclose(file);
        }
    }
    _exit(0);
}

} // namespace

// Qt's X11 backing store sends a painted window by one of these.
extern "C" __attribute__((visibility("default"))) void* xcb_put_image(void*, ...) {
    reportAndExit();
}
extern "C" __attribute__((visibility("default"))) void* xcb_put_image_checked(void*, ...) {
    reportAndExit();
}
extern "C" __attribute__((visibility("default"))) void* xcb_shm_put_image(void*, ...) {
    reportAndExit();
}
extern "C" __attribute__((visibility("default"))) void* xcb_shm_put_image_checked(void*, ...) {
    reportAndExit();
}
