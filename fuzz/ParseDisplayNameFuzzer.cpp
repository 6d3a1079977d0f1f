// ParseDisplayName on any string, against a small temporary tree (folders, a file, a link to
// its own parent folder, a broken link, a name that is not UTF-8) and the real root. The first
// input byte picks the form: the rest as it is, after the tree's path, or relative to the bound
// tree folder. The call returns (a hang stops the run by its time limit); an item it gives names
// exactly the lexically normalised path that was asked for, which exists, and the list is freed.
#include "FuzzCheck.h"
#include "platform/com/ComPtr.h"
#include "platform/com/TaskAllocator.h"
#include "platform/shell/ShellApi.h"
#include "platform/text/WideText.h"
#include "shell_ids/IdList.h"
#include "shell_ids/ShellQueries.h"
#include "shell_ids/ShellState.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string root;
std::unique_ptr<ShellState> shellState;
ComPtr<IShellFolder> rootFolder;

// "/" followed by the components, "." dropped and ".." taking one back (never above "/").
std::string normalised(std::string_view path) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos)
            slash = path.size();
        const std::string_view part = path.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string result;
    for (std::string_view part : parts)
        result += "/" + std::string(part);
    return result.empty() ? "/" : result;
}

void makeTree() {
    char pattern[] = "/tmp/extora-fuzz-parse-XXXXXX";
    if (!mkdtemp(pattern))
        std::abort();
    root = pattern;
    for (const char* dir : {"/a", "/a/b", "/a/b/c", "/\xff\xfe"})
        mkdir((root + dir).c_str(), 0755);
    if (FILE* f = std::fopen((root + "/a/file.txt").c_str(), "w"))
        std::fclose(f);
    symlink("..", (root + "/a/up").c_str());
    symlink(".", (root + "/a/b/self").c_str());
    symlink("/nonexistent/extora", (root + "/broken").c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    makeTree();
    shellState = std::make_unique<ShellState>();
    LPITEMIDLIST list = nullptr;
    const std::u16string wide = platform::toWide(root);
    if (FAILED(DesktopFolder->ParseDisplayName(nullptr, nullptr, wide.c_str(), nullptr, &list,
                                               nullptr)) ||
        FAILED(DesktopFolder->BindToObject(list, nullptr, IID_IShellFolder, rootFolder.putVoid())))
        std::abort();
    ShellFree(list);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 1024)
        return 0;
    const int form = data[0] % 3;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    rest = rest.substr(0, rest.find('\0'));
    const std::string name = form == 1 ? root + "/" + std::string(rest) : std::string(rest);
    IShellFolder* folder = form == 2 ? rootFolder.get() : DesktopFolder.get();
    const std::u16string wide = platform::toWide(name);

    const long live = platform::TaskAllocator::instance().liveBlocks();
    LPITEMIDLIST list = nullptr;
    const HRESULT hr =
        folder->ParseDisplayName(nullptr, nullptr, wide.c_str(), nullptr, &list, nullptr);
    if (FAILED(hr)) {
        fuzzCheck(list == nullptr, "a failed parse gives no list");
    } else {
        std::string path;
        fuzzCheck(GetShellDisplayName(folder, list, SHGDN_FORPARSING, path),
                  "a parsed item has a parsing name");
        const bool computer = form != 2 && name.starts_with("::");
        if (!computer) {
            const std::string expected =
                form == 2 ? root + normalised("/" + name) : normalised(name);
            fuzzCheck(path == expected, "the item is the path asked for");
            struct stat st {};
            fuzzCheck(lstat(path.c_str(), &st) == 0, "the item exists");
        }
        ShellFree(list);
    }
    fuzzCheck(platform::TaskAllocator::instance().liveBlocks() == live, "the list is freed");
    return 0;
}
