#pragma once

#include "platform/com/IUnknown.h"

#include <string>
#include <vector>

// Data handed to a drop target, in one or more formats named by MIME type ("text/uri-list").
struct IDataObject : IUnknown {
    static constexpr const IID& iid = IID_IDataObject;

    // The formats offered, most specific first. E_POINTER for a null argument.
    virtual HRESULT GetFormats(std::vector<std::string>* formats) = 0;
    // The bytes of `format`. E_INVALIDARG for a format that is not offered (or null arguments).
    virtual HRESULT GetData(const char* format, std::string* data) = 0;

protected:
    ~IDataObject() = default; // destroyed by Release, never through this interface
};
