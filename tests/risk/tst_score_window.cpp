/*
 * Drives the Score window through its named controls, with a fixture that opens it from the main
 * form's Score1Click handler and records every error or information box in dialogs. Tests type,
 * paste or pick values and read the result shown in the "score" control. They cover how the main
 * window offers the module, the start state, the cholesterol unit switch, rejected text,
 * arithmetic errors, the about box, tab order and the marks left on inputs and results. The unit
 * list's Tag holds the unit the cholesterol text was last converted into; a switch converts from
 * that unit to the picked one, whatever the list showed before.
 */
#include <QTest>

#include "core/numeric_text.h"
#include "risk/score_window.h"
#include "support/gui_test_support.h"
#include "support/marks_test_support.h"
#include "support/module_window_fixture.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/up_down.h"

using namespace pulsaris;
using namespace pulsaris::testing;

class TestScoreWindow : public ModuleWindowTest<TFscore> {
  Q_OBJECT

 public:
  TestScoreWindow() : ModuleWindowTest(&TForm1::Score1Click) {}

 private:
  // The shown result is the text of the "score" control, in the same "0.0 %" form as the model
  // test.
  QString Result() const { return Shown("score"); }

 private slots:
  // Its menu entry, side-bar button and caption, and where the keyboard starts.
  void offeredByTheMainWindow() {
    QCOMPARE(HowTheMainWindowOffers(TModule::Score),
             (QStringList{"Score", "Score | Risque cardio vasculaire - Europe",
                          "Score | Risque cardio vasculaire - Europe", "sexe"}));
  }

  void opensWithTheRiskOfItsStartValues() {
    QCOMPARE(Result(), QStringLiteral("0.2 %"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Score"));
    // The window opens at a fixed size, not one fitted to its contents.
    QCOMPARE(window->size(), QSize(254, 301));
    QCOMPARE(DecimalSeparatorText(), QStringLiteral("."));
  }

  void inputs_data() {
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("systolic");
    QTest::addColumn<QString>("cholesterol");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("smoker");
    QTest::addColumn<QString>("expected");
    QTest::newRow("high risk man") << 1 << 0 << "65"
                                   << "180"
                                   << "8" << 0 << 1 << "49.1 %";
    QTest::newRow("low risk woman") << 0 << 1 << "65"
                                    << "180"
                                    << "8" << 0 << 1 << "14.9 %";
    QTest::newRow("low risk smoker at 60") << 0 << 0 << "60"
                                           << "140"
                                           << "6" << 0 << 1 << "6.7 %";
    QTest::newRow("high risk smoker at 60") << 1 << 0 << "60"
                                            << "160"
                                            << "7" << 0 << 1 << "21.0 %";
    QTest::newRow("grams per litre") << 0 << 0 << "55"
                                     << "140"
                                     << "2.00" << 1 << 0 << "1.9 %";
    QTest::newRow("same in mmol/L") << 0 << 0 << "55"
                                    << "140"
                                    << "5.16" << 0 << 0 << "1.9 %";
    // Age 70 lies beyond the age spinner, so the result stays the one for the start age of 40 with
    // the other start values.
    QTest::newRow("age beyond the spinner keeps 40") << 0 << 0 << "70"
                                                     << "120"
                                                     << "5" << 0 << 0 << "0.2 %";
  }
  void inputs() {
    QFETCH(int, region);
    QFETCH(int, sex);
    QFETCH(QString, age);
    QFETCH(QString, systolic);
    QFETCH(QString, cholesterol);
    QFETCH(int, unit);
    QFETCH(int, smoker);
    QFETCH(QString, expected);
    Pick("risque", region);
    Pick("sexe", sex);
    TypeInto(EditNamed("Edit1"), age);
    TypeInto(EditNamed("Edit2"), systolic);
    // Selecting the unit first would convert the text; the list is set without an event.
    ListNamed("syst")->setCurrentIndex(unit);
    TypeInto(EditNamed("Edit3"), cholesterol);
    Pick("fumeur", smoker);
    QCOMPARE(Result(), expected);
    QVERIFY(dialogs->errors.isEmpty());
  }

  void spinnerArrowsRecalculate() {
    auto* pressure = Find<UpDown>(window, "UpDown2");
    // Sixty steps of 1 from the start pressure of 120 reach 180, the spinner's maximum.
    for (int i = 0; i < 60; ++i) pressure->Step(1);
    QCOMPARE(EditNamed("Edit2")->text(), QStringLiteral("180"));
    QTest::keyClick(EditNamed("Edit2"), Qt::Key_Up);  // no wrap past the maximum
    QCOMPARE(EditNamed("Edit2")->text(), QStringLiteral("180"));
    // 0.6 % is the risk for 180 mmHg with the other start values, so each arrow step recalculated
    // the result.
    QCOMPARE(Result(), QStringLiteral("0.6 %"));
  }

  void unitSwitchRoundTrip() {
    auto* unit = ListNamed("syst");
    Pick("syst", 1);
    // The start 5 mmol/L divided by 2.58 is 1.937..., shown with two decimals; the status tip
    // follows with the g/L range.
    QCOMPARE(EditNamed("Edit3")->text(), QStringLiteral("1.94"));
    QCOMPARE(EditNamed("Edit3")->statusTip(), QStringLiteral("[1.55-3.10] g/L"));
    QCOMPARE(unit->Tag, 1);
    Pick("syst", 0);
    // Converting back uses the rounded text: 1.94 × 2.58 = 5.0052, which shows as 5.01 instead of
    // the original 5.00.
    QCOMPARE(EditNamed("Edit3")->text(), QStringLiteral("5.01"));
    QCOMPARE(EditNamed("Edit3")->statusTip(), QStringLiteral("[4-8] mmol/L"));
    QCOMPARE(unit->Tag, 0);
  }

  // Each text times or divided by 2.58 is an exact half of the last decimal, which goes away
  // from zero; a double on the way lies below the half.
  void unitSwitchKeepsExtendedPrecision_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("2.25 g/L is 5.805 mmol/L") << 1 << "2.25"
                                              << "5.81";
    QTest::newRow("1.75 g/L is 4.515 mmol/L") << 1 << "1.75"
                                              << "4.52";
    QTest::newRow("2.75 g/L is 7.095 mmol/L") << 1 << "2.75"
                                              << "7.10";
    QTest::newRow("3.25 g/L is 8.385 mmol/L") << 1 << "3.25"
                                              << "8.39";
    QTest::newRow("5.1987 mmol/L is 2.015 g/L") << 0 << "5.1987"
                                                << "2.02";
    QTest::newRow("4.0119 mmol/L is 1.555 g/L") << 0 << "4.0119"
                                                << "1.56";
  }
  void unitSwitchKeepsExtendedPrecision() {
    QFETCH(int, from);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The window opens in mmol/L, so a g/L row must pick unit 1 before typing its text.
    if (from == 1) Pick("syst", 1);
    TypeInto(EditNamed("Edit3"), text);
    // 1 - from picks the other unit, e.g. 2.25 g/L × 2.58 = 5.805, which must show as 5.81.
    Pick("syst", 1 - from);
    QCOMPARE(EditNamed("Edit3")->text(), expected);
    QCOMPARE(ListNamed("syst")->Tag, 1 - from);
    QVERIFY(dialogs->errors.isEmpty());
  }

  // A number of the extended range passes the switch; the double the model takes overflows.
  void unitSwitchBeyondADouble() {
    const QString overflow = QString::fromUtf8("Débordement en virgule flottante.");
    // 1e400 is beyond a double, so computing the risk from the pasted text raises one overflow
    // box.
    PasteInto(EditNamed("Edit3"), QStringLiteral("1e400"));
    QCOMPARE(dialogs->errors, QStringList{overflow});
    Pick("syst", 1);
    // 1e400 / 2.58 = 3.876...e399 still fits the wider type the switch uses, and is written with
    // an exponent instead of two decimals.
    QCOMPARE(EditNamed("Edit3")->text(), QStringLiteral("3.87596899224806E399"));
    QCOMPARE(EditNamed("Edit3")->statusTip(), QStringLiteral("[1.55-3.10] g/L"));
    QCOMPARE(ListNamed("syst")->Tag, 1);
    // After the switch the risk is computed again from a value beyond a double, so a second
    // overflow box follows.
    QCOMPARE(dialogs->errors, (QStringList{overflow, overflow}));
    // Neither failed computation replaced the result of the start values.
    QCOMPARE(Result(), QStringLiteral("0.2 %"));
  }

  void pickingTheRecordedUnitReformats() {
    Pick("syst", 0);
    // Picking the unit already held in Tag still rewrites the start text "5" as "5.00".
    QCOMPARE(EditNamed("Edit3")->text(), QStringLiteral("5.00"));
    QCOMPARE(ListNamed("syst")->Tag, 0);
  }

  void switchWithoutANumberChangesNothing() {
    TypeInto(EditNamed("Edit3"), QStringLiteral("abc"));
    Pick("syst", 1);
    QCOMPARE(EditNamed("Edit3")->text(), QStringLiteral("abc"));
    QCOMPARE(EditNamed("Edit3")->statusTip(), QStringLiteral("[4-8] mmol/L"));
    // Without a number the switch leaves the text and tip alone and Tag stays at mmol/L, while the
    // list now shows g/L.
    QCOMPARE(ListNamed("syst")->Tag, 0);
    // The text is now read in the selected unit; the next switch converts only if needed.
    TypeInto(EditNamed("Edit3"), QStringLiteral("2"));
    QCOMPARE(Result(), QStringLiteral("0.2 %"));  // 2 g/L
    Pick("syst", 1);
    // Tag still says mmol/L, so the 2 is converted as 2 mmol/L: 2 / 2.58 = 0.775, shown as 0.78.
    QCOMPARE(EditNamed("Edit3")->text(), QStringLiteral("0.78"));
  }

  void textThatIsNotANumberKeepsTheResult_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    QTest::newRow("emptied") << "" << false;
    // The decimal separator is a point, so a comma makes the text no number.
    QTest::newRow("comma") << "5,5" << false;
    QTest::newRow("letters pasted") << "cinq" << true;
    QTest::newRow("blank pasted") << "   " << true;
  }
  void textThatIsNotANumberKeepsTheResult() {
    QFETCH(QString, text);
    QFETCH(bool, paste);
    // Picking smoker first gives a result that differs from the start one, so keeping it is a real
    // check.
    Pick("fumeur", 1);
    const QString before = Result();
    // The paste flag lets rows cover both typed and pasted text.
    Enter("Edit3", text, paste);
    QCOMPARE(EditNamed("Edit3")->text(), text);
    QCOMPARE(Result(), before);
    QVERIFY(dialogs->errors.isEmpty());
    TypeInto(EditNamed("Edit3"), QStringLiteral("8"));
    // Typing a number again computes at once: 8 mmol/L for a smoker with the other start values
    // gives 0.7 %.
    QCOMPARE(Result(), QStringLiteral("0.7 %"));
  }

  void absurdCholesterolShowsTheErrorBoxAndKeepsWorking_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("survivals vanish") << "300"
                                      << "Opération en virgule flottante incorrecte.";
    QTest::newRow("beyond a double") << "1e400"
                                     << "Débordement en virgule flottante.";
  }
  void absurdCholesterolShowsTheErrorBoxAndKeepsWorking() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    PasteInto(EditNamed("Edit3"), text);
    // Each bad paste raises exactly one error box with the matching message.
    QCOMPARE(dialogs->errors, QStringList{message});
    // The result keeps the 0.2 % of the start values after the failure.
    QCOMPARE(Result(), QStringLiteral("0.2 %"));
    TypeInto(EditNamed("Edit3"), QStringLiteral("8"));
    // A valid number afterwards computes normally: 8 mmol/L for a non-smoker gives 0.4 %.
    QCOMPARE(Result(), QStringLiteral("0.4 %"));
  }

  void populationHint() {
    auto* population = ListNamed("risque");
    // Region 1 raises the start result to 0.4 %, and the status tip names the population of each
    // choice.
    Pick("risque", 1);
    QCOMPARE(population->statusTip(),
             QStringLiteral("Patient ayant une pathologie cardio vasculaire"));
    QCOMPARE(Result(), QStringLiteral("0.4 %"));
    Pick("risque", 0);
    QCOMPARE(population->statusTip(),
             QStringLiteral("Patient sans pathologie cardio vasculaire connue"));
  }

  void aboutBox() {
    // The about handler is called directly; it must add one information box and leave the result
    // untouched.
    window->Infos1Click();
    QCOMPARE(dialogs->informations.size(), 1);
    QVERIFY(dialogs->informations[0].startsWith(
        QStringLiteral("Score 1.0\r\nRisque Cardio Vasculaire à 10 ans en Europe.\r\n\r\n")));
    QCOMPARE(Result(), QStringLiteral("0.2 %"));
  }

  void tabOrder() {
    // Tab order is walked for eight stops from "sexe", the control that gets the keyboard first.
    QCOMPARE(TabOrder(window, "sexe", 8),
             (QStringList{"sexe", "Edit1", "Edit2", "Edit3", "syst", "fumeur", "risque", "score"}));
  }

 private:
  // Gives the current decimal separator as text, so the opening test can check it is a point.
  static QString DecimalSeparatorText();

 private slots:
  // Plain at a glance: inputs the calculation does not take as shown, results of other inputs
  // than those on screen.
  void marks_data() {
    AddMarkColumns();
    const auto row = AddMarkRow;
    // clang-format off
    row("opening", {}, {}, {});
    // A comma makes the cholesterol text no number, so that input is marked and the result is
    // marked as stale.
    row("cholesterol with a comma", {"type Edit3 1,30"}, {"Edit3"}, {"score"});
    row("comma mended", {"type Edit3 1,30", "type Edit3 1.30"}, {}, {});
    row("cholesterol emptied", {"type Edit3 "}, {"Edit3"}, {"score"});
    row("another pick while cholesterol is no number", {"type Edit3 x", "pick fumeur 1"}, {"Edit3"}, {"score"});
    // A unit switch over text that is no number converts nothing, so both marks stay.
    row("unit switch while cholesterol is no number", {"type Edit3 x", "pick syst 1"}, {"Edit3"}, {"score"});
    row("unit switch", {"pick syst 1"}, {}, {});
    row("age beyond the range", {"type Edit1 70"}, {"Edit1"}, {"score"});
    // The arrow leaves the age edit with a value the calculation takes, so no mark remains.
    row("arrow after an age beyond the range", {"type Edit1 70", "up Edit1"}, {}, {});
    row("letters pasted as pressure", {"paste Edit2 abc"}, {"Edit2"}, {"score"});
    // 300 is a number, so only the result is marked after the arithmetic failure, not the input.
    row("arithmetic failure", {"paste Edit3 300"}, {}, {"score"});
    row("arithmetic failure mended", {"paste Edit3 300", "type Edit3 8"}, {}, {});
    // clang-format on
  }
  void marks() { CheckMarks(window); }
};

// DecimalSeparator gives a character, wrapped in a one-character string for comparison.
QString TestScoreWindow::DecimalSeparatorText() { return QString(QChar(DecimalSeparator())); }

PULSARIS_OFFSCREEN_TEST_MAIN(TestScoreWindow)
#include "tst_score_window.moc"
