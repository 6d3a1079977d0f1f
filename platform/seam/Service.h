#pragma once

#include <cassert>
#include <utility>

namespace platform {

// The implementation in use of the replaceable service `T` (an interface with virtual members):
// its standard implementation unless another is installed. Tests install a fake with Override,
// which puts back what was installed before when it ends, so no test can leave its fake behind.
//
// Every service declares its standard implementation in its own header right after `T`, and the
// standard implementation's source defines it, so the interface never pulls its implementation
// (nor the toolkit that implementation uses) in:
//     template <> Launcher& Service<Launcher>::standard();          // Launcher.h
//     template <> Launcher& Service<Launcher>::standard() {         // DesktopLauncher.cpp
//         static DesktopLauncher real;
//         return real;
//     }
// The standard implementation is made on first use and lives until the program ends.
//
// Not thread-safe: install, use and restore on one thread (the GUI thread).
template <class T> class Service {
public:
    Service() = delete;

    // The installed implementation, or the standard one when none is installed.
    static T& current() { return installed_ ? *installed_ : standard(); }

    // Installs `replacement` (not owned; it must outlive its use; null restores the standard one)
    // and returns the one installed before (null for the standard one). For a program that installs
    // its implementation for its whole run; anything scoped uses Override.
    static T* exchange(T* replacement) { return std::exchange(installed_, replacement); }

    // Installs `replacement` (not owned; it must outlive the Override) for the Override's lifetime
    // and then puts back what was installed before. Overrides of one service nest: they must end
    // in the reverse order of their start, as scoped objects and members do.
    class Override {
    public:
        explicit Override(T& replacement)
            : replacement_(replacement), previous_(exchange(&replacement)) {}
        ~Override() {
            assert(installed_ == &replacement_ && "overrides of one service end in reverse order");
            exchange(previous_);
        }
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        T& replacement_;
        T* previous_;
    };

private:
    static T& standard();
    static inline T* installed_ = nullptr;
};

} // namespace platform
