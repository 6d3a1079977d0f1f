#pragma once

namespace extora {

class LineOutput;
class RunController;

// What the executable hands to the window module (see app/window_module), which holds everything
// that needs Qt. Both sides are built from the same sources; windowModuleVersion guards against
// a module of another build.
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

// The module's exported symbols: `extern "C" int extora_window_main(WindowStart*)` returning a
// WindowOutcome, and `extern "C" const char extora_window_version[]`.
inline constexpr char windowEntryName[] = "extora_window_main";
inline constexpr char windowVersionName[] = "extora_window_version";
using WindowEntry = int (*)(WindowStart*);

} // namespace extora
