#pragma once

#include "ShellSandbox.h"
#include "ShellSession.h"
#include "folder_chooser/TFolderOpenForm.h"
#include "platform/fs/CurrentDirectory.h"
#include "platform/shell/ShellMessages.h"
#include "platform/text/WideText.h"
#include "shell_ids/ShellState.h"
#include "shell_menu/ShellMenuUnit.h"
#include "shell_views/TFolderView.h"

#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Answers the shell's own messages instead of showing them.
class SilentShellMessages final : public platform::ShellMessages {
public:
    void showError(HWND, const std::string&, const std::string&) override {}
    bool confirm(HWND, const std::string&, const std::string&) override { return false; }
};

// The program's start (context menu unit, then shell state) over a real namespace on temporary
// folders: HOME, the desktop folder and XDG_DATA_HOME lie below one sandbox folder, and the
// process's current directory is its folder "cwd" for the test's length. The test makes the
// dialog (makeDialog) as main() does; every identifier list and menu made must be freed once the
// dialog is gone.
class ChooserTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sandbox.valid());
        for (const char* dir : {"home/a/b", "cwd"})
            makeDir(dir);
        ASSERT_TRUE(platform::setCurrentDirectory(path("cwd")));
        menuUnit = std::make_unique<ShellMenuUnit>();
        shell = std::make_unique<ShellSession>();
    }

    void TearDown() override {
        dialog.reset();
        if (shell)
            shell->end();
        menuUnit.reset();
        savedDirectory.restore();
    }

    TFolderOpenForm& makeDialog() {
        dialog = std::make_unique<TFolderOpenForm>();
        return *dialog;
    }

    // Runs `whileShown` inside the modal loop of whatever `showModally` shows, queued so that
    // nothing blocks: a dialog the action left open is ended with -1 after it. Returns what
    // `showModally` returned.
    int runModal(const std::function<int()>& showModally, const std::function<void()>& whileShown) {
        QTimer::singleShot(0, dialog.get(), [this, whileShown] {
            whileShown();
            if (dialog->isVisible())
                dialog->done(-1);
        });
        return showModally();
    }
    // The dialog shown modally by itself.
    int show(const std::function<void()>& whileShown) {
        return runModal([this] { return dialog->exec(); }, whileShown);
    }

    std::string editText() const { return platform::fromQString(dialog->SelectFilename->text()); }
    std::string selectedPath() const {
        std::string selected;
        dialog->FolderView1->GetSelectedPath(selected);
        return selected;
    }

    std::string path(const std::string& relative) const { return temp.path(relative); }
    void makeDir(const std::string& relative) {
        std::filesystem::create_directories(path(relative));
    }

    ShellSandbox sandbox{{.desktop = "desktop", .configFolder = false}};
    TempDir& temp = sandbox.root;
    std::unique_ptr<TFolderOpenForm> dialog;

private:
    platform::SavedCurrentDirectory savedDirectory;
    SilentShellMessages messages;
    platform::Service<platform::ShellMessages>::Override messagesInstalled{messages};
    std::unique_ptr<ShellMenuUnit> menuUnit;
    std::unique_ptr<ShellSession> shell;
};
