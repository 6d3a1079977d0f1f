#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace extora {

// The GNU-style options that sit beside the slash switches (read by parseCommandLine).
struct GnuOptions {
    bool help = false;    // "--help" or "-h": the usage text on stdout, nothing else happens
    bool version = false; // "--version": "extora X.Y.Z" on stdout, nothing else happens
    bool dryRun = false;  // "--dry-run" or "-n": the run's lines on stdout, nothing renamed
    bool undo = false;    // "--undo": reverse the newest run not yet undone whose folder is there
    std::size_t undoRun = 0; // "--undo=N" (undo set too): the run "--history" lists as N
    bool history = false;    // "--history": list the kept runs, newest first, numbered
    bool verbose = false;    // "--verbose" or "-v": each result line on stdout as it is made
    // "--interactive" or "-i": the run's preview, one question on the terminal, and on yes the
    // run of exactly the renames shown
    bool interactive = false;
    bool json = false;     // "--json": the lines on stdout as JSON objects, one a line
    bool nulEnded = false; // "--null" or "-0": each line on stdout ends with NUL, not LF
    // "--folder DIR" or "--folder=DIR": the window opens with DIR in its folder field and starts
    // nothing; the last one given counts.
    std::optional<std::string> folder;
};

// The usage text printed for "--help", ended by a newline.
const char* usageText();

// The one-line usage written to stderr when nothing was asked for, ended by a newline.
const char* usageLine();

// The line written to stderr after the note on a wrong option ("Try 'extora --help' for more
// information."), ended by a newline: the whole usage would bury the note.
const char* tryHelpLine();

} // namespace extora
