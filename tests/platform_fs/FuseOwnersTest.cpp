/*
 * Tests whose word on file owners counts: that of a file system the kernel runs itself, or of a
 * FUSE server mounted by the user or by root. A table feeds mountinfo text straight to the
 * decision, with no mount needed. The other tests serve a source folder through FaultFs, once as a
 * second account and once with the default options, and open files and folders through the mount.
 * They skip themselves where FaultFs gives a reason for not running.
 */
#include "platform/fs/FuseOwners.h"

#include "FaultFs.h"
#include "SecondAccount.h"
#include "TestFiles.h"
#include "platform/fs/TrustedPath.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

TEST(FuseOwners, BelievedOnlyWhereTheUserOrRootMounted) {
    struct Case {
        const char* name;
        const char* line; // a mountinfo line for device 0:77
        bool believed;
    };
    // The asking user is 1000 and the device 0:77 throughout. The type after the dash decides
    // first: fuse, fuse.x and fuseblk are FUSE, fusectl is not. For FUSE the user_id option must
    // then be 1000 or 0, and a missing one counts against the mount. The "shared:5" line has an
    // optional field before the dash, so fields cannot be found by counting from the start.
    const Case cases[] = {
        {"the kernel's own file system", "30 1 0:77 / /data rw - ext4 /dev/x rw", true},
        {"FUSE mounted by the user", "30 1 0:77 / /m rw - fuse.sshfs h: rw,user_id=1000", true},
        {"FUSE mounted by root", "30 1 0:77 / /m rw shared:5 - fuse h rw,user_id=0", true},
        {"FUSE of another account", "30 1 0:77 / /m rw - fuse.x h rw,user_id=1001,group_id=1",
         false},
        {"a block FUSE of another account", "30 1 0:77 / /m rw - fuseblk /dev/y rw,user_id=1001",
         false},
        {"FUSE that does not say who mounted it", "30 1 0:77 / /m rw - fuse.x h rw", false},
        {"another account's FUSE on another device", "30 1 0:78 / /m rw - fuse h rw,user_id=1001",
         true},
        {"a type that only begins like FUSE", "30 1 0:77 / /m rw - fusectl h rw", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A line for another device comes first, so the right one has to be found by its device
        // number.
        const std::string text = std::string("22 1 0:21 / /proc rw - proc proc rw\n") + c.line;
        EXPECT_EQ(platform::ownersBelievedIn(text, makedev(0, 77), 1000), c.believed);
    }
}

// What another account's FUSE server says of its files is not believed: a server that calls
// everything root's gets neither its settings read nor its links followed.
class ForeignFuseTest : public testing::Test {
protected:
    void SetUp() override {
        // The owners the server reports: root's, for every entry, as a lying server would.
        ASSERT_EQ(chmod(source.path().c_str(), 0755), 0);
        writeFile(source.path("Extora.par"), "/data\r\n*\r\nhgl\r\n\r\n");
        // chmod sets the mode exactly, whatever umask the tests run under.
        ASSERT_EQ(chmod(source.path("Extora.par").c_str(), 0644), 0);
        writeFile(notes, "the user's notes\n");
        ASSERT_EQ(symlink(notes.c_str(), source.path("list.txt").c_str()), 0);
        ASSERT_EQ(mkdir(documents.c_str(), 0755), 0);
        ASSERT_EQ(symlink(documents.c_str(), source.path("in").c_str()), 0);
        FaultFs::Options options;
        options.serverUid = SecondAccount::uid;
        options.serverGid = SecondAccount::gid;
        // FUSE by default shuts out users other than the one who mounted, and the opens would then
        // fail for that reason instead of the owner check.
        options.allowOther = true;
        fs.emplace(source.path(), mountPoint.path(), options);
        if (!fs->skipReason().empty())
            GTEST_SKIP() << fs->skipReason();
    }

    // Order matters here: notes and documents are built from home, and fs comes last so that it is
    // destroyed first, while the source folder and mount point still exist.
    TempDir home, source, mountPoint;
    const std::string notes = home.path("notes.txt");
    const std::string documents = home.path("documents");
    std::optional<FaultFs> fs;
};

TEST_F(ForeignFuseTest, ItsSettingsAreNotRead) {
    const platform::OwnFile par =
        platform::openOwnFile(fs->path("Extora.par"), O_RDONLY, 0, platform::OwnFileUse::Settings);
    EXPECT_FALSE(par.fd.valid());
    EXPECT_EQ(par.error, EACCES);
}

TEST_F(ForeignFuseTest, ItsLinksAreNotFollowed) {
    // With O_CREAT and no O_EXCL an ordinary open would follow the link and open the user's notes
    // for writing.
    const platform::OwnFile list = platform::openOwnFile(
        fs->path("list.txt"), O_WRONLY | O_CREAT, 0644, platform::OwnFileUse::WrittenInPlace);
    EXPECT_FALSE(list.fd.valid());
    EXPECT_EQ(list.error, EACCES);
    EXPECT_EQ(readFile(notes), "the user's notes\n");

    const platform::OpenedFolder folder = platform::openFolderToRename(fs->path("in"));
    EXPECT_FALSE(folder.fd.valid());
    EXPECT_EQ(folder.error, EACCES);
    // The result also names the link that was refused, as a path on the mount and not as the
    // link's target.
    EXPECT_EQ(folder.untrustedLink, fs->path("in"));
}

// The same files on a mount of root's own are believed.
TEST(FuseOwners, ARootMountsOwnersAreBelieved) {
    // The counterpart to the refusals above: without it they would also pass if nothing on a FUSE
    // mount were ever accepted.
    FaultFs fs;
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    writeFile(fs.source("Extora.par"), "/data\r\n*\r\nhgl\r\n\r\n");
    ASSERT_EQ(chmod(fs.source("Extora.par").c_str(), 0644), 0);
    ASSERT_EQ(chmod(fs.source().c_str(), 0755), 0);
    const platform::OwnFile par =
        platform::openOwnFile(fs.path("Extora.par"), O_RDONLY, 0, platform::OwnFileUse::Settings);
    EXPECT_TRUE(par.fd.valid()) << std::strerror(par.error);
}

} // namespace
