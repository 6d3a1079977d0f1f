#pragma once

namespace extora {

class LineOutput;
class RunController;

// What the executable hands to the window module (see app/window_module), which holds everything
// that needs Qt. Both sides are built from the same sources; the build identity guards against a
// module of another build.
struct WindowStart {
    RunController* controller = nullptr; // not owned; outlives the window
    LineOutput* lineOutput = nullptr;    // every result line for "--verbose"; null otherwise
    const char* programName = "extora";  // argv[0], for the windowing system
};

enum class WindowOutcome : int {
    Closed = 0, // the window was shown and closed; the controller holds the exit status
    // The windowing system could not be reached after all (a display variable that leads
    // nowhere): nothing was loaded or saved, and the caller goes on as without a display.
    NoDisplay = 1,
};

// The module's exported symbol: `extern "C" int extora_window_main(WindowStart*)` returning a
// WindowOutcome.
inline constexpr char windowEntryName[] = "extora_window_main";
using WindowEntry = int (*)(WindowStart*);

// The build a module belongs to, told without loading it: an ELF note of this name and type in
// an allocated section of the module, whose description is the build's identity text
// (EXTORA_BUILD_IDENTITY, made once per build tree and compiled into the executable and the
// module alike). It is read from the file before any of the module's code can run.
inline constexpr char buildIdentityNoteName[] = "Extora";
inline constexpr unsigned buildIdentityNoteType = 1;

} // namespace extora
