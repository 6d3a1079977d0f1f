#include "platform/commands/Trash.h"

#include "ShellSandbox.h"
#include "SmallTmpfs.h"

#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(Trash, MovesEntriesWithValidInfoFilesAndFreeNames) {
    ShellSandbox box;
    const std::string dir = box.root.path("work");
    mkdir(dir.c_str(), 0700);
    const std::string first = dir + "/a b%.txt";
    ShellSandbox::writeFile(first, "one");
    const std::string folder = dir + "/caf\xE9";
    mkdir(folder.c_str(), 0700);
    ShellSandbox::writeFile(folder + "/inner", "x");

    std::string error;
    ASSERT_TRUE(platform::moveToTrash(first, error)) << error;
    ShellSandbox::writeFile(first, "two");
    ASSERT_TRUE(platform::moveToTrash(first, error)) << error;
    ASSERT_TRUE(platform::moveToTrash(folder, error)) << error;

    const std::string trash = box.data + "/Trash";
    EXPECT_EQ(platform::homeTrashPath(), trash);
    EXPECT_FALSE(ShellSandbox::exists(first));
    EXPECT_FALSE(ShellSandbox::exists(folder));
    EXPECT_EQ(ShellSandbox::readFile(trash + "/files/a b%.txt"), "one");
    EXPECT_EQ(ShellSandbox::readFile(trash + "/files/a b%.txt.2"), "two");
    EXPECT_EQ(ShellSandbox::readFile(trash + "/files/caf\xE9/inner"), "x");

    struct Row {
        std::string info;
        std::string path;
    };
    for (const Row& row :
         {Row{"a b%.txt", dir + "/a%20b%25.txt"}, Row{"a b%.txt.2", dir + "/a%20b%25.txt"},
          Row{"caf\xE9", dir + "/caf%E9"}}) {
        SCOPED_TRACE(row.info);
        const QString text =
            QString::fromUtf8(ShellSandbox::readFile(trash + "/info/" + row.info + ".trashinfo"));
        const QRegularExpression form("^\\[Trash Info\\]\nPath=(.*)\nDeletionDate=(.*)\n$");
        const QRegularExpressionMatch match = form.match(text);
        ASSERT_TRUE(match.hasMatch()) << text.toStdString();
        EXPECT_EQ(match.captured(1).toStdString(), row.path);
        const QDateTime when = QDateTime::fromString(match.captured(2), "yyyy-MM-ddTHH:mm:ss");
        ASSERT_TRUE(when.isValid());
        EXPECT_LT(std::abs(when.secsTo(QDateTime::currentDateTime())), 120);
    }
}

// An entry of another volume goes to the trash at that volume's top folder (the administrator's
// .Trash/UID where a sticky .Trash exists, else .Trash-UID), and its info file names it
// relative to that top folder.
TEST(Trash, AnEntryOfAnotherVolumeIsRecordedRelativeToItsTopFolder) {
    ShellSandbox box;
    const std::string uid = std::to_string(getuid());
    struct Case {
        const char* name;
        bool administratorTrash;
        std::string trash;
    };
    for (const Case& c : {Case{"own trash", false, "/.Trash-" + uid},
                          Case{"administrator's trash", true, "/.Trash/" + uid}}) {
        SCOPED_TRACE(c.name);
        SmallTmpfs volume("1m");
        if (!volume.mounted())
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        if (c.administratorTrash) {
            ASSERT_EQ(mkdir(volume.path(".Trash").c_str(), 0777), 0);
            ASSERT_EQ(chmod(volume.path(".Trash").c_str(), 01777), 0);
        }
        ASSERT_EQ(mkdir(volume.path("sub").c_str(), 0755), 0);
        const std::string entry = volume.path("sub/a b.txt");
        ShellSandbox::writeFile(entry, "far");

        std::string error;
        ASSERT_TRUE(platform::moveToTrash(entry, error)) << error;

        const std::string trash = volume.path() + c.trash;
        EXPECT_FALSE(ShellSandbox::exists(entry));
        EXPECT_EQ(ShellSandbox::readFile(trash + "/files/a b.txt"), "far");
        EXPECT_FALSE(ShellSandbox::exists(box.data + "/Trash/info/a b.txt.trashinfo"));
        const std::string info = ShellSandbox::readFile(trash + "/info/a b.txt.trashinfo");
        const QRegularExpression form("^\\[Trash Info\\]\nPath=(.*)\nDeletionDate=(.*)\n$");
        const QRegularExpressionMatch match = form.match(QString::fromStdString(info));
        ASSERT_TRUE(match.hasMatch()) << info;
        EXPECT_EQ(match.captured(1).toStdString(), "sub/a%20b.txt");
    }
}

TEST(Trash, AMissingEntryIsAnErrorNamingThePath) {
    ShellSandbox box;
    std::string error;
    EXPECT_FALSE(platform::moveToTrash(box.root.path("gone"), error));
    EXPECT_NE(error.find(box.root.path("gone")), std::string::npos) << error;
    EXPECT_FALSE(platform::moveToTrash("relative", error));
}

} // namespace
