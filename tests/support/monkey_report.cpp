// The report of a walk that failed: where, how to replay it, what led there and what differed.

#include "support/monkey_report.h"

#include "support/monkey_run.h"

namespace pulsaris::testing {

// Texts over 60 characters keep their first 40 and add the full length; a 100-character text shows
// 40 characters, then "…(100 characters)".
QString Quoted(const QString& text) {
  QString shown = text;
  if (shown.size() > 60)
    shown = shown.left(40) + QStringLiteral("…(%1 characters)").arg(text.size());
  return QLatin1Char('"') + shown + QLatin1Char('"');
}

// Each item is quoted on its own and the items are joined inside brackets, so an empty list shows
// as "[]".
QString Quoted(const QStringList& texts) {
  QStringList quoted;
  for (const QString& text : texts) quoted << Quoted(text);
  return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

void MonkeyRun::Fail(const QStringList& differences) { throw MonkeyFailure{Report(differences)}; }

// The replay line sets the seed and sets the step count to the failing step. A rerun therefore
// repeats the same random choices and stops where this walk failed.
QString MonkeyRun::Report(const QStringList& differences) const {
  QStringList lines;
  lines << QStringLiteral(
               "Monkey walk of %1 failed at step %2 (event %3 of that step) of %4, seed %5.")
               .arg(subject_ ? subject_->Name() : QStringLiteral("?"))
               .arg(figures_.steps)
               .arg(eventInStep_)
               .arg(settings_.steps)
               .arg(settings_.seed);
  lines << QStringLiteral("Replay: PULSARIS_MONKEY_SEED=%1 PULSARIS_MONKEY_STEPS=%2 tst_monkey %3")
               .arg(settings_.seed)
               .arg(figures_.steps)
               .arg(subject_ ? subject_->Name() : QString());
  lines << QStringLiteral("Last actions:");
  for (const QString& action : log_) lines << QStringLiteral("  ") + action;
  lines << QStringLiteral("Differences:");
  for (const QString& difference : differences) lines << QStringLiteral("  ") + difference;
  return lines.join(QLatin1Char('\n'));
}

}  // namespace pulsaris::testing
