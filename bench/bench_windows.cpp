// One full Recalculate of each module window, opened through the main window offscreen: every
// module as it opens, then the heaviest patients.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>

#include "lipids/lipid_window.h"
#include "rhythm/af_window.h"
#include "risk/score2_chart_window.h"
#include "risk/score2_window.h"
#include "support/gui_test_support.h"
#include "walk_test/walk6_window.h"

using namespace pulsaris;
using namespace pulsaris::testing;

Q_DECLARE_METATYPE(pulsaris::TModule)

class BenchWindows : public MainWindowTest {
  Q_OBJECT

 private:
  template <class Window = ModuleWindow>
  Window* Open(TModule module) {
    form->OpenModule(module);
    auto* window = qobject_cast<Window*>(form->ModuleReference(module)->widget());
    if (!window) qFatal("the module window did not open");
    return window;
  }

  // The published man of 50 in the very high-risk region, in mmol/L.
  TFscore2* OpenPublishedScore2Man() {
    auto* window = Open<TFscore2>(TModule::Score2);
    window->findChild<QComboBox*>(QStringLiteral("region"))->setCurrentIndex(3);
    window->findChild<QComboBox*>(QStringLiteral("smoker"))->setCurrentIndex(1);
    window->findChild<QComboBox*>(QStringLiteral("unit"))->setCurrentIndex(0);
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("total")), QStringLiteral("5.5"));
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("hdl")), QStringLiteral("1.3"));
    return window;
  }

 private slots:
  void initTestCase() { PrepareGuiTest(); }
  void init() { QVERIFY(ShowMainWindow()); }
  void cleanup() { CloseMainWindow(); }

  void asItOpens_data() {
    QTest::addColumn<TModule>("module");
    for (const TModuleEntry& entry : Modules()) QTest::newRow(entry.caption) << entry.module;
  }
  void asItOpens() {
    QFETCH(TModule, module);
    ModuleWindow* window = Open(module);
    QBENCHMARK { window->Recalculate(); }
  }

  // Both predicted distances written, the shown one read back, the per cent written.
  void walk() {
    auto* window = Open<TFwalk>(TModule::Walk);
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("emesure")), QStringLiteral("450"));
    QBENCHMARK { window->Recalculate(); }
    QCOMPARE(TextOf(window, "pcent"), QStringLiteral("82.5%"));
  }

  // The published man of 50 in the very high-risk region: every result written each time.
  void score2() {
    auto* window = OpenPublishedScore2Man();
    QBENCHMARK { window->Recalculate(); }
    QCOMPARE(TextOf(window, "risk"), QStringLiteral("14.0 %"));
    QCOMPARE(TextOf(window, "category"), QStringLiteral("Risque très élevé"));
  }

  // The same man asked about stopping, LDL-C 1 mmol/L and PAS 10 mmHg lower: the benefit too.
  void score2Change() {
    auto* window = Open<TFscore2>(TModule::Score2);
    window->findChild<QComboBox*>(QStringLiteral("region"))->setCurrentIndex(3);
    auto* smoker = window->findChild<QComboBox*>(QStringLiteral("smoker"));
    smoker->setCurrentIndex(1);
    emit smoker->activated(1);  // what a pick raises: the box to stop becomes usable
    window->findChild<QComboBox*>(QStringLiteral("unit"))->setCurrentIndex(0);
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("total")), QStringLiteral("5.5"));
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("hdl")), QStringLiteral("1.3"));
    window->findChild<QAbstractButton*>(QStringLiteral("stopSmoking"))->click();
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("ldlReduction")), QStringLiteral("1"));
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("systolicReduction")),
             QStringLiteral("10"));
    QBENCHMARK { window->Recalculate(); }
    QCOMPARE(TextOf(window, "risk"), QStringLiteral("14.0 %"));
    QCOMPARE(TextOf(window, "changedRisk"), QStringLiteral("4.9 %"));
    QCOMPARE(TextOf(window, "numberNeededToTreat"), QStringLiteral("11"));
  }

  // The published man of 50 with the risk chart open: Recalculate only tells the chart, which
  // reads the patient again as it draws, apart.
  void score2WithTheChartOpen() {
    auto* window = OpenPublishedScore2Man();
    window->findChild<QAction*>(QStringLiteral("Tableauderisque1"))->trigger();
    QVERIFY(qobject_cast<TFscore2Chart*>(form->ClientArea()->activeSubWindow()->widget()));
    QBENCHMARK { window->Recalculate(); }
    QCOMPARE(TextOf(window, "risk"), QStringLiteral("14.0 %"));
  }

  // The chart drawn anew after a change: its cells computed and painted.
  void score2ChartRedrawn() {
    auto* window = Open<TFscore2>(TModule::Score2);
    window->findChild<QAction*>(QStringLiteral("Tableauderisque1"))->trigger();
    auto* chart = qobject_cast<TFscore2Chart*>(form->ClientArea()->activeSubWindow()->widget());
    QVERIFY(chart);
    auto* view = chart->findChild<QWidget*>(QStringLiteral("chart"));
    QBENCHMARK {
      window->Recalculate();
      view->repaint();
    }
  }

  // SCORE2-Diabetes' published man, HbA1c in per cent as French laboratories print it.
  void score2Diabetes() {
    auto* window = Open<TFscore2>(TModule::Score2);
    window->findChild<QComboBox*>(QStringLiteral("region"))->setCurrentIndex(1);
    window->findChild<QComboBox*>(QStringLiteral("unit"))->setCurrentIndex(0);
    window->findChild<QComboBox*>(QStringLiteral("diabetes"))->setCurrentIndex(1);
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("age")), QStringLiteral("60"));
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("diagnosis")), QStringLiteral("60"));
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("hba1c")), QStringLiteral("6.725"));
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("total")), QStringLiteral("5.5"));
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("hdl")), QStringLiteral("1.3"));
    QBENCHMARK { window->Recalculate(); }
    QCOMPARE(TextOf(window, "risk"), QStringLiteral("11.0 %"));
    QCOMPARE(TextOf(window, "model"), QStringLiteral("SCORE2-Diabète"));
  }

  // A woman of 80, 55 kg, creatinine 140 µmol/L, with hypertension: both scores, HAS-BLED, the
  // clearance and the four doses with their reasons, every result read each time.
  void fa() {
    auto* window = Open<TFaf>(TModule::Fa);
    window->findChild<QComboBox*>(QStringLiteral("sex"))->setCurrentIndex(1);
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("age")), QStringLiteral("80"));
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("weight")), QStringLiteral("55"));
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("creatinine")), QStringLiteral("140"));
    window->findChild<QAbstractButton*>(QStringLiteral("hypertension"))->click();
    QBENCHMARK { window->Recalculate(); }
    QCOMPARE(TextOf(window, "cha2ds2va"), QStringLiteral("3"));
    QCOMPARE(TextOf(window, "clearance"), QStringLiteral("24.6"));
    QCOMPARE(TextOf(window, "apixabanDose"), QStringLiteral("2.5 mg × 2/j"));
  }

  // ASCVD with type 2 diabetes and FH, a SCORE2 set aside, on a high-intensity statin at 0.80 g/L
  // with a measured untreated LDL-C: every source, the goal's class, the steps and their
  // expected LDL-C, the proposal, the next step and the alternative, every result read each time.
  void lipids() {
    auto* window = Open<TFlipid>(TModule::Lipids);
    const auto pick = [window](const char* name, int item) {
      auto* list = window->findChild<QComboBox*>(QString::fromLatin1(name));
      list->setCurrentIndex(item);
      emit list->activated(item);  // what a pick raises: the fields it governs in use
    };
    window->findChild<QAbstractButton*>(QStringLiteral("ascvd"))->click();
    pick("diabetes", 3);
    pick("diabetesType", 2);
    pick("familialHypercholesterolaemia", 2);
    pick("therapy", 2);
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("score2")), QStringLiteral("25"));
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("egfr")), QStringLiteral("45"));
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("ldl")), QStringLiteral("0.80"));
    TypeInto(window->findChild<QLineEdit*>(QStringLiteral("untreatedLdl")), QStringLiteral("2.00"));
    QBENCHMARK { window->Recalculate(); }
    const QString conduct =
        window->findChild<QPlainTextEdit*>(QStringLiteral("treatment"))->toPlainText();
    QVERIFY(conduct.contains(QString::fromUtf8("Proposition : + ézétimibe ≈ 0.56 g/L")));
    QVERIFY(conduct.contains(QString::fromUtf8("Autre possibilité : statine + inhibiteur")));
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(BenchWindows)
#include "bench_windows.moc"
