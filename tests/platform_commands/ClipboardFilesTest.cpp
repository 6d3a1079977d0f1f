/*
 * Checks how lists of files travel over the clipboard as MIME data, and the file URL coding
 * underneath. Paths are byte strings that need not be UTF-8, so they are percent-encoded byte by
 * byte and must come back unchanged. The writing test pins the exact text of several clipboard
 * formats, the reading test pins which format wins when several are present, and the last test
 * sends a list through the application's own clipboard. That clipboard is shared state, so the
 * test clears it at the end.
 */
#include "platform/commands/ClipboardFiles.h"

#include "platform/text/FileUrl.h"

#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

using platform::ClipboardFiles;

namespace {

TEST(FileUrl, EncodesBytesAndDecodesThemBack) {
    struct Row {
        const char* name;
        // Raw bytes, not text: in the Latin-1 row the lone byte E9 becomes %E9, and decoding must
        // give that one byte back rather than a UTF-8 pair.
        std::string path;
        std::string url;
    };
    const Row rows[] = {
        {"plain", "/home/a/b.txt", "file:///home/a/b.txt"},
        {"space and percent", "/a b/100%", "file:///a%20b/100%25"},
        {"kept reserved characters", "/x!$&'()*+,;=:@~", "file:///x!$&'()*+,;=:@~"},
        {"hash and question mark", "/a#b?c", "file:///a%23b%3Fc"},
        {"UTF-8 name", "/\xE6\x97\xA5.txt", "file:///%E6%97%A5.txt"},
        {"Latin-1 byte, not UTF-8", "/caf\xE9", "file:///caf%E9"},
        {"newline in a name", "/a\nb", "file:///a%0Ab"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(platform::fileUrlFromPath(row.path), row.url);
        std::string back;
        ASSERT_TRUE(platform::pathFromFileUrl(row.url, back));
        EXPECT_EQ(back, row.path);
    }
}

TEST(FileUrl, RefusesWhatIsNoLocalPath) {
    const char* rows[] = {"http://host/a", "file://otherhost/a", "file:relative", "file:///a%2",
                          "file:///a%zz",  "file:///a%00b",      "file://"};
    for (const char* url : rows) {
        // Starts non-empty so that the check below proves a refusal clears the output instead of
        // leaving an old path in it.
        std::string path = "unchanged";
        EXPECT_FALSE(platform::pathFromFileUrl(url, path)) << url;
        EXPECT_TRUE(path.empty()) << url;
    }
    std::string path;
    // An empty host, the host localhost and the form with a single slash all mean this machine.
    EXPECT_TRUE(platform::pathFromFileUrl("file://localhost/a", path));
    EXPECT_EQ(path, "/a");
    EXPECT_TRUE(platform::pathFromFileUrl("file:/a", path));
}

TEST(ClipboardFiles, WritesTheFormatsFileManagersRead) {
    const ClipboardFiles files{{"/d/a b.txt", "/d/caf\xE9"}, false};
    const auto data = platform::mimeDataForFiles(files);
    EXPECT_EQ(data->data("x-special/gnome-copied-files"),
              "copy\nfile:///d/a%20b.txt\nfile:///d/caf%E9");
    // Here a CRLF also follows the last URL, while the GNOME list above separates its lines with a
    // bare newline and ends without one.
    EXPECT_EQ(data->data("text/uri-list"), "file:///d/a%20b.txt\r\nfile:///d/caf%E9\r\n");
    EXPECT_EQ(data->data("application/x-kde-cutselection"), "0");
    EXPECT_EQ(data->data("text/plain"), "/d/a b.txt\n/d/caf\xE9");
    ASSERT_EQ(data->urls().size(), 2) << "Qt itself must read the URL list";
    EXPECT_EQ(data->urls()[0].toLocalFile(), "/d/a b.txt");

    const auto cut = platform::mimeDataForFiles({{"/x"}, true});
    EXPECT_EQ(cut->data("x-special/gnome-copied-files"), "cut\nfile:///x");
    EXPECT_EQ(cut->data("application/x-kde-cutselection"), "1");
}

TEST(ClipboardFiles, ReadsGnomeFirstThenUrls) {
    struct Row {
        const char* name;
        const char* gnome = nullptr;   // null: absent
        const char* uriList = nullptr; // null: absent
        const char* kdeCut = nullptr;  // null: absent
        bool found = false;
        std::vector<std::string> paths{};
        bool cut = false;
    };
    const Row rows[] = {
        {.name = "GNOME cut wins over the URL list",
         .gnome = "cut\nfile:///g",
         .uriList = "file:///u\r\n",
         .kdeCut = "0",
         .found = true,
         .paths = {"/g"},
         .cut = true},
        {.name = "URL list with KDE cut mark",
         .uriList = "# comment\r\nfile:///u%20v\r\nhttp://x/y\r\n",
         .kdeCut = "1",
         .found = true,
         .paths = {"/u v"},
         .cut = true},
        {.name = "URL list alone is a copy",
         .uriList = "file:///u\n",
         .found = true,
         .paths = {"/u"}},
        {.name = "broken GNOME data falls back to URLs",
         .gnome = "move\nfile:///g",
         .uriList = "file:///u",
         .found = true,
         .paths = {"/u"}},
        {.name = "no local file", .uriList = "http://x/y"},
        {.name = "nothing at all"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QMimeData data;
        // A null leaves the format out altogether, which is a different case from a format that is
        // present with empty data.
        if (row.gnome)
            data.setData("x-special/gnome-copied-files", row.gnome);
        if (row.uriList)
            data.setData("text/uri-list", row.uriList);
        if (row.kdeCut)
            data.setData("application/x-kde-cutselection", row.kdeCut);
        // Fresh for each row, so the rows that find nothing also show that no path and no cut mark
        // were written.
        ClipboardFiles files;
        EXPECT_EQ(platform::filesFromMimeData(&data, files), row.found);
        EXPECT_EQ(files.paths, row.paths);
        EXPECT_EQ(files.cut, row.cut);
    }
    // The data of a cut in pcmanfm ends in a NUL byte.
    QMimeData data;
    // The explicit size keeps the final NUL: 4 bytes for the verb line, 15 for the URL and 1 for
    // the NUL make 20. Without it QByteArray would stop at the NUL and the case would test nothing
    // new.
    data.setData("x-special/gnome-copied-files", QByteArray("cut\nfile:///g/a.txt\0", 20));
    ClipboardFiles files;
    EXPECT_TRUE(platform::filesFromMimeData(&data, files));
    EXPECT_EQ(files.paths, (std::vector<std::string>{"/g/a.txt"}));
    EXPECT_TRUE(files.cut);
}

TEST(ClipboardFiles, RoundTripThroughTheApplicationClipboard) {
    // The byte FF can't occur in valid UTF-8, so this path survives only if no step on the way
    // turns it into text.
    platform::putFilesOnClipboard({{"/r/\xFF name"}, true});
    ClipboardFiles files;
    ASSERT_TRUE(platform::filesOnClipboard(files));
    EXPECT_EQ(files.paths, std::vector<std::string>{"/r/\xFF name"});
    EXPECT_TRUE(files.cut);
    platform::clearClipboard();
    EXPECT_FALSE(platform::filesOnClipboard(files));
}

} // namespace
