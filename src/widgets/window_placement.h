#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace pulsaris {

// The client geometry of a top-level window of `clientSize` with a `frame` around it: centred
// in the screen's `available` area, and shrunk to fit there whole, frame included, when the
// area is smaller (a small screen at 150 or 200 %). Its top-left frame corner never leaves the
// area, so the side bar and the menu stay on the screen.
QRect PlaceInside(QSize clientSize, QMargins frame, QRect available);

// Places a top-level window, not yet shown, on its screen by PlaceInside. The native window is
// created first: where the platform knows its frame then (Windows), the frame is counted.
void PlaceOnScreen(QWidget& window);

}  // namespace pulsaris
