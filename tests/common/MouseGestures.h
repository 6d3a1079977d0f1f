#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QWidget>

// Mouse input as the window system sends it, with the held buttons in every event (QTest's own
// moves do not say which buttons hold).
inline void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// A left press at `from`, a move of `distance` pixels to the right with the button held, and the
// release there.
inline void leftDrag(QWidget* target, QPoint from, int distance) {
    sendMouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const QPoint to = from + QPoint(distance, 0);
    sendMouse(target, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The platform's drag distance: a move this far with the button held starts a drag.
inline int dragDistance() {
    return QGuiApplication::styleHints()->startDragDistance();
}
