/*
 * Ties the drag source's lifetime to its owner through QObject parenting.
 */
#include "shell_menu/TDropSourceEx.h"

TDropSourceEx::TDropSourceEx(QObject* owner) : QObject(owner) {}
TDropSourceEx::~TDropSourceEx() = default;

void TDropSourceEx::DragItems(HWND, IShellFolder*, LPCITEMIDLIST, int) {}
