#pragma once

#include <QString>
#include <QStringList>

namespace pulsaris::testing {

// A text as the report shows it: in quotes, a long one cut.
QString Quoted(const QString& text);
QString Quoted(const QStringList& texts);

}  // namespace pulsaris::testing
