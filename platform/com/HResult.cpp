/*
 * Packs errno values into failure results and takes them out again; the trip loses detail, since
 * EPERM comes back as EACCES and errno 0 becomes E_FAIL, which yields 0.
 */
#include "platform/com/HResult.h"

#include <cerrno>

namespace {
constexpr std::uint32_t errnoFacility = 0x80EE0000u;
}

HRESULT hresultFromErrno(int error) {
    switch (error) {
    case 0:
        return E_FAIL;
    case EACCES:
    case EPERM:
        return E_ACCESSDENIED;
    case ENOMEM:
        return E_OUTOFMEMORY;
    default:
        // ENOENT (2) gives 0x80EE0002, negative as an HRESULT, so FAILED holds.
        return static_cast<HRESULT>(errnoFacility | (static_cast<std::uint32_t>(error) & 0xFFFFu));
    }
}

int errnoFromHresult(HRESULT hr) {
    if (hr == E_ACCESSDENIED)
        return EACCES;
    if (hr == E_OUTOFMEMORY)
        return ENOMEM;
    const auto bits = static_cast<std::uint32_t>(hr);
    if ((bits & 0xFFFF0000u) == errnoFacility)
        return static_cast<int>(bits & 0xFFFFu);
    return 0;
}
