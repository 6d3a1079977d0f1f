// The bare work of an extension-moving run, for comparison with Extora's unattended run:
// read the folder, rename each entry with renameat2 (no replace), write each result line to a
// buffered file. Usage: rename_reference FOLDER NEW_EXT LIST_FILE
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: rename_reference FOLDER NEW_EXT LIST_FILE\n", stderr);
        return 2;
    }
    const std::string newExt = std::string(".") + argv[2];
    DIR* dir = opendir(argv[1]);
    FILE* list = std::fopen(argv[3], "wb");
    if (!dir || !list) {
        std::perror("open");
        return 2;
    }
    static char buffer[64 * 1024];
    setvbuf(list, buffer, _IOFBF, sizeof buffer);

    std::vector<std::string> names;
    while (const dirent* e = readdir(dir))
        if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..")
            names.emplace_back(e->d_name);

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
