#include "app/core/GnuOptions.h"

#include "app/core/CommandLineSwitches.h"

namespace extora {

GnuOptions readGnuOptions(const std::vector<std::string>& arguments) {
    GnuOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The same walk as the switches': a switch's value is never read as an option.
        if (isSwitch(argument)) {
            ++i;
            continue;
        }
        if (argument == "--help" || argument == "-h")
            options.help = true;
        else if (argument == "--version")
            options.version = true;
        else if (argument == "--dry-run" || argument == "-n")
            options.dryRun = true;
        else if (argument == "--undo")
            options.undo = true;
        else if (argument == "--verbose" || argument == "-v")
            options.verbose = true;
    }
    return options;
}

const char* usageText() {
    return "Usage: extora [/a FOLDER] [/b NEW_EXT] [/c RESULT_LIST] [/d OLD_EXT] [OPTION]...\n"
           "Renames every entry of FOLDER whose extension is OLD_EXT (\"*\" for all) by moving\n"
           "the old extension to the end of the base name and adding NEW_EXT:\n"
           "with /b hgl, abc.001 becomes abc001.hgl. A rename never replaces an entry.\n"
           "\n"
           "Switches (each followed by its value; any of them starts the run at once):\n"
           "  /a FOLDER       the folder whose entries are renamed\n"
           "  /b NEW_EXT      the extension after change, without its dot\n"
           "  /c RESULT_LIST  the file that receives the result lines\n"
           "  /d OLD_EXT      the extension before change, \"*\" for every entry\n"
           "Settings not given are taken from the parameter file Extora.par.\n"
           "\n"
           "Options:\n"
           "  -n, --dry-run   print the lines the run would give, rename nothing\n"
           "      --undo      rename back the entries of the newest run not yet undone\n"
           "                  (with --dry-run: print what the undo would do)\n"
           "  -v, --verbose   print each result line as it is made\n"
           "  -h, --help      print this text and exit\n"
           "      --version   print the version and exit\n"
           "\n"
           "Result lines: \"  n OLD --> NEW\" for a rename, \"* n OLD\" for a failed one.\n"
           "Exit status: 0 normal end, 1 some renames failed, 2 the run stopped at a check,\n"
           "3 the result list is incomplete.\n"
           "Without a display at least one switch with its value, --dry-run or --undo is needed.\n";
}

} // namespace extora
