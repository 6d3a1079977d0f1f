/*
 * Checks the shell's folder objects over a sandboxed file system: listing, names, parsing, order,
 * renaming, attributes and failures. A test typically makes files, binds a folder through the
 * fixture, takes one-item lists from its listing and hands them back to that folder or, as
 * absolute lists, to `DesktopFolder`. Results are often reached by two routes, such as parsing
 * against listing or sort keys against comparison, and must agree. Tests of renaming and failure
 * install a recording message service, so that error reports can be counted without a dialog.
 * Files must be written before the folder is listed.
 */
#include "NamespaceFixture.h"
#include "platform/shell/ItemResolver.h"
#include "platform/shell/ShellMessages.h"
#include "platform/shell/ShellSortKey.h"
#include "platform/shell/UiObjectFactories.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sys/mount.h>

namespace {

using Names = std::vector<std::string>;
using NameSet = std::multiset<std::string>;

// Drops the order but keeps repeats, so an entry listed twice makes a comparison with the expected
// names fail.
NameSet asSet(const Names& names) {
    return NameSet(names.begin(), names.end());
}

TEST_F(NamespaceTest, DesktopHoldsHomeAndComputerThenItsDirectory) {
    makeDir(desktop + "/Projects");
    writeFile(desktop + "/notes.txt");
    const Names names = childNames(DesktopFolder.get(), SHCONTF_FOLDERS | SHCONTF_NONFOLDERS);
    // The names are used by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "home");
    EXPECT_EQ(names[1], "Computer");
    // Only the first two places are fixed; the entries of the directory itself may come in either
    // order.
    EXPECT_EQ(asSet({names[2], names[3]}), (NameSet{"Projects", "notes.txt"}));

    IdListPtr drives;
    {
        LPITEMIDLIST list = nullptr;
        ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &list), S_OK);
        // The raw pointer goes straight to an owner, so that the list is freed even when a later
        // assertion leaves the test.
        drives.reset(list);
    }
    ComPtr<IShellFolder> computer;
    ASSERT_EQ(
        DesktopFolder->BindToObject(drives.get(), nullptr, IID_IShellFolder, computer.putVoid()),
        S_OK);
    const Names volumes = childNames(computer.get(), SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN);
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes[0], "Root (/)");
    EXPECT_TRUE(childNames(computer.get(), SHCONTF_NONFOLDERS).empty());
}

TEST_F(NamespaceTest, EnumerationByFlags) {
    const std::string dir = home + "/mixed";
    makeDir(dir);
    makeDir(dir + "/sub");
    makeDir(dir + "/.hiddendir");
    writeFile(dir + "/file.txt");
    writeFile(dir + "/.dotfile");
    // A link is listed by the kind of its target, so "linkdir" is expected among the folders and
    // "linkfile" among the files.
    ASSERT_EQ(symlink("sub", (dir + "/linkdir").c_str()), 0);
    ASSERT_EQ(symlink("file.txt", (dir + "/linkfile").c_str()), 0);
    ComPtr<IShellFolder> folder = bind(dir);
    ASSERT_TRUE(folder);
    const struct {
        const char* name;
        SHCONTF flags;
        NameSet expected;
    } cases[] = {
        {"FoldersOnly", SHCONTF_FOLDERS, {"sub", "linkdir"}},
        {"FoldersWithHidden",
         SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN,
         {"sub", "linkdir", ".hiddendir"}},
        {"NonFoldersOnly", SHCONTF_NONFOLDERS, {"file.txt", "linkfile"}},
        {"NonFoldersWithHidden",
         SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN,
         {"file.txt", "linkfile", ".dotfile"}},
        {"Everything",
         SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN,
         {"sub", "linkdir", ".hiddendir", "file.txt", "linkfile", ".dotfile"}},
        {"Nothing", 0, {}},
    };
    // The same bound folder serves all the flag sets, so a listing must not depend on the one made
    // before it. With neither folders nor files asked for, it is empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(asSet(childNames(folder.get(), c.flags)), c.expected);
    }
}

TEST_F(NamespaceTest, DisplayNamesInEachForm) {
    writeFile(home + "/a.txt");
    // The shown name and the file name differ on purpose, so that a form that returns the wrong
    // one of them is noticed.
    writeFile(home + "/go.desktop", "[Desktop Entry]\nType=Link\nName=Go there\nURL=file:///tmp\n");
    IdListPtr file = parse(home + "/a.txt");
    IdListPtr link = parse(home + "/go.desktop");
    ASSERT_TRUE(file && link);
    LPITEMIDLIST list = nullptr;
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &list), S_OK);
    IdListPtr desktopList(list);
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &list), S_OK);
    IdListPtr drives(list);
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_PROFILE, &list), S_OK);
    IdListPtr profile(list);

    // The lists are absolute and read from the desktop, yet the in-folder form must give only the
    // last name. Adding SHGDN_FORPARSING switches from the shown text to the one that parses: the
    // link file goes from "Go there" to its path, and Computer to "::Computer".
    const struct {
        const char* name;
        LPCITEMIDLIST item;
        SHGDNF flags;
        std::string expected;
    } cases[] = {
        {"FileInFolder", file.get(), SHGDN_INFOLDER, "a.txt"},
        {"FileNormal", file.get(), SHGDN_NORMAL, "a.txt"},
        {"FileForParsing", file.get(), SHGDN_FORPARSING, home + "/a.txt"},
        {"FileInFolderForParsing", file.get(), SHGDN_INFOLDER | SHGDN_FORPARSING, "a.txt"},
        {"LinkFileInFolder", link.get(), SHGDN_INFOLDER, "Go there"},
        {"LinkFileForParsing", link.get(), SHGDN_FORPARSING, home + "/go.desktop"},
        {"DesktopInFolder", desktopList.get(), SHGDN_INFOLDER, "Desktop"},
        {"DesktopForParsing", desktopList.get(), SHGDN_FORPARSING, desktop},
        {"ComputerInFolder", drives.get(), SHGDN_INFOLDER, "Computer"},
        {"ComputerForParsing", drives.get(), SHGDN_FORPARSING, "::Computer"},
        {"HomeInFolder", profile.get(), SHGDN_INFOLDER, "home"},
        {"HomeForParsing", profile.get(), SHGDN_FORPARSING, home},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nameOf(DesktopFolder.get(), c.item, c.flags), c.expected);
    }
}

// Counts the identifiers of `list`.
int levelsOf(LPCITEMIDLIST list) {
    int levels = 0;
    // A null list counts as 0, just like an empty one, since the loop ends at the item of size
    // zero.
    for (LPCITEMIDLIST p = list; p && itemIdSize(p) != 0; p = NextItemID(p))
        ++levels;
    return levels;
}

TEST_F(NamespaceTest, ParsingGivesHomeOrComputerVolumeThenComponentsAndNamesTheSamePath) {
    makeDir(home + "/a");
    makeDir(home + "/a/b");
    makeDir(root + "/outside");
    LPITEMIDLIST raw = nullptr;
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &raw), S_OK);
    const IdListPtr drives(raw);
    const IdListPtr homeItem = child(DesktopFolder.get(), "home");
    ASSERT_TRUE(homeItem);

    // Inside the home folder: Home, then one item per component below it. Elsewhere: Computer,
    // the volume whose mount path starts the path, then one item per component below that.
    const struct {
        const char* name;
        std::string path;
        bool underHome;
    } places[] = {
        {"TheHomeFolder", home, true},
        {"BelowHome", home + "/a/b", true},
        {"OutsideHome", root + "/outside", false},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        IdListPtr list = parse(place.path);
        ASSERT_TRUE(list);
        EXPECT_EQ(nameOf(DesktopFolder.get(), list.get(), SHGDN_FORPARSING), place.path);
        IdListPtr first(CopyFirstItemID(list.get()));
        // The first item alone tells the two branches apart: Home for paths in the home folder and
        // Computer for the rest.
        EXPECT_EQ(CompareShellItems(DesktopFolder.get(), first.get(),
                                    place.underHome ? homeItem.get() : drives.get()),
                  0);
        std::string top = home;
        int fixedLevels = 1;
        if (!place.underHome) {
            // `release()` gives up the first item because the joining call frees what it is given.
            // Afterwards `first` holds two items, Computer and the volume.
            first.reset(
                ConcatIDListsAndFree(first.release(), CopyFirstItemID(NextItemID(list.get()))));
            top = nameOf(DesktopFolder.get(), first.get(), SHGDN_FORPARSING);
            ASSERT_EQ(place.path.compare(0, top.size(), top), 0) << top;
            fixedLevels = 2;
        }
        // Each slash left after `top` starts one component. For home + "/a/b" the rest is "/a/b",
        // which gives 1 + 2 = 3 levels; for home itself the rest is empty, which gives 1. The root
        // volume is a special case: its path is the slash itself, and cutting that off would count
        // one component too few.
        const std::string below = top == "/" ? place.path : place.path.substr(top.size());
        EXPECT_EQ(levelsOf(list.get()), fixedLevels + std::count(below.begin(), below.end(), '/'));
    }
    const std::string path = home + "/a/b";
    IdListPtr list = parse(path);

    // The untidy path passes through "x", which does not exist, so ".." has to be resolved in the
    // text before the file system is asked. It comes down to the same folder as `path`.
    const struct {
        const char* name;
        std::string text;
        bool ok;
    } cases[] = {
        {"Untidy", home + "//a/./x/../b/", true},
        {"Missing", home + "/a/nothing", false},
        {"ThroughAFile", home + "/a/b/../../file/x", false},
        {"Relative", "a/b", false},
        {"Empty", "", false},
    };
    // Written before the loop so that "ThroughAFile" meets a real file in the middle: the path
    // comes down to home + "/file/x", and nothing can lie below a file.
    writeFile(home + "/file");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HRESULT hr = S_OK;
        IdListPtr other = parse(c.text, &hr);
        EXPECT_EQ(SUCCEEDED(hr), c.ok);
        // Success and a list must go together; a failed parse may not hand out a list.
        EXPECT_EQ(other != nullptr, c.ok);
        if (other) {
            EXPECT_EQ(CompareShellItems(DesktopFolder.get(), list.get(), other.get()), 0);
        }
    }

    // A folder parses names relative to itself.
    ComPtr<IShellFolder> homeFolder = bind(home);
    LPITEMIDLIST relative = nullptr;
    // `attributes` goes in as the bits asked for and comes back as the bits that the item has.
    ULONG eaten = 0, attributes = SFGAO_FOLDER;
    ASSERT_EQ(
        homeFolder->ParseDisplayName(nullptr, nullptr, u"a/b", &eaten, &relative, &attributes),
        S_OK);
    // The whole text "a/b" was used, which is three characters.
    EXPECT_EQ(eaten, 3u);
    EXPECT_EQ(attributes, SFGAO_FOLDER);
    EXPECT_EQ(nameOf(homeFolder.get(), relative, SHGDN_FORPARSING), path);
    ShellFree(relative);
    // ... and never leaves itself: "../outside" names a folder there is, outside home.
    for (const char16_t* outward : {u"../outside", u"a/../../outside"}) {
        // Reset each time, so that the null check speaks of this call and not of the one before.
        relative = nullptr;
        EXPECT_TRUE(FAILED(
            homeFolder->ParseDisplayName(nullptr, nullptr, outward, nullptr, &relative, nullptr)));
        EXPECT_EQ(relative, nullptr);
        ShellFree(relative);
    }

    // The parsing name of Computer is no path, yet it must lead back to the same item.
    IdListPtr computer = parse("::Computer");
    ASSERT_TRUE(computer);
    EXPECT_EQ(nameOf(DesktopFolder.get(), computer.get(), SHGDN_INFOLDER), "Computer");
}

// A volume's mount path places a path under it only as whole components: with a volume at
// .../v, the folder .../vx/y lies on the volume the system's root is.
TEST_F(NamespaceTest, AVolumeTakesOnlyPathsBelowItsWholeMountPath) {
    // A folder of the test's own in /mnt, where volumes are listed, gone with what is in it.
    struct MntFolder {
        // Stays empty until the folder has been made, so that the destructor removes nothing when
        // that step failed.
        std::string path;
        bool mounted = false;
        // Unmounting has to come before the removal, because `remove_all` would otherwise go
        // through the mount and delete what is in the bound folder. MNT_DETACH takes the mount out
        // of the tree even while it is in use. The destructor also runs when the test is skipped
        // halfway.
        ~MntFolder() {
            if (mounted)
                umount2((path + "/v").c_str(), MNT_DETACH);
            if (!path.empty())
                std::filesystem::remove_all(path);
        }
    } mnt;
    // `mkdtemp` writes the final name over the X characters, so this must be an array that can be
    // changed and not a pointer to a literal.
    char pattern[] = "/mnt/extora-test-XXXXXX";
    if (!mkdtemp(pattern))
        GTEST_SKIP() << "no folder can be made in /mnt (volumes are listed below it)";
    mnt.path = pattern;
    // The second name starts with the first as text: a plain prefix check would take ".../vx" for
    // something below ".../v".
    const std::string volume = mnt.path + "/v", beside = mnt.path + "/vx";
    makeDir(volume);
    makeDir(beside);
    makeDir(beside + "/y");
    makeDir(root + "/filled");
    // A bind mount needs rights that an ordinary user usually lacks, so failing here skips the
    // test.
    mnt.mounted = mount((root + "/filled").c_str(), volume.c_str(), nullptr, MS_BIND, nullptr) == 0;
    if (!mnt.mounted)
        GTEST_SKIP() << "cannot bind mount a folder";

    IdListPtr list = parse(beside + "/y");
    ASSERT_TRUE(list);
    EXPECT_EQ(nameOf(DesktopFolder.get(), list.get(), SHGDN_FORPARSING), beside + "/y");
    // The first two items, Computer and the volume, are joined to ask which volume the path was
    // placed on.
    IdListPtr top(
        ConcatIDListsAndFree(CopyFirstItemID(list.get()), CopyFirstItemID(NextItemID(list.get()))));
    EXPECT_EQ(nameOf(DesktopFolder.get(), top.get(), SHGDN_FORPARSING), "/");
    // The trailing slash adds no component, so the list has to end at the volume.
    IdListPtr onVolume = parse(volume + "/");
    ASSERT_TRUE(onVolume);
    EXPECT_EQ(levelsOf(onVolume.get()), 2) << "the volume itself: Computer, then it";
}

TEST_F(NamespaceTest, NonUtf8NameSurvivesEnumerateNameParseCompare) {
    const std::string dir = home + "/bytes";
    const std::string name = "caf\xe9 \x83\x65.txt"; // Latin-1 and Shift-JIS bytes
    makeDir(dir);
    writeFile(dir + "/" + name);
    ComPtr<IShellFolder> folder = bind(dir);
    ASSERT_TRUE(folder);
    std::vector<IdListPtr> items = children(folder.get(), SHCONTF_NONFOLDERS);
    ASSERT_EQ(items.size(), 1u);
    // The bytes must come back as they are; any conversion that replaces invalid UTF-8 would break
    // the comparison.
    EXPECT_EQ(nameOf(folder.get(), items[0].get(), SHGDN_INFOLDER), name);
    const std::string path = nameOf(folder.get(), items[0].get(), SHGDN_FORPARSING);
    EXPECT_EQ(path, dir + "/" + name);

    IdListPtr parsed = parse(path);
    ASSERT_TRUE(parsed);
    IdListPtr last(LastItemID(parsed.get()));
    // One item comes from parsing the path and the other from listing the folder. They have to be
    // equal for a path to find its entry again.
    EXPECT_EQ(CompareShellItems(folder.get(), last.get(), items[0].get()), 0);
    IdListPtr folderList = parse(dir);
    // Joining the folder's absolute list with the one-item list must give the same thing as
    // parsing the full path.
    IdListPtr joined(ConcatIDLists(folderList.get(), items[0].get()));
    EXPECT_EQ(CompareShellItems(DesktopFolder.get(), joined.get(), parsed.get()), 0);
    // QTemporaryDir cannot see non-UTF-8 names to remove them.
    unlink((dir + "/" + name).c_str());
}

TEST_F(NamespaceTest, CompareIDsIsATotalOrder) {
    const std::string dir = home + "/order";
    makeDir(dir);
    // "a" and "A" differ only in case, and "file2" and "file10" are in a different order as
    // numbers than as text.
    for (const char* file : {"a", "A", "file2", "file10", "b.txt", "file1"})
        writeFile(dir + "/" + file);
    // Shown, and sorted, as "file1" too: the key's tie goes to the raw name.
    writeFile(dir + "/z.desktop", "[Desktop Entry]\nType=Link\nName=file1\nURL=file:///\n");
    for (const char* sub : {"sub", "Zdir", ".hidden"})
        makeDir(dir + "/" + sub);
    ComPtr<IShellFolder> folder = bind(dir);
    std::vector<IdListPtr> items =
        children(folder.get(), SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN);
    // Six plain files, one link file and three folders.
    ASSERT_EQ(items.size(), 10u);
    const auto cmp = [&](const IdListPtr& a, const IdListPtr& b) {
        return CompareShellItems(folder.get(), a.get(), b.get());
    };
    // All pairs and triples are tried: only an item compared with itself gives 0, swapping the two
    // turns the sign round, and a before b before c means a before c. `std::sort` below has
    // undefined behaviour with a comparison that breaks these rules.
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = 0; j < items.size(); ++j) {
            EXPECT_EQ(cmp(items[i], items[j]) == 0, i == j) << i << " " << j;
            EXPECT_EQ(cmp(items[i], items[j]), -cmp(items[j], items[i]));
            for (std::size_t k = 0; k < items.size(); ++k)
                if (cmp(items[i], items[j]) < 0 && cmp(items[j], items[k]) < 0) {
                    EXPECT_LT(cmp(items[i], items[k]), 0);
                }
        }
    }
    // The folder's sort keys, made once per item, give every pair the same order.
    for (const IdListPtr& a : items) {
        std::string keyA;
        ASSERT_TRUE(platform::shellSortKeyOf(folder.get(), a.get(), keyA));
        for (const IdListPtr& b : items) {
            std::string keyB;
            ASSERT_TRUE(platform::shellSortKeyOf(folder.get(), b.get(), keyB));
            const int byKey = keyA.compare(keyB);
            // `compare` may give a number of any size, so it is brought down to -1, 0 or 1, the
            // values that `cmp` has to match here.
            EXPECT_EQ((byKey > 0) - (byKey < 0), cmp(a, b))
                << nameOf(folder.get(), a.get(), SHGDN_INFOLDER) << " "
                << nameOf(folder.get(), b.get(), SHGDN_INFOLDER);
        }
    }
    // Filled beforehand, so that the check below shows that a refused call empties the key.
    std::string none = "x";
    EXPECT_FALSE(platform::shellSortKeyOf(folder.get(), nullptr, none));
    EXPECT_TRUE(none.empty());
    none = "x";
    EXPECT_FALSE(platform::shellSortKeyOf(nullptr, items.front().get(), none));
    EXPECT_TRUE(none.empty()) << "a folder that is not this shell's has no keys";
    std::sort(items.begin(), items.end(),
              [&](const IdListPtr& a, const IdListPtr& b) { return cmp(a, b) < 0; });
    Names sorted;
    for (const IdListPtr& item : items)
        sorted.push_back(nameOf(folder.get(), item.get(), SHGDN_INFOLDER));
    // Folders come first, then files. Case does not count at first, so "sub" stands before "Zdir",
    // and "A" before "a" is settled as a tie. Digits count as numbers, which puts "file2" before
    // "file10". The second "file1" is the link file.
    EXPECT_EQ(sorted, (Names{".hidden", "sub", "Zdir", "A", "a", "b.txt", "file1", "file1", "file2",
                             "file10"}));

    // On the desktop, Home and Computer come before every entry of the desktop's directory.
    makeDir(desktop + "/AAA");
    // By name alone "AAA" would come before "Computer" and "home", so the expected order can only
    // come from the fixed places.
    std::vector<IdListPtr> top = children(DesktopFolder.get(), SHCONTF_FOLDERS);
    std::sort(top.begin(), top.end(), [&](const IdListPtr& a, const IdListPtr& b) {
        return CompareShellItems(DesktopFolder.get(), a.get(), b.get()) < 0;
    });
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(nameOf(DesktopFolder.get(), top[0].get(), SHGDN_INFOLDER), "home");
    EXPECT_EQ(nameOf(DesktopFolder.get(), top[1].get(), SHGDN_INFOLDER), "Computer");
}

// Stands in for the message service and keeps what it is told. Both vectors grow together, so
// equal positions belong to one message as long as neither is cleared on its own. Any question is
// answered with no.
class RecordingMessages final : public platform::ShellMessages {
public:
    void showError(HWND owner, const std::string&, const std::string& text) override {
        errors.push_back(text);
        owners.push_back(owner);
    }
    bool confirm(HWND, const std::string&, const std::string&) override { return false; }
    Names errors;
    std::vector<HWND> owners;
};

TEST_F(NamespaceTest, SetNameOfRenamesInPlaceAndNeverReplaces) {
    const std::string dir = home + "/ren";
    makeDir(dir);
    RecordingMessages messages;
    // Declared after `messages`, so it is destroyed first and the service never points at a
    // recorder that is gone.
    platform::Service<platform::ShellMessages>::Override installed(messages);
    QWidget owner;
    // In the last case the lone surrogate 0xDCE9 carries a byte that is not UTF-8: 0xDC00 + 0xE9
    // becomes the byte 0xE9 in the file name. A taken name is tried with and without an owner,
    // because the owner decides whether an error is shown.
    const struct {
        const char* name;
        std::u16string newName;
        bool withOwner;
        HRESULT expected;
        const char* resultingName;
    } cases[] = {
        {"Renames", u"new.txt", true, S_OK, "new.txt"},
        {"TargetTaken", u"taken.txt", true, hresultFromErrno(EEXIST), nullptr},
        {"TargetTakenNoOwner", u"taken.txt", false, hresultFromErrno(EEXIST), nullptr},
        {"Slash", u"sub/x.txt", true, E_INVALIDARG, nullptr},
        {"Root", u"/", true, E_INVALIDARG, nullptr},
        {"DotDot", u"..", true, E_INVALIDARG, nullptr},
        {"NonUtf8", u"caf\xdce9", false, S_OK, "caf\xe9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are written again for each case, since a successful rename took "old.txt"
        // away in an earlier one.
        writeFile(dir + "/old.txt", "old");
        writeFile(dir + "/taken.txt", "taken");
        messages.errors.clear();
        ComPtr<IShellFolder> folder = bind(dir);
        IdListPtr item = child(folder.get(), "old.txt");
        ASSERT_TRUE(item);
        LPITEMIDLIST renamed = nullptr;
        EXPECT_EQ(folder->SetNameOf(c.withOwner ? &owner : nullptr, item.get(), c.newName.c_str(),
                                    SHGDN_VIEWRENAME, &renamed),
                  c.expected);
        // Takes over the returned list so that it is freed; after a refused rename it must hold
        // null.
        IdListPtr renamedItem(renamed);
        if (c.resultingName) {
            ASSERT_TRUE(renamedItem);
            EXPECT_EQ(nameOf(folder.get(), renamedItem.get(), SHGDN_INFOLDER), c.resultingName);
            EXPECT_NE(access((dir + "/" + c.resultingName).c_str(), F_OK), -1);
            EXPECT_EQ(access((dir + "/old.txt").c_str(), F_OK), -1);
            // Removed so that the renamed file is not still there in the next case.
            unlink((dir + "/" + c.resultingName).c_str());
            EXPECT_TRUE(messages.errors.empty());
        } else {
            EXPECT_EQ(renamedItem, nullptr);
            std::ifstream taken(dir + "/taken.txt"), old(dir + "/old.txt");
            // The contents are compared, not just the presence of the files: a rename that
            // replaced its target would leave "old" under the taken name.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(taken), {}), "taken");
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
            // A refusal is reported once when there is a window to show it on, and only through
            // the result when there is none.
            EXPECT_EQ(messages.errors.size(), c.withOwner ? 1u : 0u);
            if (c.withOwner && !messages.errors.empty()) {
                EXPECT_NE(messages.errors[0].find(dir + "/old.txt"), std::string::npos);
                // `owners` is not cleared between cases, so only its last entry belongs to this
                // one.
                EXPECT_EQ(messages.owners.back(), &owner);
            }
        }
    }
}

// A link file is shown by its Name=: renaming it names the file "<typed>.desktop" (so it stays a
// link) and writes the typed text as its Name=; a taken file name is refused as for any rename.
TEST_F(NamespaceTest, SetNameOfKeepsALinkFileALink) {
    const std::string dir = home + "/links";
    makeDir(dir);
    RecordingMessages messages;
    const platform::Service<platform::ShellMessages>::Override installed{messages};
    QWidget owner;
    // The localised name is there to be dropped: if it stayed after a rename, the link would go on
    // showing "Alt" to users of that language.
    const std::string text = "[Desktop Entry]\nType=Link\nName=Old\nName[de]=Alt\nURL=file:///\n";
    // Typing "old" leads to "old.desktop", the file being renamed. That must not count as a taken
    // name; only the Name= line changes.
    const struct {
        const char* name;
        std::u16string typed;
        HRESULT expected;
        const char* file; // null: refused
    } cases[] = {
        {"Renames", u"Shown name", S_OK, "Shown name.desktop"},
        {"SameFileNewName", u"old", S_OK, "old.desktop"},
        {"FileTaken", u"Taken", hresultFromErrno(EEXIST), nullptr},
        {"Slash", u"a/b", E_INVALIDARG, nullptr},
        {"Empty", u"", E_INVALIDARG, nullptr},
        {"DotDot", u"..", E_INVALIDARG, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir + "/old.desktop", text);
        // The content is no link entry, because the name of the file alone has to cause the
        // refusal.
        writeFile(dir + "/Taken.desktop", "taken");
        messages.errors.clear();
        ComPtr<IShellFolder> folder = bind(dir);
        IdListPtr item = child(folder.get(), "old.desktop");
        ASSERT_TRUE(item);
        ASSERT_EQ(nameOf(folder.get(), item.get(), SHGDN_NORMAL), "Old");
        LPITEMIDLIST raw = nullptr;
        EXPECT_EQ(folder->SetNameOf(&owner, item.get(), c.typed.c_str(), SHGDN_VIEWRENAME, &raw),
                  c.expected);
        IdListPtr renamed(raw);
        std::ifstream taken(dir + "/Taken.desktop");
        // Checked in every case, refused or not, since no rename here may touch this file.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(taken), {}), "taken");
        if (!c.file) {
            EXPECT_FALSE(renamed);
            std::ifstream old(dir + "/old.desktop");
            // A refused rename must leave the text alone as well, so the new Name= may not be
            // written before the refusal is certain.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), text);
            EXPECT_EQ(messages.errors.size(), 1u);
            continue;
        }
        ASSERT_TRUE(renamed);
        const std::string typed = platform::toNarrow(c.typed);
        // Asked of the list that the rename returned, which therefore has to carry the new name
        // already.
        EXPECT_EQ(nameOf(folder.get(), renamed.get(), SHGDN_NORMAL), typed);
        EXPECT_EQ(nameOf(folder.get(), renamed.get(), SHGDN_INFOLDER | SHGDN_FORPARSING), c.file);
        SFGAOF attributes = SFGAO_LINK;
        LPCITEMIDLIST id = renamed.get();
        ASSERT_EQ(folder->GetAttributesOf(1, &id, &attributes), S_OK);
        EXPECT_EQ(attributes, SFGAO_LINK) << "still a link";
        std::ifstream file(dir + "/" + c.file);
        // Name= is replaced where it stood, the localised line is gone, and the other lines keep
        // their order.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
                  "[Desktop Entry]\nType=Link\nName=" + typed + "\nURL=file:///\n");
        // Where the file keeps its name there is no old file to be missing, so the check would be
        // wrong.
        if (std::string(c.file) != "old.desktop") {
            EXPECT_EQ(access((dir + "/old.desktop").c_str(), F_OK), -1);
        }
        unlink((dir + "/" + c.file).c_str());
        EXPECT_TRUE(messages.errors.empty());
    }
}

TEST_F(NamespaceTest, AttributesOfEachKindOfEntry) {
    const std::string dir = home + "/kinds";
    makeDir(dir);
    makeDir(dir + "/withsub");
    makeDir(dir + "/withsub/inner");
    makeDir(dir + "/empty");
    makeDir(dir + "/filesonly");
    writeFile(dir + "/filesonly/f");
    makeDir(dir + "/hiddenonly");
    // The only subfolder is hidden, and it must still count for SFGAO_HASSUBFOLDER.
    makeDir(dir + "/hiddenonly/.h");
    writeFile(dir + "/file.txt");
    writeFile(dir + "/.dot");
    // Three kinds of symlink: one that leads to a folder, one whose target is missing and one that
    // points at itself. The last two cannot be followed, so they have to be described as links
    // alone.
    ASSERT_EQ(symlink("withsub", (dir + "/linkdir").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", (dir + "/broken").c_str()), 0);
    ASSERT_EQ(symlink("loop", (dir + "/loop").c_str()), 0);
    // The target is a folder, but the entry is still a file: it must get the link bit without the
    // folder bit.
    writeFile(dir + "/short.desktop", "[Desktop Entry]\nType=Link\nName=Short\nURL=file:///tmp\n");
    writeFile(dir + "/app.desktop", "[Desktop Entry]\nType=Application\nName=App\nExec=true\n");
    ComPtr<IShellFolder> folder = bind(dir);
    constexpr SFGAOF asked = SFGAO_FOLDER | SFGAO_LINK | SFGAO_HASSUBFOLDER | SFGAO_HIDDEN |
                             SFGAO_FILESYSTEM | SFGAO_FILESYSANCESTOR | SFGAO_CANRENAME;
    // The bits that every entry in the table has; the folder set builds on them, so a row names
    // only what is special about it.
    constexpr SFGAOF entry = SFGAO_FILESYSTEM | SFGAO_CANRENAME;
    constexpr SFGAOF folderBits = entry | SFGAO_FOLDER | SFGAO_FILESYSANCESTOR;
    const struct {
        const char* name;
        SFGAOF expected;
    } cases[] = {
        {"withsub", folderBits | SFGAO_HASSUBFOLDER},
        {"empty", folderBits},
        {"filesonly", folderBits},
        {"hiddenonly", folderBits | SFGAO_HASSUBFOLDER},
        {"file.txt", entry},
        {".dot", entry | SFGAO_HIDDEN},
        {"linkdir", folderBits | SFGAO_LINK | SFGAO_HASSUBFOLDER},
        {"broken", entry | SFGAO_LINK},
        {"loop", entry | SFGAO_LINK},
        {"short.desktop", entry | SFGAO_LINK},
        {"app.desktop", entry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IdListPtr item = child(folder.get(), c.name);
        ASSERT_TRUE(item);
        EXPECT_EQ(attributesOf(folder.get(), item.get(), asked), c.expected);
        // Asking for fewer bits must give just those bits, with nothing added that was not asked
        // for.
        EXPECT_EQ(attributesOf(folder.get(), item.get(), SFGAO_FOLDER | SFGAO_LINK),
                  c.expected & (SFGAO_FOLDER | SFGAO_LINK));
    }
    // Where the file system does not count subdirectories in st_nlink, the folder is scanned.
    EXPECT_TRUE(platform::hasSubfolder(dir + "/hiddenonly", 1));
    // Holds a file but no folder, so the scan has to look at the kind of an entry and not merely
    // find one.
    EXPECT_FALSE(platform::hasSubfolder(dir + "/filesonly", 1));
    EXPECT_TRUE(platform::hasSubfolder(dir, 1));
}

TEST_F(NamespaceTest, FailuresAreResultsNotCrashes) {
    const std::string dir = home + "/gone";
    makeDir(dir);
    writeFile(dir + "/f");
    // The folder and the item are taken while both exist; they are then used after the removal, as
    // happens when something is deleted behind an open window.
    ComPtr<IShellFolder> folder = bind(dir);
    ASSERT_TRUE(folder);
    IdListPtr item = child(folder.get(), "f");
    ASSERT_TRUE(item);
    unlink((dir + "/f").c_str());
    rmdir(dir.c_str());

    {
        RecordingMessages messages;
        platform::Service<platform::ShellMessages>::Override installed(messages);
        QWidget owner;
        ComPtr<IEnumIDList> walk;
        // With an owner, a failed listing reports itself once, and the text names the folder.
        EXPECT_TRUE(FAILED(folder->EnumObjects(&owner, SHCONTF_NONFOLDERS, walk.put())));
        EXPECT_FALSE(walk);
        ASSERT_EQ(messages.errors.size(), 1u);
        EXPECT_NE(messages.errors[0].find(dir), std::string::npos);
        EXPECT_TRUE(FAILED(folder->EnumObjects(nullptr, SHCONTF_NONFOLDERS, walk.put())));
        EXPECT_EQ(messages.errors.size(), 1u) << "no owner, no message";
    }

    // The vanished entry still has its listed facts and attributes; it cannot be bound.
    WIN32_FIND_DATAA found{};
    EXPECT_EQ(
        SHGetDataFromIDListA(folder.get(), item.get(), SHGDFIL_FINDDATA, &found, sizeof found),
        S_OK);
    // The folder bit is answered although the file is gone. 0 is the right answer for a file, and
    // the call itself still succeeds.
    EXPECT_EQ(attributesOf(folder.get(), item.get(), SFGAO_FOLDER), 0u);
    ComPtr<IShellFolder> none;
    EXPECT_TRUE(
        FAILED(folder->BindToObject(item.get(), nullptr, IID_IShellFolder, none.putVoid())));

    // A list this shell did not make.
    const std::uint8_t foreign[] = {4, 0, 0x41, 0x42, 0, 0};
    const auto* f = reinterpret_cast<LPCITEMIDLIST>(foreign);
    STRRET name{};
    EXPECT_TRUE(FAILED(DesktopFolder->GetDisplayNameOf(f, SHGDN_NORMAL, &name)));
    // Compared with itself an item would normally give 0, so the -1 here marks a comparison that
    // failed and says nothing about order.
    EXPECT_EQ(CompareShellItems(DesktopFolder.get(), f, f), -1);
    EXPECT_TRUE(FAILED(DesktopFolder->BindToObject(f, nullptr, IID_IShellFolder, none.putVoid())));
    SHFILEINFOA info{};
    // Each query has its own sign of failure: 0 from SHGetFileInfoA and -1 from GetShellIconIndex,
    // where 0 could be a real index.
    EXPECT_EQ(SHGetFileInfoA(f, 0, &info, sizeof info, SHGFI_TYPENAME), 0u);
    EXPECT_EQ(GetShellIconIndex(f, SHGFI_SYSICONINDEX | SHGFI_SMALLICON), -1);
    // The desktop's own empty list cannot be bound (callers fall back to the desktop).
    const std::uint8_t empty[] = {0, 0};
    EXPECT_TRUE(FAILED(DesktopFolder->BindToObject(reinterpret_cast<LPCITEMIDLIST>(empty), nullptr,
                                                   IID_IShellFolder, none.putVoid())));
}

TEST_F(NamespaceTest, SymlinkLoopsAreWalkedLevelByLevelWithoutHanging) {
    const std::string dir = home + "/loops";
    makeDir(dir);
    // The link leads to the folder it lies in, so each further "/self" names the same folder by a
    // longer path.
    ASSERT_EQ(symlink(".", (dir + "/self").c_str()), 0);
    std::string path = dir;
    // A folder is listed one level at a time, so the depth grows only when the caller goes on. The
    // last round binds the folder with "/self" five times in its path.
    for (int level = 0; level < 6; ++level) {
        ComPtr<IShellFolder> folder = bind(path);
        ASSERT_TRUE(folder) << path;
        EXPECT_EQ(childNames(folder.get(), SHCONTF_FOLDERS), Names{"self"});
        path += "/self";
    }
}

} // namespace

namespace {

TEST_F(NamespaceTest, UiObjectsComeFromRegisteredMakersOnly) {
    writeFile(home + "/f");
    ComPtr<IShellFolder> folder = bind(home);
    IdListPtr item = child(folder.get(), "f");
    LPCITEMIDLIST items[] = {item.get()};
    // Starts as a pointer that is not null, so that the check below shows that a refused request
    // clears it.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(folder->GetUIObjectOf(nullptr, 1, items, IID_IContextMenu, nullptr, &object),
              E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);

    UINT seenCount = 0;
    // The maker holds references to locals of this test, so it has to be taken out again before
    // the test ends. It hands out the folder itself, which is enough to show that the object
    // reaches the caller unchanged.
    platform::registerUiObjectFactory(IID_IDataObject, [&](HWND, IShellFolder* from, UINT count,
                                                           LPCITEMIDLIST* given, void** out) {
        seenCount = count;
        EXPECT_EQ(from, folder.get());
        EXPECT_EQ(given[0], item.get());
        *out = from;
        // The reference belongs to the caller of GetUIObjectOf and is given back by the
        // `Release()` below.
        from->AddRef();
        return S_OK;
    });
    EXPECT_EQ(folder->GetUIObjectOf(nullptr, 1, items, IID_IDataObject, nullptr, &object), S_OK);
    EXPECT_EQ(seenCount, 1u);
    // The maker stored an IShellFolder pointer as void, so it has to be cast back to exactly that
    // type.
    static_cast<IShellFolder*>(object)->Release();
    // An empty function takes the maker out, after which the same request must be refused again.
    platform::registerUiObjectFactory(IID_IDataObject, {});
    EXPECT_EQ(folder->GetUIObjectOf(nullptr, 1, items, IID_IDataObject, nullptr, &object),
              E_NOINTERFACE);
}

} // namespace
