/* The bare work of an extension-moving run in plain C, without the C++ runtime: what a script
 * that calls a renamer many times pays at the least. It does what rename_reference does (read the
 * folder, collect the names ending in "." OLD_EXT, letter case ignored, every name for "*"; then
 * renameat2 without replace and a buffered result line each) and writes the same result list.
 * Usage: rename_reference_c FOLDER OLD_EXT NEW_EXT LIST_FILE */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

static int matches(const char* name, const char* suffix, size_t suffixLength, int all) {
    const size_t length = strlen(name);
    return all || (length >= suffixLength &&
                   strncasecmp(name + length - suffixLength, suffix, suffixLength) == 0);
}

int main(int argc, char** argv) {
    if (argc != 5) {
        fputs("usage: rename_reference_c FOLDER OLD_EXT NEW_EXT LIST_FILE\n", stderr);
        return 2;
    }
    const int all = strcmp(argv[2], "*") == 0;
    char suffix[256];
    snprintf(suffix, sizeof suffix, ".%s", argv[2]);
    const size_t suffixLength = strlen(suffix);
    DIR* dir = opendir(argv[1]);
    FILE* list = fopen(argv[4], "wb");
    if (!dir || !list) {
        perror("open");
        return 2;
    }
    static char buffer[64 * 1024];
    setvbuf(list, buffer, _IOFBF, sizeof buffer);

    char** names = NULL;
    size_t count = 0, capacity = 0;
    for (const struct dirent* e; (e = readdir(dir));) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..") ||
            !matches(e->d_name, suffix, suffixLength, all))
            continue;
        if (count == capacity) {
            capacity = capacity ? 2 * capacity : 64;
            names = realloc(names, capacity * sizeof *names);
            if (!names)
                return 2;
        }
        names[count++] = strdup(e->d_name);
    }

    const int fd = dirfd(dir);
    size_t errors = 0;
    char newName[4096];
    for (size_t i = 0; i < count; ++i) {
        const char* name = names[i];
        const char* dot = strrchr(name, '.');
        if (dot)
            snprintf(newName, sizeof newName, "%.*s%s.%s", (int)(dot - name), name, dot + 1,
                     argv[3]);
        else
            snprintf(newName, sizeof newName, "%s.%s", name, argv[3]);
        if (renameat2(fd, name, fd, newName, RENAME_NOREPLACE) == 0) {
            fprintf(list, "  %zu %s --> %s\r\n", i + 1, name, newName);
        } else {
            ++errors;
            fprintf(list, "* %zu %s\r\n", i + 1, name);
        }
        free(names[i]);
    }
    free(names);
    closedir(dir);
    fclose(list);
    return errors == 0 ? 0 : 1;
}
