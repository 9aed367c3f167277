#include <QFont>

#include "widgets/layout_fonts.h"

namespace pulsaris {

void SubstituteLayoutFonts() {
  // Liberation Sans has Arial's metrics; it stands in for both faces.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

}  // namespace pulsaris
