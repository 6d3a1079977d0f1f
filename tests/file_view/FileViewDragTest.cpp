#include "FileViewFixture.h"
#include "MouseGestures.h"
#include "drag_source/TDropSourceEx.h"
#include "drag_source/TDropSourceObject.h"
#include "platform/text/FileUrl.h"
#include "shell_menu/ShellMenuUnit.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Takes every drag and records the URLs dropped on it.
class DropTarget final : public QWidget {
public:
    explicit DropTarget(QWidget* parent) : QWidget(parent) { setAcceptDrops(true); }
    QByteArray dropped;
    Qt::DropAction action = Qt::IgnoreAction;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override {
        dropped = event->mimeData()->data("text/uri-list");
        action = event->dropAction();
        event->acceptProposedAction();
    }
};

class FileViewDrag : public FileViewTest {
protected:
    void SetUp() override {
        unit = std::make_unique<ShellMenuUnit>();
        FileViewTest::SetUp();
    }
    void TearDown() override {
        FileViewTest::TearDown();
        unit.reset();
    }
    // Sends a mouse event to the form's window, as the window system would.
    void send(QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWindow* window = form->windowHandle();
        QMouseEvent event(type, window->mapFromGlobal(QPointF(global)), QPointF(global), button,
                          buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
    std::unique_ptr<ShellMenuUnit> unit;
};

TEST_F(FileViewDrag, DragsTheSelectedFilesToADropTarget) {
    makeDir("home/drag");
    makeFile("home/drag/one.txt");
    makeFile("home/drag/two.txt");
    TDropSourceEx source;
    list->SetDropSource(&source);
    list->setGeometry(0, 0, 200, 480);
    auto* target = new DropTarget(form.get());
    target->setGeometry(220, 0, 100, 480);
    form->move(50, 50);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    show("home/drag");
    select({"one.txt", "two.txt"});

    const QPoint from = list->ActiveView()->viewport()->mapToGlobal(pointOf("two.txt"));
    const QPoint to = target->mapToGlobal(QPoint(50, 50));
    const QPoint onList = list->mapToGlobal(QPoint(150, 400));
    // The drag runs its own loop from the press on; the pointer moves and lets go inside it. A
    // right button pressed and released over the list does not drop there (the left one still
    // holds).
    QTimer::singleShot(50, [&] { send(QEvent::MouseMove, onList, Qt::NoButton, Qt::LeftButton); });
    QTimer::singleShot(80, [&] {
        send(QEvent::MouseButtonPress, onList, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        send(QEvent::MouseButtonRelease, onList, Qt::RightButton, Qt::LeftButton);
    });
    QTimer::singleShot(110, [&] { send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); });
    QTimer::singleShot(140,
                       [&] { send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton); });
    // The drag starts at the first move of the drag distance.
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPoint(dragDistance(), 0), Qt::NoButton, Qt::LeftButton);

    const std::string one = platform::fileUrlFromPath(path("home/drag/one.txt"));
    const std::string two = platform::fileUrlFromPath(path("home/drag/two.txt"));
    EXPECT_EQ(target->dropped.toStdString(), two + "\r\n" + one + "\r\n");
    EXPECT_EQ(target->action, Qt::CopyAction);
    EXPECT_EQ(TDropSourceObject::LiveCount(), 0);
    QCoreApplication::processEvents();
}

TEST_F(FileViewDrag, EscapeCancelsTheDrag) {
    makeDir("home/esc");
    makeFile("home/esc/a.txt");
    TDropSourceEx source;
    list->SetDropSource(&source);
    list->setGeometry(0, 0, 200, 480);
    auto* target = new DropTarget(form.get());
    target->setGeometry(220, 0, 100, 480);
    form->move(50, 50);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    show("home/esc");
    select({"a.txt"});
    const QPoint to = target->mapToGlobal(QPoint(50, 50));
    QTimer::singleShot(50, [&] { send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); });
    QTimer::singleShot(80, [&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(form->windowHandle(), &escape);
    });
    QTimer::singleShot(110,
                       [&] { send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton); });
    const QPoint from = list->ActiveView()->viewport()->mapToGlobal(pointOf("a.txt"));
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPoint(dragDistance(), 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(target->dropped.isEmpty());
    EXPECT_EQ(TDropSourceObject::LiveCount(), 0);
    QCoreApplication::processEvents();
}

} // namespace
