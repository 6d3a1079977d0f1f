/*
 * Puts FileDataObject::create in place as the maker for IID_IDataObject; the destructor gives the
 * replaced maker back.
 */
#include "platform/commands/DataObjectRegistration.h"

#include "platform/commands/FileDataObject.h"

namespace platform {

DataObjectRegistration::DataObjectRegistration()
    : previous_(registerUiObjectFactory(IID_IDataObject, &FileDataObject::create)) {}

DataObjectRegistration::~DataObjectRegistration() {
    registerUiObjectFactory(IID_IDataObject, std::move(previous_));
}

} // namespace platform
