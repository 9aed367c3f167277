#pragma once

#include <QPixmap>

namespace pulsaris {

// The 100 x 100 tile that covers the MDI client area.
QPixmap BackgroundTile();

}  // namespace pulsaris
