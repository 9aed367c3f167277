/*
 * Drives the HFSS module window offscreen through its named controls. Inputs are typed, pasted or
 * picked, and the four result fields are read through Results. The tests also check the labels
 * that turn bold for empty measurements, the conversion-error messages recorded in dialogs, the
 * module menu, the layout, the tab order and the marks. kMeasurements pairs each measurement edit
 * with its label, in the order the inputs rows list their values, and both Results and BoldLabels
 * keep a fixed order, so whole string lists can be compared. The fixture opens the window through
 * TForm1::HFSS1Click.
 */
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "core/numeric_text.h"
#include "heart_failure/hfss_window.h"
#include "support/gui_test_support.h"
#include "support/marks_test_support.h"
#include "support/module_window_fixture.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/up_down.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {

// The measurement fields and the labels that turn bold when they are empty.
const char* const kMeasurements[][2] = {
    {"pas", "Label5"},   {"pad", "Label6"},    {"Edit1", "Label3"}, {"Edit2", "Label4"},
    {"Edit5", "Label8"}, {"Edit6", "Label10"}, {"Edit7", "Label15"}};

// The results as the window opens: mean pressure, non-invasive score, invasive score and risk
// class, in Results order.
const QString kOpening[] = {"66.7", "7.40", "7.26", "Risque moyen"};

}  // namespace

class TestHfssWindow : public ModuleWindowTest<TFhfss> {
  Q_OBJECT

 public:
  // The main-window handler that the fixture calls to open this module.
  TestHfssWindow() : ModuleWindowTest(&TForm1::HFSS1Click) {}

 private:
  QLabel* LabelNamed(const char* name) const { return Find<QLabel>(window, name); }
  // pam, Edit3 (non-invasive), Edit4 (invasive), Edit8 (class).
  QStringList Results() const {
    return {Shown("pam"), Shown("Edit3"), Shown("Edit4"), Shown("Edit8")};
  }
  // Bold labels are reported in kMeasurements order, which is the order the expected lists use.
  QStringList BoldLabels() const {
    QStringList bold;
    for (const auto& [field, label] : kMeasurements) {
      if (LabelNamed(label)->font().bold()) bold << label;
    }
    return bold;
  }
  // The caption must match exactly, including its '&' mnemonic, as in "&Infos".
  void ChooseMenu(const QString& caption) {
    for (QAction* action : window->ModuleMenu()->actions()) {
      if (action->text() == caption) return action->trigger();
    }
    QFAIL("no such menu entry");
  }
  // The same wording the shell test reads from the real error box.
  static QString ConversionMessage(const QString& text) {
    return QString::fromUtf8("'%1' n'est pas une valeur entière correcte.").arg(text);
  }

 private slots:
  // Its menu entry, side-bar button and caption, and where the keyboard starts.
  void offeredByTheMainWindow() {
    QCOMPARE(HowTheMainWindowOffers(TModule::Hfss),
             (QStringList{"HFSS", "HFSS | Heart failure survival score",
                          "HFSS | Heart failure survival score", "ComboBox1"}));
  }

  // At opening, no label is bold, both warning labels are hidden, the invasive result is visible,
  // and the menu holds three entries with a separator before the last.
  void opensWithTheScoresOfItsStartValues() {
    QCOMPARE(Results(), QStringList(std::begin(kOpening), std::end(kOpening)));
    QVERIFY(BoldLabels().isEmpty());
    QVERIFY(!Visible("Label12"));
    QVERIFY(!Visible("Label27"));
    QVERIFY(Visible("Edit4"));
    QCOMPARE(window->windowTitle(), QStringLiteral("HFSS"));
    QCOMPARE(window->size(), QSize(597, 387));
    QCOMPARE(window->ModuleMenu()->title(), QStringLiteral("&HFSS"));
    const QList<QAction*> entries = window->ModuleMenu()->actions();
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries[0]->text(), QStringLiteral("&Copier les résultats"));
    QCOMPARE(entries[1]->text(), QStringLiteral("RAZ"));
    QVERIFY(entries[2]->isSeparator());
    QCOMPARE(entries[3]->text(), QStringLiteral("&Infos"));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // Rows of a model case typed in: yes/no answers, then the seven fields in table order.
  void inputs_data() {
    QTest::addColumn<int>("ischaemic");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("expected");
    // Mean pressure (80 + 120) / 3 = 66.7, and with both answers "no" the class is low.
    QTest::newRow("both answers no")
        << 0 << 0 << QStringList{"80", "60", "50", "20", "137", "12", "13"}
        << QStringList{"66.7", "8.70", "8.42", "Risque faible"};
    QTest::newRow("high risk") << 1 << 1 << QStringList{"100", "60", "90", "15", "130", "25", "10"}
                               << QStringList{"73.3", "5.98", "5.51", "Risque fort"};
    QTest::newRow("8.0964 shows 8.10 and stays medium")
        << 0 << 0 << QStringList{"110", "70", "59", "10", "135", "20", "8"}
        << QStringList{"83.3", "8.10", "7.68", "Risque moyen"};
    // 150 is above the spin box's top of 100 but is still used, lifting both scores above 12.
    QTest::newRow("LVEF beyond the spin box is used as typed")
        << 1 << 1 << QStringList{"80", "60", "50", "150", "137", "12", "13"}
        << QStringList{"66.7", "13.43", "12.41", "Risque faible"};
  }
  void inputs() {
    QFETCH(int, ischaemic);
    QFETCH(int, delay);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, expected);
    Pick("ComboBox2", ischaemic);
    Pick("ComboBox3", delay);
    // fields[i] goes into kMeasurements[i][0], so the order of each row's values must follow that
    // table.
    for (int i = 0; i < 7; ++i) TypeInto(EditNamed(kMeasurements[i][0]), fields[i]);
    QCOMPARE(Results(), expected);
    QVERIFY(dialogs->errors.isEmpty());
  }

  void pastedWholeNumbersWrapModulo65536_data() {
    QTest::addColumn<QString>("systolic");
    QTest::addColumn<QString>("mean");
    // 70000 enters as 4464, so the mean is (4464 + 120) / 3 = 1528.0.
    QTest::newRow("70000 is 4464") << "70000"
                                   << "1528.0";
    // −5 enters as 65531, giving (65531 + 120) / 3 ≈ 21883.7.
    QTest::newRow("-5 is 65531") << "-5"
                                 << "21883.7";
    // "$50" is hexadecimal 80, the start value, so the mean stays 66.7.
    QTest::newRow("hexadecimal") << "$50"
                                 << "66.7";
    // −65536 reduces to 0, leaving (0 + 120) / 3 = 40.0.
    QTest::newRow("-65536 is 0") << "-65536"
                                 << "40.0";
  }
  void pastedWholeNumbersWrapModulo65536() {
    QFETCH(QString, systolic);
    QFETCH(QString, mean);
    PasteInto(EditNamed("pas"), systolic);
    QCOMPARE(EditNamed("pas")->text(), systolic);  // pasting is not filtered
    QCOMPARE(Shown("pam"), mean);
    QVERIFY(dialogs->errors.isEmpty());
  }

  void emptyFieldMarksItsLabel_data() {
    QTest::addColumn<int>("row");
    // One row per measurement field, named after its edit.
    for (int row = 0; row < 7; ++row) QTest::newRow(kMeasurements[row][0]) << row;
  }
  void emptyFieldMarksItsLabel() {
    QFETCH(int, row);
    const auto [field, label] = kMeasurements[row];
    // The text is saved so it can be restored. Emptying the field must bold only its own label,
    // empty all four results and show Label27, and refilling it must undo all three.
    const QString before = EditNamed(field)->text();
    TypeInto(EditNamed(field), QString());
    QCOMPARE(BoldLabels(), QStringList{label});
    QCOMPARE(Results(), (QStringList{"", "", "", ""}));
    QVERIFY(Visible("Label27"));
    TypeInto(EditNamed(field), before);
    QVERIFY(BoldLabels().isEmpty());
    QCOMPARE(Results(), QStringList(std::begin(kOpening), std::end(kOpening)));
    QVERIFY(!Visible("Label27"));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // Labels clear one by one; while one field is still empty, the results stay empty and Label27
  // stays shown.
  void twoEmptyFieldsThenOne() {
    TypeInto(EditNamed("pad"), QString());
    TypeInto(EditNamed("Edit7"), QString());
    QCOMPARE(BoldLabels(), (QStringList{"Label6", "Label15"}));
    TypeInto(EditNamed("pad"), QStringLiteral("60"));
    QCOMPARE(BoldLabels(), QStringList{"Label15"});
    QCOMPARE(Results(), (QStringList{"", "", "", ""}));
    QVERIFY(Visible("Label27"));
  }

  // A text that is no whole number stops the run at its field: results written before it
  // are new, the others keep their texts. The second edit shows which ones were written.
  void conversionErrorStopsAtTheField_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QByteArray>("changed");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("expected");
    // The run stops at Edit2, after the mean. The new systolic 110 gives (110 + 120) / 3 = 76.7,
    // while the scores and the class keep their opening texts.
    QTest::newRow("letter after the LVEF digits")
        << QByteArray("Edit2") << "20a" << false << QByteArray("pas") << "110"
        << QStringList{"76.7", "7.40", "7.26", "Risque moyen"};
    QTest::newRow("blank after the LVEF digits")
        << QByteArray("Edit2") << "20 " << false << QByteArray("pad") << "90"
        << QStringList{"86.7", "7.40", "7.26", "Risque moyen"};
    QTest::newRow("letters pasted in the heart rate")
        << QByteArray("Edit1") << "abc" << true << QByteArray("pas") << "110"
        << QStringList{"76.7", "7.40", "7.26", "Risque moyen"};
    QTest::newRow("blank alone in the sodium")
        << QByteArray("Edit5") << " " << true << QByteArray("pas") << "110"
        << QStringList{"76.7", "7.40", "7.26", "Risque moyen"};
    QTest::newRow("decimals in the peak VO2")
        << QByteArray("Edit7") << "13.5" << true << QByteArray("pas") << "110"
        << QStringList{"76.7", "7.40", "7.26", "Risque moyen"};
    // The class would turn low with the new mean pressure, but is not reached.
    QTest::newRow("wedge pressure after its digits")
        << QByteArray("Edit6") << "12 " << true << QByteArray("pas") << "170"
        << QStringList{"96.7", "8.16", "7.26", "Risque moyen"};
    // The stop comes at systolic itself, before the mean pressure, so none of the four results is
    // rewritten.
    QTest::newRow("systolic beyond 32 bits")
        << QByteArray("pas") << "4294967296" << true << QByteArray("pad") << "90"
        << QStringList(std::begin(kOpening), std::end(kOpening));
    QTest::newRow("diastolic with a sign only")
        << QByteArray("pad") << "-" << true << QByteArray("pas") << "110"
        << QStringList(std::begin(kOpening), std::end(kOpening));
  }
  void conversionErrorStopsAtTheField() {
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(bool, paste);
    QFETCH(QByteArray, changed);
    QFETCH(QString, value);
    QFETCH(QStringList, expected);
    // Enter types or pastes the bad text; the error is raised once on entry, and the edit keeps
    // the text.
    Enter(field.constData(), text, paste);
    QCOMPARE(EditNamed(field.constData())->text(), text);
    QCOMPARE(dialogs->errors.size(), 1);
    // The second edit runs the calculation again, which stops at the same field and repeats the
    // same message, hence the check on the last error.
    TypeInto(EditNamed(changed.constData()), value);
    QCOMPARE(Results(), expected);
    QCOMPARE(dialogs->errors.last(), ConversionMessage(text));
    // Unlike an empty field, a conversion stop bolds no label and leaves Label27 hidden.
    QVERIFY(BoldLabels().isEmpty());
    QVERIFY(!Visible("Label27"));
    // Clearing the field and typing 20 must bring back a full set of results.
    TypeInto(EditNamed(field.constData()), QString());  // the window carries on
    TypeInto(EditNamed(field.constData()), QStringLiteral("20"));
    QVERIFY(!Results().contains(QString()));
  }

  void typedKeysAreFiltered_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("shown");
    for (const char* name : {"Edit1", "pas", "pad", "Edit5", "Edit6", "Edit7"})
      QTest::newRow(name) << QByteArray(name) << "71";
    // Edit2 takes every key, which is how texts such as "20a" can reach the conversion.
    QTest::newRow("LVEF takes every key") << QByteArray("Edit2") << "7x-1 ";
  }
  void typedKeysAreFiltered() {
    QFETCH(QByteArray, field);
    QFETCH(QString, shown);
    TypeInto(EditNamed(field.constData()), QStringLiteral("7x-1 "));
    QCOMPARE(EditNamed(field.constData())->text(), shown);
  }

  // The spin box runs from 0 to 100. One step from 20 gives 21 and a non-invasive score of 7.44,
  // and Key_Up at 100 leaves the text at 100.
  void lvefSpinBox() {
    auto* spinBox = Find<UpDown>(window, "UpDown2");
    QCOMPARE(spinBox->Min(), 0);
    QCOMPARE(spinBox->Max(), 100);
    spinBox->Step(1);
    QCOMPARE(EditNamed("Edit2")->text(), QStringLiteral("21"));
    QCOMPARE(Shown("Edit3"), QStringLiteral("7.44"));
    TypeInto(EditNamed("Edit2"), QStringLiteral("100"));
    QTest::keyClick(EditNamed("Edit2"), Qt::Key_Up);
    QCOMPARE(EditNamed("Edit2")->text(), QStringLiteral("100"));
  }

  // The severe-failure answer only toggles warning Label12; the results stay at their opening
  // texts.
  void severeHeartFailureWarning() {
    Pick("ComboBox1", 1);
    QVERIFY(Visible("Label12"));
    QCOMPARE(Results(), QStringList(std::begin(kOpening), std::end(kOpening)));
    Pick("ComboBox1", 0);
    QVERIFY(!Visible("Label12"));
  }

  // Choosing 1 in ComboBox4 hides the whole wedge row, including the invasive result. The empty
  // wedge pressure still withholds every result and keeps Label10 bold.
  void hidingTheWedgePressureKeepsItAnInput() {
    const char* const wedgeRow[] = {"Label10", "Edit6", "Label16", "Label14", "Edit4"};
    TypeInto(EditNamed("Edit6"), QString());
    Pick("ComboBox4", 1);
    for (const char* name : wedgeRow) QVERIFY2(!Visible(name), name);
    QVERIFY(Visible("Label27"));
    TypeInto(EditNamed("pas"), QStringLiteral("90"));
    QVERIFY(Visible("Label27"));
    QCOMPARE(BoldLabels(), QStringList{"Label10"});
    QCOMPARE(Results(), (QStringList{"", "", "", ""}));
    // Refilled while hidden, the invasive score is computed into the hidden field.
    EditNamed("Edit6")->SetText(QStringLiteral("12"));
    // Mean pressure (90 + 120) / 3 = 70.0.
    QCOMPARE(Results(), (QStringList{"70.0", "7.48", "7.36", "Risque moyen"}));
    Pick("ComboBox4", 0);
    for (const char* name : wedgeRow) QVERIFY2(Visible(name), name);
  }

  // RAZ sets every answer back to "oui", shows the wedge row again and empties all seven
  // measurements, so all seven labels turn bold and the results empty, without any error message.
  void resetFromAnswersNo() {
    Pick("ComboBox1", 1);
    Pick("ComboBox2", 0);
    Pick("ComboBox3", 0);
    Pick("ComboBox4", 1);
    ChooseMenu(QStringLiteral("RAZ"));
    QCOMPARE(ListNamed("ComboBox1")->currentText(), QStringLiteral("oui"));
    QCOMPARE(ListNamed("ComboBox2")->currentText(), QStringLiteral("oui"));
    QCOMPARE(ListNamed("ComboBox3")->currentText(), QStringLiteral("oui"));
    QCOMPARE(ListNamed("ComboBox4")->currentText(), QStringLiteral("oui"));
    QVERIFY(!Visible("Label12"));
    for (const char* name : {"Label10", "Edit6", "Label16", "Label14", "Edit4"})
      QVERIFY2(Visible(name), name);
    for (const auto& [field, label] : kMeasurements) QVERIFY(EditNamed(field)->text().isEmpty());
    QCOMPARE(BoldLabels().size(), 7);
    QCOMPARE(Results(), (QStringList{"", "", "", ""}));
    QVERIFY(Visible("Label27"));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // The window is reopened after switching to a comma so that its opening results use it. Opening
  // the Score window switches the separator back to a dot, but texts already shown keep their
  // commas until the next recalculation.
  void regionalSeparatorUntilARiskWindowIsCreated() {
    form->ModuleReference(TModule::Hfss)->close();
    SetDecimalSeparator(',');
    window = OpenModule<TFhfss>(*form, &TForm1::HFSS1Click);
    QVERIFY(window);
    QCOMPARE(Results(), (QStringList{"66,7", "7,40", "7,26", "Risque moyen"}));
    form->Score1Click();
    QCOMPARE(DecimalSeparator(), '.');
    QCOMPARE(Shown("pam"), QStringLiteral("66,7"));  // until the next change
    TypeInto(EditNamed("pas"), QStringLiteral("80"));
    QCOMPARE(Results(), QStringList(std::begin(kOpening), std::end(kOpening)));
  }

  // Infos records one information message and leaves the results as they were.
  void aboutBox() {
    ChooseMenu(QStringLiteral("&Infos"));
    QCOMPARE(dialogs->informations.size(), 1);
    QVERIFY(dialogs->informations[0].startsWith(
        QStringLiteral("HFSS 1.0\r\nHeart Failure Survival Score\r\n\r\n")));
    QCOMPARE(Results(), QStringList(std::begin(kOpening), std::end(kOpening)));
  }

  // Starting from ComboBox1, the peak VO2 field (Edit7) comes before sodium (Edit5), unlike in
  // kMeasurements.
  void tabOrder() {
    const QStringList expected{"ComboBox1", "ComboBox2", "Edit1", "Edit2", "pas",
                               "pad",       "ComboBox3", "Edit7", "Edit5", "ComboBox4",
                               "Edit6",     "pam",       "Edit3", "Edit4", "Edit8"};
    QCOMPARE(TabOrder(window, "ComboBox1", expected.size()), expected);
  }

  // Geometries are relative to each control's parent.
  void layout_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Panel1") << QByteArray("Panel1") << QRect(0, 0, 597, 25) << 12 << true;
    QTest::newRow("Label12") << QByteArray("Label12") << QRect(256, 56, 303, 26) << 8 << true;
    QTest::newRow("Label27") << QByteArray("Label27") << QRect(400, 274, 160, 17) << 10 << true;
    QTest::newRow("GroupBox1") << QByteArray("GroupBox1") << QRect(320, 112, 273, 161) << 9
                               << false;
    QTest::newRow("Edit2") << QByteArray("Edit2") << QRect(200, 152, 41, 23) << 9 << false;
    QTest::newRow("ComboBox4") << QByteArray("ComboBox4") << QRect(200, 352, 49, 23) << 9 << false;
    QTest::newRow("Edit6") << QByteArray("Edit6") << QRect(488, 352, 41, 23) << 9 << false;
    QTest::newRow("pam") << QByteArray("pam") << QRect(168, 28, 49, 23) << 10 << true;
    QTest::newRow("Edit8") << QByteArray("Edit8") << QRect(168, 92, 97, 23) << 9 << true;
    QTest::newRow("Edit4") << QByteArray("Edit4") << QRect(168, 132, 49, 23) << 10 << true;
    QTest::newRow("Label5") << QByteArray("Label5") << QRect(7, 187, 180, 17) << 10 << false;
  }
  void layout() {
    QFETCH(QByteArray, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    auto* control = Find<QWidget>(window, name.constData());
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().pointSize(), pointSize);
    QCOMPARE(control->font().bold(), bold);
  }

  // Each row label must be right-aligned, end at x = 187 and either fit its text or wrap it; the
  // group box background carries the tint.
  void rowLabelsEndAtTheControlsAndResultsAreTinted() {
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                             "Label15", "Label8", "Label9"}) {
      QLabel* label = LabelNamed(name);
      QCOMPARE(label->geometry().x() + label->width(), 187);
      QVERIFY2(label->alignment() & Qt::AlignRight, name);
      QVERIFY2(label->sizeHint().width() <= label->width() || label->wordWrap(), name);
    }
    const QColor group = Find<QGroupBox>(window, "GroupBox1")->palette().color(QPalette::Window);
    QCOMPARE(group, QColor(210, 221, 232));
  }

  // Plain at a glance: inputs the calculation does not take as shown, results of other inputs
  // than those on screen.
  void marks_data() {
    AddMarkColumns();
    // Each row gives its actions, then the inputs expected to be marked, then the results expected
    // to be marked.
    const auto row = AddMarkRow;
    // clang-format off
    row("opening", {}, {}, {});
    row("letter after the LVEF", {"type Edit2 20a"}, {"Edit2"}, {"Edit3", "Edit4", "Edit8"});
    row("LVEF mended", {"type Edit2 20a", "type Edit2 25"}, {}, {});
    row("LVEF above 100 is taken", {"type Edit2 120", "up Edit2"}, {}, {});
    // The run stops at systolic, before the mean, so all four results, pam included, reflect other
    // inputs.
    row("letters pasted as systolic", {"paste pas 1x"}, {"pas"}, {"Edit3", "Edit4", "Edit8", "pam"});
    row("letters pasted as wedge pressure", {"paste Edit6 1x"}, {"Edit6"}, {"Edit4"});
    // After the stop at Edit6, a new heart rate rewrites the non-invasive score, but the invasive
    // score and the class are not reached.
    row("heart rate changed past a wedge pressure stop", {"paste Edit6 1x", "type Edit1 60"}, {"Edit6"}, {"Edit4", "Edit8"});
    // 70000 is taken as 4464, not as shown, so the field and the results after it are marked.
    row("heart rate beyond 16 bits", {"paste Edit1 70000"}, {"Edit1"}, {"Edit3", "Edit4", "Edit8"});
    row("incomplete: emptied results carry no mark", {"type pad "}, {}, {});
    row("incomplete beside a letter", {"paste Edit2 2x", "type pad "}, {"Edit2"}, {});
    row("reset", {"paste Edit2 2x", "menu RAZ"}, {}, {});
    row("picks", {"pick ComboBox2 0", "pick ComboBox3 0", "pick ComboBox1 1"}, {}, {});
    // clang-format on
  }
  // Checks the current data row against this window.
  void marks() { CheckMarks(window); }
};

// Generates the entry point that runs these slots offscreen.
PULSARIS_OFFSCREEN_TEST_MAIN(TestHfssWindow)
#include "tst_hfss_window.moc"
