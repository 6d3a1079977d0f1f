/*
 * Tests sending files through the Send To submenu, from the link files in the folder to the copies
 * in their targets. A test writes links, reads the enumeration to learn their order, and sets
 * `tracker.choose`, which plays the user: it gets the menu during the popup and returns the picked
 * id, with 0 for dismissal. Entry i of the enumeration has id 1525 + i, so the order is read after
 * the links are written. The checks then cover submenu entries, disk, clipboard and recorded
 * messages.
 */
#include "ComponentFixture.h"
#include "platform/shell/LinkFile.h"
#include "shell_ids/ShellQueries.h"

namespace {

// The Send To folder of the sandbox with link files to folders "target0", "target1", ... and the
// items of "work" to send.
class SendToTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        mkdir((box.data + "/extora").c_str(), 0755);
        mkdir(box.sendTo.c_str(), 0755);
        writeFile(work + "/x.txt", "sent");
    }
    // Link files named "Target i" to new folders; returns the folders by link name.
    void makeTargets(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string target = box.root.path("target" + std::to_string(i));
            mkdir(target.c_str(), 0755);
            const std::string name = "Target " + std::to_string(i);
            // A failed assertion leaves just this helper, not the calling test, so tests that
            // index into the enumeration assert its size first.
            ASSERT_TRUE(
                platform::writeLinkFile(box.sendTo + "/" + name + ".desktop", name, target));
            // Keyed by the name the menu shows. The map sorts as text, "Target 10" before "Target
            // 2", so its order says nothing about the menu's.
            targets[name] = target;
        }
    }
    // The names of the Send To folder's non-folder items in enumeration order.
    std::vector<std::string> enumeratedNames() {
        IShellFolder* folder = folderAt(box.sendTo);
        ComPtr<IEnumIDList> enumerator;
        EXPECT_EQ(folder->EnumObjects(nullptr, SHCONTF_NONFOLDERS, enumerator.put()), S_OK);
        std::vector<std::string> names;
        LPITEMIDLIST item = nullptr;
        // The count pointer may be null because one item is requested. The caller owns each item
        // returned and frees it once the name is copied.
        while (enumerator->Next(1, &item, nullptr) == S_OK) {
            std::string name;
            GetShellDisplayName(folder, item, SHGDN_NORMAL, name);
            names.push_back(name);
            ShellFree(item);
        }
        return names;
    }
    // What the Send To submenu holds while the menu is shown: (id, caption) pairs.
    using Entries = std::vector<std::pair<UINT, std::string>>;
    // Copies ids and captions into plain values, so they can be compared after the popup has
    // ended. Call it from `tracker.choose`, while the menu handle is valid.
    static Entries sendToEntries(HMENU menu) {
        Entries entries;
        HMENU sub = GetSubMenu(menu, positionOfCaption(menu, "(&N)"));
        for (int i = 0; i < GetMenuItemCount(sub); ++i)
            entries.emplace_back(GetMenuItemID(sub, i), captionAt(sub, i));
        return entries;
    }

    std::map<std::string, std::string> targets;
};

TEST_F(SendToTest, AnEmptySendToFolderLeavesAnEmptySubmenu) {
    mkdir((box.sendTo + "/a folder").c_str(), 0755);
    writeFile(box.sendTo + "/.hidden.desktop", "[Desktop Entry]\nType=Link\n");
    // Starts with a dummy entry, so the final emptiness check also proves that the callback ran.
    Entries shown{{0, "not shown"}};
    tracker.choose = [&](HMENU menu) {
        shown = sendToEntries(menu);
        return 0u;
    };
    EXPECT_FALSE(
        component.Popup(&owner, folderAt(work), packed(folderAt(work), {"x.txt"}), 1, QPoint()));
    EXPECT_TRUE(shown.empty()) << "the placeholder is removed, folders and hidden items left out";
}

TEST_F(SendToTest, ThreeTargetsAreOfferedAndTheChoiceCopiesIntoTheSecond) {
    makeTargets(3);
    const std::vector<std::string> order = enumeratedNames();
    ASSERT_EQ(order.size(), 3u);
    const std::string second = targets[order[1]];
    // The name clash makes the copy land as "x (copy).txt", which shows that sending keeps a file
    // already in the target.
    writeFile(second + "/x.txt", "already there");

    Entries shown;
    tracker.choose = [&](HMENU menu) {
        shown = sendToEntries(menu);
        return 1526u;
    };
    EXPECT_TRUE(component.Popup(&owner, folderAt(work), packed(folderAt(work), {"x.txt"}), 1,
                                QPoint(10, 20)));
    EXPECT_EQ(shown, (Entries{{1525, order[0]}, {1526, order[1]}, {1527, order[2]}}));
    EXPECT_EQ(readFile(second + "/x.txt"), "already there");
    EXPECT_EQ(readFile(second + "/x (copy).txt"), "sent");
    EXPECT_FALSE(exists(targets[order[0]] + "/x.txt"));
    EXPECT_FALSE(exists(targets[order[2]] + "/x.txt"));
    EXPECT_EQ(readFile(work + "/x.txt"), "sent");
    EXPECT_TRUE(messages.shown.empty());
}

// A caption's "&" marks an access key: a place's own "&" is doubled, so it shows as itself.
TEST_F(SendToTest, AnAmpersandInAPlaceNameShowsAsItself) {
    const std::string target = box.root.path("target");
    mkdir(target.c_str(), 0755);
    // The caption comes from the name written in the link, not from "tj.desktop", and both
    // ampersands are doubled separately: "& &" becomes "&& &&".
    ASSERT_TRUE(platform::writeLinkFile(box.sendTo + "/tj.desktop", "Tom & &Jerry", target));
    Entries shown;
    tracker.choose = [&](HMENU menu) {
        shown = sendToEntries(menu);
        return 0u;
    };
    component.Popup(&owner, folderAt(work), packed(folderAt(work), {"x.txt"}), 1, QPoint());
    EXPECT_EQ(shown, (Entries{{TContextMenuEx::sendToFirstId, "Tom && &&Jerry"}}));
}

// The lowest id of the range is the first entry: the first target the folder enumerates, which
// the submenu shows first. The folder's order is taken from its enumeration, not assumed.
TEST_F(SendToTest, TheLowestIdSendsToTheFirstTarget) {
    makeTargets(3);
    const std::vector<std::string> order = enumeratedNames();
    ASSERT_EQ(order.size(), 3u);

    Entries shown;
    tracker.choose = [&](HMENU menu) {
        shown = sendToEntries(menu);
        return TContextMenuEx::sendToFirstId;
    };
    EXPECT_TRUE(
        component.Popup(&owner, folderAt(work), packed(folderAt(work), {"x.txt"}), 1, QPoint()));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.front(), (std::pair<UINT, std::string>{1525, order[0]}));
    EXPECT_EQ(readFile(targets[order[0]] + "/x.txt"), "sent");
    EXPECT_FALSE(exists(targets[order[1]] + "/x.txt"));
    EXPECT_FALSE(exists(targets[order[2]] + "/x.txt"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SendToTest, AnOrdinaryChoiceRunsAloneWhileSendToIsOn) {
    makeTargets(2);
    // 17 lies below 1525, so it runs as an ordinary command and no target may receive the file.
    tracker.choose = [](HMENU) { return 17u; }; // create link
    EXPECT_TRUE(
        component.Popup(&owner, folderAt(work), packed(folderAt(work), {"x.txt"}), 1, QPoint()));
    EXPECT_TRUE(exists(work + "/Link to x.txt"));
    for (const auto& [name, folder] : targets)
        EXPECT_FALSE(exists(folder + "/x.txt")) << name;
}

// Sending first copies to the clipboard, then needs a paste item in the target's menu. A link to a
// plain file offers none, so Popup returns false after the copy, without the failure message.
TEST_F(SendToTest, ATargetWithoutAPasteItemReceivesNothing) {
    makeTargets(1);
    writeFile(box.root.path("plain.txt"), "p");
    ASSERT_TRUE(
        platform::writeLinkFile(box.sendTo + "/File.desktop", "File", box.root.path("plain.txt")));
    const std::vector<std::string> order = enumeratedNames();
    const auto file = std::find(order.begin(), order.end(), "File");
    ASSERT_NE(file, order.end());
    // The id follows from the position: if "File" is enumerated second, it is 1525 + 1 = 1526.
    const UINT id = TContextMenuEx::sendToFirstId + static_cast<UINT>(file - order.begin());
    tracker.choose = [&](HMENU) { return id; };
    EXPECT_FALSE(
        component.Popup(&owner, folderAt(work), packed(folderAt(work), {"x.txt"}), 1, QPoint()));
    platform::ClipboardFiles files;
    EXPECT_TRUE(platform::filesOnClipboard(files)) << "the copy has run";
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SendToTest, PastNinetyNineTargetsOnlyEntriesThatMapBackAreOffered) {
    makeTargets(101);
    const std::vector<std::string> order = enumeratedNames();
    ASSERT_EQ(order.size(), 101u);
    Entries shown;
    tracker.choose = [&](HMENU menu) {
        shown = sendToEntries(menu);
        // Picks the last entry offered. 99 entries take ids 1525 to 1623, so this is 1525 + 98 and
        // must lead to order[98]; order[99] and order[100] get no entry.
        return shown.back().first;
    };
    EXPECT_TRUE(
        component.Popup(&owner, folderAt(work), packed(folderAt(work), {"x.txt"}), 1, QPoint()));
    ASSERT_EQ(shown.size(), 99u);
    EXPECT_EQ(shown.back(), (std::pair<UINT, std::string>{1623, order[98]}));
    EXPECT_EQ(readFile(targets[order[98]] + "/x.txt"), "sent");
    for (int i = 0; i < 101; ++i) {
        if (i != 98) {
            EXPECT_FALSE(exists(targets[order[static_cast<std::size_t>(i)]] + "/x.txt")) << i;
        }
    }
}

} // namespace
