#pragma once

#include "ShellSandbox.h"
#include "ShellSession.h"
#include "TestFiles.h"
#include "platform/shell/ShellApi.h"
#include "platform/text/WideText.h"
#include "shell_ids/IdList.h"
#include "shell_ids/ShellQueries.h"
#include "shell_ids/ShellState.h"

#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// A namespace over a sandbox: HOME, the desktop (XDG_CONFIG_HOME holds no user-dirs file, so it is
// $HOME/Desktop) and XDG_DATA_HOME point into it, and the environment is put back at the end.
// Every test must free every list it got: the shell session checks at the end.
class NamespaceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(box.valid());
        shell = std::make_unique<ShellSession>();
        ASSERT_TRUE(DesktopFolder);
    }
    void TearDown() override {
        if (shell)
            shell->end();
    }

    static void writeFile(const std::string& path, const std::string& text = "data") {
        ::writeFile(path, text);
    }
    static void makeDir(const std::string& path) { ASSERT_EQ(mkdir(path.c_str(), 0755), 0); }

    // The absolute list of a path, or null.
    IdListPtr parse(const std::string& path, HRESULT* result = nullptr) {
        LPITEMIDLIST list = nullptr;
        const std::u16string wide = platform::toWide(path);
        const HRESULT hr = DesktopFolder->ParseDisplayName(nullptr, nullptr, wide.c_str(), nullptr,
                                                           &list, nullptr);
        if (result)
            *result = hr;
        return IdListPtr(list);
    }
    // The folder of a path, or null.
    ComPtr<IShellFolder> bind(const std::string& path) {
        IdListPtr list = parse(path);
        ComPtr<IShellFolder> folder;
        if (list)
            DesktopFolder->BindToObject(list.get(), nullptr, IID_IShellFolder, folder.putVoid());
        return folder;
    }
    static std::vector<IdListPtr> children(IShellFolder* folder, SHCONTF flags) {
        std::vector<IdListPtr> items;
        ComPtr<IEnumIDList> walk;
        if (FAILED(folder->EnumObjects(nullptr, flags, walk.put())))
            return items;
        LPITEMIDLIST item = nullptr;
        while (walk->Next(1, &item, nullptr) == S_OK)
            items.emplace_back(item);
        return items;
    }
    static std::string nameOf(IShellFolder* folder, LPCITEMIDLIST item, SHGDNF flags) {
        std::string name;
        EXPECT_TRUE(GetShellDisplayName(folder, item, flags, name));
        return name;
    }
    static std::vector<std::string> childNames(IShellFolder* folder, SHCONTF flags) {
        std::vector<std::string> names;
        for (const IdListPtr& item : children(folder, flags))
            names.push_back(nameOf(folder, item.get(), SHGDN_INFOLDER));
        return names;
    }
    // The child of `folder` whose in-folder name is `name`, or null.
    static IdListPtr child(IShellFolder* folder, const std::string& name) {
        for (IdListPtr& item :
             children(folder, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN))
            if (nameOf(folder, item.get(), SHGDN_INFOLDER | SHGDN_FORPARSING) == name)
                return std::move(item);
        return nullptr;
    }
    static SFGAOF attributesOf(IShellFolder* folder, LPCITEMIDLIST item, SFGAOF asked) {
        SFGAOF bits = asked;
        EXPECT_EQ(folder->GetAttributesOf(1, &item, &bits), S_OK);
        return bits;
    }

    ShellSandbox box{{.desktopVariable = false}};
    const std::string root = box.root.path(), home = box.home, desktop = box.desktop;
    std::unique_ptr<ShellSession> shell;
};
