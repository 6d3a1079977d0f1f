/*
 * Checks which files and folders the platform code agrees to write, to read as settings or to use
 * as a private folder, judged by owner, mode, link count and path. The tests build real trees in a
 * temporary folder, give parts of them to a second account by chown or by running steps as that
 * account, then compare the error reported and the bytes left on disk. One test does without the
 * disk and feeds made-up stat records to checkOwnFile. The process has to run as root, since
 * giving files to another account needs it.
 */
#include "platform/fs/TrustedPath.h"

#include "SecondAccount.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "platform/fs/CurrentDirectory.h"
#include "platform/fs/TextFileWriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Two accounts in one group and a shared folder: the user (the test, root) and another account
// (SecondAccount) that can write `team` but nothing of the user's. The attacker's steps run under
// that account; then the user writes a result list to the name the row gives.
struct SharedFolder {
    SharedFolder() {
        // Lets the second account pass through the temporary folder; with a mode such as 0700 none
        // of its steps could reach team.
        chmod(dir.path().c_str(), 0755);
        mkdir(home.c_str(), 0755);
        writeFile(bashrc, "user's shell settings\n");
        mkdir(team.c_str(), 0775);
        // The owner stays root and just the group changes, so the second account's write access to
        // team rests on the group bit alone.
        chown(team.c_str(), 0, SecondAccount::gid);
        // mkdir applies the umask, which at 022 turns 0775 into 0755; chmod sets the group's write
        // bit whatever the umask is.
        chmod(team.c_str(), 0775);
        mkdir(out.c_str(), 0755);
    }
    // The members below are built from dir, and members initialise in the order they are declared,
    // so dir has to stay first.
    TempDir dir;
    const std::string home = dir.path("home");
    const std::string bashrc = home + "/.bashrc";
    const std::string team = dir.path("team");
    const std::string out = team + "/out";
};

TEST(ResultListAttack, PlantedFoldersLinksAndHardLinksAreNotWrittenThrough) {
    struct Case {
        const char* name;
        std::function<bool(const SharedFolder&)> attacker; // run as the other account
        std::function<bool(const SharedFolder&)> root;     // what only fs settings would allow
        std::function<std::string(const SharedFolder&)> list;
        // The errno value the writer has to report for the refused name.
        int error;
    };
    const Case cases[] = {
        {"the shared folder's sub-folder swapped for the attacker's, holding a link",
         [](const SharedFolder& f) {
             // Renaming out needs write permission on team, not on out itself, so the second
             // account can move root's folder aside and put its own under the same name.
             return rename(f.out.c_str(), (f.team + "/aside").c_str()) == 0 &&
                    mkdir(f.out.c_str(), 0755) == 0 &&
                    symlink(f.bashrc.c_str(), (f.out + "/result.txt").c_str()) == 0;
         },
         {},
         [](const SharedFolder& f) { return f.out + "/result.txt"; },
         EACCES},
        {"a folder on the path swapped for a link to the home folder",
         [](const SharedFolder& f) {
             // Here the last part of the path is the user's real .bashrc, and what is foreign is
             // the link before it. A link of the user's own on the path is followed, as the "own
             // link" case further down shows.
             return rename(f.out.c_str(), (f.team + "/aside").c_str()) == 0 &&
                    symlink(f.home.c_str(), f.out.c_str()) == 0;
         },
         {},
         [](const SharedFolder& f) { return f.out + "/.bashrc"; },
         EACCES},
        {"a hard link to the user's file at the name (fs.protected_hardlinks=0)",
         {},
         [](const SharedFolder& f) {
             // Both names now lead to one file that root owns, so owner and mode look right; the
             // link count of 2 is what gives it away, hence EMLINK.
             return link(f.bashrc.c_str(), (f.team + "/list.txt").c_str()) == 0;
         },
         [](const SharedFolder& f) { return f.team + "/list.txt"; },
         EMLINK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a new tree, because the steps rename and replace folders in it.
        const SharedFolder f;
        // A row leaves the step it does not use as an empty std::function, which would throw if
        // called.
        if (c.attacker) {
            // A step that failed would leave nothing planted, so the test stops here instead of
            // judging the writer on an untouched tree.
            ASSERT_TRUE(SecondAccount::run([&] { return c.attacker(f); }));
        }
        if (c.root) {
            ASSERT_TRUE(c.root(f));
        }
        platform::TextFileWriter writer;
        EXPECT_FALSE(writer.create(c.list(f)));
        EXPECT_EQ(writer.error(), c.error);
        // Lines sent after a refused create have to go nowhere; the comparison below would show
        // them in .bashrc.
        writer.writeLine("  1 x;cd;id>owned;#.001 --> x;cd;id>owned;#001.hgl");
        writer.close();
        EXPECT_EQ(readFile(f.bashrc), "user's shell settings\n");
    }
}

TEST(ResultListAttack, TheAttackersFifoGetsNoLines) {
    const SharedFolder f;
    const std::string fifo = f.team + "/list.txt";
    ASSERT_TRUE(SecondAccount::run([&] { return mkfifo(fifo.c_str(), 0666) == 0; }));
    // Without O_NONBLOCK this open would wait for a writer. Having a reader in place also means
    // that a writer's open would not fail for want of one, so the refusal has to come from the
    // FIFO's owner.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    platform::TextFileWriter writer;
    EXPECT_FALSE(writer.create(fifo));
    EXPECT_EQ(writer.error(), EACCES);
    writer.writeLine("  1 secret.001 --> secret001.hgl");
    writer.close();
    char buffer[64];
    // read gives 0 when no writer holds the FIFO and -1 when one holds it but sent nothing; both
    // mean that no line got through.
    EXPECT_LE(read(reader, buffer, sizeof buffer), 0);
    close(reader);
}

// What works for the user's own files and folders keeps working under the rule.
TEST(TrustedPath, TheUsersOwnPlacesAndDevicesAreWritten) {
    TempDir dir;
    ASSERT_EQ(mkdir(dir.path("own").c_str(), 0755), 0);
    ASSERT_EQ(symlink(dir.path("own").c_str(), dir.path("own link").c_str()), 0);
    ASSERT_EQ(mkdir(dir.path("shared").c_str(), 01777), 0);
    // Under a umask of 022 mkdir would leave 01755; chmod makes the folder writable by anyone with
    // the sticky bit set, like /tmp.
    ASSERT_EQ(chmod(dir.path("shared").c_str(), 01777), 0);
    writeFile(dir.path("own/old.txt"), "old content");
    const std::string cases[] = {
        dir.path("own/new.txt"),
        dir.path("own/old.txt"),
        dir.path("own link/via.txt"),
        dir.path("own/../own/up.txt"),
        dir.path("shared/mine.txt"),
        "/dev/null",
        "/dev/stdout",
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        platform::TextFileWriter writer;
        ASSERT_TRUE(writer.create(path)) << std::strerror(writer.error());
        writer.writeLine("line");
        EXPECT_TRUE(writer.close());
        // rfind with position 0 is a prefix test. Devices keep no content to read back, so the
        // comparison is for the files; for old.txt it also shows that the old content is gone.
        if (path[0] != '/' || path.rfind("/dev/", 0) != 0) {
            EXPECT_EQ(readFile(path), "line\r\n");
        }
    }
    // A descriptor the process was handed is written whoever owns what it leads to: here a FIFO
    // of another account, open for reading too so that it has a reader.
    const std::string fifo = dir.path("their fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    ASSERT_EQ(chown(fifo.c_str(), SecondAccount::uid, SecondAccount::gid), 0);
    // On Linux, opening a FIFO with O_RDWR succeeds without a partner, so this one descriptor
    // serves as the reader of what piped writes.
    const int handed = open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(handed, 0);
    platform::TextFileWriter piped;
    EXPECT_TRUE(piped.create("/dev/fd/" + std::to_string(handed)));
    EXPECT_FALSE(platform::TextFileWriter().create(fifo)) << "the same FIFO by its own name";
    piped.writeLine("piped");
    EXPECT_TRUE(piped.close());
    char buffer[16] = {};
    // "piped" is 5 bytes and the line end "\r\n" adds 2, which makes 7.
    EXPECT_EQ(read(handed, buffer, sizeof buffer - 1), 7);
    close(handed);

    // Relative to the current directory.
    const std::string before = platform::currentDirectory();
    // The checks up to the second chdir are EXPECTs, which carry on after a failure, so the
    // process still returns to its former folder for the tests that follow.
    ASSERT_EQ(chdir(dir.path("own").c_str()), 0);
    platform::TextFileWriter relative;
    EXPECT_TRUE(relative.create("relative.txt"));
    EXPECT_TRUE(relative.close());
    ASSERT_EQ(chdir(before.c_str()), 0);
    EXPECT_TRUE(exists(dir.path("own/relative.txt")));
}

TEST(TrustedPath, FilesOfTheRightKindForEachUse) {
    struct Case {
        const char* name;
        mode_t type;
        uid_t owner;
        mode_t mode;
        nlink_t links;
        // The expected result for each use: 0 for accepted, otherwise an errno value.
        int inPlace, settings, readBack;
    };
    const uid_t other = SecondAccount::uid;
    // The errors also fix which check comes first. A folder with two links gives EISDIR, not
    // EMLINK, and another account's FIFO gives EINVAL, not EACCES, when it is to be read. Write
    // access for group or others matters for settings alone.
    const Case cases[] = {
        {"own file", S_IFREG, 0, 0644, 1, 0, 0, 0},
        {"own file with two names", S_IFREG, 0, 0644, 2, EMLINK, EMLINK, EMLINK},
        {"own file others can write", S_IFREG, 0, 0666, 1, 0, EACCES, 0},
        {"own file its group can write", S_IFREG, 0, 0664, 1, 0, EACCES, 0},
        {"another account's file", S_IFREG, other, 0644, 1, EACCES, EACCES, EACCES},
        {"own FIFO", S_IFIFO, 0, 0600, 1, 0, EINVAL, EINVAL},
        {"another account's FIFO", S_IFIFO, other, 0666, 1, EACCES, EINVAL, EINVAL},
        {"another account's terminal", S_IFCHR, other, 0620, 1, EACCES, EINVAL, EINVAL},
        {"root's device", S_IFCHR, 0, 0666, 1, 0, EINVAL, EINVAL},
        {"block device", S_IFBLK, 0, 0660, 1, EINVAL, EINVAL, EINVAL},
        {"folder", S_IFDIR, 0, 0755, 2, EISDIR, EISDIR, EISDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct stat st {};
        // st_mode carries the file type and the permission bits in one value, as a real stat call
        // would fill it.
        st.st_mode = c.type | c.mode;
        st.st_uid = c.owner;
        st.st_nlink = c.links;
        EXPECT_EQ(platform::checkOwnFile(st, platform::OwnFileUse::WrittenInPlace), c.inPlace);
        EXPECT_EQ(platform::checkOwnFile(st, platform::OwnFileUse::Settings), c.settings);
        EXPECT_EQ(platform::checkOwnFile(st, platform::OwnFileUse::ReadBack), c.readBack);
    }
}

// The rows above run as root, whose own files are root's too. Here the user is the second
// account, and root's files are not its own: written in place only when the user's, read as
// settings when the user's or root's.
TEST(TrustedPath, RootsFilesAreNotTheUsersOwnForWriting) {
    struct Case {
        const char* name;
        uid_t owner;
        mode_t mode;
        bool written, read;
    };
    const uid_t third = SecondAccount::uid - 1;
    // With mode 0666 the kernel would let the second account write root's file, so the refusal in
    // that row comes from the ownership rule and not from the permission bits.
    const Case cases[] = {
        {"the user's file", SecondAccount::uid, 0644, true, true},
        {"root's file anyone can write", 0, 0666, false, false},
        {"root's file only root can write", 0, 0644, false, true},
        {"a third account's file", third, 0644, false, false},
        {"a third account's file anyone can write", third, 0666, false, false},
    };
    TempDir dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.path(c.name);
        writeFile(path, "content\n");
        ASSERT_EQ(chown(path.c_str(), c.owner, c.owner), 0);
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        // As the result list and the parameter file are opened.
        EXPECT_EQ(SecondAccount::run([&] { return platform::TextFileWriter().create(path); }),
                  c.written);
        EXPECT_EQ(SecondAccount::run([&] {
                      return platform::openOwnFile(path, O_RDONLY, 0,
                                                   platform::OwnFileUse::Settings)
                          .fd.valid();
                  }),
                  c.read);
        // An accepted create replaces the content, so the old text is expected just where writing
        // was refused.
        if (!c.written) {
            EXPECT_EQ(readFile(path), "content\n");
        }
    }
}

TEST(TrustedPath, APrivateFolderIsTheUsersOwnAndNoLink) {
    TempDir dir;
    struct Case {
        const char* name;
        // Prepares the parent of the folder that is asked for; the first row leaves it missing, so
        // both levels have to be made.
        std::function<void(const std::string& state)> make;
        int error; // 0: used
    };
    const Case cases[] = {
        {"made when missing", [](const std::string&) {}, 0},
        {"own folder", [](const std::string& s) { mkdir(s.c_str(), 0700); }, 0},
        {"own folder anyone can write",
         [](const std::string& s) {
             mkdir(s.c_str(), 0777);
             chmod(s.c_str(), 0777);
         },
         EACCES},
        {"made by another account",
         [](const std::string& s) {
             mkdir(s.c_str(), 0700);
             chown(s.c_str(), SecondAccount::uid, SecondAccount::gid);
         },
         EACCES},
        {"a link to an own folder",
         [&](const std::string& s) {
             mkdir(dir.path("elsewhere").c_str(), 0700);
             // The link and its target both belong to the user, yet it is refused: unlike a result
             // file's path, this place may not be a link at all.
             symlink(dir.path("elsewhere").c_str(), s.c_str());
         },
         ELOOP},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One temporary folder serves all rows, so each gets its own name: state1, state2 and so
        // on.
        const std::string state = dir.path("state" + std::to_string(++row));
        c.make(state + "");
        // Cleared so that a value left by the preparation cannot pass for the error of the call
        // under test.
        errno = 0;
        const platform::UniqueFd folder = platform::openPrivateFolder(state + "/extora", true);
        EXPECT_EQ(folder.valid(), c.error == 0);
        if (c.error != 0) {
            EXPECT_EQ(errno, c.error);
            continue;
        }
        struct stat st {};
        ASSERT_EQ(fstat(folder.get(), &st), 0);
        // The mask drops the file type and keeps the permission, set-id and sticky bits, so
        // exactly 0700 is required.
        EXPECT_EQ(st.st_mode & 07777, 0700u);
    }
}

} // namespace
