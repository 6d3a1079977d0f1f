#include "platform/ole/QtDragLoop.h"

#include "platform/ole/IDataObject.h"
#include "platform/ole/IDropSource.h"

#include <QDrag>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace platform {
namespace {

Qt::DropActions actionsFromEffects(DWORD effects) {
    Qt::DropActions actions;
    if (effects & DROPEFFECT_COPY)
        actions |= Qt::CopyAction;
    if (effects & DROPEFFECT_MOVE)
        actions |= Qt::MoveAction;
    if (effects & DROPEFFECT_LINK)
        actions |= Qt::LinkAction;
    return actions;
}

DWORD effectFromAction(Qt::DropAction action) {
    switch (action) {
    case Qt::CopyAction:
        return DROPEFFECT_COPY;
    case Qt::MoveAction:
    case Qt::TargetMoveAction:
        return DROPEFFECT_MOVE;
    case Qt::LinkAction:
        return DROPEFFECT_LINK;
    default:
        return DROPEFFECT_NONE;
    }
}

DWORD keyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    DWORD state = 0;
    if (buttons & Qt::LeftButton)
        state |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        state |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        state |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        state |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        state |= MK_CONTROL;
    return state;
}

// Puts every key and button change to the drop source before the toolkit's drag sees it. It is
// installed on the application once the drag's own loop runs, so that it comes after the drag's
// filter and is therefore asked first.
class DropSourceFilter final : public QObject {
public:
    explicit DropSourceFilter(IDropSource* source)
        : source_(source), buttons_(QGuiApplication::mouseButtons()) {}

    bool eventFilter(QObject* target, QEvent* event) override {
        if (passing_)
            return false;
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            lastGlobal_ = mouse->globalPosition();
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            lastGlobal_ = mouse->globalPosition();
            buttons_ = mouse->buttons();
            const bool release = event->type() == QEvent::MouseButtonRelease;
            return decide(source_->QueryContinueDrag(0, keyState(buttons_, mouse->modifiers())),
                          target, release, mouse->modifiers());
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->isAutoRepeat())
                return false;
            const bool escape = event->type() == QEvent::KeyPress && key->key() == Qt::Key_Escape;
            const HRESULT answer =
                source_->QueryContinueDrag(escape ? 1 : 0, keyState(buttons_, key->modifiers()));
            if (answer == S_OK)
                return escape; // the drag would cancel itself on Escape
            return decide(answer, target, false, key->modifiers());
        }
        default:
            return false;
        }
    }

private:
    // True to swallow the event.
    bool decide(HRESULT answer, QObject* target, bool release, Qt::KeyboardModifiers modifiers) {
        if (answer == DRAGDROP_S_CANCEL || FAILED(answer)) {
            QDrag::cancel();
            return true;
        }
        if (answer != DRAGDROP_S_DROP)
            return true; // a button is still held: no press or release reaches the drag
        if (release)
            return false;
        // A drop decided by anything but a release: end the drag with one where the pointer is.
        QWindow* window = qobject_cast<QWindow*>(target);
        if (!window)
            window = QGuiApplication::topLevelAt(lastGlobal_.toPoint());
        if (!window) {
            QDrag::cancel();
            return true;
        }
        QMouseEvent drop(QEvent::MouseButtonRelease, window->mapFromGlobal(lastGlobal_),
                         lastGlobal_, Qt::LeftButton, Qt::NoButton, modifiers);
        passing_ = true;
        QCoreApplication::sendEvent(window, &drop);
        passing_ = false;
        return true;
    }

    IDropSource* source_;
    Qt::MouseButtons buttons_;
    QPointF lastGlobal_;
    bool passing_ = false;
};

} // namespace

HRESULT QtDragLoop::run(IDataObject* data, IDropSource* source, DWORD allowedEffects,
                        DWORD* effect) {
    *effect = DROPEFFECT_NONE;
    std::vector<std::string> formats;
    if (FAILED(data->GetFormats(&formats)))
        return E_FAIL;
    auto* mime = new QMimeData;
    for (const std::string& format : formats) {
        std::string bytes;
        if (SUCCEEDED(data->GetData(format.c_str(), &bytes)))
            mime->setData(QString::fromStdString(format), QByteArray::fromStdString(bytes));
    }
    // The toolkit deletes the drag (and its data) once the drag is over.
    QPointer<QDrag> drag = new QDrag(QCoreApplication::instance());
    drag->setMimeData(mime);
    QObject::connect(drag, &QDrag::actionChanged, drag, [source](Qt::DropAction action) {
        source->GiveFeedback(effectFromAction(action));
    });

    DropSourceFilter filter(source);
    QTimer::singleShot(0, &filter,
                       [&filter] { QCoreApplication::instance()->installEventFilter(&filter); });
    const Qt::DropAction action = drag->exec(actionsFromEffects(allowedEffects), Qt::CopyAction);
    QCoreApplication::instance()->removeEventFilter(&filter);
    if (drag)
        QObject::disconnect(drag, &QDrag::actionChanged, nullptr, nullptr);

    *effect = effectFromAction(action) & allowedEffects;
    return *effect == DROPEFFECT_NONE ? DRAGDROP_S_CANCEL : DRAGDROP_S_DROP;
}

// The standard implementation of the service, registered here so that the interface's own
// target never needs this implementation (nor Qt) to link.
template <> DragLoop& Service<DragLoop>::standard() {
    static QtDragLoop real;
    return real;
}

} // namespace platform
