#pragma once

#include <string>

namespace extora {

// The settings strings shared by the main window's handlers, the rename run, the parameter file
// and the command line. Texts are narrow byte strings (UTF-8 for typed text, raw bytes for names
// read from disk). One instance lives with the main window for the program's run.
struct Settings {
    std::string ParFileName;   // full path of the parameter file, set once when the window shows
    std::string OutDir;        // folder
    std::string OldExt;        // extension before change
    std::string NewExt;        // extension after change, without its "."
    std::string FileListFname; // result-list file name, empty for none; mirrors its edit
    bool AutoRun = false;      // the command line gave at least one switch with a value
};

} // namespace extora
