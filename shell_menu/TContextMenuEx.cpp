#include "shell_menu/TContextMenuEx.h"

TContextMenuEx::TContextMenuEx(QObject* owner) : QObject(owner) {}
TContextMenuEx::~TContextMenuEx() = default;

bool TContextMenuEx::Popup(HWND, IShellFolder*, LPCITEMIDLIST, int, QPoint) { return false; }
