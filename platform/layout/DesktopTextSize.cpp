/*
 * Derives a text size in pixels from the screen's resolution and the application font, and a
 * layout scale from font line heights. Neither result shrinks the design.
 */
#include "platform/layout/DesktopTextSize.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace platform {

int desktopTextPixels(int designPixels) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const double byDpi = designPixels * dpi / 96.0;
    // The general font in pixels at the screen's logical resolution, as its text is drawn.
    const QFont general = QApplication::font();
    // pixelSize() is -1 for a font set in points, so points are converted: 10 points at 96 dpi
    // give 13.3 pixels, and a 12 pixel design then becomes 13.
    const double generalPixels =
        general.pixelSize() > 0 ? general.pixelSize() : general.pointSizeF() * dpi / 72.0;
    return std::max(designPixels, static_cast<int>(std::lround(std::max(byDpi, generalPixels))));
}

double layoutScale(const QFont& font, int designPixels) {
    QFont design = font;
    design.setPixelSize(designPixels);
    const double designHeight = QFontMetricsF(design).height();
    if (designHeight <= 0)
        return 1.0;
    return std::max(1.0, QFontMetricsF(font).height() / designHeight);
}

} // namespace platform
