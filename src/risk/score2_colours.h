#pragma once

#include <QColor>
#include <QString>

#include "risk/score2_model.h"

namespace pulsaris {

// The guidelines' colours of the Score2 categories, in every place that shows one: green,
// yellow (diabetes' moderate), orange, red; dark text reads on each.
QColor Score2CategoryColour(TScore2Category category);

// The style sheet of a field painted in the category's colour.
const QString& Score2CategoryStyle(TScore2Category category);

}  // namespace pulsaris
