/*
 * Runs drags through Qt with mouse events sent to a window, and checks what the drop target
 * received and which effect is reported. Two tests start the drag from a file list linked to a
 * TDropSourceEx; the last calls the drag loop directly with its own data object. A drag blocks its
 * caller in a nested event loop, so the later steps are queued as timers before the drag begins.
 * The timers capture locals by reference, which holds because the test function is still running
 * while the loop is.
 */
#include "FileViewFixture.h"
#include "MouseGestures.h"
#include "drag_source/TDropSourceEx.h"
#include "drag_source/TDropSourceObject.h"
#include "platform/ole/IDataObject.h"
#include "platform/ole/QtDragLoop.h"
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
    // Stays IgnoreAction until a drop arrives.
    Qt::DropAction action = Qt::IgnoreAction;

protected:
    // Qt sends moves and the drop to a widget that has accepted the enter, so without this
    // dropEvent would not be reached.
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override {
        // The mime data belongs to the drag, so its bytes are copied out during the event.
        dropped = event->mimeData()->data("text/uri-list");
        action = event->dropAction();
        event->acceptProposedAction();
    }
};

// Puts a ShellMenuUnit around the file view fixture: it is made before the form and list and
// destroyed after them, so it is there for as long as they are.
class FileViewDrag : public FileViewTest {
protected:
    void SetUp() override {
        unit = std::make_unique<ShellMenuUnit>();
        FileViewTest::SetUp();
    }
    void TearDown() override {
        // The form and list go first, in the reverse of the order in SetUp.
        FileViewTest::TearDown();
        unit.reset();
    }
    // Sends a mouse event to the form's window, as the window system would.
    void send(QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWindow* window = form->windowHandle();
        QMouseEvent event(type, window->mapFromGlobal(QPointF(global)), QPointF(global), button,
                          buttons, Qt::NoModifier);
        // sendEvent returns when the event has been handled. For the move that starts a drag, that
        // is after the whole drag has ended.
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
    // The list covers x from 0 to 199 and the target starts at 220, so a point 150 pixels into the
    // list is clear of the target.
    list->setGeometry(0, 0, 200, 480);
    auto* target = new DropTarget(form.get());
    target->setGeometry(220, 0, 100, 480);
    form->move(50, 50);
    form->show();
    // The window must be on screen before points are mapped to global positions and events are
    // sent to its window handle.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    show("home/drag");
    select({"one.txt", "two.txt"});

    // The points are worked out before the drag, while the layout is settled; the timers below use
    // them.
    const QPoint from = list->ActiveView()->viewport()->mapToGlobal(pointOf("two.txt"));
    const QPoint to = target->mapToGlobal(QPoint(50, 50));
    const QPoint onList = list->mapToGlobal(QPoint(150, 400));
    // The drag runs its own loop from the press on; the pointer moves and lets go inside it (the
    // steps are the form's: those a shorter drag left go with it, never into a later test). A
    // right button pressed and released over the list does not drop there (the left one still
    // holds).
    QTimer::singleShot(50, form.get(),
                       [&] { send(QEvent::MouseMove, onList, Qt::NoButton, Qt::LeftButton); });
    QTimer::singleShot(80, form.get(), [&] {
        // The left button stays in the set of held buttons for both right-button events, which
        // tells the loop that the drag is still held. The set is empty only at the last release.
        send(QEvent::MouseButtonPress, onList, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        send(QEvent::MouseButtonRelease, onList, Qt::RightButton, Qt::LeftButton);
    });
    QTimer::singleShot(110, form.get(),
                       [&] { send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); });
    QTimer::singleShot(140, form.get(),
                       [&] { send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton); });
    // The drag starts at the first move of the drag distance.
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Returns after the drop at 140 ms, so the checks below see the finished drag.
    send(QEvent::MouseMove, from + QPoint(dragDistance(), 0), Qt::NoButton, Qt::LeftButton);

    const std::string one = platform::fileUrlFromPath(path("home/drag/one.txt"));
    const std::string two = platform::fileUrlFromPath(path("home/drag/two.txt"));
    // The entry later in the list comes first, as the selection is handed over in reverse list
    // order, and each URL ends with a carriage return and line feed.
    EXPECT_EQ(target->dropped.toStdString(), two + "\r\n" + one + "\r\n");
    EXPECT_EQ(target->action, Qt::CopyAction);
    // The source object made for the drag must be released by the time the drag is over.
    EXPECT_EQ(TDropSourceObject::LiveCount(), 0);
    // Handles what is still queued while the source and the target exist.
    QCoreApplication::processEvents();
}

// The pointer is already over a target that takes drops when Escape arrives at 80 ms. The release
// queued for 110 ms must therefore not drop anything, whether it comes inside the loop or after
// it.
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
    QTimer::singleShot(50, form.get(),
                       [&] { send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); });
    QTimer::singleShot(80, form.get(), [&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(form->windowHandle(), &escape);
    });
    QTimer::singleShot(110, form.get(),
                       [&] { send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton); });
    const QPoint from = list->ActiveView()->viewport()->mapToGlobal(pointOf("a.txt"));
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPoint(dragDistance(), 0), Qt::NoButton, Qt::LeftButton);
    // An empty list of URLs means that dropEvent did not run, since a drop from this list would
    // have carried the URL of a.txt.
    EXPECT_TRUE(target->dropped.isEmpty());
    EXPECT_EQ(TDropSourceObject::LiveCount(), 0);
    QCoreApplication::processEvents();
}

// The drag loop reports the effect the drop target carried out: a target that moved the data
// itself (Qt's TargetMoveAction) did a move.
class TextData final : public ComObject<IDataObject> {
public:
    HRESULT GetFormats(std::vector<std::string>* formats) override {
        *formats = {"text/plain"};
        return S_OK;
    }
    // The format asked for is not looked at, as GetFormats offers a single one.
    HRESULT GetData(const char*, std::string* data) override {
        *data = "x";
        return S_OK;
    }
};

// Takes every drag and carries the drop out as `action`.
class ActingTarget final : public QWidget {
public:
    explicit ActingTarget(Qt::DropAction action) : action_(action) { setAcceptDrops(true); }
    bool dropped = false;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override {
        dropped = true;
        // The action is set and then accepted with accept(); acceptProposedAction() would put the
        // proposed action back in place of the one under test.
        event->setDropAction(action_);
        event->accept();
    }

private:
    Qt::DropAction action_;
};

// Pairs the Qt action the target answers with and the effect the loop must report for it.
struct CarriedOut {
    const char* name;
    Qt::DropAction action;
    DWORD effect;
};

class DragLoopEffect : public testing::TestWithParam<CarriedOut> {};

// Leaves the file list out: the test calls the loop itself, so both the result code and the effect
// can be checked.
TEST_P(DragLoopEffect, IsWhatTheTargetCarriedOut) {
    ActingTarget target(GetParam().action);
    target.setGeometry(60, 60, 200, 200);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    const QPoint at = target.mapToGlobal(QPoint(100, 100));
    // Does what the fixture's send does, but for the target's own window, as there is no form
    // here.
    const auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        QWindow* window = target.windowHandle();
        QMouseEvent event(type, window->mapFromGlobal(QPointF(global)), QPointF(global), button,
                          buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    };
    QTimer::singleShot(50, &target,
                       [&] { send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); });
    // A second move, still inside the 200 by 200 target, before the release goes back to the first
    // point.
    QTimer::singleShot(80, &target, [&] {
        send(QEvent::MouseMove, at + QPoint(5, 5), Qt::NoButton, Qt::LeftButton);
    });
    QTimer::singleShot(110, &target,
                       [&] { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); });
    // Sent before the loop starts, so that the left button is down when the drag begins.
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);

    platform::QtDragLoop loop;
    auto data = ComPtr<IDataObject>::adopt(new TextData);
    auto source = ComPtr<IDropSource>::adopt(new TDropSourceObject);
    // 99 is none of the expected effects, so a loop that leaves the value unwritten fails the
    // check.
    DWORD effect = 99;
    // All three effects are allowed, so that the answer depends on the target's choice and not on
    // a limit set here. The timers above fire inside this call.
    const HRESULT hr = loop.run(data.get(), source.get(),
                                DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, &effect);
    EXPECT_TRUE(target.dropped);
    EXPECT_EQ(hr, DRAGDROP_S_DROP);
    EXPECT_EQ(effect, GetParam().effect);
    QCoreApplication::processEvents();
}

// Four actions lead to three effects, as both Qt moves count as DROPEFFECT_MOVE.
INSTANTIATE_TEST_SUITE_P(Actions, DragLoopEffect,
                         testing::Values(CarriedOut{"Copy", Qt::CopyAction, DROPEFFECT_COPY},
                                         CarriedOut{"Move", Qt::MoveAction, DROPEFFECT_MOVE},
                                         CarriedOut{"MoveByTheTarget", Qt::TargetMoveAction,
                                                    DROPEFFECT_MOVE},
                                         CarriedOut{"Link", Qt::LinkAction, DROPEFFECT_LINK}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
