#include <QTest>

#include "app/numeric_text.h"
#include "risk/score_model.h"
#include "risk/score_window.h"
#include "support/gui_test_support.h"

using namespace pulsaris;

class BenchScore : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::PrepareGuiTest(); }

  void scoreRisk() {
    const TScoreInputs inputs{1, 0, 60, 160, 7.0, 1};
    double sink = 0;
    QBENCHMARK { sink += ScoreRisk(inputs); }
    QVERIFY(sink > 0);
  }

  void formatNumber() {
    std::size_t sink = 0;
    QBENCHMARK { sink += FormatNumber("0.0 %", 21.0345L).size(); }
    QVERIFY(sink > 0);
  }

  void recalculate() {
    TForm1 form;
    form.show();
    auto* window = testing::OpenModule<TFscore>(form, &TForm1::Score1Click);
    QVERIFY(window);
    QBENCHMARK { window->Recalculate(); }
    QCOMPARE(testing::TextOf(window, "score"), QStringLiteral("0.2 %"));
  }
};

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  BenchScore bench;
  return QTest::qExec(&bench, argc, argv);
}

#include "bench_score.moc"
