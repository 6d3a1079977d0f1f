// Any argument vector (the input split at NUL bytes, as arguments cannot hold one) through the
// command-line walk: a setting is set only to an argument that directly follows a switch, and
// AutoRun says whether any setting was set.
#include "FuzzCheck.h"
#include "app/core/CommandLine.h"

#include <cstddef>
#include <cstdint>

namespace {

bool isSwitch(const std::string& argument) {
    return argument.size() == 2 && argument[0] == '/' &&
           std::string_view("aAbBcCdD").find(argument[1]) != std::string_view::npos;
}

bool followsASwitch(const std::vector<std::string>& arguments, const std::string& value) {
    for (std::size_t i = 1; i < arguments.size(); ++i)
        if (arguments[i] == value && isSwitch(arguments[i - 1]))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= bytes.size()) {
        std::size_t end = bytes.find('\0', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        arguments.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }

    const extora::SwitchValues values = extora::parseCommandLine(arguments).switches;
    bool anySet = false;
    for (const std::optional<std::string>* setting :
         {&values.folder, &values.newExt, &values.fileListFname, &values.oldExt}) {
        if (!*setting)
            continue;
        anySet = true;
        fuzzCheck(followsASwitch(arguments, **setting), "a value is an argument after a switch");
    }
    fuzzCheck(values.AutoRun == anySet, "AutoRun exactly when a setting was given");
    return 0;
}
