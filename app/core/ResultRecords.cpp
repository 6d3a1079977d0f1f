/*
 * Builds one JSON record per outcome by chaining JsonLine calls in the order of the keys.
 */
#include "app/core/ResultRecords.h"

#include "app/core/JsonLine.h"

namespace extora {

std::string renamedRecord(std::size_t number, std::string_view from, std::string_view to) {
    return JsonLine()
        .number("n", number)
        .bytes("name", from)
        .bytes("new_name", to)
        .boolean("failed", false)
        .text();
}

// new_name stays present as null, so both kinds of record share their first four keys.
std::string failedRecord(std::size_t number, std::string_view name, std::string_view reason) {
    return JsonLine()
        .number("n", number)
        .bytes("name", name)
        .null("new_name")
        .boolean("failed", true)
        .bytes("reason", reason)
        .text();
}

} // namespace extora
