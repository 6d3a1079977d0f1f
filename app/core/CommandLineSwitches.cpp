#include "app/core/CommandLineSwitches.h"

namespace extora {
namespace {

std::optional<std::string>* settingFor(SwitchValues& values, const std::string& argument) {
    if (argument.size() != 2 || argument[0] != '/')
        return nullptr;
    switch (argument[1]) {
    case 'a':
    case 'A':
        return &values.folder;
    case 'b':
    case 'B':
        return &values.newExt;
    case 'c':
    case 'C':
        return &values.fileListFname;
    case 'd':
    case 'D':
        return &values.oldExt;
    default:
        return nullptr;
    }
}

} // namespace

bool isSwitch(const std::string& argument) {
    SwitchValues values;
    return settingFor(values, argument) != nullptr;
}

SwitchValues walkSwitches(const std::vector<std::string>& arguments) {
    SwitchValues values;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::optional<std::string>* setting = settingFor(values, arguments[i]);
        if (!setting)
            continue;
        if (++i < arguments.size()) {
            *setting = arguments[i];
            values.AutoRun = true;
        }
    }
    return values;
}

} // namespace extora
