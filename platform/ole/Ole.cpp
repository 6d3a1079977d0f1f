/*
 * Counts OLE starts and ends in one unsynchronized variable.
 */
#include "platform/ole/Ole.h"

namespace {

int startCount = 0;

} // namespace

HRESULT OleInitialize(void* reserved) {
    if (reserved)
        return E_INVALIDARG;
    // Tests the count before raising it: 0 gives S_OK, 1 gives S_FALSE.
    return startCount++ == 0 ? S_OK : S_FALSE;
}

void OleUninitialize() {
    if (startCount > 0)
        --startCount;
}

namespace platform {
int oleInitializeCount() {
    return startCount;
}
} // namespace platform
