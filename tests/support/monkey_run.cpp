/*
 * Runs one seeded monkey walk over a module window and checks it after every event. The
 * constructor makes this run the one that the static Qt message handler reports to, and it
 * shortens the keyboard search interval; the destructor restores both, so only one run can be
 * active at a time. A walk opens the subject, then calls Act once per step. The subject routes its
 * expected outcomes through Dispatch and ExpectInformation and calls Checkpoint after each event
 * it raises. A failed Checkpoint throws MonkeyFailure, and Walk turns that into its returned
 * replay report.
 */
#include "support/monkey_run.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <exception>

#include "core/float_checks.h"
#include "support/monkey_oracle.h"
#include "support/monkey_report.h"

namespace pulsaris::testing {

namespace {

// Only the last 20 actions are kept; the 21st log entry drops the oldest one.
constexpr int kRememberedActions = 20;

// Lets the static MessageHandler reach the current run. It is set in the constructor and cleared
// in the destructor, so a second live run would take it over.
MonkeyRun* g_activeRun = nullptr;

// Qt's own warnings that say nothing about the program.
bool Harmless(const QString& message) {
  // Messages containing these texts are dropped before any counting, so they never become
  // differences.
  return message.contains(QLatin1String("propagateSizeHints")) ||
         message.contains(QLatin1String("XDG_RUNTIME_DIR"));
}

}  // namespace

MonkeyRun::MonkeyRun(MonkeySettings settings, RecordingDialogs& dialogs)
    : settings_(settings), random_(settings.seed), dialogs_(dialogs) {
  // Boxes recorded before this run are skipped, so the first checkpoint judges only boxes raised
  // by the walk.
  errorsSeen_ = dialogs_.errors.size();
  informationsSeen_ = dialogs_.informations.size();
  g_activeRun = this;
  // The previous handler is kept so that every message still reaches it (see the chaining below)
  // and can be put back by the destructor.
  previousHandler_ = qInstallMessageHandler(&MonkeyRun::MessageHandler);
  previousSearchInterval_ = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(kKeyboardSearchInterval);
}

MonkeyRun::~MonkeyRun() {
  QApplication::setKeyboardInputInterval(previousSearchInterval_);
  qInstallMessageHandler(previousHandler_);
  g_activeRun = nullptr;
}

void MonkeyRun::MessageHandler(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
  MonkeyRun* run = g_activeRun;
  // Debug and info messages are ignored. Warnings are counted, and warnings, critical and fatal
  // messages are all queued as differences for the next checkpoint.
  if (run && type != QtDebugMsg && type != QtInfoMsg && !Harmless(message)) {
    if (type == QtWarningMsg) ++run->figures_.warnings;
    run->messages_ << QStringLiteral("Qt message (type %1): %2").arg(type).arg(message);
    // A fatal message prints the report at once, because the walk will not get to another
    // checkpoint to report it.
    if (type == QtFatalMsg) {
      std::fprintf(stderr, "%s\n", qPrintable(run->Report(run->messages_)));
    }
  }
  if (run && run->previousHandler_) run->previousHandler_(type, context, message);
}

void MonkeyRun::Log(const QString& action) {
  // Each entry carries the current step, for example "step 3: …"; the window opening is logged as
  // step 0.
  log_.push_back(QStringLiteral("step %1: %2").arg(figures_.steps).arg(action));
  if (log_.size() > kRememberedActions) log_.pop_front();
}

void MonkeyRun::Dispatch(const std::function<void()>& handler) {
  // An empty handler does nothing and adds no expected error box.
  if (!handler) return;
  try {
    handler();
  } catch (const AppError& error) {
    // The AppError becomes the text of an error box the window must show at the next checkpoint.
    expectedErrors_ << ErrorBoxText(error.what());
  }
}

void MonkeyRun::ExpectInformation(const QString& beginning) { expectedInformations_ << beginning; }

void MonkeyRun::Checkpoint() {
  ++figures_.events;
  ++eventInStep_;
  // Without a subject only the boxes and messages are judged.
  QStringList differences = subject_ ? subject_->Differences() : QStringList();

  // Only boxes shown since the last checkpoint are compared. Their texts and their order must
  // match exactly.
  const QStringList shownErrors = dialogs_.errors.mid(errorsSeen_);
  if (shownErrors != expectedErrors_) {
    differences << QStringLiteral("error boxes shown %1, expected %2")
                       .arg(Quoted(shownErrors), Quoted(expectedErrors_));
  }
  const QStringList shownInformations = dialogs_.informations.mid(informationsSeen_);
  // Information boxes must match in number, but each one only has to start with its expected
  // beginning.
  bool informationsAgree = shownInformations.size() == expectedInformations_.size();
  for (qsizetype i = 0; informationsAgree && i < shownInformations.size(); ++i) {
    informationsAgree = shownInformations[i].startsWith(expectedInformations_[i]);
  }
  if (!informationsAgree) {
    differences << QStringLiteral("information boxes shown %1, expected ones beginning %2")
                       .arg(Quoted(shownInformations), Quoted(expectedInformations_));
  }
  differences << messages_;

  // The tallies and seen counts move on whatever the outcome, and the expectations are cleared, so
  // each checkpoint judges only its own event.
  figures_.errorBoxes += static_cast<int>(shownErrors.size());
  figures_.aboutBoxes += static_cast<int>(shownInformations.size());
  errorsSeen_ = dialogs_.errors.size();
  informationsSeen_ = dialogs_.informations.size();
  expectedErrors_.clear();
  expectedInformations_.clear();
  messages_.clear();
  // Fail throws MonkeyFailure, which Walk catches, so nothing after a failing checkpoint runs.
  if (!differences.isEmpty()) Fail(differences);
}

QString MonkeyRun::Walk(MonkeySubject& subject) {
  subject_ = &subject;
  QElapsedTimer timer;
  timer.start();
  QString report;
  try {
    figures_.steps = 0;
    eventInStep_ = 0;
    Log(QStringLiteral("open the window"));
    subject.Open(*this);
    // Steps are numbered from 1, so figures_.steps always names the step being acted on, which is
    // the step shown in the report.
    for (int step = 1; step <= settings_.steps; ++step) {
      figures_.steps = step;
      eventInStep_ = 0;
      subject.Act(*this);
    }
  } catch (const MonkeyFailure& failure) {
    // A MonkeyFailure already carries its report; any other std::exception gets a report built
    // from its message.
    report = failure.what;
  } catch (const std::exception& error) {
    report =
        Report({QStringLiteral("the test itself threw: %1").arg(QString::fromUtf8(error.what()))});
  }
  // The elapsed time is recorded whether the walk passed or failed.
  figures_.seconds = static_cast<double>(timer.elapsed()) / 1000.0;
  subject_ = nullptr;
  return report;
}

}  // namespace pulsaris::testing
