#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <deque>
#include <functional>

#include "support/gui_test_support.h"
#include "support/monkey_random.h"

namespace pulsaris::testing {

class MonkeyRun;

// One module window under the monkey: the user's actions on the real window, and the oracle.
class MonkeySubject {
 public:
  virtual ~MonkeySubject() = default;
  virtual QString Name() const = 0;
  // Opens the window through the main window; the oracle takes its opening state.
  virtual void Open(MonkeyRun& run) = 0;
  // One random user action; the run checks after each event it raises.
  virtual void Act(MonkeyRun& run) = 0;
  // What the window shows that the oracle does not expect; empty when they agree.
  virtual QStringList Differences() const = 0;
};

// Thrown by a checkpoint that finds a difference; ends the walk.
struct MonkeyFailure {
  QString what;
};

struct MonkeyFigures {
  int steps = 0;
  int events = 0;
  int errorBoxes = 0;
  int aboutBoxes = 0;
  int reopenings = 0;
  int warnings = 0;
  double seconds = 0;
};

class MonkeyRun {
 public:
  MonkeyRun(MonkeySettings settings, RecordingDialogs& dialogs);
  ~MonkeyRun();
  MonkeyRun(const MonkeyRun&) = delete;
  MonkeyRun& operator=(const MonkeyRun&) = delete;

  MonkeyRandom& Random() { return random_; }
  // Remembered for the replay report.
  void Log(const QString& action);

  // The oracle's side of a user action: runs the handler as the controls' dispatch does; an
  // AppError leaving it is an error box the window must show, with the product's final ".".
  void Dispatch(const std::function<void()>& handler);
  void ExpectInformation(const QString& beginning);
  void CountReopening() { ++figures_.reopenings; }

  // After every event: the window against the oracle, the boxes shown against those expected,
  // no critical message and no unexpected warning. Throws MonkeyFailure.
  void Checkpoint();

  // The whole walk; an empty text when every checkpoint passed, else the replay report.
  QString Walk(MonkeySubject& subject);
  const MonkeyFigures& Figures() const { return figures_; }

  // Ends the walk with the replay report.
  [[noreturn]] void Fail(const QStringList& differences);

 private:
  QString Report(const QStringList& differences) const;
  static void MessageHandler(QtMsgType type, const QMessageLogContext& context,
                             const QString& message);

  MonkeySettings settings_;
  MonkeyRandom random_;
  RecordingDialogs& dialogs_;
  MonkeySubject* subject_ = nullptr;
  std::deque<QString> log_;
  QStringList expectedErrors_;
  QStringList expectedInformations_;
  qsizetype errorsSeen_ = 0;
  qsizetype informationsSeen_ = 0;
  QStringList messages_;  // critical messages and unexpected warnings since the last checkpoint
  MonkeyFigures figures_;
  int eventInStep_ = 0;
  QtMessageHandler previousHandler_ = nullptr;
  int previousSearchInterval_ = 0;
};

// Letters typed on a list within this many milliseconds of each other make one search; the walk
// sets it, so that the pause before each letter it types is short.
constexpr int kKeyboardSearchInterval = 1;

}  // namespace pulsaris::testing
