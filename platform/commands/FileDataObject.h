#pragma once

#include "platform/com/ComObject.h"
#include "platform/ole/IDataObject.h"
#include "platform/shell/IShellFolder.h"

#include <string>
#include <vector>

namespace platform {

// The data of a drag of items of one folder: their "file://" URLs as "text/uri-list" (CR LF
// after each URL), built from the raw bytes of their paths, so a drop in any program that takes
// files receives them. The URLs are read when the object is made.
class FileDataObject final : public ComObject<IDataObject> {
public:
    // The maker registered for IID_IDataObject (UiObjectFactory): a new object in *object.
    // E_INVALIDARG for a null or unknown item or one outside the file system (Computer); the
    // errno's result for an item that no longer exists, after the shell's message when `owner`
    // is given.
    static HRESULT create(HWND owner, IShellFolder* folder, UINT count, LPCITEMIDLIST* items,
                          void** object);

    HRESULT GetFormats(std::vector<std::string>* formats) override;
    HRESULT GetData(const char* format, std::string* data) override;

    static constexpr const char* uriListFormat = "text/uri-list";

private:
    FileDataObject() = default;
    std::vector<std::string> urls_;
};

} // namespace platform
