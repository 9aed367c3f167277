#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDebug>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

#include "risk/score2_chart_painting.h"
#include "risk/score2_chart_view.h"
#include "risk/score2_chart_window.h"
#include "risk/score2_colours.h"
#include "risk/score2_window.h"
#include "support/gui_test_support.h"
#include "support/marks_test_support.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {

// The papers' man in mmol/L: 50 years, smoker, 140 mmHg, total cholesterol 5.5, HDL 1.3, in the
// low-risk region.
const QStringList kPublishedMan{"pick unit 0",    "pick region 0", "pick sex 0",
                                "type age 50",    "pick smoker 1", "type systolic 140",
                                "type total 5.5", "type hdl 1.3"};

}  // namespace

class TestScore2ChartWindow : public MainWindowTest {
  Q_OBJECT

 private:
  TFscore2* score2 = nullptr;

  // The user picks "Tableau de risque" in the Score2 menu; the chart window in front.
  TFscore2Chart* OpenChart() {
    Find<QAction>(score2, "Tableauderisque1")->trigger();
    QMdiSubWindow* active = form->ClientArea()->activeSubWindow();
    return active ? qobject_cast<TFscore2Chart*>(active->widget()) : nullptr;
  }
  static Score2ChartView* View(TFscore2Chart* chart) {
    return Find<Score2ChartView>(chart, "chart");
  }
  static QAccessibleInterface* Table(TFscore2Chart* chart) {
    return QAccessible::queryAccessibleInterface(View(chart));
  }
  // The cells a screen reader finds, "name | description", where the description holds `part`.
  static QStringList CellsSaying(TFscore2Chart* chart, const QString& part) {
    QStringList found;
    QAccessibleInterface* table = Table(chart);
    for (int i = 0; i < table->childCount(); ++i) {
      QAccessibleInterface* cell = table->child(i);
      const QString description = cell->text(QAccessible::Description);
      if (description.contains(part)) {
        found << cell->text(QAccessible::Name) + QStringLiteral(" | ") + description;
      }
    }
    return found;
  }
  QStringList WindowMenu() const {
    auto* menu = form->findChild<QMenu*>("Fentre1");
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith(u'&') && action->text().at(1).isDigit()) {
        entries << action->text();
      }
    }
    return entries;
  }

 private slots:
  void initTestCase() { PrepareGuiTest(); }
  void init() {
    QVERIFY(ShowMainWindow());
    score2 = OpenModule<TFscore2>(*form, &TForm1::Score21Click);
    QVERIFY(score2);
  }
  void cleanup() {
    QApplication::clipboard()->clear();
    CloseMainWindow();
  }

  void opensFromTheScore2MenuAsAWindowOfItsOwn() {
    TFscore2Chart* chart = OpenChart();
    QVERIFY(chart);
    QCOMPARE(chart->windowTitle(), QStringLiteral("Tableau de risque"));
    QCOMPARE(chart->size(), ChartPictureSize());
    QCOMPARE(form->ClientArea()->subWindowList().size(), 2);
    QCOMPARE(form->menuBar()->actions().constLast()->text(), QStringLiteral("&Tableau"));
    QCOMPARE(WindowMenu(), (QStringList{"&1 Score2", "&2 Tableau de risque"}));
    QVERIFY(form->findChild<QAction*>("WindowClose1")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), View(chart));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // A second pick brings the open chart back to the front; no second chart.
  void openingTwiceBringsTheChartToTheFront() {
    TFscore2Chart* chart = OpenChart();
    form->ClientArea()->setActiveSubWindow(form->ModuleReference(TModule::Score2));
    chart->parentWidget()->showMinimized();
    QCOMPARE(OpenChart(), chart);
    QVERIFY(!chart->parentWidget()->isMinimized());
    QCOMPARE(form->ClientArea()->subWindowList().size(), 2);
  }

  // Beside the Score2 window when the area has room for both; over it otherwise.
  void placedBesideTheScore2Window() {
    form->resize(1200, 800);
    QMdiSubWindow* own = form->ModuleReference(TModule::Score2);
    TFscore2Chart* chart = OpenChart();
    QCOMPARE(chart->parentWidget()->pos(), QPoint(own->width(), 0));
    chart->parentWidget()->close();
    form->resize(725, 508);
    chart = OpenChart();
    QCOMPARE(chart->parentWidget()->pos(), QPoint(0, 0));
  }

  // Whole in the area's view wherever the area can hold it, the main window as it opens included,
  // so that a screen reader is told it shows (Qt says a child partly out of the view is off the
  // screen): beside the Score2 window when there is room, raised as far as its height needs.
  void placedWholeInTheView_data() {
    QTest::addColumn<QSize>("mainWindow");  // empty: as it opens
    QTest::addColumn<int>("score2Top");
    QTest::addColumn<bool>("beside");
    // clang-format off
    QTest::newRow("as the main window opens")                     << QSize()           << 0   << false;
    QTest::newRow("wide and tall: beside")                        << QSize(1200, 900)  << 0   << true;
    QTest::newRow("wide and tall, Score2 lower: beside it")       << QSize(1200, 900)  << 150 << true;
    QTest::newRow("wide and tall, Score2 low: beside, raised")    << QSize(1200, 900)  << 300 << true;
    // clang-format on
  }
  void placedWholeInTheView() {
    QFETCH(QSize, mainWindow);
    QFETCH(int, score2Top);
    QFETCH(bool, beside);
    if (!mainWindow.isEmpty()) form->resize(mainWindow);
    QMdiSubWindow* own = form->ModuleReference(TModule::Score2);
    own->move(0, score2Top);
    QWidget* frame = OpenChart()->parentWidget();
    const QRect view = form->ClientArea()->viewport()->rect();
    QString where;
    QDebug(&where) << frame->geometry() << "in" << view;
    QVERIFY2(view.contains(frame->geometry()), qPrintable(where));
    const int lowest = view.height() - frame->height();
    QCOMPARE(frame->pos(), beside ? QPoint(own->width(), std::min(score2Top, lowest)) : QPoint());
    const QAccessible::State state = QAccessible::queryAccessibleInterface(frame)->state();
    QVERIFY(!state.invisible && !state.offscreen);
  }

  // The chart has no patient without its Score2 window: it closes with it, and the window menu
  // and Fermer know it as they know the modules.
  void closesWithItsScore2Window() {
    QPointer<TFscore2Chart> chart = OpenChart();
    form->findChild<QAction*>("WindowClose1")->trigger();  // the chart, in front
    QTRY_VERIFY(!chart);
    QCOMPARE(WindowMenu(), QStringList{"&1 Score2"});
    chart = OpenChart();
    form->ModuleReference(TModule::Score2)->close();
    QTRY_VERIFY(!chart);
    QCOMPARE(WindowMenu(), QStringList{});
    QVERIFY(!form->findChild<QAction*>("WindowClose1")->isEnabled());
  }

  // Cells from the published equations at the bands' centres, HDL 1.3, low-risk region: at 52,
  // 150 mmHg and non-HDL 4.5 (total 5.8) the smoker 7.51 % and the non-smoker 4.45 %; at 72,
  // SCORE2-OP, 18.66 %; in the very high-risk region at 52, 18.07 %.
  void followsTheScore2InputsAsTheyChange() {
    ActAll(score2, kPublishedMan);
    TFscore2Chart* chart = OpenChart();
    const QString cell = QStringLiteral("50-54 ans, PAS 140-159 mmHg, non-HDL 4.0-4.9 mmol/L");
    QCOMPARE(CellsSaying(chart, QStringLiteral("patient")),
             QStringList{"8 % | " + cell + ", fumeur, patient"});
    QCOMPARE(CellsSaying(chart, cell + QStringLiteral(", non-fumeur")),
             QStringList{"4 % | " + cell + ", non-fumeur"});
    QCOMPARE(Table(chart)->text(QAccessible::Description),
             QString::fromUtf8("Homme, pays à risque faible : SCORE2 de 40 à 69 ans, SCORE2-OP "
                               "de 70 à 89 ans"));
    Act(score2, QStringLiteral("type age 72"));
    QCOMPARE(CellsSaying(chart, QStringLiteral("patient")),
             QStringList{"19 % | 70-74 ans, PAS 140-159 mmHg, non-HDL 4.0-4.9 mmol/L, fumeur, "
                         "patient"});
    Act(score2, QStringLiteral("type age 50"));
    Act(score2, QStringLiteral("pick region 3"));
    QCOMPARE(CellsSaying(chart, QStringLiteral("patient")),
             QStringList{"18 % | " + cell + ", fumeur, patient"});
    QVERIFY(Table(chart)->text(QAccessible::Description).contains(u"très élevé"));
    Act(score2, QStringLiteral("pick smoker 0"));
    QCOMPARE(CellsSaying(chart, QStringLiteral("patient")).size(), 1);
    QVERIFY(CellsSaying(chart, QStringLiteral("patient"))
                .constFirst()
                .endsWith(QStringLiteral("non-fumeur, patient")));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // The outlined cell moves as the pressure changes: drawn with a dark frame around it.
  void theOutlineFollowsThePatient() {
    ActAll(score2, kPublishedMan);
    TFscore2Chart* chart = OpenChart();
    auto frameDrawnAround = [chart](const TScore2ChartPlace& place) {
      const QImage shown = View(chart)->grab().toImage();
      const QRectF cell = ChartCellRect(place);
      const QColor edge = shown.pixelColor(QPointF(cell.center().x(), cell.top() - 1).toPoint());
      return edge.lightness() < 60;
    };
    QVERIFY(frameDrawnAround({1, 2, 2, 1}));
    QVERIFY(!frameDrawnAround({1, 2, 0, 1}));
    Act(score2, QStringLiteral("type systolic 110"));
    QVERIFY(!frameDrawnAround({1, 2, 2, 1}));
    QVERIFY(frameDrawnAround({1, 2, 0, 1}));
  }

  // Outside every band: the nearest cell is outlined, and the chart says so.
  void nearestCellForAValueOutsideTheBands() {
    ActAll(score2, kPublishedMan + QStringList{"type systolic 190"});
    TFscore2Chart* chart = OpenChart();
    QCOMPARE(CellsSaying(chart, QStringLiteral("patient")),
             QStringList{"9 % | 50-54 ans, PAS 160-179 mmHg, non-HDL 4.0-4.9 mmol/L, fumeur, "
                         "patient (case la plus proche)"});
    QCOMPARE(View(chart)->Picture().outsideNote,
             QString::fromUtf8("La PAS du patient est hors des tranches du tableau : la case la "
                               "plus proche est entourée."));
    QVERIFY(
        Table(chart)->text(QAccessible::Description).endsWith(View(chart)->Picture().outsideNote));
  }

  // While the Score2 result does not stand for the inputs shown, the chart shows no patient.
  void waitsForInputsTheCalculationTakes_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("total not a number") << QStringList{"type total 5,5 mmol/L"};
    QTest::newRow("HDL above the total") << QStringList{"type hdl 6"};
    QTest::newRow("age out of its range") << QStringList{"type age 30"};
    QTest::newRow("pressure being typed") << QStringList{"type systolic 1"};
  }
  void waitsForInputsTheCalculationTakes() {
    QFETCH(QStringList, steps);
    ActAll(score2, kPublishedMan);
    TFscore2Chart* chart = OpenChart();
    ActAll(score2, steps);
    QVERIFY(!StaleResults(score2).isEmpty());
    QCOMPARE(Table(chart)->childCount(), 0);
    QCOMPARE(Table(chart)->tableInterface()->rowCount(), 0);
    QVERIFY(Table(chart)->text(QAccessible::Description).startsWith(u"En attente"));
    ActAll(score2, kPublishedMan);
    QCOMPARE(StaleResults(score2), QStringList{});
    QCOMPARE(CellsSaying(chart, QStringLiteral("patient")).size(), 1);
  }

  // The guideline's charts are for people without diabetes.
  void noCellsWithDiabetes() {
    ActAll(score2, kPublishedMan);
    TFscore2Chart* chart = OpenChart();
    ActAll(score2, {"pick diabetes 1", "type egfr 90"});
    QCOMPARE(Table(chart)->childCount(), 0);
    QVERIFY(Table(chart)->text(QAccessible::Description).contains(u"sans diabète"));
    Act(score2, QStringLiteral("pick diabetes 0"));
    QCOMPARE(Table(chart)->childCount(), 320);
  }

  // Every cell an item of its own: rows as drawn, oldest and highest pressure first; columns
  // the non-HDL bands of non-smokers, then of smokers.
  void screenReaderReachesEveryCell() {
    ActAll(score2, kPublishedMan);
    TFscore2Chart* chart = OpenChart();
    QAccessibleInterface* table = Table(chart);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Tableau de risque"));
    QAccessibleTableInterface* grid = table->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 40);
    QCOMPARE(grid->columnCount(), 8);
    QCOMPARE(table->childCount(), 320);
    QCOMPARE(grid->rowDescription(0), QStringLiteral("85-89 ans, PAS 160-179 mmHg"));
    QCOMPARE(grid->rowDescription(39), QStringLiteral("40-44 ans, PAS 100-119 mmHg"));
    QCOMPARE(grid->columnDescription(0), QStringLiteral("non-HDL 3.0-3.9 mmol/L, non-fumeur"));
    QCOMPARE(grid->columnDescription(7), QStringLiteral("non-HDL 6.0-6.9 mmol/L, fumeur"));
    // The patient's cell: 50-54 (rows 28 to 31), 140-159 (the second row of the band), non-HDL
    // 4.0-4.9 of smokers (column 5).
    QAccessibleInterface* patient = grid->cellAt(29, 5);
    QCOMPARE(patient->role(), QAccessible::Cell);
    QCOMPARE(patient->text(QAccessible::Name), QStringLiteral("8 %"));
    QVERIFY(patient->text(QAccessible::Description).endsWith(u", patient"));
    QAccessibleTableCellInterface* place = patient->tableCellInterface();
    QCOMPARE(place->rowIndex(), 29);
    QCOMPARE(place->columnIndex(), 5);
    QCOMPARE(table->indexOfChild(patient), 29 * 8 + 5);
    QCOMPARE(grid->cellAt(29, 5), patient);  // the same item each time
    QCOMPARE(table->childAt(patient->rect().center().x(), patient->rect().center().y()), patient);
    QCOMPARE(patient->parent(), table);
    QCOMPARE(table->focusChild(), patient);  // the chart has the focus
    // Names are the values as shown, never empty; one patient.
    QStringList names;
    for (int i = 0; i < table->childCount(); ++i) {
      const QString name = table->child(i)->text(QAccessible::Name);
      QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ %$")).match(name).hasMatch(),
               qPrintable(name));
    }
    QCOMPARE(CellsSaying(chart, QStringLiteral("patient")).size(), 1);
  }

  // Each cell is painted in its category's colour, the Score2 window's.
  void cellsInTheCategoryColours() {
    ActAll(score2, kPublishedMan);
    TFscore2Chart* chart = OpenChart();
    const QImage shown = View(chart)->grab().toImage();
    const TScore2Chart& cells = *View(chart)->Picture().chart;
    for (const TScore2ChartPlace place :
         {TScore2ChartPlace{0, 0, 0, 0}, TScore2ChartPlace{1, 2, 2, 1},
          TScore2ChartPlace{1, 9, 3, 3}}) {
      const QRectF cell = ChartCellRect(place);
      // Left of the number, inside the cell.
      const QColor fill = shown.pixelColor(QPointF(cell.left() + 3, cell.center().y()).toPoint());
      QCOMPARE(fill, Score2CategoryColour(cells.Cell(place).category));
    }
  }

  // "Copier" puts the chart on the clipboard as a picture at twice the screen's pixels.
  void copyGivesThePictureOfTheChart() {
    ActAll(score2, kPublishedMan);
    TFscore2Chart* chart = OpenChart();
    Find<QAction>(chart, "Copier1")->trigger();
    QVERIFY(dialogs->errors.isEmpty());
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), ChartPictureSize() * 2);
    const QRectF cell = ChartCellRect({1, 2, 2, 1});
    const QColor fill =
        copied.pixelColor(QPointF(2 * (cell.left() + 3), 2 * cell.center().y()).toPoint());
    QCOMPARE(fill, Score2CategoryColour(TScore2Category::High));
    const QColor frame =
        copied.pixelColor(QPointF(2 * cell.center().x(), 2 * cell.top()).toPoint());
    QVERIFY(frame.lightness() < 60);
  }

  void aboutBox() {
    TFscore2Chart* chart = OpenChart();
    chart->Infos1Click();
    QCOMPARE(dialogs->informations.size(), 1);
    QVERIFY(dialogs->informations.constFirst().startsWith(u"Tableau de risque 1.0\r\n"));
    QVERIFY(dialogs->informations.constFirst().endsWith(u"Réalisation : l'équipe Pulsaris"));
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestScore2ChartWindow)
#include "tst_score2_chart_window.moc"
