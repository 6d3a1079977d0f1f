#include "platform/commands/FileTransfer.h"

#include "SecondAccount.h"
#include "ShellSandbox.h"
#include "SmallTmpfs.h"
#include "TestFiles.h"
#include "platform/commands/CopyName.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::FileTransfer;

namespace {

TEST(CopyName, FreeVariantsKeepTheExtensionOfFiles) {
    struct Row {
        const char* name;
        int n;
        bool directory;
        const char* expected;
    };
    const Row rows[] = {
        {"a.txt", 0, false, "a.txt"},
        {"a.txt", 1, false, "a (copy).txt"},
        {"a.txt", 2, false, "a (copy 2).txt"},
        {"a.tar.gz", 1, false, "a.tar (copy).gz"},
        {".hidden", 1, false, ".hidden (copy)"},
        {"noext", 3, false, "noext (copy 3)"},
        {"dir.d", 1, true, "dir.d (copy)"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(platform::copyName(row.name, row.n, row.directory), row.expected)
            << row.name << " " << row.n;
}

class FileTransferTest : public testing::Test {
protected:
    void SetUp() override {
        src = box.root.path("src");
        dst = box.root.path("dst");
        mkdir(src.c_str(), 0755);
        mkdir(dst.c_str(), 0755);
    }
    ShellSandbox box;
    std::string src, dst;
};

TEST_F(FileTransferTest, CopyNeverOverwritesAndNamesCopies) {
    writeFile(src + "/a.txt", "new");
    writeFile(dst + "/a.txt", "old");
    FileTransfer transfer;
    for (int i = 0; i < 2; ++i) {
        const FileTransfer::Result result = transfer.paste({src + "/a.txt"}, dst, false);
        ASSERT_TRUE(result.ok()) << result.error;
    }
    EXPECT_EQ(readFile(dst + "/a.txt"), "old");
    EXPECT_EQ(readFile(dst + "/a (copy).txt"), "new");
    EXPECT_EQ(readFile(dst + "/a (copy 2).txt"), "new");
    EXPECT_EQ(readFile(src + "/a.txt"), "new");

    const FileTransfer::Result same = transfer.paste({src + "/a.txt"}, src, false);
    ASSERT_TRUE(same.ok()) << same.error;
    EXPECT_EQ(same.created, std::vector<std::string>{src + "/a (copy).txt"});
}

TEST_F(FileTransferTest, FoldersAreCopiedWholeWithLinksAsLinksAndModesKept) {
    const std::string tree = src + "/tree";
    mkdir(tree.c_str(), 0750);
    mkdir((tree + "/sub").c_str(), 0700);
    writeFile(tree + "/sub/f", std::string(300000, 'z'));
    chmod((tree + "/sub/f").c_str(), 0640);
    ASSERT_EQ(symlink("sub/f", (tree + "/link").c_str()), 0);
    ASSERT_EQ(symlink("/nowhere", (tree + "/broken").c_str()), 0);

    std::uint64_t lastDone = 0, lastTotal = 0;
    FileTransfer transfer([&](std::uint64_t done, std::uint64_t total) {
        EXPECT_GE(done, lastDone);
        lastDone = done;
        lastTotal = total;
        return true;
    });
    const FileTransfer::Result result = transfer.paste({tree}, dst, false);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(lastDone, lastTotal);
    EXPECT_EQ(readFile(dst + "/tree/sub/f"), std::string(300000, 'z'));
    struct stat st {};
    ASSERT_EQ(stat((dst + "/tree/sub/f").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    ASSERT_EQ(stat((dst + "/tree").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0750u);
    char target[64] = {};
    ASSERT_GT(readlink((dst + "/tree/link").c_str(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "sub/f");
    ASSERT_EQ(lstat((dst + "/tree/broken").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// Into itself or below it is refused as a whole; a sibling whose name merely begins with the
// folder's name ("src" into "src-2024") is another folder and takes the paste.
TEST_F(FileTransferTest, AFolderIntoItselfIsRefusedBeforeAnythingIsDone) {
    mkdir((src + "/sub").c_str(), 0755);
    const std::string sibling = box.root.path("src-2024");
    mkdir(sibling.c_str(), 0755);
    writeFile(box.root.path("other.txt"), "x");
    struct Row {
        const char* name;
        std::string destination;
        bool move;
        bool refused;
    };
    const Row rows[] = {
        {"copy into itself", src, false, true},
        {"copy into its subfolder", src + "/sub", false, true},
        {"move into its subfolder", src + "/sub", true, true},
        {"into a file", box.root.path("other.txt"), false, true},
        {"copy into a sibling named with its name first", sibling, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FileTransfer::Result result =
            FileTransfer().paste({box.root.path("other.txt"), src}, row.destination, row.move);
        EXPECT_EQ(result.refused, row.refused);
        EXPECT_TRUE(exists(src + "/sub"));
        if (row.refused) {
            EXPECT_FALSE(result.error.empty());
            EXPECT_TRUE(result.created.empty());
            EXPECT_FALSE(exists(row.destination + "/other.txt"));
        } else {
            EXPECT_TRUE(result.ok()) << result.error;
            EXPECT_EQ(result.created,
                      (std::vector<std::string>{sibling + "/other.txt", sibling + "/src"}));
            EXPECT_TRUE(exists(sibling + "/src/sub"));
        }
    }
}

TEST_F(FileTransferTest, MoveRenamesWithoutOverwritingAndLeavesItemsInTheirOwnFolder) {
    writeFile(src + "/m.txt", "moved");
    writeFile(dst + "/m.txt", "kept");
    mkdir((src + "/d").c_str(), 0755);
    writeFile(src + "/d/in", "i");
    const FileTransfer::Result result =
        FileTransfer().paste({src + "/m.txt", src + "/d"}, dst, true);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.created, (std::vector<std::string>{dst + "/m (copy).txt", dst + "/d"}));
    EXPECT_EQ(readFile(dst + "/m.txt"), "kept");
    EXPECT_EQ(readFile(dst + "/m (copy).txt"), "moved");
    EXPECT_EQ(readFile(dst + "/d/in"), "i");
    EXPECT_FALSE(exists(src + "/m.txt"));
    EXPECT_FALSE(exists(src + "/d"));

    const FileTransfer::Result inPlace = FileTransfer().paste({dst + "/m.txt"}, dst, true);
    ASSERT_TRUE(inPlace.ok());
    EXPECT_EQ(readFile(dst + "/m.txt"), "kept");
    EXPECT_FALSE(exists(dst + "/m (copy 2).txt"));
}

TEST_F(FileTransferTest, AMissingSourceFailsWithoutStoppingTheOthers) {
    writeFile(src + "/ok", "1");
    const FileTransfer::Result result =
        FileTransfer().paste({src + "/gone", src + "/ok"}, dst, false);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(src + "/gone"), std::string::npos) << result.error;
    EXPECT_EQ(readFile(dst + "/ok"), "1");
}

TEST_F(FileTransferTest, CancellingRemovesThePartialFile) {
    writeFile(src + "/big", std::string(1 << 20, 'b'));
    const FileTransfer::Result result = FileTransfer([](std::uint64_t, std::uint64_t) {
                                            return false;
                                        }).paste({src + "/big"}, dst, false);
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(exists(dst + "/big"));
    EXPECT_TRUE(exists(src + "/big"));
}

// A tmpfs is another device: a cut moves by copy-then-delete, and a source that was not copied
// completely (the tmpfs fills up) is not deleted, not even its part that was copied.
TEST_F(FileTransferTest, ACutToAnotherDeviceDeletesOnlyWhatWasCopiedCompletely) {
    SmallTmpfs other("64k");
    if (!other.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    mkdir((src + "/fits").c_str(), 0755);
    writeFile(src + "/fits/a", "a");
    ASSERT_EQ(symlink("a", (src + "/fits/link").c_str()), 0);
    mkdir((src + "/big").c_str(), 0755);
    writeFile(src + "/big/small", "s");
    writeFile(src + "/big/huge", std::string(256 * 1024, 'h'));

    const FileTransfer::Result result =
        FileTransfer().paste({src + "/fits", src + "/big"}, other.path(), true);

    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("big/huge"), std::string::npos) << result.error;
    EXPECT_EQ(readFile(other.path("fits/a")), "a");
    char target[8] = {};
    EXPECT_EQ(readlink(other.path("fits/link").c_str(), target, sizeof target - 1), 1);
    EXPECT_STREQ(target, "a");
    EXPECT_FALSE(exists(src + "/fits")) << "copied completely, so moved";
    EXPECT_EQ(readFile(src + "/big/small"), "s");
    EXPECT_EQ(readFile(src + "/big/huge").size(), 256u * 1024);
    EXPECT_FALSE(exists(other.path("big/huge"))) << "no partial file is left";
}

// A paste into a folder another user can write: the other user renames the folder the paste
// made there and puts a link to the user's private folder in its place. Right after the folder
// was opened, the copy goes on into the folder it made; between its making and its opening, the
// link (to a private folder of the user's own, so it passes for the one just made) is not
// followed and the folder is reported. Either way the private folder gets nothing and keeps its
// mode.
TEST_F(FileTransferTest, AFolderSwappedForALinkWhileBeingFilledIsNeverWrittenThrough) {
    const std::string victim = box.root.path("victim");
    mkdir(victim.c_str(), 0700);
    writeFile(victim + "/keep", "mine");
    const std::string tree = src + "/tree";
    mkdir(tree.c_str(), 0777);
    chmod(tree.c_str(), 0777);
    mkdir((tree + "/sub").c_str(), 0755);
    writeFile(tree + "/sub/authorized_keys", "key");
    writeFile(tree + "/top", "t");

    struct Row {
        const char* name;
        FileTransfer::Step swappedAt;
        bool copied;         // into the folder the paste made, now at dst/taken
        mode_t othersFolder; // swapped for a folder of another account's of this mode (0: a link)
    };
    const Row rows[] = {
        {"after its opening", FileTransfer::Step::FolderMade, true, 0},
        {"between its making and its opening", FileTransfer::Step::FolderCreated, false, 0},
        {"for another account's open folder between its making and its opening",
         FileTransfer::Step::FolderCreated, false, 0777},
        {"for another account's private folder between its making and its opening",
         FileTransfer::Step::FolderCreated, false, 0700},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FileTransfer transfer;
        int swaps = 0;
        transfer.setStepHook([&](FileTransfer::Step step, const std::string& path) {
            if (step != row.swappedAt || path != dst + "/tree")
                return;
            ++swaps;
            ASSERT_EQ(rename(path.c_str(), (dst + "/taken").c_str()), 0);
            if (row.othersFolder) {
                ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
                ASSERT_EQ(chmod(path.c_str(), row.othersFolder), 0);
                ASSERT_EQ(chown(path.c_str(), SecondAccount::uid, SecondAccount::gid), 0);
            } else {
                ASSERT_EQ(symlink(victim.c_str(), path.c_str()), 0);
            }
        });
        const FileTransfer::Result result = transfer.paste({tree}, dst, false);

        EXPECT_EQ(swaps, 1);
        EXPECT_EQ(entries(victim), std::vector<std::string>{"keep"});
        struct stat st {};
        ASSERT_EQ(stat(victim.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        if (row.copied) {
            EXPECT_TRUE(result.ok()) << result.error;
            EXPECT_EQ(readFile(dst + "/taken/sub/authorized_keys"), "key");
            EXPECT_EQ(readFile(dst + "/taken/top"), "t");
            ASSERT_EQ(lstat((dst + "/taken").c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0777u);
        } else {
            EXPECT_NE(result.error.find("Cannot create \"" + dst +
                                        "/tree\": it was replaced while it was being made"),
                      std::string::npos)
                << result.error;
            EXPECT_TRUE(result.created.empty());
            EXPECT_EQ(entries(dst + "/taken"), std::vector<std::string>{});
            if (row.othersFolder)
                EXPECT_EQ(entries(dst + "/tree"), std::vector<std::string>{})
                    << "nothing copied into the folder swapped in";
        }
        std::filesystem::remove_all(dst + "/taken");
        std::filesystem::remove_all(dst + "/tree");
    }
}

// A copy belongs to the user who pastes it: a set-user-ID or set-group-ID bit of the original
// would hand the original owner's rights over. The sticky bit stays.
TEST_F(FileTransferTest, CopiesLoseTheSetIdBits) {
    struct Row {
        const char* name;
        bool directory;
        mode_t mode;
        mode_t expected;
    };
    const Row rows[] = {
        {"setuid", false, 04755, 0755},        {"setgid", false, 02755, 0755},
        {"both", false, 06711, 0711},          {"setgid folder", true, 02775, 0775},
        {"sticky folder", true, 01777, 01777}, {"plain", false, 0640, 0640},
    };
    for (const Row& row : rows) {
        const std::string path = src + "/" + row.name;
        if (row.directory)
            mkdir(path.c_str(), 0700);
        else
            writeFile(path, "x");
        ASSERT_EQ(chmod(path.c_str(), row.mode), 0);
    }
    const FileTransfer::Result result =
        FileTransfer().paste({src + "/setuid", src + "/setgid", src + "/both",
                              src + "/setgid folder", src + "/sticky folder", src + "/plain"},
                             dst, false);
    ASSERT_TRUE(result.ok()) << result.error;
    for (const Row& row : rows) {
        struct stat st {};
        ASSERT_EQ(lstat((dst + "/" + row.name).c_str(), &st), 0) << row.name;
        EXPECT_EQ(st.st_mode & 07777, row.expected) << row.name;
    }
}

// A cut to another file system copies and then removes the source: a file saved into the source
// folder after it was copied, or one written to since, is left in place and named, while what
// was copied unchanged is removed.
TEST_F(FileTransferTest, ACutToAnotherDeviceRemovesOnlyTheEntriesItCopiedUnchanged) {
    SmallTmpfs other("1m");
    if (!other.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const std::string d = src + "/d";
    mkdir(d.c_str(), 0755);
    mkdir((d + "/sub").c_str(), 0755);
    writeFile(d + "/a", "a");
    writeFile(d + "/b", "b");
    writeFile(d + "/sub/c", "c");

    FileTransfer transfer;
    transfer.setStepHook([&](FileTransfer::Step step, const std::string& path) {
        if (step != FileTransfer::Step::SourceCopied || path != d)
            return;
        writeFile(d + "/late.txt", "saved during the move");
        std::ofstream(d + "/a", std::ios::app) << " and more";
    });
    const FileTransfer::Result result = transfer.paste({d}, other.path(), true);

    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("Cannot remove \"" + d + "/"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("left in place"), std::string::npos) << result.error;
    EXPECT_EQ(result.created, std::vector<std::string>{other.path("d")});
    EXPECT_EQ(entries(d), (std::vector<std::string>{"a", "late.txt"}));
    EXPECT_EQ(readFile(d + "/a"), "a and more");
    EXPECT_EQ(readFile(other.path("d/a")), "a");
    EXPECT_EQ(readFile(other.path("d/b")), "b");
    EXPECT_EQ(readFile(other.path("d/sub/c")), "c");
}

// A file rewritten in place after its copy, with the same size and its modification time put
// back (touch -r), is not removed: the copy holds the old content, and only the change time,
// which nobody can set, shows the rewrite.
TEST_F(FileTransferTest, ACutToAnotherDeviceKeepsAFileRewrittenWithItsTimePutBack) {
    SmallTmpfs other("1m");
    if (!other.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const std::string file = src + "/report.txt";
    writeFile(file, "version 1");
    FileTransfer transfer;
    transfer.setStepHook([&](FileTransfer::Step step, const std::string& path) {
        if (step != FileTransfer::Step::SourceCopied || path != file)
            return;
        struct stat before {};
        ASSERT_EQ(stat(file.c_str(), &before), 0);
        // The change time moves in steps of the file system's clock: make sure it moves.
        usleep(20000);
        const int fd = open(file.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(pwrite(fd, "version 2", 9, 0), 9);
        close(fd);
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    });
    const FileTransfer::Result result = transfer.paste({file}, other.path(), true);

    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("left in place"), std::string::npos) << result.error;
    EXPECT_EQ(readFile(file), "version 2");
    EXPECT_EQ(readFile(other.path("report.txt")), "version 1");
}

// The removal after a cut to another file system finds a copied folder still in place, and
// then the folder is swapped for a link to the user's documents: the removal leaves the link
// and the documents alone.
TEST_F(FileTransferTest, ACopiedFolderSwappedForALinkBeforeItsRemovalIsNotFollowed) {
    SmallTmpfs other("1m");
    if (!other.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const std::string documents = box.root.path("Documents");
    mkdir(documents.c_str(), 0700);
    writeFile(documents + "/c", "precious");
    const std::string d = src + "/d";
    mkdir(d.c_str(), 0755);
    mkdir((d + "/sub").c_str(), 0755);
    writeFile(d + "/sub/c", "c");

    FileTransfer transfer;
    transfer.setStepHook([&](FileTransfer::Step step, const std::string& path) {
        if (step != FileTransfer::Step::Removing || path != d + "/sub")
            return;
        ASSERT_EQ(rename(path.c_str(), box.root.path("elsewhere").c_str()), 0);
        ASSERT_EQ(symlink(documents.c_str(), path.c_str()), 0);
    });
    const FileTransfer::Result result = transfer.paste({d}, other.path(), true);

    EXPECT_EQ(readFile(documents + "/c"), "precious");
    EXPECT_NE(result.error.find("\"" + d + "/sub\""), std::string::npos) << result.error;
    struct stat st {};
    ASSERT_EQ(lstat((d + "/sub").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(readFile(other.path("d/sub/c")), "c");
}

// With few descriptors left, a tree nested deeper than a walk can hold open is refused before
// anything is made, instead of failing half-way through.
TEST_F(FileTransferTest, ATreeNestedTooDeepIsRefusedBeforeAnythingIsCopied) {
    auto nest = [](const std::string& top, int levels) {
        std::string path = top;
        for (int i = 0; i < levels; ++i) {
            mkdir(path.c_str(), 0755);
            path += "/d";
        }
        writeFile(path, "bottom");
    };
    nest(src + "/deep", 80);
    nest(src + "/shallow", 5);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    const rlim_t open = entries("/proc/self/fd").size();
    rlimit low = saved;
    low.rlim_cur = open + 60;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);

    const FileTransfer::Result deep = FileTransfer().paste({src + "/deep"}, dst, false);
    const FileTransfer::Result shallow = FileTransfer().paste({src + "/shallow"}, dst, false);
    const std::string moved = box.root.path("moved");
    mkdir(moved.c_str(), 0755);
    const FileTransfer::Result renamed = FileTransfer().paste({src + "/deep"}, moved, true);
    setrlimit(RLIMIT_NOFILE, &saved);

    EXPECT_TRUE(deep.refused);
    EXPECT_NE(deep.error.find("nested more than"), std::string::npos) << deep.error;
    EXPECT_FALSE(exists(dst + "/deep"));
    EXPECT_TRUE(shallow.ok()) << shallow.error;
    EXPECT_EQ(readFile(dst + "/shallow/d/d/d/d/d"), "bottom");

    EXPECT_TRUE(renamed.ok()) << "a move within one file system walks nothing: " << renamed.error;

    const FileTransfer::Result unlimited = FileTransfer().paste({moved + "/deep"}, dst, false);
    EXPECT_TRUE(unlimited.ok()) << unlimited.error;
}

} // namespace
