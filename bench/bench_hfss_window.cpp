/*
 * Times one Recalculate of the window opened through HFSS1Click on the values it holds at opening,
 * then checks the score written to Edit4.
 */
#include <QTest>

#include "heart_failure/hfss_window.h"
#include "support/gui_test_support.h"

using namespace pulsaris;

class BenchHfssWindow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::PrepareGuiTest(); }

  void recalculate() {
    TForm1 form;
    form.show();
    auto* window = testing::OpenModule<TFhfss>(form, &TForm1::HFSS1Click);
    QVERIFY(window);
    QBENCHMARK { window->Recalculate(); }
    QCOMPARE(testing::TextOf(window, "Edit4"), QStringLiteral("7.26"));
  }
};

int main(int argc, char* argv[]) {
  // Picks the offscreen platform unless one is already set, before QApplication reads it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  BenchHfssWindow bench;
  return QTest::qExec(&bench, argc, argv);
}

#include "bench_hfss_window.moc"
