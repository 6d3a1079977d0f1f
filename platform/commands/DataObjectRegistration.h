#pragma once

#include "platform/shell/UiObjectFactories.h"

namespace platform {

// While it lives, GetUIObjectOf with IID_IDataObject hands out FileDataObject objects; the maker
// registered before is restored when it goes. One at a time, on the user-interface thread.
class DataObjectRegistration {
public:
    DataObjectRegistration();
    ~DataObjectRegistration();
    DataObjectRegistration(const DataObjectRegistration&) = delete;
    DataObjectRegistration& operator=(const DataObjectRegistration&) = delete;

private:
    UiObjectFactory previous_;
};

} // namespace platform
