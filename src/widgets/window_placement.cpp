/*
 * Computes a centred, shrink-to-fit client rectangle for a top-level window and applies it.
 * PlaceOnScreen feeds PlaceInside the window's size, frame margins and screen area.
 */
#include "widgets/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace pulsaris {

QRect PlaceInside(QSize clientSize, QMargins frame, QRect available) {
  const QSize frameExtra(frame.left() + frame.right(), frame.top() + frame.bottom());
  const QSize room = available.size() - frameExtra;
  // expandedTo keeps the client at least 1×1 even when the frame is larger than the area. Example:
  // client 1000×800, 8-pixel frame, area 1024×768 at (0, 0). Room 1008×752 gives client 1000×752
  // and corner (4, 0), so the result is (12, 8).
  const QSize client = clientSize.boundedTo(room.expandedTo(QSize(1, 1)));
  const QSize whole = client + frameExtra;
  const QPoint corner(available.left() + std::max(0, (available.width() - whole.width()) / 2),
                      available.top() + std::max(0, (available.height() - whole.height()) / 2));
  return QRect(corner + QPoint(frame.left(), frame.top()), client);
}

void PlaceOnScreen(QWidget& window) {
  window.winId();
  const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
  window.setGeometry(PlaceInside(window.size(), frame, window.screen()->availableGeometry()));
}

}  // namespace pulsaris
