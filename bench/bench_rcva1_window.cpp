/*
 * Times one Recalculate of the window opened through RCV1Click, on the values it holds at opening,
 * and checks the risk text it writes.
 */
#include <QTest>

#include "risk/rcva1_window.h"
#include "support/gui_test_support.h"

using namespace pulsaris;

class BenchRcva1Window : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::PrepareGuiTest(); }

  void recalculate() {
    TForm1 form;
    form.show();
    auto* window = testing::OpenModule<Tfrcva1>(form, &TForm1::RCV1Click);
    QVERIFY(window);
    QBENCHMARK { window->Recalculate(); }
    QCOMPARE(testing::TextOf(window, "risk"), QStringLiteral("9%"));
  }
};

int main(int argc, char* argv[]) {
  // Offscreen unless a platform is set, so no display is needed; this must come before
  // QApplication.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  BenchRcva1Window bench;
  return QTest::qExec(&bench, argc, argv);
}

#include "bench_rcva1_window.moc"
