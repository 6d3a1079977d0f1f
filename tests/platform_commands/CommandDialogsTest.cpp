#include "NextModal.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "platform/commands/ItemProperties.h"
#include "platform/commands/PropertiesDialog.h"
#include "platform/commands/RenameDialog.h"

#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct RenameCase {
    const char* name;
    std::string current; // raw bytes
    const char* shown;   // the edit's text
    const char* typed;   // what the user leaves in it
    bool confirmed;      // OK, else Cancel
    bool renames;
    std::string newName; // raw bytes, when it renames
};

class RenameDialogTest : public testing::TestWithParam<RenameCase> {};

// The name shows as every control shows names, and what the user confirms is bytes again: an odd
// byte left as shown stays that byte, a "\xHH" typed is that byte.
TEST_P(RenameDialogTest, ShowsTheNameAsEveryControlAndGivesBackItsBytes) {
    const RenameCase& c = GetParam();
    QString shown;
    answerNextModal<QInputDialog>([&](QInputDialog& dialog) {
        shown = dialog.textValue();
        dialog.setTextValue(QString::fromUtf8(c.typed));
        if (c.confirmed)
            dialog.accept();
        else
            dialog.reject();
    });
    platform::RenameDialog prompt;
    std::string newName;
    EXPECT_EQ(prompt.askNewName(nullptr, c.current, newName), c.renames);
    EXPECT_EQ(shown, QString::fromUtf8(c.shown));
    if (c.renames) {
        EXPECT_EQ(newName, c.newName);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, RenameDialogTest,
    testing::Values(
        RenameCase{"OddByteKept", "caf\xE9", "caf\\xE9", "caf\\xE9 2", true, true, "caf\xE9 2"},
        RenameCase{"OddByteUnchanged", "caf\xE9", "caf\\xE9", "caf\\xE9", true, false, ""},
        RenameCase{"EscapeTyped", "a.txt", "a.txt", "d\\xe9.txt", true, true, "d\xE9.txt"},
        RenameCase{"Utf8", "caf\xC3\xA9", "café", "cafés", true, true, "caf\xC3\xA9s"},
        RenameCase{"Cancelled", "caf\xE9", "caf\\xE9", "x", false, false, ""}),
    [](const testing::TestParamInfo<RenameCase>& info) { return std::string(info.param.name); });

// The labels of a properties dialog shown for `properties`, and its title.
struct ShownProperties {
    QString title;
    QStringList labels;
};
ShownProperties showProperties(const platform::ItemProperties& properties) {
    ShownProperties shown;
    answerNextModal<QDialog>([&](QDialog& dialog) {
        // The title as the window system gets it, its placeholders resolved.
        shown.title = dialog.windowHandle()->title();
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->textFormat() == Qt::PlainText)
                shown.labels.append(label->text());
        dialog.reject();
    });
    platform::PropertiesDialog().show(nullptr, properties);
    return shown;
}

// Names, locations and link targets show as every control shows names, in what is read and in
// the dialog.
TEST(PropertiesDialogTest, ShowsNamesAsEveryControl) {
    TempDir dir;
    const std::string folder = dir.path("d\xE9");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/caf\xE9", "c");
    ASSERT_EQ(symlink("caf\xE9", (folder + "/l\xE9").c_str()), 0);
    writeFile(folder + "/<b>x[*]", "m");
    writeFile(folder + "/a\nb\xE2\x80\xAE"
                       "c",
              "n");
    struct Row {
        const char* name;
        std::string entry;
        const char* shownName;
        const char* kind; // null: not looked at
    };
    const Row rows[] = {
        {"file", "caf\xE9", "caf\\xE9", nullptr},
        {"link", "l\xE9", "l\\xE9", "Link to caf\\xE9"},
        {"markup and a title placeholder", "<b>x[*]", "<b>x[*]", nullptr},
        {"line break and bidi override",
         "a\nb\xE2\x80\xAE"
         "c",
         "a\\x0Ab\\u{202E}c", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform::ItemProperties properties;
        std::string error;
        ASSERT_TRUE(platform::readItemProperties(folder + "/" + row.entry, properties, error))
            << error;
        EXPECT_EQ(properties.name, row.shownName);
        EXPECT_EQ(properties.location, dir.path() + "/d\\xE9");
        if (row.kind) {
            EXPECT_EQ(properties.kind, row.kind);
        }
        const ShownProperties shown = showProperties(properties);
        EXPECT_EQ(shown.title, QString::fromUtf8(row.shownName) + " Properties");
        EXPECT_TRUE(shown.labels.contains(QString::fromUtf8(row.shownName)))
            << "as plain text: " << shown.labels.join('|').toStdString();
        EXPECT_TRUE(shown.labels.contains(QString::fromStdString(dir.path() + "/d\\xE9")));
    }
}

} // namespace
