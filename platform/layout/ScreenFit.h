#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace platform {

// Fits the top-level `window` into the available area of its screen (the screen less panels and
// docks): its client size is `wanted` bounded by the area less the window's frame, never below
// the window's minimum size; its frame is centred over `over` (a shown window, such as the main
// window of a dialog) or else on the area, and then moved inside the area. The frame is the one
// the window manager gave the window where it is known, else that of another shown window of the
// program, else a guess from the font: once the window is framed, fitting it again puts it right.
void fitIntoScreen(QWidget& window, QSize wanted, const QWidget* over = nullptr);

// The part of the screen's available area a fitted window's frame lies in.
QRect fittingArea(const QScreen& screen);

// The frame the window manager gives `window` (see fitIntoScreen), known or guessed.
QMargins expectedFrame(const QWidget& window);

} // namespace platform
