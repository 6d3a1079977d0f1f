#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace extora {

// The JSON records ("--json") of the result lines, as JsonLine gives them, one for each line:
// {"n":N,"name":OLD,"new_name":NEW,"failed":false} for a rename and
// {"n":N,"name":OLD,"new_name":null,"failed":true,"reason":WHY} for a failed one.
std::string renamedRecord(std::size_t number, std::string_view from, std::string_view to);
std::string failedRecord(std::size_t number, std::string_view name, std::string_view reason);

} // namespace extora
