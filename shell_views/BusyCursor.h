#pragma once

#include <QGuiApplication>

// The busy (wait) cursor for the length of a scope, over the whole application: pushed on Qt's
// override-cursor stack when made, popped when it goes, so every early return keeps the stack
// balanced. Guards nest. Must be used on the QGuiApplication's thread.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
