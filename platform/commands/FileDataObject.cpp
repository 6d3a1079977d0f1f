/*
 * Turns a selection of folder items into file URLs and hands them out as one text format. create
 * checks the items in order against the folder and the disk, and the first that fails ends it with
 * no object made. GetData then reads only the stored URLs, so it does not notice a file that
 * vanishes later.
 */
#include "platform/commands/FileDataObject.h"

#include "platform/com/ComPtr.h"
#include "platform/shell/DisplayName.h"
#include "platform/shell/ShellMessages.h"
#include "platform/text/FileUrl.h"
#include "platform/text/TranslatedText.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace platform {

HRESULT FileDataObject::create(HWND owner, IShellFolder* folder, UINT count, LPCITEMIDLIST* items,
                               void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (!folder || !items || count == 0)
        return E_INVALIDARG;
    auto data = ComPtr<FileDataObject>::adopt(new FileDataObject);
    for (UINT i = 0; i < count; ++i) {
        LPCITEMIDLIST item = items[i];
        // In and out: the bit asked for goes in, and it must still be set afterwards.
        SFGAOF attributes = SFGAO_FILESYSTEM;
        if (!item || FAILED(folder->GetAttributesOf(1, &item, &attributes)) ||
            !(attributes & SFGAO_FILESYSTEM))
            return E_INVALIDARG;
        std::string path;
        if (!readDisplayName(folder, item, SHGDN_FORPARSING, path) || path.empty() ||
            path[0] != '/')
            return E_INVALIDARG;
        // An item gone since it was listed would hand the drop target a URL of nothing.
        struct stat st {};
        // lstat looks at the link itself, so a link whose target is gone can still be dragged.
        if (lstat(path.c_str(), &st) != 0) {
            // Saved first, since the calls that build and show the message may change errno.
            const int error = errno;
            if (owner)
                shellMessages().showError(
                    owner, QT_TRANSLATE_NOOP("ShellMessages", "Drag"),
                    translatedText("ShellMessages",
                                   QT_TRANSLATE_NOOP("ShellMessages", "Cannot drag \"%1\": %2."),
                                   {path, std::strerror(error)}));
            return hresultFromErrno(error);
        }
        data->urls_.push_back(fileUrlFromPath(path));
    }
    *object = static_cast<IDataObject*>(data.detach());
    return S_OK;
}

HRESULT FileDataObject::GetFormats(std::vector<std::string>* formats) {
    if (!formats)
        return E_POINTER;
    *formats = {uriListFormat};
    return S_OK;
}

HRESULT FileDataObject::GetData(const char* format, std::string* data) {
    // The match is exact, and a refused call leaves *data untouched.
    if (!format || !data || std::strcmp(format, uriListFormat) != 0)
        return E_INVALIDARG;
    data->clear();
    // URLs u1 and u2 give "u1\r\nu2\r\n".
    for (const std::string& url : urls_)
        *data += url + "\r\n";
    return S_OK;
}

} // namespace platform
