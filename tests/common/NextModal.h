#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Runs `answer` on the modal dialog the next call shows, from inside that dialog's loop: queued
// before the call, it runs once the dialog is up. `answer` must end the dialog. Where the modal
// widget is not a `Dialog`, the test fails and that widget is closed, so that nothing blocks.
template <class Dialog> void answerNextModal(std::function<void(Dialog&)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget* shown = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(shown);
        if (!dialog) {
            ADD_FAILURE() << "the modal widget is not a " << Dialog::staticMetaObject.className();
            if (shown)
                shown->close();
            return;
        }
        answer(*dialog);
    });
}
