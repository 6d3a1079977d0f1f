#pragma once

#include <string>
#include <vector>

namespace extora {

// The GNU-style options that sit beside the slash switches. Each is recognised only as a whole
// argument ("-nv" and "--dry-run=yes" are not options), and never where the switch walk takes the
// argument as a switch's value: in "/a --undo" the folder is "--undo". Every other argument is
// left to the switch walk, which skips what it does not know.
struct GnuOptions {
    bool help = false;    // "--help" or "-h": the usage text on stdout, nothing else happens
    bool version = false; // "--version": "extora X.Y.Z" on stdout, nothing else happens
    bool dryRun = false;  // "--dry-run" or "-n": the run's lines on stdout, nothing renamed
    bool undo = false;    // "--undo": reverse the newest run not yet undone
    bool verbose = false; // "--verbose" or "-v": each result line on stdout as it is made
};

// Reads the options from the arguments (without the program name).
GnuOptions readGnuOptions(const std::vector<std::string>& arguments);

// The usage text printed for "--help", ended by a newline.
const char* usageText();

} // namespace extora
