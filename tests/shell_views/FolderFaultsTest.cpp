// The tree and the combo box on folders that vanish, cannot be read, loop or bear names that are
// not UTF-8. Every case ends with a clear state, nothing on disk lost, and (the fixture) every
// identifier list freed.
#include "ShellViewsFixture.h"

#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTest>
#include <sys/mount.h>
#include <unistd.h>

namespace {

class FolderFaults : public ShellViewsTest {
protected:
    void load() {
        ShellViewsTest::load();
        form->show();
    }
    // F2 on the selected node, `text` put after what the editor shows, then Return.
    void appendToLabel(const std::string& text) {
        QTest::keyClick(tree, Qt::Key_F2);
        auto* editor =
            qobject_cast<QLineEdit*>(tree->indexWidget(tree->indexFromItem(tree->Selected())));
        ASSERT_TRUE(editor);
        editor->end(false);
        editor->insert(platform::toQString(text));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Chooses entry `index` of the combo box as the user does.
    void choose(int index) {
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        const QModelIndex at = list->model()->index(index, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(at).center());
    }
    // Removes a folder the tree has filled and checks what the user can still do below it:
    // selecting, expanding, renaming and choosing its combo box entry.
    void expectUsableAfterRemoval(TFolderNode* b, TFolderNode* c, const std::string& bPath,
                                  const std::string& gone) {
        std::filesystem::remove_all(gone);
        tree->SetSelected(b);
        EXPECT_EQ(tree->Selected(), b);
        EXPECT_EQ(selectedPath(), bPath) << "the node still names its place";

        messages.errors.clear();
        tree->Expand(c);
        EXPECT_EQ(c->Count(), 0);
        EXPECT_EQ(tree->Selected(), b) << "back on the node selected before";
        EXPECT_EQ(messages.errors.size(), 1u) << "the shell's own message";

        messages.errors.clear();
        appendToLabel("2");
        EXPECT_EQ(b->Text(), "b") << "a refused rename puts the old name back";
        EXPECT_EQ(messages.errors.size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(bPath + "2"));

        tree->SelectPath(bPath + "/c");
        EXPECT_EQ(tree->Selected(), b) << "a path that names nothing changes nothing";

        const int parentEntry = combo->currentIndex() - 1;
        ASSERT_GE(parentEntry, 0);
        const IdListPtr parent(ConcatIDLists(combo->Data(parentEntry)->IDList.get(), nullptr));
        choose(parentEntry);
        EXPECT_EQ(tree->Selected(), b->Parent());
        EXPECT_TRUE(sameItem(combo->Data(combo->currentIndex())->IDList.get(), parent.get()));
    }
};

TEST_F(FolderFaults, AFolderRemovedAfterFillingLeavesEveryActionAClearResult) {
    makeDir("desktop/a/b/c/d");
    load();
    tree->SelectPath(path("desktop/a/b/c"));
    TFolderNode* c = tree->Selected();
    ASSERT_TRUE(c);
    TFolderNode* b = c->Parent();
    expectUsableAfterRemoval(b, c, path("desktop/a/b"), path("desktop/a"));
}

TEST_F(FolderFaults, AFolderReplacedByAFileCannotBeReadAndNothingIsLost) {
    makeDir("desktop/a/b");
    load();
    TFolderNode* a = child(tree->Root(), "a");
    ASSERT_TRUE(a);
    std::filesystem::remove_all(path("desktop/a"));
    std::ofstream(path("desktop/a")) << "kept";

    tree->Expand(a);
    EXPECT_EQ(a->Count(), 0);
    EXPECT_EQ(messages.errors.size(), 1u);
    tree->SelectPath(path("desktop/a"));
    EXPECT_EQ(tree->Selected(), nullptr) << "a file is no folder of the tree";
    std::ifstream in(path("desktop/a"));
    std::string text;
    in >> text;
    EXPECT_EQ(text, "kept");
}

// A tmpfs mounted in the home folder is one of Computer's volumes; unmounting it after the tree
// filled it leaves the nodes below naming a place that holds nothing now.
TEST_F(FolderFaults, AVolumeThatDisappearsLeavesEveryActionAClearResult) {
    makeDir("home/vol");
    if (mount("tmpfs", path("home/vol").c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    struct Unmount {
        std::string at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{path("home/vol")};
    makeDir("home/vol/b/c/d");
    load();
    tree->SelectPath(path("home/vol/b/c"));
    TFolderNode* c = tree->Selected();
    ASSERT_TRUE(c) << "the volume is reached through Computer";
    ASSERT_EQ(umount2(path("home/vol").c_str(), MNT_DETACH), 0);
    expectUsableAfterRemoval(c->Parent(), c, path("home/vol/b"), path("home/vol/b"));
}

TEST_F(FolderFaults, SymlinkLoopsExpandOneLevelPerStepAndHaveSubfolders) {
    makeDir("desktop/loop/sub");
    ASSERT_EQ(symlink("..", path("desktop/loop/up").c_str()), 0);
    ASSERT_EQ(symlink(".", path("desktop/loop/self").c_str()), 0);
    ASSERT_EQ(symlink("missing", path("desktop/loop/broken").c_str()), 0);
    load();

    TFolderNode* node = child(tree->Root(), "loop");
    for (int level = 0; level < 8; ++level) {
        ASSERT_TRUE(node) << "level " << level;
        tree->Expand(node);
        EXPECT_EQ(childTexts(node), (std::vector<std::string>{"self", "sub", "up"}))
            << "a broken link is no folder";
        EXPECT_TRUE(child(node, "self")->HasChildren());
        EXPECT_TRUE(child(node, "up")->HasChildren());
        TFolderNode* up = child(node, "up");
        tree->Expand(up);
        node = child(up, "loop");
    }

    for (const auto& [name, expected] : std::vector<std::pair<std::string, ULONG>>{
             {"self", SFGAO_FOLDER | SFGAO_LINK | SFGAO_HASSUBFOLDER},
             {"up", SFGAO_FOLDER | SFGAO_LINK | SFGAO_HASSUBFOLDER},
             {"broken", SFGAO_LINK}}) {
        const std::u16string wide = platform::toWide(path("desktop/loop/" + name));
        LPITEMIDLIST list = nullptr;
        ULONG attributes = SFGAO_FOLDER | SFGAO_LINK | SFGAO_HASSUBFOLDER;
        ASSERT_EQ(DesktopFolder->ParseDisplayName(nullptr, nullptr, wide.c_str(), nullptr, &list,
                                                  &attributes),
                  S_OK)
            << name;
        IdListPtr owned(list);
        EXPECT_EQ(attributes, expected) << name;
    }

    const std::string deep = path("desktop/loop/up/loop/self/self/up/loop/sub");
    tree->SelectPath(deep);
    EXPECT_EQ(selectedPath(), deep);
    // Parsing walks Computer, "/" and every component: the loop's levels are nodes of their own.
    std::vector<std::string> below;
    for (TFolderNode* up = tree->Selected(); below.size() < 8; up = up->Parent())
        below.insert(below.begin(), up->Text());
    EXPECT_EQ(below, (std::vector<std::string>{"loop", "up", "loop", "self", "self", "up", "loop",
                                               "sub"}));
}

TEST_F(FolderFaults, ANameThatIsNotUtf8IsShownReadablyReachedAndRenamedByItsBytes) {
    const std::string name = "caf\xe9";
    makeDir("desktop/" + name + "/sub");
    load();
    TFolderNode* node = child(tree->Root(), name);
    ASSERT_TRUE(node);
    // initStyleOption is protected; a member pointer taken through a subclass reaches it.
    struct Opener : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    };
    auto* delegate = static_cast<QStyledItemDelegate*>(tree->itemDelegate());
    QStyleOptionViewItem option;
    (delegate->*(&Opener::initStyleOption))(&option, tree->indexFromItem(node));
    EXPECT_EQ(option.text, QString("caf\\xE9"));

    tree->SelectPath(path("desktop/" + name + "/sub"));
    EXPECT_EQ(selectedPath(), path("desktop/" + name + "/sub"));
    EXPECT_TRUE(sameItem(combo->Data(combo->currentIndex())->IDList.get(),
                         parse(path("desktop/" + name + "/sub")).get()));

    tree->SetSelected(node);
    appendToLabel("\xff");
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_TRUE(std::filesystem::is_directory(path("desktop/" + name + "\xff/sub")));
    EXPECT_EQ(node->Text(), name + "\xff");
    EXPECT_EQ(selectedPath(), path("desktop/" + name + "\xff"));
}

} // namespace
