#include "shell_ids/ShellState.h"

#include "platform/shell/ShellApi.h"
#include "platform/shell/SystemImageList.h"

#include <QGuiApplication>

ComPtr<IMalloc> ShellMalloc;
ComPtr<IShellFolder> DesktopFolder;

ShellState::ShellState() {
    if (SUCCEEDED(SHGetMalloc(ShellMalloc.put())))
        SHGetDesktopFolder(DesktopFolder.put());
    // Real icons in every environment: fix the icon theme before the first control asks.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        platform::ensureIconTheme();
}

ShellState::ShellState(IMalloc* allocator, IShellFolder* desktop) {
    ShellMalloc = ComPtr<IMalloc>(allocator);
    DesktopFolder = ComPtr<IShellFolder>(desktop);
}

ShellState::~ShellState() {
    ShellMalloc.reset();
    DesktopFolder.reset();
}
