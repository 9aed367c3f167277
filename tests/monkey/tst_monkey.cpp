// Random walks of user actions on each module window, checked after every event.
// PULSARIS_MONKEY_STEPS (default below, per window) and PULSARIS_MONKEY_SEED replay a walk.

#include <QTest>
#include <cstdio>

#include "core/numeric_text.h"
#include "monkey/af_monkey.h"
#include "monkey/chd_monkey.h"
#include "monkey/hfss_monkey.h"
#include "monkey/rcva1_monkey.h"
#include "monkey/score2_monkey.h"
#include "monkey/score_monkey.h"
#include "monkey/walk6_monkey.h"
#include "support/gui_test_support.h"
#include "support/monkey.h"
#include "widgets/controls/up_down.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {
constexpr int kDefaultSteps = 5000;
constexpr std::uint64_t kDefaultSeed = 20240611;
}  // namespace

class TestMonkey : public QObject {
  Q_OBJECT

 private:
  template <class Subject>
  void Walk() {
    RecordingDialogs dialogs;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Subject subject(form);
    MonkeyRun run(MonkeySettings::FromEnvironment(kDefaultSteps, kDefaultSeed), dialogs);
    const QString failure = run.Walk(subject);
    const MonkeyFigures& figures = run.Figures();
    qInfo(
        "%s: %d steps, %d events, %d error boxes, %d About boxes, %d reopenings, "
        "%d unexpected warnings, %.1f s",
        qPrintable(subject.Name()), figures.steps, figures.events, figures.errorBoxes,
        figures.aboutBoxes, figures.reopenings, figures.warnings, figures.seconds);
    // The report is longer than a test message may be.
    if (!failure.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(failure));
    QVERIFY2(failure.isEmpty(), "the walk found a difference; the replay report is above");
  }

 private slots:
  void initTestCase() { PrepareGuiTest(); }
  void cleanup() {
    SetDecimalSeparator('.');
    UpDown::SetThousandsSeparator(QStringLiteral(","));
  }

  void scoreWindow() { Walk<ScoreMonkey>(); }
  void rcv1Window() { Walk<Rcva1Monkey>(); }
  void rcv2Window() { Walk<ChdMonkey>(); }
  void hfssWindow() { Walk<HfssMonkey>(); }
  void walkWindow() { Walk<Walk6Monkey>(); }
  void score2Window() { Walk<Score2Monkey>(); }
  void faWindow() { Walk<AfMonkey>(); }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
