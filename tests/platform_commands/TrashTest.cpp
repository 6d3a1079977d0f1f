/*
 * Runs platform::moveToTrash against real folders and mounted volumes, then checks what ended up
 * in the trash's files/ and info/ folders and what stayed at the source. A ShellSandbox redirects
 * the home trash into a temporary directory, while a small tmpfs or a FUSE mount plays the part of
 * another volume. Tests that need such a mount are skipped where it cannot be made. The later
 * tests prepare or replace the trash folder under another account or with loose modes, and check
 * that the entry is refused or goes to the fallback folder.
 */
#include "platform/commands/Trash.h"

#include "ExfatFuseVolume.h"
#include "SecondAccount.h"
#include "ShellSandbox.h"
#include "SmallTmpfs.h"
#include "TestFiles.h"

#include <QDateTime>
#include <QRegularExpression>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Trashing the same path twice gives the second entry a numbered name: "a b%.txt" and then "a
// b%.txt.2". Both info files still record the one original path, so the number must not leak into
// Path.
TEST(Trash, MovesEntriesWithValidInfoFilesAndFreeNames) {
    ShellSandbox box;
    const std::string dir = box.root.path("work");
    mkdir(dir.c_str(), 0700);
    // The space and the percent sign both have to be escaped in the info file, as %20 and %25. A
    // bare percent would be read back as the start of an escape.
    const std::string first = dir + "/a b%.txt";
    writeFile(first, "one");
    // The byte E9 on its own is not valid UTF-8. The expected %E9 shows that names are escaped
    // byte by byte, without passing through a text decoding that would lose the byte.
    const std::string folder = dir + "/caf\xE9";
    mkdir(folder.c_str(), 0700);
    writeFile(folder + "/inner", "x");

    std::string error;
    ASSERT_TRUE(platform::moveToTrash(first, error)) << error;
    writeFile(first, "two");
    ASSERT_TRUE(platform::moveToTrash(first, error)) << error;
    ASSERT_TRUE(platform::moveToTrash(folder, error)) << error;

    const std::string trash = box.data + "/Trash";
    EXPECT_EQ(platform::homeTrashPath(), trash);
    EXPECT_FALSE(exists(first));
    EXPECT_FALSE(exists(folder));
    EXPECT_EQ(readFile(trash + "/files/a b%.txt"), "one");
    EXPECT_EQ(readFile(trash + "/files/a b%.txt.2"), "two");
    EXPECT_EQ(readFile(trash + "/files/caf\xE9/inner"), "x");

    struct Row {
        std::string info;
        std::string path;
    };
    for (const Row& row :
         {Row{"a b%.txt", dir + "/a%20b%25.txt"}, Row{"a b%.txt.2", dir + "/a%20b%25.txt"},
          Row{"caf\xE9", dir + "/caf%E9"}}) {
        SCOPED_TRACE(row.info);
        const QString text =
            QString::fromUtf8(readFile(trash + "/info/" + row.info + ".trashinfo"));
        // The dot does not match a line break, so the anchored pattern accepts just these three
        // lines in this order, and an additional key would fail the match.
        const QRegularExpression form("^\\[Trash Info\\]\nPath=(.*)\nDeletionDate=(.*)\n$");
        const QRegularExpressionMatch match = form.match(text);
        ASSERT_TRUE(match.hasMatch()) << text.toStdString();
        EXPECT_EQ(match.captured(1).toStdString(), row.path);
        const QDateTime when = QDateTime::fromString(match.captured(2), "yyyy-MM-ddTHH:mm:ss");
        ASSERT_TRUE(when.isValid());
        // The date carries no zone and is parsed as local time, so a time written in UTC would
        // miss this window wherever the local offset is two minutes or more. The 120 seconds leave
        // room for a slow run.
        EXPECT_LT(std::abs(when.secsTo(QDateTime::currentDateTime())), 120);
    }
}

// An entry of another volume goes to the trash at that volume's top folder (the administrator's
// .Trash/UID where a sticky .Trash exists, else .Trash-UID, even beside a .Trash that is not
// sticky), and its info file names it relative to that top folder.
TEST(Trash, AnEntryOfAnotherVolumeIsRecordedRelativeToItsTopFolder) {
    ShellSandbox box;
    const std::string uid = std::to_string(getuid());
    struct Case {
        const char* name;
        mode_t sharedTrash; // the mode of a .Trash made first; 0 for none
        std::string trash;
    };
    for (const Case& c : {Case{"own trash", 0, "/.Trash-" + uid},
                          Case{"administrator's trash", 01777, "/.Trash/" + uid},
                          Case{"a .Trash that is not sticky", 0777, "/.Trash-" + uid}}) {
        SCOPED_TRACE(c.name);
        SmallTmpfs volume("1m");
        if (!volume.mounted())
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        if (c.sharedTrash) {
            ASSERT_EQ(mkdir(volume.path(".Trash").c_str(), 0777), 0);
            // The umask can take bits away from the mode given to mkdir, so chmod sets the exact
            // one. The sticky bit is what separates the 01777 case from the 0777 case.
            ASSERT_EQ(chmod(volume.path(".Trash").c_str(), c.sharedTrash), 0);
        }
        ASSERT_EQ(mkdir(volume.path("sub").c_str(), 0755), 0);
        const std::string entry = volume.path("sub/a b.txt");
        writeFile(entry, "far");

        std::string error;
        ASSERT_TRUE(platform::moveToTrash(entry, error)) << error;

        const std::string trash = volume.path() + c.trash;
        EXPECT_FALSE(exists(entry));
        EXPECT_EQ(readFile(trash + "/files/a b.txt"), "far");
        // The home trash must not get an info file for an entry that stays on its own volume.
        EXPECT_FALSE(exists(box.data + "/Trash/info/a b.txt.trashinfo"));
        // True for the 0777 case alone: a .Trash was made, yet the expected place starts with
        // "/.Trash-".
        if (c.sharedTrash && c.trash.rfind("/.Trash-", 0) == 0)
            EXPECT_EQ(entries(volume.path(".Trash")), std::vector<std::string>{})
                << "nothing made in the folder that was passed over";
        const std::string info = readFile(trash + "/info/a b.txt.trashinfo");
        const QRegularExpression form("^\\[Trash Info\\]\nPath=(.*)\nDeletionDate=(.*)\n$");
        const QRegularExpressionMatch match = form.match(QString::fromStdString(info));
        ASSERT_TRUE(match.hasMatch()) << info;
        // The volume's top folder is cut off and the slash stays as it is, while the space is
        // escaped: "sub/a b.txt" becomes "sub/a%20b.txt".
        EXPECT_EQ(match.captured(1).toStdString(), "sub/a%20b.txt");
    }
}

// A FUSE volume that refuses RENAME_NOREPLACE (exfat-fuse answers EINVAL) and hard links still
// takes files and folders into its trash, by the rename engine's fallback; a name taken in the
// trash is passed over, never replaced.
TEST(Trash, AVolumeThatRefusesNoReplaceRenamesStillTakesEntries) {
    ShellSandbox box;
    // Private entries: a trash others could write is refused.
    ExfatFuseVolume volume("umask=077");
    if (!volume.mounted())
        GTEST_SKIP() << volume.why();
    const std::string trash = volume.path() + "/.Trash-" + std::to_string(getuid());
    const std::string file = volume.path() + "/a.txt";
    const std::string folder = volume.path() + "/photos";
    writeFile(file, "one");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/inner", "x");

    std::string error;
    ASSERT_TRUE(platform::moveToTrash(file, error)) << error;
    ASSERT_TRUE(platform::moveToTrash(folder, error)) << error;
    // The same name again forces a collision in files/. The fallback has to notice it itself,
    // since the volume does not offer a rename that refuses to replace; "one" must survive beside
    // "two".
    writeFile(file, "two");
    ASSERT_TRUE(platform::moveToTrash(file, error)) << error;

    EXPECT_FALSE(exists(file));
    EXPECT_FALSE(exists(folder));
    EXPECT_EQ(readFile(trash + "/files/a.txt"), "one");
    EXPECT_EQ(readFile(trash + "/files/a.txt.2"), "two");
    EXPECT_EQ(readFile(trash + "/files/photos/inner"), "x");
    EXPECT_TRUE(exists(trash + "/info/a.txt.2.trashinfo"));
    EXPECT_TRUE(exists(trash + "/info/photos.trashinfo"));
}

TEST(Trash, AMissingEntryIsAnErrorNamingThePath) {
    ShellSandbox box;
    std::string error;
    EXPECT_FALSE(platform::moveToTrash(box.root.path("gone"), error));
    EXPECT_NE(error.find(box.root.path("gone")), std::string::npos) << error;
    EXPECT_FALSE(platform::moveToTrash("relative", error));
}

// Another local account, for what is prepared in a shared folder before the user acts.
constexpr uid_t otherUid = SecondAccount::uid;
constexpr gid_t otherGid = SecondAccount::gid;

// The top of a shared volume (a tmpfs, mode 1777) where another user has prepared the user's
// trash folder in advance. What is refused is never written to; a refused .Trash/UID falls back
// to .Trash-UID.
TEST(Trash, AVolumeTrashPreparedByAnotherUserIsNotUsed) {
    const std::string uid = std::to_string(getuid());
    // The value of trashedAt selects the checks: a null pointer expects a refusal whose message
    // contains reason, an empty text expects .Trash-UID, and ".Trash/UID" is a marker whose last
    // part is replaced by the real number below. The reason is read for refused rows only.
    struct Row {
        const char* name;
        std::function<void(const std::string& top, const std::string& theirs)> prepare;
        const char* trashedAt; // relative to the top; empty when refused
        const char* reason;
    };
    // chmod follows mkdir because the umask would otherwise weaken a row: with umask 022 a folder
    // asked for as 0777 comes out as 0755, which others cannot write.
    auto own = [](const std::string& path, mode_t mode) {
        mkdir(path.c_str(), mode);
        chmod(path.c_str(), mode);
    };
    auto theirs = [](const std::string& path, mode_t mode) {
        mkdir(path.c_str(), mode);
        chmod(path.c_str(), mode);
        chown(path.c_str(), otherUid, otherGid);
    };
    // lchown changes the owner of the link itself; chown would follow it and change the target
    // instead.
    auto link = [](const std::string& target, const std::string& path) {
        symlink(target.c_str(), path.c_str());
        lchown(path.c_str(), otherUid, otherGid);
    };
    const std::string perUser = ".Trash-" + uid;
    const Row rows[] = {
        {"nothing prepared", [](auto&, auto&) {}, "", nullptr},
        {"a link to their folder", [&](auto& top, auto& t) { link(t, top + "/" + perUser); },
         nullptr, "symbolic link"},
        {"their own folder", [&](auto& top, auto&) { theirs(top + "/" + perUser, 0700); }, nullptr,
         "belongs to another user"},
        {"a folder everyone can write", [&](auto& top, auto&) { own(top + "/" + perUser, 0777); },
         nullptr, "can be written by other users"},
        {"files/ a link to their folder",
         [&](auto& top, auto& t) {
             // The trash folder itself is in order here, so the refusal has to come from looking
             // at files/ inside it.
             own(top + "/" + perUser, 0700);
             link(t, top + "/" + perUser + "/files");
         },
         nullptr, "symbolic link"},
        {"info/ writable by the group",
         [&](auto& top, auto&) {
             own(top + "/" + perUser, 0700);
             own(top + "/" + perUser + "/info", 0770);
         },
         nullptr, "can be written by other users"},
        {"a plain file in its place",
         [&](auto& top, auto&) { writeFile(top + "/" + perUser, "x"); }, nullptr, "not a folder"},
        {"an administrator's .Trash", [&](auto& top, auto&) { own(top + "/.Trash", 01777); },
         ".Trash/UID", nullptr},
        {"a sticky .Trash another account made (its owner could move the user's folder away)",
         [&](auto& top, auto&) { theirs(top + "/.Trash", 01777); }, "", nullptr},
        {".Trash/UID a link to their folder",
         [&](auto& top, auto& t) {
             // The shared .Trash is acceptable in this row and the fault lies one level below, so
             // the entry must fall back to .Trash-UID instead of being refused.
             own(top + "/.Trash", 01777);
             link(t, top + "/.Trash/" + uid);
         },
         "", nullptr},
        {".Trash/UID/files their own folder",
         [&](auto& top, auto&) {
             own(top + "/.Trash", 01777);
             own(top + "/.Trash/" + uid, 0700);
             theirs(top + "/.Trash/" + uid + "/files", 0777);
         },
         "", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new sandbox and a new volume for each row keep one row's prepared folders out of the
        // next.
        ShellSandbox box;
        SmallTmpfs volume("1m");
        if (!volume.mounted())
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        const std::string top = volume.path();
        const std::string their = top + "/theirs";
        // Mode 0777 leaves the folder open to writing, so if it stays empty, that is because
        // nothing was written through the link, not because permission was lacking.
        theirs(their, 0777);
        row.prepare(top, their);
        const std::string item = top + "/secret.txt";
        writeFile(item, "secret");

        std::string error;
        const bool trashed = platform::moveToTrash(item, error);

        EXPECT_TRUE(entries(their).empty());
        // A refusal must leave the item where it was with its content, and the message must name
        // both the item and the reason.
        if (!row.trashedAt) {
            EXPECT_FALSE(trashed);
            EXPECT_NE(error.find(row.reason), std::string::npos) << error;
            EXPECT_NE(error.find(item), std::string::npos) << error;
            EXPECT_EQ(readFile(item), "secret");
            continue;
        }
        ASSERT_TRUE(trashed) << error;
        std::string at = *row.trashedAt ? row.trashedAt : perUser.c_str();
        if (at == ".Trash/UID")
            at = ".Trash/" + uid;
        EXPECT_EQ(readFile(top + "/" + at + "/files/secret.txt"), "secret");
        EXPECT_NE(readFile(top + "/" + at + "/info/secret.txt.trashinfo").find("Path=secret.txt"),
                  std::string::npos);
        struct stat st {};
        ASSERT_EQ(lstat((top + "/" + at).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u);
    }
}

// As an ordinary user: a volume trash made by the first trashing is the user's own and private,
// and one another account made in its place is refused.
TEST(Trash, AnOrdinaryUsersVolumeTrashIsTheirsAlone) {
    SmallTmpfs volume("1m");
    if (!volume.mounted() || getuid() != 0)
        GTEST_SKIP() << "needs root to mount a tmpfs and to act as another user";
    ShellSandbox box;
    // The other account must be able to pass through the sandbox's root to reach its own data
    // folder below.
    chmod(box.root.path().c_str(), 0755);
    const std::string data = box.root.path("user-data");
    mkdir(data.c_str(), 0700);
    chown(data.c_str(), otherUid, otherGid);
    box.env.set("XDG_DATA_HOME", data);
    const std::string first = volume.path("first"), second = volume.path("second");
    for (const std::string& item : {first, second}) {
        writeFile(item, "mine");
        chown(item.c_str(), otherUid, otherGid);
    }
    // The folder is named after the account that does the trashing, not after root, which runs the
    // test.
    const std::string trash = volume.path(".Trash-" + std::to_string(otherUid));

    EXPECT_TRUE(SecondAccount::run([&] {
        std::string error;
        return platform::moveToTrash(first, error);
    }));
    struct stat st {};
    // lstat looks at the entry itself, so a link to a suitable folder would not pass for the
    // folder.
    ASSERT_EQ(lstat(trash.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, otherUid);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(readFile(trash + "/files/first"), "mine");

    // Replaced by one of root's, which the user could not have made.
    ASSERT_EQ(rename(trash.c_str(), volume.path("old").c_str()), 0);
    // The replacement is root's but open to everyone, so the account could write into it. The
    // refusal therefore has to come from checking the folder's owner or mode, not from a failed
    // write.
    mkdir(trash.c_str(), 0777);
    chmod(trash.c_str(), 0777);
    EXPECT_FALSE(SecondAccount::run([&] {
        std::string error;
        return platform::moveToTrash(second, error);
    }));
    // The second item must stay in place, and the replacement folder must not even have gained
    // files/ or info/.
    EXPECT_EQ(readFile(second), "mine");
    EXPECT_TRUE(entries(trash).empty());
}

} // namespace
