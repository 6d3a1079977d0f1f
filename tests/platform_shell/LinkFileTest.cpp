#include "platform/shell/LinkFile.h"

#include "TempDir.h"

#include <QLocale>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>

namespace {

struct ReadCase {
    const char* name;
    const char* text;
    bool isLink;
    const char* linkName;
    const char* targetPath; // empty: no local target
};

// Found by fuzzing: "file:/etc" gave the relative target "tc", a remote host was read as part
// of a relative path, and "%00" put a NUL byte into the path.
TEST(LinkFileTest, ReadsOnlyLocalAbsoluteTargets) {
    const ReadCase cases[] = {
        {"TripleSlash", "[Desktop Entry]\nType=Link\nName=A\nURL=file:///tmp/a%20b\n", true, "A",
         "/tmp/a b"},
        {"NoAuthority", "[Desktop Entry]\nType=Link\nURL=file:/etc\n", true, "", "/etc"},
        {"Localhost", "[Desktop Entry]\nType=Link\nURL=file://localhost/srv\n", true, "", "/srv"},
        {"RemoteHost", "[Desktop Entry]\nType=Link\nURL=file://host/share\n", true, "", ""},
        {"Relative", "[Desktop Entry]\nType=Link\nURL=file:tmp\n", true, "", ""},
        {"NulEscape", "[Desktop Entry]\nType=Link\nURL=file:///a%00b\n", true, "", ""},
        {"Web", "[Desktop Entry]\nType=Link\nName=W\nURL=https://example.org/\n", true, "W", ""},
        {"RawBytes", "[Desktop Entry]\nType=Link\nURL=file:///caf%E9\n", true, "", "/caf\xe9"},
        {"Escapes", "[Desktop Entry]\nType=Link\nName=\\sa\\nb\\\\c\\q\n", true, " a\nb\\c\\q", ""},
        {"OtherGroupIgnored", "[Desktop Entry]\nType=Link\n[X]\nURL=file:///x\n", true, "", ""},
        {"Application", "[Desktop Entry]\nType=Application\nURL=file:///x\n", false, "", ""},
    };
    TempDir dir;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.path(std::string(c.name) + ".desktop");
        std::ofstream(path, std::ios::binary) << c.text;
        platform::LinkFile link;
        ASSERT_EQ(platform::readLinkFileAt(AT_FDCWD, path, link), c.isLink);
        if (!c.isLink)
            continue;
        EXPECT_EQ(link.name, c.linkName);
        EXPECT_EQ(link.targetPath, c.targetPath);
    }
}

// A written name stays one line (no key can be slipped in) and reads back unchanged, as does a
// target whose bytes are not UTF-8.
TEST(LinkFileTest, WrittenLinkReadsBackUnchanged) {
    TempDir dir;
    const std::string name = " two\nType=Application\tend\\ ";
    const std::string target = "/tmp/x\xff y%";
    const std::string path = dir.path("l.desktop");
    ASSERT_TRUE(platform::writeLinkFile(path, name, target));
    platform::LinkFile link;
    ASSERT_TRUE(platform::readLinkFileAt(AT_FDCWD, path, link));
    EXPECT_EQ(link.name, name);
    EXPECT_EQ(link.targetPath, target);
    EXPECT_FALSE(platform::writeLinkFile(path, "other", "/"));
}

// A link shows under the name in the user's language (the most specific Name[..] key), else its
// Name=; a rename, which sets Name= and drops the localised names, shows in every language.
TEST(LinkFileTest, ShowsTheNameOfTheUsersLanguage) {
    TempDir dir;
    const std::string path = dir.path("Desktop.desktop");
    ASSERT_TRUE(platform::writeLinkFile(path, "Desktop", "/tmp",
                                        {{"de", "Schreibtisch"},
                                         {"de_CH", "Pult"},
                                         {"ja", "\xE3\x83\x87\xE3\x82\xB9\xE3\x82\xAF"}}));
    const struct {
        const char* locale;
        const char* shown;
    } cases[] = {
        {"de_DE", "Schreibtisch"},
        {"de_CH", "Pult"},
        {"ja_JP", "\xE3\x83\x87\xE3\x82\xB9\xE3\x82\xAF"},
        {"fr_FR", "Desktop"},
        {"C", "Desktop"},
    };
    const QLocale before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        platform::LinkFile link;
        ASSERT_TRUE(platform::readLinkFileAt(AT_FDCWD, path, link));
        EXPECT_EQ(link.name, c.shown);
    }
    QLocale::setDefault(QLocale("de_DE"));
    int error = 0;
    ASSERT_TRUE(platform::setLinkFileName(path, "Arbeit", error));
    platform::LinkFile renamed;
    ASSERT_TRUE(platform::readLinkFileAt(AT_FDCWD, path, renamed));
    EXPECT_EQ(renamed.name, "Arbeit");
    QLocale::setDefault(before);
}

// A new name replaces the unlocalised Name= and drops the localised ones of the entry group only;
// every other line, comments and other groups included, stays byte for byte.
TEST(LinkFileTest, NameIsSetInTheEntryGroupAlone) {
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"Replaces", "[Desktop Entry]\nType=Link\nName=Old\nURL=file:///x\n",
         "[Desktop Entry]\nType=Link\nName=New one\nURL=file:///x\n"},
        {"DropsLocalised", "[Desktop Entry]\nName[de]=Alt\nType=Link\n Name = Old\r\nName[ja]=X\n",
         "[Desktop Entry]\nType=Link\nName=New one\n"},
        {"AddsAtTheGroupEnd", "# c\n[Desktop Entry]\nType=Link\n[Other]\nName=Keep\n",
         "# c\n[Desktop Entry]\nType=Link\nName=New one\n[Other]\nName=Keep\n"},
        {"AddsAtTheEndWithoutNewline", "[Desktop Entry]\nType=Link",
         "[Desktop Entry]\nType=Link\nName=New one\n"},
        {"KeepsOtherGroups", "[X]\nName=Keep\n[Desktop Entry]\nName=Old\nName=Twice\n",
         "[X]\nName=Keep\n[Desktop Entry]\nName=New one\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::linkFileTextWithName(c.before, "New one"), c.after);
    }
}

} // namespace
