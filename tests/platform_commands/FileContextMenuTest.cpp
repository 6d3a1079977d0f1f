/*
 * Drives the context menu of files and folders the way a shell view does: parse names into item id
 * lists, ask the folder for the menu object, then query the menu or invoke a command by its
 * offset. The fixture supplies a sandboxed directory tree, the menu registration and the recording
 * seams, so results are read from the disk, the clipboard and the seams' vectors. The application
 * clipboard is shared between tests and is therefore cleared before and after each one. Menu items
 * carry ids that start at a base, while invoking takes the bare offset.
 */
#include "CommandSeams.h"
#include "ShellSandbox.h"
#include "TestFiles.h"
#include "platform/com/ComPtr.h"
#include "platform/com/TaskAllocator.h"
#include "platform/commands/ClipboardFiles.h"
#include "platform/commands/CommandOffsets.h"
#include "platform/commands/ContextMenuRegistration.h"
#include "platform/commands/IContextMenu.h"
#include "platform/menus/Menus.h"
#include "platform/shell/ShellApi.h"
#include "platform/text/FileUrl.h"
#include "platform/text/WideText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace command = platform::command;

namespace {

// The lowest command id handed to QueryContextMenu. An item's id is this value plus its command
// offset, so menu lookups add it and invoke() must not.
constexpr UINT first = 1;

// ParseDisplayName returns lists that the caller must release with the task allocator, so a plain
// delete would be wrong here.
struct ListFree {
    void operator()(ITEMIDLIST* list) const { CoTaskMemFree(list); }
};
using List = std::unique_ptr<ITEMIDLIST, ListFree>;

// A folder of the sandbox and the context menu objects of its entries.
class FileContextMenuTest : public testing::Test {
protected:
    // The clipboard belongs to the application, not to the fixture, so files left there by another
    // test would otherwise enable Paste.
    void SetUp() override {
        work = box.root.path("work");
        mkdir(work.c_str(), 0755);
        platform::clearClipboard();
    }
    void TearDown() override { platform::clearClipboard(); }

    // Goes through the desktop folder, the root of the shell namespace: the absolute path is
    // parsed into an id list, and binding to that list gives the folder. Failures are only
    // recorded, so the result can be null.
    ComPtr<IShellFolder> folderAt(const std::string& path) {
        ComPtr<IShellFolder> desktop;
        EXPECT_EQ(SHGetDesktopFolder(desktop.put()), S_OK);
        LPITEMIDLIST absolute = nullptr;
        const std::u16string wide = platform::toWide(path);
        EXPECT_EQ(
            desktop->ParseDisplayName(nullptr, nullptr, wide.c_str(), nullptr, &absolute, nullptr),
            S_OK);
        // Takes ownership before the next call, so the list is freed on every way out of the
        // function.
        const List held(absolute);
        ComPtr<IShellFolder> folder;
        EXPECT_EQ(desktop->BindToObject(absolute, nullptr, IID_IShellFolder, folder.putVoid()),
                  S_OK);
        return folder;
    }
    List child(IShellFolder* folder, const std::string& name) {
        LPITEMIDLIST item = nullptr;
        const std::u16string wide = platform::toWide(name);
        EXPECT_EQ(folder->ParseDisplayName(nullptr, nullptr, wide.c_str(), nullptr, &item, nullptr),
                  S_OK)
            << name;
        return List(item);
    }
    // Builds one menu object for a whole selection. The folder and the id lists stay in members,
    // so they remain alive while the test uses the menu. The next call replaces both, so a test
    // that calls this again should go on with the new object only.
    ComPtr<IContextMenu> menuOf(const std::vector<std::string>& names) {
        folder = folderAt(work);
        items.clear();
        std::vector<LPCITEMIDLIST> raw;
        for (const std::string& name : names) {
            items.push_back(child(folder.get(), name));
            // The pointer stays valid when items grows, because growing moves the owning pointers
            // and not the lists they point to.
            raw.push_back(items.back().get());
        }
        ComPtr<IContextMenu> menu;
        EXPECT_EQ(folder->GetUIObjectOf(&owner, static_cast<UINT>(raw.size()), raw.data(),
                                        IID_IContextMenu, nullptr, menu.putVoid()),
                  S_OK);
        return menu;
    }
    HRESULT invoke(IContextMenu* menu, UINT offset, HWND window) {
        CMINVOKECOMMANDINFO info{};
        info.cbSize = sizeof info;
        info.hwnd = window;
        // The verb field carries a number in place of a string pointer. It is the offset without
        // the base id: a command at offset 3 has menu id 4 but is invoked as 3.
        info.lpVerb = verbFromOffset(offset);
        info.nShow = SW_SHOWNORMAL;
        return menu->InvokeCommand(&info);
    }
    HRESULT invoke(IContextMenu* menu, UINT offset) { return invoke(menu, offset, &owner); }

    // Members are destroyed in reverse order, so the menu registration and the seams are gone
    // before the sandbox is. Keep the sandbox first.
    ShellSandbox box;
    platform::ContextMenuRegistration registration;
    CommandSeams seams;
    QWidget owner;
    std::string work;
    ComPtr<IShellFolder> folder;
    std::vector<List> items;
};

std::string captionAt(HMENU menu, int position) {
    char buffer[256];
    GetMenuStringA(menu, static_cast<UINT>(position), buffer, 256, MF_BYPOSITION);
    return buffer;
}

// Position of the item with command id `id`, or -1.
int positionOf(HMENU menu, UINT id) {
    // Looks at the top level only; entries inside a submenu are not found.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (GetMenuItemID(menu, i) == id)
            return i;
    }
    return -1;
}

TEST_F(FileContextMenuTest, MenuOffersTheCommandsWithTheirIdsAndCaptionKeys) {
    mkdir((work + "/folder").c_str(), 0755);
    writeFile(work + "/file.txt", "f");
    struct Row {
        const char* name;
        std::vector<std::string> items;
        bool clipboardHasFiles;
        bool pasteShown;
        bool pasteEnabled;
        bool renameEnabled;
    };
    const Row rows[] = {
        {.name = "a folder, clipboard empty",
         .items = {"folder"},
         .clipboardHasFiles = false,
         .pasteShown = true,
         .pasteEnabled = false,
         .renameEnabled = true},
        {.name = "a folder, files on the clipboard",
         .items = {"folder"},
         .clipboardHasFiles = true,
         .pasteShown = true,
         .pasteEnabled = true,
         .renameEnabled = true},
        {.name = "a file",
         .items = {"file.txt"},
         .clipboardHasFiles = true,
         .pasteShown = false,
         .pasteEnabled = false,
         .renameEnabled = true},
        {.name = "two items",
         .items = {"folder", "file.txt"},
         .clipboardHasFiles = true,
         .pasteShown = false,
         .pasteEnabled = false,
         .renameEnabled = false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.clipboardHasFiles)
            platform::putFilesOnClipboard({{work + "/file.txt"}, false});
        else
            platform::clearClipboard();
        ComPtr<IContextMenu> object = menuOf(row.items);
        ASSERT_TRUE(object);
        HMENU menu = CreatePopupMenu();
        const HRESULT used = object->QueryContextMenu(menu, 0, first, 0x7FFF, CMF_EXPLORE);
        // On success the result is not plain S_OK but the highest offset used plus one, which
        // tells the caller where the next free id begins. The Send To placeholder has the highest
        // offset.
        EXPECT_EQ(used, static_cast<HRESULT>(command::sendToPlaceholder + 1));
        for (UINT offset : {command::open, command::cut, command::copy, command::createLink,
                            command::remove, command::properties})
            EXPECT_GE(positionOf(menu, first + offset), 0) << offset;
        // MF_STRING is zero, so equality means that no state flag is set: the item is neither
        // grayed nor checked.
        EXPECT_EQ(GetMenuState(menu, first + command::copy, MF_BYCOMMAND), MF_STRING);
        EXPECT_EQ(GetMenuState(menu, first + command::rename, MF_BYCOMMAND),
                  row.renameEnabled ? MF_STRING : MF_GRAYED);

        const int paste = positionOf(menu, first + command::paste);
        EXPECT_EQ(paste >= 0, row.pasteShown);
        if (paste >= 0) {
            // The position counts bytes from zero, so 8 is the ninth byte. Changing the text
            // before the key in the caption breaks this check.
            EXPECT_EQ(captionAt(menu, paste).find("(&P)"), 8u) << "first at byte 9";
            EXPECT_EQ(GetMenuState(menu, static_cast<UINT>(paste), MF_BYPOSITION),
                      row.pasteEnabled ? MF_STRING : MF_GRAYED);
        }
        int sendTo = -1;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            // The submenu is found by being one and not by its caption. If the menu gained a
            // second submenu, the later one would be picked.
            if (GetSubMenu(menu, i))
                sendTo = i;
        }
        ASSERT_GE(sendTo, 0);
        EXPECT_EQ(captionAt(menu, sendTo).find("(&N)"), 4u) << "first at byte 5";
        HMENU sub = GetSubMenu(menu, sendTo);
        ASSERT_EQ(GetMenuItemCount(sub), 1);
        EXPECT_EQ(GetMenuState(sub, 0, MF_BYPOSITION), MF_GRAYED) << "the placeholder";
        DestroyMenu(menu);
    }
}

TEST_F(FileContextMenuTest, CopyAndCutPutTheFilesOnTheClipboard) {
    writeFile(work + "/caf\xE9.txt", "c");
    ComPtr<IContextMenu> object = menuOf({"caf\xE9.txt"});
    ASSERT_EQ(invoke(object.get(), command::copy), S_OK);
    platform::ClipboardFiles files;
    ASSERT_TRUE(platform::filesOnClipboard(files));
    EXPECT_EQ(files.paths, std::vector<std::string>{work + "/caf\xE9.txt"});
    EXPECT_FALSE(files.cut);
    ASSERT_EQ(invoke(object.get(), command::cut), S_OK);
    ASSERT_TRUE(platform::filesOnClipboard(files));
    EXPECT_TRUE(files.cut);
}

TEST_F(FileContextMenuTest, PasteCopiesIntoTheFolderAndCutMovesThenClears) {
    mkdir((work + "/into").c_str(), 0755);
    writeFile(work + "/into/p.txt", "old");
    writeFile(box.root.path("p.txt"), "new");
    // A copy must leave its source in place, and the cut further down relies on that by moving the
    // same file.
    platform::putFilesOnClipboard({{box.root.path("p.txt")}, false});
    ComPtr<IContextMenu> object = menuOf({"into"});
    ASSERT_EQ(invoke(object.get(), command::paste), S_OK);
    EXPECT_EQ(readFile(work + "/into/p.txt"), "old");
    EXPECT_EQ(readFile(work + "/into/p (copy).txt"), "new");

    platform::putFilesOnClipboard({{box.root.path("p.txt")}, true});
    object = menuOf({"into"});
    ASSERT_EQ(invoke(object.get(), command::paste), S_OK);
    // Both "p.txt" and "p (copy).txt" are taken by now, so the number goes up and neither file is
    // overwritten.
    EXPECT_EQ(readFile(work + "/into/p (copy 2).txt"), "new");
    EXPECT_FALSE(exists(box.root.path("p.txt")));
    platform::ClipboardFiles files;
    EXPECT_FALSE(platform::filesOnClipboard(files)) << "a cut is pasted once";
    EXPECT_TRUE(seams.errors.empty());
}

// Clipboard data of another program: counts every read of the data itself in `reads`, which
// outlives it (a paste of a cut clears the clipboard, which deletes the data). A file manager that
// holds a cut may give its clipboard up once the data is read.
class WatchedClipboardData final : public QMimeData {
public:
    WatchedClipboardData(QByteArray gnome, int& reads) : gnome_(std::move(gnome)), reads_(reads) {}
    // Answers from constants without touching the counter, so asking which formats exist can be
    // told apart from reading their contents.
    QStringList formats() const override {
        return {QStringLiteral("x-special/gnome-copied-files"), QStringLiteral("text/plain")};
    }
    bool hasFormat(const QString& format) const override { return formats().contains(format); }

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override {
        // QMimeData fetches contents through this method, so the counter sees each fetch. It is
        // const, yet may count because the counter is a reference to an outside variable.
        ++reads_;
        return format == QStringLiteral("x-special/gnome-copied-files") ? QVariant(gnome_)
                                                                        : QVariant();
    }

private:
    QByteArray gnome_;
    // The counter lives in the test, which can still read it after the clipboard has deleted this
    // object.
    int& reads_;
};

TEST_F(FileContextMenuTest, PasteIsOfferedFromTheFormatsAndReadsTheDataOnlyToPaste) {
    mkdir((work + "/into").c_str(), 0755);
    const std::string cut = box.root.path("elsewhere.txt");
    writeFile(cut, "moved");
    int reads = 0;
    QGuiApplication::clipboard()->setMimeData(new WatchedClipboardData(
        QByteArray("cut\n") + QByteArray::fromStdString(platform::fileUrlFromPath(cut)),
        reads)); // the clipboard owns it
    ComPtr<IContextMenu> object = menuOf({"into"});
    HMENU menu = CreatePopupMenu();
    object->QueryContextMenu(menu, 0, first, 0x7FFF, CMF_EXPLORE);
    EXPECT_EQ(GetMenuState(menu, first + command::paste, MF_BYCOMMAND), MF_STRING);
    DestroyMenu(menu);
    EXPECT_EQ(reads, 0) << "building the menu must not read the other program's data";

    ASSERT_EQ(invoke(object.get(), command::paste), S_OK);
    EXPECT_GT(reads, 0);
    EXPECT_EQ(readFile(work + "/into/elsewhere.txt"), "moved");
    EXPECT_FALSE(exists(cut)) << "a cut elsewhere moves";

    // Formats that promise files while the data holds none: offered, then a clear refusal.
    QGuiApplication::clipboard()->setMimeData(
        new WatchedClipboardData("copy\nhttp://host/x", reads));
    object = menuOf({"into"});
    // The format is there, so the menu can't know better. Only the paste reads the list, finds an
    // http address and no local file, and reports it.
    EXPECT_TRUE(FAILED(invoke(object.get(), command::paste)));
    ASSERT_EQ(seams.errors.size(), 1u);
    EXPECT_NE(seams.errors[0].find("holds no files"), std::string::npos) << seams.errors[0];

    // A list longer than the bound is refused as a whole, saying so; one at the bound is read
    // (a long comment line fills it).
    QByteArray list = "copy\n" + QByteArray::fromStdString(platform::fileUrlFromPath(cut)) + "\n#";
    // Pads the list to exactly the bound. If the text so far had 50 bytes, the bound minus 50
    // bytes of filler would follow, all within the comment line.
    list += QByteArray(platform::maxClipboardListBytes - list.size(), 'x');
    platform::ClipboardFiles files;
    WatchedClipboardData atTheBound(list, reads);
    // The listed file was moved away by the paste above, yet reading succeeds: the list is parsed
    // without checking that its files exist.
    EXPECT_TRUE(platform::filesFromMimeData(&atTheBound, files));
    // One more newline takes the list a single byte over the bound. It adds no file, so the size
    // alone causes the refusal.
    QGuiApplication::clipboard()->setMimeData(new WatchedClipboardData(list + "\n", reads));
    object = menuOf({"into"});
    EXPECT_TRUE(FAILED(invoke(object.get(), command::paste)));
    ASSERT_EQ(seams.errors.size(), 2u);
    EXPECT_NE(seams.errors[1].find("Cannot paste into \"" + work +
                                   "/into\": the clipboard's list of files is larger than 64 MiB"),
              std::string::npos)
        << seams.errors[1];
}

TEST_F(FileContextMenuTest, PasteOfAFolderIntoItselfIsRefusedWithAMessage) {
    mkdir((work + "/self").c_str(), 0755);
    platform::putFilesOnClipboard({{work + "/self"}, false});
    ComPtr<IContextMenu> object = menuOf({"self"});
    EXPECT_TRUE(FAILED(invoke(object.get(), command::paste)));
    ASSERT_EQ(seams.errors.size(), 1u);
    EXPECT_NE(seams.errors[0].find(work + "/self"), std::string::npos) << seams.errors[0];
    // Nothing may be created before the refusal, not even an empty nested folder.
    EXPECT_FALSE(exists(work + "/self/self"));
}

TEST_F(FileContextMenuTest, PasteIntoALinkFileGoesToTheFolderItNames) {
    const std::string target = box.root.path("target");
    mkdir(target.c_str(), 0755);
    writeFile(work + "/To target.desktop",
              "[Desktop Entry]\nType=Link\nName=Target\nURL=file://" + target + "\n");
    writeFile(box.root.path("x.txt"), "x");
    platform::putFilesOnClipboard({{box.root.path("x.txt")}, false});
    ComPtr<IContextMenu> object = menuOf({"To target.desktop"});
    HMENU menu = CreatePopupMenu();
    object->QueryContextMenu(menu, 0, first, 0x7FFF, CMF_EXPLORE);
    // The selected item is a regular file, so Paste is enabled here only because its link address
    // names a folder.
    EXPECT_EQ(GetMenuState(menu, first + command::paste, MF_BYCOMMAND), MF_STRING);
    DestroyMenu(menu);
    ASSERT_EQ(invoke(object.get(), command::paste), S_OK);
    EXPECT_EQ(readFile(target + "/x.txt"), "x");
}

TEST_F(FileContextMenuTest, DeleteAsksTheOwnerThenTrashes) {
    writeFile(work + "/d.txt", "d");
    ComPtr<IContextMenu> object = menuOf({"d.txt"});
    seams.confirmAnswer = false;
    // S_FALSE still counts as success for the FAILED macro. A caller that needs to know whether
    // the file was deleted must compare with S_OK.
    EXPECT_EQ(invoke(object.get(), command::remove), S_FALSE);
    EXPECT_TRUE(exists(work + "/d.txt"));
    seams.confirmAnswer = true;
    EXPECT_EQ(invoke(object.get(), command::remove), S_OK);
    ASSERT_EQ(seams.questions.size(), 2u);
    EXPECT_NE(seams.questions[0].find("d.txt"), std::string::npos);
    EXPECT_FALSE(exists(work + "/d.txt"));
    EXPECT_EQ(readFile(box.data + "/Trash/files/d.txt"), "d");
    // The trash keeps a pair for an item: the file itself and a .trashinfo record under the same
    // name.
    EXPECT_TRUE(exists(box.data + "/Trash/info/d.txt.trashinfo"));
}

TEST_F(FileContextMenuTest, CreateLinkMakesFreeSymlinksBesideTheItem) {
    writeFile(work + "/l.txt", "l");
    ComPtr<IContextMenu> object = menuOf({"l.txt"});
    ASSERT_EQ(invoke(object.get(), command::createLink), S_OK);
    ASSERT_EQ(invoke(object.get(), command::createLink), S_OK);
    // readlink writes no terminating NUL. The zeroed buffer and the size reduced by one guarantee
    // that one follows the target.
    char target[4096] = {};
    ASSERT_GT(readlink((work + "/Link to l.txt").c_str(), target, sizeof target - 1), 0);
    EXPECT_EQ(std::string(target), work + "/l.txt");
    // The number goes after the whole name, extension included, unlike the copies made by Paste,
    // which get theirs before the extension.
    EXPECT_TRUE(exists(work + "/Link to l.txt (2)"));
}

TEST_F(FileContextMenuTest, RenameAsksForTheNameAndNeverReplaces) {
    writeFile(work + "/r.txt", "r");
    writeFile(work + "/taken.txt", "t");
    struct Row {
        const char* name;
        std::string answer;
        bool succeeds;
        const char* existsAfter;
    };
    // The order matters: the first two rows must leave r.txt in place, because the last one
    // renames it.
    const Row rows[] = {
        {"cancelled", "", false, "r.txt"},
        {"taken name", "taken.txt", false, "r.txt"},
        {"free name", "s.txt", true, "s.txt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        seams.nextName = row.answer;
        ComPtr<IContextMenu> object = menuOf({"r.txt"});
        const HRESULT result = invoke(object.get(), command::rename);
        // Only S_OK counts as renamed. The test leaves open which other code a cancel or a taken
        // name returns.
        EXPECT_EQ(result == S_OK, row.succeeds);
        EXPECT_TRUE(exists(work + "/" + row.existsAfter));
        EXPECT_EQ(seams.renamedFrom.back(), "r.txt");
    }
    EXPECT_EQ(readFile(work + "/taken.txt"), "t");
}

TEST_F(FileContextMenuTest, PropertiesAndOpenGoThroughTheirSeams) {
    // Mode 0751 grants no write access to group or others, so the common umask of 022 takes
    // nothing away and the dialog can be expected to show 751.
    mkdir((work + "/p").c_str(), 0751);
    writeFile(work + "/p/a", std::string(2000, 'a'));
    writeFile(work + "/p/b", "bb");
    ComPtr<IContextMenu> object = menuOf({"p"});
    ASSERT_EQ(invoke(object.get(), command::properties), S_OK);
    ASSERT_EQ(seams.shownProperties.size(), 1u);
    const platform::ItemProperties& shown = seams.shownProperties[0];
    EXPECT_EQ(shown.name, "p");
    EXPECT_EQ(shown.kind, "Folder");
    EXPECT_EQ(shown.location, work);
    // The size of a folder is the sum of its contents: 2000 bytes in one file and 2 in the other
    // give 2,002.
    EXPECT_NE(shown.size.find("2,002 bytes"), std::string::npos) << shown.size;
    EXPECT_NE(shown.size.find("2 items"), std::string::npos) << shown.size;
    EXPECT_EQ(shown.permissions.substr(0, 15), "rwxr-x--x (751)");
    EXPECT_EQ(shown.modified.size(), 19u);

    ASSERT_EQ(invoke(object.get(), command::open), S_OK);
    EXPECT_EQ(seams.opened, std::vector<std::string>{"file://" + work + "/p"});
}

// A link file's shown name can be anything, so open hands only local files and web pages to the
// desktop's opener; any other address is refused with a message naming its kind.
TEST_F(FileContextMenuTest, OpenOnALinkFileOpensOnlyLocalFilesAndWebPages) {
    writeFile(work + "/t.txt", "t");
    struct Row {
        const char* name;
        std::string url;
        // The scheme the message must quote, in lower case, or "unknown" when the address has
        // none.
        const char* refusedAs; // null when opened
    };
    const Row rows[] = {
        {"local file", "file://" + work + "/t.txt", nullptr},
        {"local file, localhost", "file://localhost" + work + "/t.txt", nullptr},
        {"web page", "https://example.org/a?b=c", nullptr},
        {"plain web page", "http://example.org/", nullptr},
        {"upper-case scheme", "HTTPS://example.org/", nullptr},
        {"Windows share", "smb://server/share/setup.exe", "smb"},
        {"SSH file", "sftp://server/home/x", "sftp"},
        {"script", "javascript:alert(1)", "javascript"},
        {"file of another host", "file://server/etc/passwd", "file"},
        {"no scheme", "/etc/passwd", "unknown"},
        {"web without a host", "http:example.org", "http"},
        {"web scheme alone", "http://", "http"},
        {"secure web scheme alone", "https://", "https"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The seams live as long as the test, so without clearing them the exact counts below
        // would include earlier rows.
        seams.opened.clear();
        seams.errors.clear();
        writeFile(work + "/l.desktop",
                  "[Desktop Entry]\nType=Link\nName=Holiday photos\nURL=" + row.url + "\n");
        ComPtr<IContextMenu> object = menuOf({"l.desktop"});
        const HRESULT result = invoke(object.get(), command::open);
        if (!row.refusedAs) {
            EXPECT_EQ(result, S_OK);
            // The address is passed on exactly as written. The upper-case scheme is recognised but
            // not rewritten.
            EXPECT_EQ(seams.opened, std::vector<std::string>{row.url});
            EXPECT_TRUE(seams.errors.empty());
            continue;
        }
        EXPECT_NE(result, S_OK);
        EXPECT_TRUE(seams.opened.empty());
        ASSERT_EQ(seams.errors.size(), 1u);
        // The part before the first colon is the message title, joined to the text by showError.
        EXPECT_NE(seams.errors[0].find("Open: Cannot open \"" + work + "/l.desktop\""),
                  std::string::npos)
            << seams.errors[0];
        EXPECT_NE(seams.errors[0].find("\"" + std::string(row.refusedAs) + "\""), std::string::npos)
            << seams.errors[0];
    }
}

TEST_F(FileContextMenuTest, UnknownOrUnavailableVerbsFail) {
    writeFile(work + "/u.txt", "u");
    ComPtr<IContextMenu> object = menuOf({"u.txt"});
    // Paste is a real command but isn't available for a plain file, and the placeholder stands for
    // no action. Both fail just as offsets without a command do.
    for (UINT offset : {command::paste, command::sendToPlaceholder, 5u, 1000u})
        EXPECT_EQ(invoke(object.get(), offset), E_INVALIDARG) << offset;
    CMINVOKECOMMANDINFO stringVerb{};
    stringVerb.cbSize = sizeof stringVerb;
    // A real string pointer in the verb field. Verbs are accepted by offset only, so even the name
    // of an existing command is refused.
    stringVerb.lpVerb = "open";
    EXPECT_EQ(object->InvokeCommand(&stringVerb), E_INVALIDARG);
    EXPECT_EQ(object->InvokeCommand(nullptr), E_INVALIDARG);
}

TEST_F(FileContextMenuTest, WithoutAnOwnerNothingIsAskedAndDeleteStillTrashes) {
    writeFile(work + "/n.txt", "n");
    ComPtr<IContextMenu> object = menuOf({"n.txt"});
    EXPECT_EQ(invoke(object.get(), command::remove, nullptr), S_OK);
    // The seam would have answered yes, so the file's arrival in the trash alone proves little.
    // The empty list shows that no question was asked.
    EXPECT_TRUE(seams.questions.empty());
    EXPECT_TRUE(exists(box.data + "/Trash/files/n.txt"));
}

} // namespace
