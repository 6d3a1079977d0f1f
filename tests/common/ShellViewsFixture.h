#pragma once

#include "ShellSandbox.h"
#include "ShellSession.h"
#include "platform/shell/ShellMessages.h"
#include "platform/text/WideText.h"
#include "shell_ids/ShellQueries.h"
#include "shell_ids/ShellState.h"
#include "shell_views/TComboView.h"
#include "shell_views/TFolderView.h"

#include <QAbstractItemModelTester>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Records the shell's own messages instead of showing them.
class RecordingShellMessages final : public platform::ShellMessages {
public:
    void showError(HWND, const std::string& title, const std::string& text) override {
        errors.push_back(title + ": " + text);
    }
    bool confirm(HWND, const std::string&, const std::string&) override { return false; }
    std::vector<std::string> errors;
};

// A real namespace on temporary folders: HOME, the desktop folder and XDG_DATA_HOME point below
// one temporary folder (a sandbox) for the test's length; the shell state is held throughout. A
// form holds a tree and a combo box, linked, with model testers on both; every identifier list they
// made must be freed once the form is gone.
class ShellViewsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sandbox.valid());
        shell = std::make_unique<ShellSession>();

        form = std::make_unique<QWidget>();
        form->resize(320, 480);
        combo = new TComboView(form.get());
        combo->setGeometry(0, 0, 320, 24);
        combo->SetItemHeight(16);
        tree = new TFolderView(form.get());
        tree->setGeometry(0, 30, 320, 450);
        combo->SetFolderView(tree);
        treeTester = std::make_unique<QAbstractItemModelTester>(
            tree->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        comboTester = std::make_unique<QAbstractItemModelTester>(
            combo->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // The form's loading: the tree, then the combo box.
    void load() {
        tree->Loaded();
        combo->Loaded();
    }

    void TearDown() override {
        treeTester.reset();
        comboTester.reset();
        form.reset();
        if (shell)
            shell->end();
    }

    // Destroys the tree while the form stays (the model tester must let go of its model first:
    // the model emits its last reset while the tree is half gone).
    void destroyTree() {
        treeTester.reset();
        delete tree;
        tree = nullptr;
    }

    void destroyCombo() {
        comboTester.reset();
        delete combo;
        combo = nullptr;
    }

    std::string path(const std::string& relative) const { return temp.path(relative); }
    void makeDir(const std::string& relative) {
        std::filesystem::create_directories(path(relative));
    }
    void makeFile(const std::string& relative) { std::ofstream(path(relative)) << "x"; }

    // The child of `node` shown as `text`, or null.
    static TFolderNode* child(const TFolderNode* node, const std::string& text) {
        for (int i = 0; node && i < node->Count(); ++i)
            if (node->Item(i)->Text() == text)
                return node->Item(i);
        return nullptr;
    }
    static std::vector<std::string> childTexts(const TFolderNode* node) {
        std::vector<std::string> texts;
        for (int i = 0; node && i < node->Count(); ++i)
            texts.push_back(node->Item(i)->Text());
        return texts;
    }
    // The absolute list of the folder at `fullPath`, parsed by the shell.
    static IdListPtr parse(const std::string& fullPath) {
        const std::u16string wide = platform::toWide(fullPath);
        LPITEMIDLIST list = nullptr;
        DesktopFolder->ParseDisplayName(nullptr, nullptr, wide.c_str(), nullptr, &list, nullptr);
        return IdListPtr(list);
    }
    static bool sameItem(LPCITEMIDLIST a, LPCITEMIDLIST b) {
        return a && b && CompareShellItems(DesktopFolder.get(), a, b) == 0;
    }
    std::string selectedPath() const {
        std::string selected;
        tree->GetSelectedPath(selected);
        return selected;
    }

    ShellSandbox sandbox{ShellSandbox::desktopBesideHome()};
    TempDir& temp = sandbox.root;
    RecordingShellMessages messages;
    platform::Service<platform::ShellMessages>::Override messagesInstalled{messages};
    std::unique_ptr<QWidget> form;
    TComboView* combo = nullptr;
    TFolderView* tree = nullptr;

private:
    std::unique_ptr<ShellSession> shell;
    std::unique_ptr<QAbstractItemModelTester> treeTester;
    std::unique_ptr<QAbstractItemModelTester> comboTester;
};
