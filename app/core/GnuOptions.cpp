/*
 * Holds the help texts as string literals: the full description, a one-line usage and a hint at
 * --help. The returned pointers lead to static storage, so a caller may keep them and must not
 * free them. Nothing here is derived from the parser in CommandLine.cpp or from ExitStatus.h, so a
 * change to an option, a switch or a status has to be made in these words too.
 */
#include "app/core/GnuOptions.h"

namespace extora {

// The adjacent literals are joined into one string, so each row carries its own newline; without
// it two rows would run together. The --hist example holds because "history" is the only entry of
// longNames that begins so: a new option with the same start would make it ambiguous.
const char* usageText() {
    return "Usage: extora [/a FOLDER] [/b NEW_EXT] [/c RESULT_LIST] [/d OLD_EXT] [OPTION]...\n"
           "Renames every entry of FOLDER whose extension is OLD_EXT (\"*\" for all) by\n"
           "moving the old extension to the end of the base name and adding NEW_EXT:\n"
           "with /b hgl, abc.001 becomes abc001.hgl. A rename never replaces an entry.\n"
           "\n"
           "Switches (each followed by its value; any of them starts the run at once):\n"
           "  /a FOLDER       the folder whose entries are renamed\n"
           "  /b NEW_EXT      the extension after change, without its dot\n"
           "  /c RESULT_LIST  the file that receives the result lines\n"
           "  /d OLD_EXT      the extension before change, \"*\" for every entry\n"
           "Settings not given are taken from the parameter file Extora.par, read from\n"
           "the first that exists of: beside the executable, $XDG_CONFIG_HOME/extora/\n"
           "(default ~/.config/extora/), extora/ in each folder of $XDG_CONFIG_DIRS\n"
           "(default /etc/xdg), and the installed defaults ../share/extora/ beside the\n"
           "executable's folder. It is saved beside the executable where it exists\n"
           "there, otherwise in $XDG_CONFIG_HOME/extora/ (a lone copy of the executable\n"
           "saves beside itself where it may).\n"
           "\n"
           "Options:\n"
           "  -n, --dry-run      print the lines the run would give, rename nothing\n"
           "      --undo         rename back the entries of the newest run not yet undone\n"
           "                     whose folder is still there (with --dry-run: print what\n"
           "                     the undo would do)\n"
           "      --undo=N       the same for the run --history lists as N\n"
           "      --history      list the kept runs, newest first, numbered\n"
           "  -v, --verbose      print each result line as it is made\n"
           "      --folder DIR   open the window with DIR as the folder, start nothing\n"
           "  -h, --help         print this text and exit\n"
           "      --version      print the version and exit\n"
           "Short options combine (-nv); a long option may be shortened to any prefix\n"
           "no other one shares (--hist); \"--\" ends the options. --dry-run, --undo and\n"
           "--history never write the parameter file.\n"
           "\n"
           "Result lines: \"  n OLD --> NEW\" for a rename, \"* n OLD\" for a failed one;\n"
           "the reason of a failed one goes to stderr.\n"
           "Exit status: 0 normal end, 1 some renames failed (or the undone journal does\n"
           "not hold the whole run), 2 the run stopped at a check or an option is\n"
           "unknown, 3 the result list or the lines on stdout are incomplete.\n"
           "Without a display at least one switch with its value, --dry-run, --undo or\n"
           "--history is needed.\n";
}

// Only the last piece ends in a newline, and the pieces before it end in a space, so the joined
// text is one line with its words apart. The value in [--undo[=N]] must be attached: "--undo=2"
// picks run 2, while in "--undo 2" the parser sets the flag alone and puts "2" among the skipped
// arguments.
const char* usageLine() {
    return "usage: extora [/a FOLDER] [/b NEW_EXT] [/c RESULT_LIST] [/d OLD_EXT] [-n] [-v] "
           "[-i] [--undo[=N]] [--history] [--json] [-0] [--folder DIR] -- without a display at "
           "least "
           "one switch with "
           "its value, --dry-run, --undo or --history is needed (extora --help tells more)\n";
}

// Ends in its own newline, as the other two texts do, so a caller need not add one.
const char* tryHelpLine() {
    return "Try 'extora --help' for more information.\n";
}

} // namespace extora
