#include "app/core/CommandLine.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace extora {
namespace {

// The long options, each a whole word; an argument may give any prefix that is one option's
// alone (as getopt_long takes them), so a new option can make a short prefix ambiguous.
constexpr std::string_view longNames[] = {"dry-run", "folder", "help", "history", "interactive",
                                          "json",    "null",   "undo", "verbose", "version"};

// The option `name` stands for: itself, or the one option it is a prefix of. Empty when it is
// none; when it is a prefix of several, empty with those in `candidates`.
std::string_view resolveLongName(std::string_view name, std::vector<std::string>& candidates) {
    std::vector<std::string_view> matches;
    for (std::string_view known : longNames) {
        if (known == name)
            return known;
        if (!name.empty() && known.starts_with(name))
            matches.push_back(known);
    }
    if (matches.size() == 1)
        return matches.front();
    if (matches.size() > 1)
        for (std::string_view match : matches)
            candidates.push_back("--" + std::string(match));
    return {};
}

// The flag a long option without a value sets; null for an unknown name.
bool* longFlag(GnuOptions& options, std::string_view name) {
    if (name == "help")
        return &options.help;
    if (name == "version")
        return &options.version;
    if (name == "dry-run")
        return &options.dryRun;
    if (name == "undo")
        return &options.undo;
    if (name == "history")
        return &options.history;
    if (name == "verbose")
        return &options.verbose;
    if (name == "interactive")
        return &options.interactive;
    if (name == "json")
        return &options.json;
    if (name == "null")
        return &options.nulEnded;
    return nullptr;
}

bool* shortFlag(GnuOptions& options, char letter) {
    switch (letter) {
    case 'h':
        return &options.help;
    case 'n':
        return &options.dryRun;
    case 'v':
        return &options.verbose;
    case 'i':
        return &options.interactive;
    case '0':
        return &options.nulEnded;
    default:
        return nullptr;
    }
}

// Reads the option `argument` (which starts with "-"); `next` is the argument after it, if any.
// Returns how many following arguments it took as its value; sets badOption when it is wrong.
std::size_t readOption(CommandLine& line, const std::string& argument, const std::string* next) {
    GnuOptions& options = line.options;
    if (argument.compare(0, 2, "--") == 0) {
        const std::string_view word = std::string_view(argument).substr(2);
        const std::size_t equals = word.find('=');
        const std::string_view name = resolveLongName(word.substr(0, equals), line.candidates);
        if (name.empty()) {
            line.badOption = argument;
            return 0;
        }
        if (name == "folder") {
            if (equals != std::string_view::npos) {
                options.folder = std::string(word.substr(equals + 1));
                return 0;
            }
            if (!next) {
                line.badOption = "--folder";
                line.missingValue = true;
                return 0;
            }
            options.folder = *next;
            return 1;
        }
        if (name == "undo" && equals != std::string_view::npos) {
            // "--undo=N": N a run number as "--history" shows it, from 1.
            const std::string_view number = word.substr(equals + 1);
            std::size_t run = 0;
            const auto [end, ec] =
                std::from_chars(number.data(), number.data() + number.size(), run);
            if (number.empty() || ec != std::errc() || end != number.data() + number.size() ||
                run == 0) {
                line.badOption = argument;
                return 0;
            }
            options.undo = true;
            options.undoRun = run;
            return 0;
        }
        bool* flag = equals == std::string_view::npos ? longFlag(options, name) : nullptr;
        if (!flag)
            line.badOption = argument;
        else
            *flag = true;
        return 0;
    }
    // Short options combine; one unknown letter makes the whole argument unknown, so that
    // nothing of it is half taken.
    GnuOptions combined = options;
    for (std::size_t i = 1; i < argument.size(); ++i) {
        bool* flag = shortFlag(combined, argument[i]);
        if (!flag) {
            line.badOption = argument;
            return 0;
        }
        *flag = true;
    }
    options = combined;
    return 0;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::string* next = i + 1 < arguments.size() ? &arguments[i + 1] : nullptr;
        if (std::optional<std::string>* setting = switchSetting(line.switches, argument)) {
            if (!next) {
                line.skipped.push_back(argument);
                continue;
            }
            *setting = *next;
            line.switches.AutoRun = true;
            ++i;
        } else if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            i += readOption(line, argument, next);
            if (!line.badOption.empty())
                return line;
        } else {
            line.skipped.push_back(argument);
        }
    }
    return line;
}

} // namespace extora
