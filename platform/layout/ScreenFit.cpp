#include "platform/layout/ScreenFit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {
namespace {

bool isKnown(const QMargins& margins) {
    return !margins.isNull();
}

QMargins frameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle && window.isVisible() ? handle->frameMargins() : QMargins();
}

} // namespace

QRect fittingArea(const QScreen& screen) {
    // A pixel less on the right and at the bottom: at a fractional scale the frame's edges lie
    // up to a pixel beyond what the rounded numbers say.
    return screen.availableGeometry().adjusted(0, 0, -1, -1);
}

QMargins expectedFrame(const QWidget& window) {
    if (const QMargins own = frameOf(window); isKnown(own))
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible())
            if (const QMargins margins = frameOf(*other); isKnown(margins))
                return margins;
    // A title bar somewhat higher than a line of the desktop's text, and thin borders.
    const int title = QFontMetrics(QApplication::font()).height() * 3 / 2 + 8;
    return {2, title, 2, 2};
}

void fitIntoScreen(QWidget& window, QSize wanted, const QWidget* over) {
    const QScreen* screen = over && over->screen() ? over->screen() : window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A pixel less on the right and at the bottom: at a fractional scale the frame's edges lie
    // up to a pixel beyond what the rounded numbers say.
    const QRect area = fittingArea(*screen);
    const QMargins frame = expectedFrame(window);
    const QSize room = area.size().shrunkBy(frame);
    const QSize client = wanted.boundedTo(room).expandedTo(window.minimumSize());
    const QSize outer = client.grownBy(frame);
    const QPoint centre =
        over && over->isVisible() ? over->frameGeometry().center() : area.center();
    QPoint topLeft = centre - QPoint(outer.width() / 2, outer.height() / 2);
    // Inside the area, the top left corner first: a frame larger than the area keeps its title
    // bar and left edge on the screen.
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - outer.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - outer.height())));
    window.setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), client));
}

} // namespace platform
