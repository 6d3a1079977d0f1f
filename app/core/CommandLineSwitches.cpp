/*
 * Maps a two-character argument such as "/b" to the setting it fills; "/" or "/bhgl" gives null.
 * The pointer leads into `values` and is valid only as long as that is.
 */
#include "app/core/CommandLineSwitches.h"

namespace extora {

std::optional<std::string>* switchSetting(SwitchValues& values, const std::string& argument) {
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

} // namespace extora
