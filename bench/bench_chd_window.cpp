/*
 * Times one Recalculate of the window opened through RCV21Click, then checks the two results it
 * writes.
 */
#include <QTest>

#include "risk/chd_window.h"
#include "support/gui_test_support.h"

using namespace pulsaris;

class BenchChdWindow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::PrepareGuiTest(); }

  void recalculate() {
    TForm1 form;
    form.show();
    auto* window = testing::OpenModule<Tfchd>(form, &TForm1::RCV21Click);
    QVERIFY(window);
    QBENCHMARK { window->Recalculate(); }
    QCOMPARE(testing::TextOf(window, "Edit7"), QStringLiteral("10.3 %"));
    QCOMPARE(testing::TextOf(window, "Edit10"), QStringLiteral("3.8%"));
  }
};

int main(int argc, char* argv[]) {
  // Falls back to the offscreen platform only when none is chosen, so no display is needed; it
  // must come before QApplication reads it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  BenchChdWindow bench;
  return QTest::qExec(&bench, argc, argv);
}

#include "bench_chd_window.moc"
