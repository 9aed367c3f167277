#include <QFont>

#include "app/layout_fonts.h"

namespace pulsaris {

void SubstituteLayoutFonts() {
  // Every Windows has Arial. "MS Sans Serif" is a bitmap face there, which Qt draws poorly and
  // which does not scale; Arial has the metrics the layouts are checked with elsewhere.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"));
}

}  // namespace pulsaris
