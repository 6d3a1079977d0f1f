#include "app/core/ParameterFileLocation.h"

#include "ScopedEnvironment.h"
#include "SecondAccount.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Seen by a user other than root, who may not write everywhere.
TEST(ParameterFileLocation, BesideTheExecutableOnlyWhereTheUserMayWriteIt) {
    struct Case {
        const char* name;
        bool folderIsUsers;
        int file; // 0: none, 1: the user's, 2: another account's
        bool beside;
    };
    const Case cases[] = {
        {"user's folder, no file yet", true, 0, true},
        {"user's folder, user's file", true, 1, true},
        {"user's folder, another account's file", true, 2, false},
        {"system folder, no file", false, 0, false},
        {"system folder, a file the user may write", false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
        const std::string bin = dir.path("bin");
        ASSERT_EQ(mkdir(bin.c_str(), 0755), 0);
        if (c.folderIsUsers) {
            ASSERT_EQ(chown(bin.c_str(), SecondAccount::uid, SecondAccount::gid), 0);
        }
        if (c.file != 0) {
            writeFile(bin + "/Extora.par", "x\r\n");
            const uid_t owner = c.file == 1 ? SecondAccount::uid : 0;
            ASSERT_EQ(chown((bin + "/Extora.par").c_str(), owner, owner), 0);
        }
        const std::string expected =
            c.beside ? bin + "/Extora.par" : dir.path("config/extora/Extora.par");
        EXPECT_TRUE(SecondAccount::run([&] {
            setenv("XDG_CONFIG_HOME", dir.path("config").c_str(), 1);
            return extora::parameterFilePath(bin + "/extora") == expected;
        }));
    }
}

TEST(ParameterFileLocation, WithoutTheExecutablesPathTheSettingsFolder) {
    ScopedEnvironment env;
    env.unset("XDG_CONFIG_HOME");
    env.set("HOME", "/home/someone");
    // Never "/Extora.par" at the root for want of /proc.
    EXPECT_EQ(extora::parameterFilePath(""), "/home/someone/.config/extora/Extora.par");
    env.set("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(extora::parameterFilePath(""), "/cfg/extora/Extora.par");
}

} // namespace
