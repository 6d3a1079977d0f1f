#include "shell_ids/ShellState.h"

#include "platform/shell/ShellApi.h"

ComPtr<IMalloc> ShellMalloc;
ComPtr<IShellFolder> DesktopFolder;

ShellState::ShellState() {
    if (SUCCEEDED(SHGetMalloc(ShellMalloc.put())))
        SHGetDesktopFolder(DesktopFolder.put());
}

ShellState::ShellState(IMalloc* allocator, IShellFolder* desktop) {
    ShellMalloc = ComPtr<IMalloc>(allocator);
    DesktopFolder = ComPtr<IShellFolder>(desktop);
}

ShellState::~ShellState() {
    ShellMalloc.reset();
    DesktopFolder.reset();
}
