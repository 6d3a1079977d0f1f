#pragma once

#include <QTemporaryDir>
#include <string>

// A temporary folder removed with everything in it when the object goes; paths are narrow
// byte strings as the platform layer takes them.
class TempDir {
public:
    TempDir() : dir_(QDir::tempPath() + "/extora-test-XXXXXX") {}
    bool valid() const { return dir_.isValid(); }
    std::string path() const { return dir_.path().toStdString(); }
    std::string path(const std::string& name) const { return path() + "/" + name; }

private:
    QTemporaryDir dir_;
};
