// The bare work of undoing an extension-moving run, for comparison with Extora's undo: read the
// folder with opendir/readdir, collect the names that end in "." NEW_EXT, then rename each back
// (the new extension dropped, a "." put back in front of the last OLD_EXT_LENGTH bytes) with
// renameat2 (no replace), writing its result line to stdout through a buffer. It knows the old
// names from the new ones only because the benchmark's names are made that way; the undo reads
// them from its journal. With --identity it also asks each entry's inode (fstatat) right before
// renaming it back and renames only when it is still the entry the listing gave, the check an undo
// makes so that it never renames back a file another program put at the name meanwhile.
// Usage: undo_reference FOLDER NEW_EXT OLD_EXT_LENGTH [--identity]
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    const bool identity = argc == 5 && std::string_view(argv[4]) == "--identity";
    if (argc != 4 && !identity) {
        std::fputs("usage: undo_reference FOLDER NEW_EXT OLD_EXT_LENGTH [--identity]\n", stderr);
        return 2;
    }
    const std::string suffix = std::string(".") + argv[2];
    const std::size_t oldLength = std::strtoul(argv[3], nullptr, 10);
    DIR* dir = opendir(argv[1]);
    if (!dir) {
        std::perror(argv[1]);
        return 2;
    }
    static char buffer[64 * 1024];
    setvbuf(stdout, buffer, _IOFBF, sizeof buffer);

    std::vector<std::string> names;
    std::vector<ino_t> inodes;
    while (const dirent* e = readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name.size() > suffix.size() + oldLength &&
            name.substr(name.size() - suffix.size()) == suffix) {
            names.emplace_back(name);
            inodes.push_back(e->d_ino);
        }
    }
    const int fd = dirfd(dir);
    std::size_t n = names.size(), errors = 0;
    std::string oldName;
    for (auto it = names.rbegin(); it != names.rend(); ++it, --n) {
        const std::string& name = *it;
        struct stat st;
        if (identity && (fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                         st.st_ino != inodes[n - 1])) {
            ++errors;
            std::printf("* %zu %s\n", n, name.c_str());
            continue;
        }
        const std::size_t stem = name.size() - suffix.size();
        oldName.assign(name, 0, stem - oldLength)
            .append(".")
            .append(name, stem - oldLength, oldLength);
        if (renameat2(fd, name.c_str(), fd, oldName.c_str(), RENAME_NOREPLACE) == 0) {
            std::printf("  %zu %s --> %s\n", n, name.c_str(), oldName.c_str());
        } else {
            ++errors;
            std::printf("* %zu %s\n", n, name.c_str());
        }
    }
    closedir(dir);
    std::fflush(stdout);
    return errors == 0 ? 0 : 1;
}
