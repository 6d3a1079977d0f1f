/*
 * Checks what the shell queries report about entries in a sandboxed home folder: type names, icon
 * indexes, find data and paths. A test writes files with the fixture's helpers, turns them into
 * identifier lists with `parse` (absolute) or `child` (one item of a bound folder) and passes
 * those lists to the query. Icon indexes are compared across several routes, by list, by path and
 * through `IShellIcon`, because they must name the same place in the shared image lists. Files
 * have to exist before they are parsed or listed.
 */
#include "NamespaceFixture.h"
#include "platform/shell/IShellIcon.h"
#include "platform/shell/IconRegistry.h"
#include "platform/shell/LinkFile.h"
#include "platform/shell/SystemImageList.h"

#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::SystemImageList;

namespace {

// One pixel with alpha above 0 is enough to count as drawn. A null pixmap gives an image without
// rows, so the loops never run and the result is false.
bool hasVisiblePixels(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

TEST_F(NamespaceTest, IconsAndTypeNamesOnTheOffscreenPlatform) {
    makeDir(home + "/folder");
    writeFile(home + "/notes.txt");
    writeFile(home + "/picture.png");
    writeFile(home + "/data.zzqq");
    const struct {
        const char* name;
        const char* typeName;
    } cases[] = {
        {"folder", "Folder"},
        {"notes.txt", "plain text document"},
        {"picture.png", "PNG image"},
        {"data.zzqq", "unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = home + "/" + c.name;
        IdListPtr list = parse(path);
        ASSERT_TRUE(list);
        SHFILEINFOA info{};
        // With SHGFI_SYSICONINDEX the return value stands for the system image list itself, while
        // the index into that list arrives in `info.iIcon`.
        const DWORD_PTR small =
            SHGetFileInfoA(list.get(), 0, &info, sizeof info,
                           SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_TYPENAME);
        EXPECT_EQ(platform::imageListFromHandle(small), &SystemImageList::small());
        EXPECT_STREQ(info.szTypeName, c.typeName);
        // Stops here on a negative index, because the lines below use it to look up a name and a
        // pixmap.
        ASSERT_GE(info.iIcon, 0);
        EXPECT_TRUE(QIcon::hasThemeIcon(platform::IconRegistry::instance().nameAt(info.iIcon)));
        const QPixmap pixmap = SystemImageList::small().pixmap(info.iIcon);
        EXPECT_EQ(pixmap.size(), QSize(16, 16));
        EXPECT_TRUE(hasVisiblePixels(pixmap));
        // One index serves both lists: the same number gives 16 by 16 pixels in the small list and
        // 32 by 32 in the large one.
        EXPECT_EQ(SystemImageList::large().pixmap(info.iIcon).size(), QSize(32, 32));
        EXPECT_EQ(GetShellIconIndex(list.get(), SHGFI_SYSICONINDEX | SHGFI_SMALLICON), info.iIcon);

        // By path the same; the large list without SHGFI_SMALLICON; a caller-owned icon.
        SHFILEINFOA byPath{};
        const DWORD_PTR large = SHGetFileInfoA(path.c_str(), 0, &byPath, sizeof byPath,
                                               SHGFI_SYSICONINDEX | SHGFI_ICON | SHGFI_SELECTED);
        EXPECT_EQ(platform::imageListFromHandle(large), &SystemImageList::large());
        EXPECT_EQ(byPath.iIcon, info.iIcon);
        ASSERT_NE(byPath.hIcon, nullptr);
        EXPECT_FALSE(byPath.hIcon->isNull());
        DestroyIcon(byPath.hIcon);

        // The folder's IShellIcon answers the same index from the one-item list.
        ComPtr<IShellIcon> icons = ComPtr<IShellIcon>::queryFrom(bind(home).get());
        ASSERT_TRUE(icons);
        IdListPtr item(LastItemID(list.get()));
        // Starts at a value that cannot pass, since `info.iIcon` was found to be at least 0; an
        // output left untouched would therefore show.
        int index = -1;
        EXPECT_EQ(icons->GetIconOf(item.get(), GIL_FORSHELL, &index), S_OK);
        EXPECT_EQ(index, info.iIcon);
        // The file list asks for the type name with the one-item list as it was handed out.
        SHFILEINFOA fromItem{};
        EXPECT_NE(SHGetFileInfoA(item.get(), 0, &fromItem, sizeof fromItem, SHGFI_TYPENAME), 0u);
        EXPECT_STREQ(fromItem.szTypeName, c.typeName);
    }
    IdListPtr folder = parse(home + "/folder");
    // The two flag values differ in bit 0x2 alone, so a different index can only come from that
    // bit.
    EXPECT_NE(GetShellIconIndex(folder.get(), 0x4003), GetShellIconIndex(folder.get(), 0x4001))
        << "a folder's open icon differs";
    // A list ends at an item of size zero, so two zero bytes form a complete list without items,
    // which stands for the desktop.
    const std::uint8_t empty[] = {0, 0};
    EXPECT_GE(GetShellIconIndex(reinterpret_cast<LPCITEMIDLIST>(empty), 0x4001), 0) << "desktop";
    EXPECT_FALSE(SystemImageList::small().overlay(1).isNull());
}

// Type names are shared between names of the same ending; names that a whole-name pattern
// matches must still get their own type.
// A symlink to a file looks like that file (its kind and icon), whatever the link's own name; one
// that leads nowhere is a link.
TEST_F(NamespaceTest, SymlinksShowTheKindOfTheirTarget) {
    writeFile(home + "/notes.txt");
    // A relative target is resolved from the folder the link lies in, not from the test's working
    // directory.
    ASSERT_EQ(symlink("notes.txt", (home + "/reading").c_str()), 0);
    // The link's name ends in .png while its target is a text file, so a type taken from the
    // link's own name would differ from the expected one.
    ASSERT_EQ(symlink((home + "/notes.txt").c_str(), (home + "/via path.png").c_str()), 0);
    ASSERT_EQ(symlink("missing.txt", (home + "/broken").c_str()), 0);
    IdListPtr notes = parse(home + "/notes.txt");
    SHFILEINFOA file{};
    // SHGFI_PIDL says that the first argument is an identifier list although its type is a
    // character pointer, hence the cast.
    SHGetFileInfoA(reinterpret_cast<const char*>(notes.get()), 0, &file, sizeof file,
                   SHGFI_PIDL | SHGFI_TYPENAME | SHGFI_SYSICONINDEX);
    ComPtr<IShellFolder> folder = bind(home);
    for (const char* link : {"reading", "via path.png"}) {
        SCOPED_TRACE(link);
        IdListPtr item = child(folder.get(), link);
        ASSERT_TRUE(item);
        SHFILEINFOA info{};
        SHGetFileInfoA(reinterpret_cast<const char*>(item.get()), 0, &info, sizeof info,
                       SHGFI_PIDL | SHGFI_TYPENAME);
        EXPECT_STREQ(info.szTypeName, file.szTypeName);
        int index = -1;
        ComPtr<IShellIcon> icons = ComPtr<IShellIcon>::queryFrom(folder.get());
        ASSERT_EQ(icons->GetIconOf(item.get(), GIL_FORSHELL, &index), S_OK);
        EXPECT_EQ(index, file.iIcon);
    }
    IdListPtr broken = child(folder.get(), "broken");
    ASSERT_TRUE(broken);
    SHFILEINFOA info{};
    SHGetFileInfoA(reinterpret_cast<const char*>(broken.get()), 0, &info, sizeof info,
                   SHGFI_PIDL | SHGFI_TYPENAME);
    // The target's name also ends in .txt, so this fails if the type is guessed from the text of
    // the link instead of from a file that is there.
    EXPECT_STRNE(info.szTypeName, file.szTypeName);
}

TEST_F(NamespaceTest, TypeNamesAgreeWithTheMimeDatabase) {
    // The names cover endings that differ only in case (x.C and x.c), several dots (foo.tar.gz,
    // a.b.c.txt), names known as a whole (Makefile, CMakeLists.txt), endings without a dot
    // (notes~) and names without an ending (noext).
    const char* const names[] = {"README.txt",  "notes.txt",  "readme",         "Makefile",
                                 "makefile.am", "foo.tar.gz", "my.arc.tar.gz",  "x.C",
                                 "x.c",         "notes~",     "file,v",         "libx.so.1",
                                 "123.vdr",     "page.1",     "CMakeLists.txt", "core",
                                 "Data.ZIP",    "noext",      ".bashrc",        "a.b.c.txt"};
    QMimeDatabase database;
    ComPtr<IShellFolder> folder = bind(home);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        writeFile(home + "/" + name);
        IdListPtr item = child(folder.get(), name);
        ASSERT_TRUE(item);
        SHFILEINFOA info{};
        ASSERT_NE(SHGetFileInfoA(item.get(), 0, &info, sizeof info, SHGFI_TYPENAME), 0u);
        // MatchExtension judges by the name alone, so the text "data" in every one of these files
        // has no part in the expected type.
        const QMimeType expected =
            database.mimeTypeForFile(QString::fromUtf8(name), QMimeDatabase::MatchExtension);
        // The expected text is cut to 79 characters because `szTypeName` is an array of fixed size
        // that also needs room for the ending NUL.
        EXPECT_EQ(QString::fromUtf8(info.szTypeName), expected.comment().left(79))
            << expected.name().toStdString();
    }
}

TEST_F(NamespaceTest, FindDataComesFromTheListing) {
    writeFile(home + "/five.bin", "12345");
    makeDir(home + "/dir");
    // The first entry is the access time, which UTIME_OMIT leaves as it is; the second sets the
    // modification time that is read back below.
    const timespec times[2] = {{0, UTIME_OMIT}, {978703651, 0}}; // 2001-01-05 14:07:31 UTC
    ASSERT_EQ(utimensat(AT_FDCWD, (home + "/five.bin").c_str(), times, 0), 0);
    ComPtr<IShellFolder> folder = bind(home);
    IdListPtr file = child(folder.get(), "five.bin");
    IdListPtr dir = child(folder.get(), "dir");
    ASSERT_TRUE(file && dir);
    unlink((home + "/five.bin").c_str()); // no second look at the file system is needed

    WIN32_FIND_DATAA found{};
    ASSERT_EQ(
        SHGetDataFromIDListA(folder.get(), file.get(), SHGDFIL_FINDDATA, &found, sizeof found),
        S_OK);
    EXPECT_EQ(found.nFileSizeHigh, 0u);
    EXPECT_EQ(found.nFileSizeLow, 5u);
    EXPECT_EQ(found.cFileName, "five.bin");
    EXPECT_EQ(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    WORD date = 0, time = 0;
    ASSERT_TRUE(FileTimeToDosDateTime(&found.ftLastWriteTime, &date, &time));
    // A DOS date packs the years since 1980, the month and the day: 2001 gives 21, so the value is
    // 21 * 512 + 1 * 32 + 5 = 10789.
    EXPECT_EQ(date, (21 << 9) | (1 << 5) | 5);
    // A DOS time counts seconds in steps of two, so 14:07:31 keeps 31 / 2 = 15. The hour stays 14,
    // which means that the time is not shifted to a local zone.
    EXPECT_EQ(time, (14 << 11) | (7 << 5) | 15);

    ASSERT_EQ(SHGetDataFromIDListA(folder.get(), dir.get(), SHGDFIL_FINDDATA, &found, sizeof found),
              S_OK);
    // `found` still held the file's size of 5, so 0 shows that the field is written for a folder
    // too.
    EXPECT_EQ(found.nFileSizeLow, 0u);
    EXPECT_NE(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    // A buffer one byte too small must be refused.
    EXPECT_EQ(
        SHGetDataFromIDListA(folder.get(), dir.get(), SHGDFIL_FINDDATA, &found, sizeof found - 1),
        E_INVALIDARG);
}

TEST_F(NamespaceTest, PathsOfLists) {
    writeFile(desktop + "/on-desktop.txt");
    std::string path;
    IdListPtr deep = parse(desktop + "/on-desktop.txt");
    EXPECT_TRUE(SHGetPathFromIDListA(deep.get(), path));
    EXPECT_EQ(path, desktop + "/on-desktop.txt");
    // A one-item list is read from the desktop.
    std::vector<IdListPtr> top = children(DesktopFolder.get(), SHCONTF_NONFOLDERS);
    // Home and Computer are folders and so are left out by SHCONTF_NONFOLDERS, which leaves the
    // one file in the desktop's directory.
    ASSERT_EQ(top.size(), 1u);
    EXPECT_TRUE(SHGetPathFromIDListA(top[0].get(), path));
    EXPECT_EQ(path, desktop + "/on-desktop.txt");

    const std::uint8_t empty[] = {0, 0};
    EXPECT_TRUE(SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(empty), path));
    EXPECT_EQ(path, desktop);
    LPITEMIDLIST drives = nullptr;
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &drives), S_OK);
    // Computer has no path in the file system. `path` still holds the desktop's path from the call
    // before, so the next check shows that a failure empties it.
    EXPECT_FALSE(SHGetPathFromIDListA(drives, path));
    EXPECT_EQ(path, "");
    ShellFree(drives);
}

TEST_F(NamespaceTest, SendToFolderIsMadeWithLinksToHomeAndDesktop) {
    LPITEMIDLIST location = nullptr;
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_SENDTO, &location), S_OK);
    IdListPtr sendTo(location);
    EXPECT_EQ(nameOf(DesktopFolder.get(), sendTo.get(), SHGDN_FORPARSING),
              root + "/data/extora/SendTo");
    ComPtr<IShellFolder> folder;
    ASSERT_EQ(
        DesktopFolder->BindToObject(sendTo.get(), nullptr, IID_IShellFolder, folder.putVoid()),
        S_OK);
    std::vector<IdListPtr> items = children(folder.get(), SHCONTF_NONFOLDERS);
    ASSERT_EQ(items.size(), 2u);
    // The names are gathered in a multiset so that the order of the listing does not matter, while
    // a name listed twice would still show.
    std::multiset<std::string> names;
    for (const IdListPtr& item : items) {
        names.insert(nameOf(folder.get(), item.get(), SHGDN_NORMAL));
        // Both bits are asked for and only the link bit may come back: a link file that leads to a
        // folder is not a folder itself.
        EXPECT_EQ(attributesOf(folder.get(), item.get(), SFGAO_FOLDER | SFGAO_LINK), SFGAO_LINK);
    }
    EXPECT_EQ(names, (std::multiset<std::string>{"Desktop", "Home"}));
    platform::LinkFile link;
    ASSERT_TRUE(
        platform::readLinkFileAt(AT_FDCWD, root + "/data/extora/SendTo/Home.desktop", link));
    EXPECT_EQ(link.targetPath, home);
}

TEST_F(NamespaceTest, DesktopFromUserDirsFile) {
    // The places are read again when a variable changes: point XDG_CONFIG_HOME at a new folder.
    makeDir(root + "/config2");
    // The value starts with $HOME, which has to be replaced by the home folder's path for the
    // checks below to hold.
    writeFile(root + "/config2/user-dirs.dirs", "# written by xdg-user-dirs-update\n"
                                                "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    box.env.set("XDG_CONFIG_HOME", root + "/config2");
    makeDir(home + "/Schreibtisch");
    writeFile(home + "/Schreibtisch/x");
    ComPtr<IShellFolder> desktopFolder;
    // The desktop folder is requested anew, because the fixture's `DesktopFolder` was set up
    // before the variable changed.
    ASSERT_EQ(SHGetDesktopFolder(desktopFolder.put()), S_OK);
    const std::uint8_t empty[] = {0, 0};
    EXPECT_EQ(nameOf(desktopFolder.get(), reinterpret_cast<LPCITEMIDLIST>(empty), SHGDN_FORPARSING),
              home + "/Schreibtisch");
    EXPECT_EQ(childNames(desktopFolder.get(), SHCONTF_NONFOLDERS), std::vector<std::string>{"x"});
}

} // namespace
