/*
 * Drives the CHD risk window through its controls the way a user would, using a fixture built on
 * the main form. Inputs are typed, pasted, picked or clicked by object name, and each test reads
 * back the four result texts, the progress bar and the error and information boxes that the
 * fixture records. The tests expect a window at its start values and cover how it is offered and
 * laid out, the results for each factor, and the g/L and mmol/L cholesterol switch. They also
 * check that implausible, non-numeric or overflowing texts leave earlier results standing, and
 * they cover the spin boxes, the about box, the tab order and the marks on stale fields.
 */
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include "core/numeric_text.h"
#include "risk/chd_window.h"
#include "support/gui_test_support.h"
#include "support/marks_test_support.h"
#include "support/module_window_fixture.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/up_down.h"

using namespace pulsaris;
using namespace pulsaris::testing;

class TestChdWindow : public ModuleWindowTest<Tfchd> {
  Q_OBJECT

 public:
  // Hands the fixture the main form's handler for the RCV21 entry, the same action that
  // opensFromTheMenuAndTheSideBar triggers.
  TestChdWindow() : ModuleWindowTest(&TForm1::RCV21Click) {}

 private:
  void BeforeOpening() override {
    // The ',' is there only to be overwritten; the opening test checks that '.' is in force
    // afterwards, and every expected text in this file assumes it.
    SetDecimalSeparator(',');  // the window's creation puts "." back
  }

  // Absolute, ideal, relative and excess risk, as the user reads them.
  QStringList Results() const {
    // Edit7 to Edit10 in that order, so one comparison of the list shows at once which results
    // moved.
    return {Shown("Edit7"), Shown("Edit8"), Shown("Edit9"), Shown("Edit10")};
  }
  // The bar holds the absolute risk as a whole percent, so 10.34 % shows 10.
  int Bar() const { return Find<QProgressBar>(window, "ProgressBar1")->value(); }
  // Its Tag records the unit the cholesterol texts are in, 1 for g/L and 0 for mmol/L, as
  // unitSwitchRoundTrip checks.
  DropDownList* Units() const { return ListNamed("ComboBox2"); }
  // The allowed ranges sit in the status tips of the two cholesterol fields and must follow the
  // selected unit.
  void CompareHints(const QString& total, const QString& hdl) const {
    QCOMPARE(EditNamed("Edit4")->statusTip(), total);
    QCOMPARE(EditNamed("Edit5")->statusTip(), hdl);
  }

  // The results of the start profile, a man of 50 at 150/90 mmHg with 2.30 and 0.50 g/L over 10
  // years.
  static const QStringList kStartResults;

 private slots:
  // Its menu entry, side-bar button and caption, and where the keyboard starts.
  void offeredByTheMainWindow() {
    // Menu text, the two captions, and the control that gets focus first.
    QCOMPARE(HowTheMainWindowOffers(TModule::Rcv2),
             (QStringList{"RCV II", "RCV2 | Risque cardio vasculaire II - Framingham",
                          "RCV II | Risque cardio vasculaire II - Framingham", "ComboBox1"}));
  }

  void opensWithTheResultsOfItsStartValues() {
    QCOMPARE(Results(), kStartResults);
    // 10.34 % rounds to 10 on the bar.
    QCOMPARE(Bar(), 10);
    QCOMPARE(DecimalSeparator(), '.');
    QCOMPARE(window->windowTitle(), QStringLiteral("RCV II"));
    QCOMPARE(window->size(), QSize(314, 371));
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(window->ModuleMenu()->title(), QStringLiteral("&RCV II"));
    const QList<QAction*> entries = window->ModuleMenu()->actions();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0]->text(), QStringLiteral("&Copier les résultats"));
    QVERIFY(entries[1]->isSeparator());
    QCOMPARE(entries[2]->text(), QStringLiteral("&Infos"));
    // The window opens in g/L, and the hints show the g/L ranges.
    QCOMPARE(Units()->Tag, 1);
    CompareHints(QStringLiteral("[0.78 - 4.68] g/L"), QStringLiteral("[0.12 - 1.95] g/L"));
    // Opening raised no error box.
    QVERIFY(dialogs->errors.isEmpty());
  }

  void opensFromTheMenuAndTheSideBar() {
    // Closing clears the form's reference, so the trigger below has to create a new window rather
    // than show the old one.
    form->ModuleReference(TModule::Rcv2)->close();
    QVERIFY(!form->ModuleReference(TModule::Rcv2));
    form->findChild<QAction*>(QStringLiteral("RCV21"))->trigger();
    QMdiSubWindow* opened = form->ModuleReference(TModule::Rcv2);
    QVERIFY(opened && qobject_cast<Tfchd*>(opened->widget()));
    QTest::mouseClick(Find<QToolButton>(form.get(), "Button2"), Qt::LeftButton);
    QCOMPARE(form->ModuleReference(TModule::Rcv2), opened);  // one window per module
    // The client area holds only this subwindow, so the button made no hidden second window.
    QCOMPARE(form->ClientArea()->subWindowList().size(), 1);
  }

  // Labels sit a few pixels off the original layout, clear of their fields and level with them.
  void layout() {
    // Position of one control relative to its named parent widget.
    struct Place {
      const char* name;
      const char* parent;
      int x, y;
    };
    const Place places[] = {
        {"ComboBox1", "Tfchd", 72, 8},
        {"Label1", "Tfchd", 155, 13},
        {"Edit1", "Tfchd", 184, 8},
        {"UpDown1", "Tfchd", 217, 8},
        {"GroupBox1", "Tfchd", 8, 32},
        {"Label2", "GroupBox1", 8, 29},
        {"Edit2", "GroupBox1", 68, 24},
        {"UpDown2", "GroupBox1", 101, 24},
        {"Label3", "GroupBox1", 4, 61},
        {"Edit3", "GroupBox1", 68, 56},
        {"UpDown3", "GroupBox1", 101, 56},
        {"GroupBox2", "Tfchd", 144, 32},
        {"Label4", "GroupBox2", 7, 29},
        {"Edit4", "GroupBox2", 40, 24},
        {"Label5", "GroupBox2", 9, 61},
        {"Edit5", "GroupBox2", 40, 56},
        {"ComboBox2", "GroupBox2", 88, 40},
        {"GroupBox4", "Tfchd", 8, 128},
        {"CheckBox1", "GroupBox4", 16, 16},
        {"CheckBox2", "GroupBox4", 120, 16},
        {"CheckBox3", "GroupBox4", 224, 16},
        {"GroupBox3", "Tfchd", 8, 176},
        {"Label6", "GroupBox3", 6, 29},
        {"Edit6", "GroupBox3", 136, 24},
        {"UpDown4", "GroupBox3", 169, 24},
        {"Label9", "GroupBox3", 192, 29},
        {"Edit7", "GroupBox3", 136, 48},
        {"Label7", "GroupBox3", 103, 75},
        {"ProgressBar1", "GroupBox3", 136, 75},
        {"Label8", "GroupBox3", 196, 75},
        {"Label10", "GroupBox3", 31, 103},
        {"Edit8", "GroupBox3", 136, 96},
        {"Label11", "GroupBox3", 62, 135},
        {"Edit9", "GroupBox3", 136, 128},
        {"Label12", "GroupBox3", 48, 167},
        {"Edit10", "GroupBox3", 136, 160},
    };
    // Each control must sit under its expected parent as well as at its point, so moving a field
    // into another group box fails even if its coordinates stay the same.
    for (const Place& place : places) {
      auto* control = Find<QWidget>(window, place.name);
      QCOMPARE(control->parentWidget()->objectName(), QString::fromLatin1(place.parent));
      QCOMPARE(control->pos(), QPoint(place.x, place.y));
    }
    QCOMPARE(Find<QGroupBox>(window, "GroupBox3")->size(), QSize(297, 193));
    QCOMPARE(Find<QGroupBox>(window, "GroupBox4")->title(), QString());
    // The four result fields share read-only state, a bold 13-pixel font and one size.
    for (const char* name : {"Edit7", "Edit8", "Edit9", "Edit10"}) {
      auto* field = Find<QLineEdit>(window, name);
      QVERIFY(field->isReadOnly());
      QVERIFY(field->font().bold());
      QCOMPARE(QFontInfo(field->font()).pixelSize(), 13);
      QCOMPARE(field->size(), QSize(57, 24));
    }
  }

  // An empty totalMmol keeps the start cholesterols in g/L and leaves the unit untouched.
  void inputs_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("systolic");
    QTest::addColumn<QString>("diastolic");
    QTest::addColumn<QString>("totalMmol");  // empty: the start value in g/L
    QTest::addColumn<QString>("hdlMmol");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("horizon");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("bar");
    const QStringList none;
    // The expected texts and bars match the rows for the same profiles in tst_chd_model, so the
    // window and the model must agree text for text.
    QTest::newRow("Diabète") << 1 << "50"
                             << "150"
                             << "90"
                             << ""
                             << "" << QStringList{"CheckBox2"} << "10"
                             << QStringList{"13.9 %", "6.5 %", "2.1", "7.4%"} << 14;
    QTest::newRow("HVG") << 1 << "50"
                         << "150"
                         << "90"
                         << ""
                         << "" << QStringList{"CheckBox3"} << "10"
                         << QStringList{"27.1 %", "6.5 %", "4.2", "20.6%"} << 27;
    QTest::newRow("Fumeur") << 1 << "50"
                            << "150"
                            << "90"
                            << ""
                            << "" << QStringList{"CheckBox1"} << "10"
                            << QStringList{"16.2 %", "6.5 %", "2.5", "9.7%"} << 16;
    QTest::newRow("Femme") << 0 << "50"
                           << "150"
                           << "90"
                           << ""
                           << "" << none << "10" << QStringList{"6.9 %", "4.1 %", "1.7", "2.8%"}
                           << 7;
    QTest::newRow("five years") << 1 << "50"
                                << "150"
                                << "90"
                                << ""
                                << "" << none << "5" << QStringList{"4.5 %", "2.6 %", "1.7", "1.9%"}
                                << 4;
    // The cholesterols are typed after switching to mmol/L; 5.0 and 1.2 are the model row's own
    // values, because the model works in mmol/L.
    QTest::newRow("diastolic equation wins")
        << 1 << "50"
        << "125"
        << "110"
        << "5.0"
        << "1.2" << none << "10" << QStringList{"11.2 %", "6.5 %", "1.7", "4.7%"} << 11;
    QTest::newRow("woman smoker at 60") << 0 << "60"
                                        << "140"
                                        << "85"
                                        << "6.0"
                                        << "1.3" << QStringList{"CheckBox1"} << "10"
                                        << QStringList{"14.9 %", "6.3 %", "2.4", "8.6%"} << 15;
    QTest::newRow("below the ideal risk")
        << 1 << "50"
        << "100"
        << "70"
        << "5.17"
        << "2.0" << none << "10" << QStringList{"2.4 %", "6.5 %", "0.4", "-4.1%"} << 2;
    // Total at its highest of 12 mmol/L and HDL at its lowest of 0.3, with all three boxes ticked.
    QTest::newRow("every factor at its bound")
        << 1 << "74"
        << "250"
        << "90"
        << "12"
        << "0.3" << QStringList{"CheckBox1", "CheckBox2", "CheckBox3"} << "10"
        << QStringList{"90.2 %", "17.7 %", "5.1", "72.5%"} << 90;
  }
  void inputs() {
    QFETCH(int, sex);
    QFETCH(QString, age);
    QFETCH(QString, systolic);
    QFETCH(QString, diastolic);
    QFETCH(QString, totalMmol);
    QFETCH(QString, hdlMmol);
    QFETCH(QStringList, ticked);
    QFETCH(QString, horizon);
    QFETCH(QStringList, expected);
    QFETCH(int, bar);
    // Index 1 is a man and index 0 a woman, the same codes as the model's sex field.
    Pick("ComboBox1", sex);
    TypeInto(EditNamed("Edit1"), age);
    TypeInto(EditNamed("Edit2"), systolic);
    TypeInto(EditNamed("Edit3"), diastolic);
    // The unit is switched before typing, so the row's mmol/L texts replace the converted start
    // texts.
    if (!totalMmol.isEmpty()) {
      Pick("ComboBox2", 0);
      TypeInto(EditNamed("Edit4"), totalMmol);
      TypeInto(EditNamed("Edit5"), hdlMmol);
    }
    for (const QString& box : ticked) Click(box.toLatin1().constData());
    // The horizon is typed last, and its recalculation gives the results read below.
    TypeInto(EditNamed("Edit6"), horizon);
    QCOMPARE(Results(), expected);
    QCOMPARE(Bar(), bar);
    QVERIFY(dialogs->errors.isEmpty());
  }

  // Both texts and both hints convert: 2.30 g/L becomes 5.93 mmol/L and 0.50 becomes 1.29. The
  // values are the same, so the results do not move, and the way back shows two decimals again.
  void unitSwitchRoundTrip() {
    Pick("ComboBox2", 0);
    QCOMPARE(Shown("Edit4"), QStringLiteral("5.93"));
    QCOMPARE(Shown("Edit5"), QStringLiteral("1.29"));
    CompareHints(QStringLiteral("[2 - 12] mmol/L"), QStringLiteral("[0.3 - 5] mmol/L"));
    QCOMPARE(Units()->Tag, 0);
    QCOMPARE(Results(), kStartResults);
    Pick("ComboBox2", 1);
    QCOMPARE(Shown("Edit4"), QStringLiteral("2.30"));
    QCOMPARE(Shown("Edit5"), QStringLiteral("0.50"));
    CompareHints(QStringLiteral("[0.78 - 4.68] g/L"), QStringLiteral("[0.12 - 1.95] g/L"));
    QCOMPARE(Units()->Tag, 1);
    QCOMPARE(Results(), kStartResults);
  }

  // Picking g/L while already in g/L leaves "2.3" as typed. Picking mmol/L twice converts only
  // once, since 5.93 follows, so a conversion happens only when the pick differs from the Tag.
  void pickingTheUnitOfTheTagConvertsNothing() {
    TypeInto(EditNamed("Edit4"), QStringLiteral("2.3"));
    Pick("ComboBox2", 1);
    QCOMPARE(Shown("Edit4"), QStringLiteral("2.3"));
    QCOMPARE(Shown("Edit5"), QStringLiteral("0.50"));
    QCOMPARE(Units()->Tag, 1);
    Pick("ComboBox2", 0);
    Pick("ComboBox2", 0);
    QCOMPARE(Shown("Edit4"), QStringLiteral("5.93"));
    QCOMPARE(Shown("Edit5"), QStringLiteral("1.29"));
    QCOMPARE(Units()->Tag, 0);
    QCOMPARE(Results(), kStartResults);
  }

  // The non-numeric total stays as pasted while the HDL next to it converts and the Tag follows
  // the pick.
  void switchLeavesTextThatIsNotANumber() {
    PasteInto(EditNamed("Edit4"), QStringLiteral("abc"));
    Pick("ComboBox2", 0);
    QCOMPARE(Shown("Edit4"), QStringLiteral("abc"));
    QCOMPARE(Shown("Edit5"), QStringLiteral("1.29"));
    QCOMPARE(Units()->Tag, 0);
    QCOMPARE(Results(), kStartResults);  // the total last read, 2.30 g/L
    // The text is now read in the selected unit.
    TypeInto(EditNamed("Edit4"), QStringLiteral("5.93"));
    QCOMPARE(Results(), kStartResults);
    Pick("ComboBox2", 1);
    // Back to g/L, 5.93 converts to 2.30 as at the start.
    QCOMPARE(Shown("Edit4"), QStringLiteral("2.30"));
  }

  // The converted total recalculates against the HDL text still in g/L; the final
  // recalculation then finds the converted HDL implausible and keeps the other results.
  void switchRecalculatesAfterEachConvertedText() {
    // 2.00 g/L is above the 1.95 g/L limit in the hint, so only the absolute risk turns to Erreur,
    // and the other three keep the start values.
    TypeInto(EditNamed("Edit5"), QStringLiteral("2.00"));
    QCOMPARE(Results(), (QStringList{"Erreur", "6.5 %", "1.6", "3.8%"}));
    Pick("ComboBox2", 0);
    QCOMPARE(Shown("Edit4"), QStringLiteral("5.93"));
    // 2.00 g/L converts to 5.16, above the 5 mmol/L bound.
    QCOMPARE(Shown("Edit5"), QStringLiteral("5.16"));
    // The ratio 0.9 and excess −0.9% come from the step that had total 5.93 and the HDL read as
    // 2.00 mmol/L. That risk, near 5.6 %, left the bar at 6.
    QCOMPARE(Results(), (QStringList{"Erreur", "6.5 %", "0.9", "-0.9%"}));
    QCOMPARE(Bar(), 6);
  }

  // No row recalculates. The last column is Edit7 after CheckBox2 is added to the ticked smoker
  // box: 20.8 % with the total last read, or Erreur where 0 has become the total.
  void cholesterolThatIsNotANumberOrZeroDoesNotRecalculate_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("afterAnotherInput");
    QTest::newRow("total emptied") << "Edit4"
                                   << "" << false << "20.8 %";
    QTest::newRow("total 0") << "Edit4"
                             << "0" << false << "Erreur";
    QTest::newRow("total 0.00") << "Edit4"
                                << "0.00" << false << "Erreur";
    // With '.' as the separator, "2,30" is not a number and counts like letters.
    QTest::newRow("total with a comma") << "Edit4"
                                        << "2,30" << true << "20.8 %";
    QTest::newRow("hdl emptied") << "Edit5"
                                 << "" << false << "20.8 %";
    QTest::newRow("hdl letters") << "Edit5"
                                 << "abc" << true << "20.8 %";
    QTest::newRow("hdl blanks") << "Edit5"
                                << "   " << true << "20.8 %";
  }
  void cholesterolThatIsNotANumberOrZeroDoesNotRecalculate() {
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(bool, paste);
    QFETCH(QString, afterAnotherInput);
    // Ticked silently: a recalculation would show the smoker's risk.
    Find<QCheckBox>(window, "CheckBox1")->setChecked(true);
    Enter(edit.toLatin1().constData(), text, paste);
    // The text stays exactly as entered; nothing reformats it.
    QCOMPARE(Shown(edit.toLatin1().constData()), text);
    QCOMPARE(Results(), kStartResults);
    // Another input recalculates with the value last read, or with the 0 now shown.
    Click("CheckBox2");
    QCOMPARE(Shown("Edit7"), afterAnotherInput);
    QVERIFY(dialogs->errors.isEmpty());
  }

  // Texts are in g/L, the start unit, and the row names give the mmol/L bound each one crosses:
  // 0.7 and 5 for the total, 0.1 and 2 for the HDL.
  void implausibleCholesterolShowsErreur_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    QTest::newRow("negative total") << "Edit4"
                                    << "-1" << false;
    QTest::newRow("total below 2 mmol/L") << "Edit4"
                                          << "0.7" << false;
    QTest::newRow("total above 12 mmol/L") << "Edit4"
                                           << "5" << false;
    QTest::newRow("hdl below 0.3 mmol/L") << "Edit5"
                                          << "0.1" << false;
    QTest::newRow("hdl above 5 mmol/L") << "Edit5"
                                        << "2" << false;
    QTest::newRow("below the smallest double") << "Edit5"
                                               << "1e-400" << true;
  }
  void implausibleCholesterolShowsErreur() {
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(bool, paste);
    // The smoker box is ticked first, so the kept results differ from the start values and are
    // shown to be the last ones computed.
    Click("CheckBox1");
    const QStringList smoker{"16.2 %", "6.5 %", "2.5", "9.7%"};
    QCOMPARE(Results(), smoker);
    const QByteArray name = edit.toLatin1();
    const QString before = Shown(name.constData());
    Enter(name.constData(), text, paste);
    QCOMPARE(Results(), (QStringList{"Erreur", "6.5 %", "2.5", "9.7%"}));
    // The bar keeps 16 from the smoker's 16.2 % while Edit7 shows Erreur.
    QCOMPARE(Bar(), 16);
    QVERIFY(dialogs->errors.isEmpty());
    // Restoring the earlier text must bring back the smoker's results.
    TypeInto(EditNamed(name.constData()), before);
    QCOMPARE(Results(), smoker);
  }

  // 1e400 overflows a double. Unlike an implausible value it raises the error box and nothing is
  // recalculated, and retyping 2.30 gives the start results again.
  void cholesterolBeyondADoubleShowsTheErrorBox() {
    PasteInto(EditNamed("Edit4"), QStringLiteral("1e400"));
    QCOMPARE(dialogs->errors, QStringList{QString::fromUtf8("Débordement en virgule flottante.")});
    QCOMPARE(Results(), kStartResults);
    TypeInto(EditNamed("Edit4"), QStringLiteral("2.30"));
    QCOMPARE(Results(), kStartResults);
  }

  // An HDL with no mmol/L equivalent: the switch refuses, and the list, the texts and the ranges
  // named in the hints all stay in g/L.
  void refusedUnitSwitchKeepsTheRangesNamed() {
    PasteInto(EditNamed("Edit5"), QStringLiteral("1e4932"));
    // Pasting such a value can already raise the overflow box, as 1e400 does, so the list is
    // cleared to count only the switch's error.
    dialogs->errors.clear();
    Pick("ComboBox2", 0);  // mmol/L
    QCOMPARE(dialogs->errors, QStringList{QString::fromUtf8("Débordement en virgule flottante.")});
    // The list goes back to index 1, g/L.
    QCOMPARE(Units()->ItemIndex(), 1);
    QCOMPARE(Shown("Edit5"), QStringLiteral("1e4932"));
    CompareHints(QStringLiteral("[0.78 - 4.68] g/L"), QStringLiteral("[0.12 - 1.95] g/L"));
  }

  void pressuresTooCloseShowErreur() {
    // 150/145 are 5 apart, below the 10 the model needs, so Erreur stands over the start's other
    // results.
    TypeInto(EditNamed("Edit3"), QStringLiteral("145"));
    QCOMPARE(Results(), (QStringList{"Erreur", "6.5 %", "1.6", "3.8%"}));
    // Four Down steps leave 141, still only 9 apart; the fifth reaches 140, 10 apart, and the
    // diastolic equation gives 17.5 %, bar 18.
    for (int i = 0; i < 4; ++i) QTest::keyClick(EditNamed("Edit3"), Qt::Key_Down);
    QCOMPARE(Shown("Edit3"), QStringLiteral("141"));
    QCOMPARE(Shown("Edit7"), QStringLiteral("Erreur"));
    QTest::keyClick(EditNamed("Edit3"), Qt::Key_Down);
    QCOMPARE(Results(), (QStringList{"17.5 %", "6.5 %", "2.7", "11.0%"}));
    QCOMPARE(Bar(), 18);
  }

  void horizonDownToTwo() {
    // Starting at 100 lets the first step pass with any real risk; after that, each Down step must
    // lower both risks strictly.
    double absolute = 100.0;
    double ideal = 100.0;
    for (int years = 9; years >= 2; --years) {
      ClickArrow("UpDown4", Qt::DownArrow);
      QCOMPARE(Shown("Edit6"), QString::number(years));
      // chopped(2) removes " %" before parsing.
      const double nextAbsolute = Shown("Edit7").chopped(2).toDouble();
      const double nextIdeal = Shown("Edit8").chopped(2).toDouble();
      QVERIFY2(nextAbsolute < absolute && nextIdeal < ideal, qPrintable(Results().join(" | ")));
      absolute = nextAbsolute;
      ideal = nextIdeal;
    }
    const QStringList atTwo{"1.5 %", "0.8 %", "1.9", "0.7%"};
    QCOMPARE(Results(), atTwo);
    QCOMPARE(Bar(), 1);
    // 2 is the lower bound, so this arrow changes neither the text nor the results.
    ClickArrow("UpDown4", Qt::DownArrow);
    QCOMPARE(Shown("Edit6"), QStringLiteral("2"));
    QCOMPARE(Results(), atTwo);
  }

  void spinBoxKeepsItsLastValidPosition_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    QTest::newRow("letters") << "abc" << true;
    // 75 and 29 lie just outside the model's age range of 30 to 74.
    QTest::newRow("above the range") << "75" << false;
    QTest::newRow("below the range") << "29" << false;
    QTest::newRow("decimal") << "60.5" << true;
    QTest::newRow("emptied") << "" << false;
  }
  void spinBoxKeepsItsLastValidPosition() {
    QFETCH(QString, text);
    QFETCH(bool, paste);
    TypeInto(EditNamed("Edit1"), QStringLiteral("60"));
    const QStringList atSixty{"16.1 %", "10.8 %", "1.5", "5.3%"};
    QCOMPARE(Results(), atSixty);
    // No invalid text recalculates; the up arrow then steps from the last valid age, 60, to 61,
    // not from the text shown.
    Enter("Edit1", text, paste);
    QCOMPARE(Shown("Edit1"), text);
    QCOMPARE(Results(), atSixty);
    ClickArrow("UpDown1", Qt::UpArrow);
    QCOMPARE(Shown("Edit1"), QStringLiteral("61"));
    QCOMPARE(Results(), (QStringList{"16.7 %", "11.3 %", "1.5", "5.4%"}));
    QVERIFY(dialogs->errors.isEmpty());
  }

  void aboutBox() {
    // Calls the menu handler directly and expects one information box with its lines separated by
    // CR LF; lines[3] holds the reference, and lines[4] is empty.
    window->Infos1Click();
    QCOMPARE(dialogs->informations.size(), 1);
    const QStringList lines = dialogs->informations[0].split(QStringLiteral("\r\n"));
    QVERIFY(lines.size() > 5);
    QCOMPARE(lines.mid(0, 3), (QStringList{"RCV 1.3", "Risque Cardio Vasculaire",
                                           "Calculs basés sur les équations de Framingham"}));
    QVERIFY(lines[3].startsWith(QStringLiteral("Cardiovascular disease risk profiles.")));
    QVERIFY(lines[3].endsWith(QStringLiteral("Am Heart J. 1990:121:293-8")));
    QCOMPARE(lines[4], QString());
    QCOMPARE(Results(), kStartResults);
  }

  void tabOrder() {
    const QStringList expected{"ComboBox1", "Edit1",     "Edit2",     "Edit3",     "Edit4",
                               "Edit5",     "ComboBox2", "Edit6",     "Edit7",     "Edit8",
                               "Edit9",     "Edit10",    "CheckBox1", "CheckBox2", "CheckBox3"};
    // Follows focus from ComboBox1 for as many steps as there are expected names; the read-only
    // result fields come before the check boxes.
    QCOMPARE(TabOrder(window, "ComboBox1", expected.size()), expected);
  }

  // Plain at a glance: inputs the calculation does not take as shown, results of other inputs
  // than those on screen.
  void marks_data() {
    // Each row gives its steps as a verb, a control and a text, then the inputs and then the
    // results the window must mark after those steps.
    AddMarkColumns();
    const auto row = AddMarkRow;
    // clang-format off
    row("opening", {}, {}, {});
    // Edit7 shows the current Erreur, so it stays unmarked. Edit8 also stays unmarked because the
    // ideal profile replaces the cholesterols and pressures, so the ideal risk never depends on
    // them.
    row("negative total: only the error is current", {"type Edit4 -1"}, {}, {"Edit10", "Edit9", "ProgressBar1"});
    row("total of 0 is not yet taken", {"type Edit4 0"}, {}, {"Edit10", "Edit7", "Edit9", "ProgressBar1"});
    row("total emptied", {"type Edit4 "}, {"Edit4"}, {"Edit10", "Edit7", "Edit9", "ProgressBar1"});
    row("total mended", {"type Edit4 ", "type Edit4 2.3"}, {}, {});
    row("unit switch", {"pick ComboBox2 0"}, {}, {});
    row("unit switch beside an HDL that is no number", {"paste Edit5 abc", "pick ComboBox2 0"}, {"Edit5"}, {"Edit10", "Edit7", "Edit9", "ProgressBar1"});
    row("pressures too close", {"type Edit3 145"}, {}, {"Edit10", "Edit9", "ProgressBar1"});
    row("unit switch while pressures are too close", {"type Edit3 145", "pick ComboBox2 0"}, {}, {"Edit10", "Edit9", "ProgressBar1"});
    row("pressures apart again", {"type Edit3 145", "type Edit3 140"}, {}, {});
    // Age and horizon feed the ideal profile too, so Edit8 is marked along with the rest.
    row("age beyond the range", {"type Edit1 80"}, {"Edit1"}, {"Edit10", "Edit7", "Edit8", "Edit9", "ProgressBar1"});
    row("pasted horizon", {"paste Edit6 1,5"}, {"Edit6"}, {"Edit10", "Edit7", "Edit8", "Edit9", "ProgressBar1"});
    // Valid arrow steps, ticks and picks leave nothing marked.
    row("arrows and ticks", {"down Edit6", "click CheckBox2", "pick ComboBox1 0"}, {}, {});
    // clang-format on
  }
  void marks() { CheckMarks(window); }
};

// The same texts as the model test's defaults row.
const QStringList TestChdWindow::kStartResults{"10.3 %", "6.5 %", "1.6", "3.8%"};

PULSARIS_OFFSCREEN_TEST_MAIN(TestChdWindow)
#include "tst_chd_window.moc"
