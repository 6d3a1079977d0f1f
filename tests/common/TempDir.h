#pragma once

#include <QTemporaryDir>
#include <ftw.h>
#include <stdio.h>
#include <string>

// A temporary folder removed with everything in it when the object goes; paths are narrow
// byte strings as the platform layer takes them. Removal walks the raw names itself, since
// QDir skips names that are not UTF-8.
class TempDir {
public:
    TempDir() : dir_(QDir::tempPath() + "/extora-test-XXXXXX") {}
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        if (dir_.isValid())
            nftw(path().c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    bool valid() const { return dir_.isValid(); }
    std::string path() const { return dir_.path().toStdString(); }
    std::string path(const std::string& name) const { return path() + "/" + name; }

private:
    static int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
        ::remove(path);
        return 0;
    }

    QTemporaryDir dir_;
};
