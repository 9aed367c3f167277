#include <QFont>
#include <QStringList>

#include "widgets/layout_fonts.h"

namespace pulsaris {

void SubstituteLayoutFonts() {
  // Every Windows has Arial. "MS Sans Serif" is a bitmap face there, which Qt draws poorly and
  // which does not scale; Arial has the metrics the layouts are checked with elsewhere. Where
  // Arial is missing (a stripped-down system), the free face with its metrics.
  const QStringList arialFaces = {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), arialFaces);
  QFont::insertSubstitution(QStringLiteral("Arial"), arialFaces.back());
}

}  // namespace pulsaris
