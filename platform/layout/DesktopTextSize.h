#pragma once

#include <QFont>

namespace platform {

// The pixel size that text designed at `designPixels` (at 96 dots per inch) takes on this
// desktop: the design size times the screen's logical dots per inch over 96 (what Xft.dpi,
// QT_FONT_DPI or a desktop's text scaling set), or the size of the desktop's general font
// (QApplication::font(), as a platform theme such as qt6ct gives it) where that is larger. Never
// below `designPixels`, so that a window keeps its designed look on an ordinary desktop. Needs a
// running QGuiApplication.
int desktopTextPixels(int designPixels);

// How much a layout designed for `font`'s family at `designPixels` grows with `font` as it is:
// the ratio of the line heights of the two. 1 exactly for the design size itself.
double layoutScale(const QFont& font, int designPixels);

} // namespace platform
