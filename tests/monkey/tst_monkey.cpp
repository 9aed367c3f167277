// Random walks of user actions on each module window of the module table, checked after every
// event. Each module's monkey registers itself (tests/monkey/<module>_monkey.cpp).
// PULSARIS_MONKEY_STEPS (default below, per window) and PULSARIS_MONKEY_SEED replay a walk.

#include <QTest>
#include <cstdio>

#include "core/numeric_text.h"
#include "support/gui_test_support.h"
#include "support/monkey.h"
#include "support/monkey_registry.h"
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
  void Walk(TModule module) {
    const MonkeyMaker make = MonkeyFor(module);
    QVERIFY2(make, "no monkey for this module: add tests/monkey/<module>_monkey.cpp");
    RecordingDialogs dialogs;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const std::unique_ptr<ModuleMonkey> monkey = make(form);
    ModuleMonkey& subject = *monkey;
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

  void walk_data() {
    QTest::addColumn<int>("module");
    for (const TModuleEntry& entry : Modules()) QTest::newRow(entry.caption) << int(entry.module);
  }
  void walk() {
    QFETCH(int, module);
    Walk(TModule(module));
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
