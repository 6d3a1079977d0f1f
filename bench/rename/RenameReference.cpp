// The bare work of an extension-moving run, for comparison with Extora's unattended run: read the
// folder with opendir/readdir, collect the names that end in "." OLD_EXT (letter case ignored;
// every name for "*"), then rename each with renameat2 (no replace) and write its result line to
// a buffered file. Usage: rename_reference FOLDER OLD_EXT NEW_EXT LIST_FILE
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <strings.h>
#include <unistd.h>
#include <vector>

namespace {

bool matches(std::string_view name, const std::string& suffix, bool all) {
    return all ||
           (name.size() >= suffix.size() && strncasecmp(name.data() + name.size() - suffix.size(),
                                                        suffix.data(), suffix.size()) == 0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: rename_reference FOLDER OLD_EXT NEW_EXT LIST_FILE\n", stderr);
        return 2;
    }
    const bool all = std::strcmp(argv[2], "*") == 0;
    const std::string suffix = std::string(".") + argv[2];
    const std::string newExt = std::string(".") + argv[3];
    DIR* dir = opendir(argv[1]);
    FILE* list = std::fopen(argv[4], "wb");
    if (!dir || !list) {
        std::perror("open");
        return 2;
    }
    static char buffer[64 * 1024];
    setvbuf(list, buffer, _IOFBF, sizeof buffer);

    std::vector<std::string> names;
    while (const dirent* e = readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name != "." && name != ".." && matches(name, suffix, all))
            names.emplace_back(name);
    }

    const int fd = dirfd(dir);
    std::size_t n = 0, errors = 0;
    std::string newName;
    for (const std::string& name : names) {
        ++n;
        const std::size_t dot = name.rfind('.');
        newName = dot == std::string::npos ? name : name.substr(0, dot) + name.substr(dot + 1);
        newName += newExt;
        if (renameat2(fd, name.c_str(), fd, newName.c_str(), RENAME_NOREPLACE) == 0) {
            std::fprintf(list, "  %zu %s --> %s\r\n", n, name.c_str(), newName.c_str());
        } else {
            ++errors;
            std::fprintf(list, "* %zu %s\r\n", n, name.c_str());
        }
    }
    closedir(dir);
    std::fclose(list);
    return errors == 0 ? 0 : 1;
}
