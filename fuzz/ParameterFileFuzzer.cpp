// Any bytes as a parameter file: reading never fails, and the values read (which hold no CR and
// no Ctrl-Z by construction) survive being written and read again unchanged.
#include "FuzzCheck.h"
#include "app/core/ParameterFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const extora::ParameterValues values = extora::parseParameterText(bytes);
    for (const std::string* value :
         {&values.folder, &values.oldExt, &values.newExt, &values.fileListFname})
        fuzzCheck(value->find_first_of("\r\x1a") == std::string::npos,
                  "a value read holds no CR and no Ctrl-Z");

    const std::string written = extora::formatParameterText(values);
    fuzzCheck(extora::parseParameterText(written) == values, "write then read keeps the values");
    return 0;
}
