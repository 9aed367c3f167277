/*
 * Times one Recalculate of the walk window opened through estmarche1Click once a measured distance
 * of 450 is typed, checking the per cent shown and that no error dialog was raised.
 */
#include <QTest>

#include "support/gui_test_support.h"
#include "walk_test/walk6_window.h"

using namespace pulsaris;
using namespace pulsaris::testing;

class BenchWalk6Window : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareGuiTest(); }

  // Both predicted distances written, the shown one read back, the per cent written.
  void recalculate() {
    // Declared before the form so that it is destroyed after it; its errors list is checked once
    // the benchmark ends.
    RecordingDialogs dialogs;
    TForm1 form;
    form.show();
    auto* window = OpenModule<TFwalk>(form, &TForm1::estmarche1Click);
    QVERIFY(window);
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("emesure")), QStringLiteral("450"));
    QBENCHMARK { window->Recalculate(); }
    QCOMPARE(TextOf(window, "pcent"), QStringLiteral("82.5%"));
    QVERIFY(dialogs.errors.isEmpty());
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  BenchWalk6Window bench;
  return QTest::qExec(&bench, argc, argv);
}

#include "bench_walk6_window.moc"
