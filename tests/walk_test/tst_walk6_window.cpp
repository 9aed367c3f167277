/*
 * Tests the six-minute walk module window through what a user sees and does. The tests cover how
 * the main window offers it, its layout, fonts and colours, and the predicted distances and
 * percent for typed, pasted and arrow-stepped inputs. They also cover the error box on a zero
 * prediction, switching between man and woman, reset, the clipboard report and the input and
 * result marks. The slots act on the window that the ModuleWindowTest fixture opens through the
 * main window, finding controls by object name. They read the boxes shown from dialogs, and most
 * slots take their cases from a matching _data function.
 */
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QTest>

#include "core/numeric_text.h"
#include "support/gui_test_support.h"
#include "support/marks_test_support.h"
#include "support/module_window_fixture.h"
#include "walk_test/walk6_window.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/up_down.h"

using namespace pulsaris;
using namespace pulsaris::testing;

class TestWalk6Window : public ModuleWindowTest<TFwalk> {
  Q_OBJECT

 public:
  TestWalk6Window() : ModuleWindowTest(&TForm1::estmarche1Click) {}

 private:
  // Each edit's arrows are named after it without the leading "e", for example "age" beside
  // "eage".
  UpDown* SpinBox(const char* name) const { return Find<UpDown>(window, name); }
  QAction* MenuEntry(const char* name) const {
    for (QAction* action : window->ModuleMenu()->actions()) {
      if (action->objectName() == QLatin1String(name)) return action;
    }
    // qFatal ends the test process, so a wrong entry name stops here instead of returning null.
    qFatal("no menu entry %s", name);
  }
  // Man or woman, then age, height, weight and measured distance as typed by the user.
  void EnterPerson(bool man, const QString& age, const QString& height, const QString& weight,
                   const QString& measured) {
    // The sex is clicked before anything is typed, because clicking the woman button rewrites the
    // age text (see switchingSex); typing the age afterwards keeps the typed value.
    Click(man ? "RadioButton1" : "RadioButton2");
    Type("eage", age);
    Type("etaille", height);
    Type("epoids", weight);
    Type("emesure", measured);
  }
  // Edit7 holds the resting value, and Edit1 to Edit6 hold the minutes. This is the order of the
  // "Repos" line and the "1 minute" to "6 minute" lines in the copied report.
  static constexpr const char* kSpo2Edits[] = {"Edit7", "Edit1", "Edit2", "Edit3",
                                               "Edit4", "Edit5", "Edit6"};

 private slots:
  // Its menu entry, side-bar button and caption, and where the keyboard starts.
  void offeredByTheMainWindow() {
    QCOMPARE(HowTheMainWindowOffers(TModule::Walk),
             (QStringList{"Test de marche 6mn", "- Test marche | Test de marche 6 minutes",
                          "Marche | Test de marche 6 minutes", "RadioButton1"}));
  }

  void opensWithTheResultsOfItsStartValues() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Test de marche 6mn"));
    QCOMPARE(window->size(), QSize(313, 349));
    QCOMPARE(window->ModuleMenu()->title(), QStringLiteral("&Marche 6mn"));
    // With the defaults 50, 160 and 60, both predictions are already computed (545.60 for a man,
    // 578.20 for a woman), and a distance of 0 gives 0.0%.
    QCOMPARE((QStringList{Shown("eage"), Shown("etaille"), Shown("epoids"), Shown("emesure")}),
             (QStringList{"50", "160", "60", "0"}));
    QCOMPARE(Shown("dtheoh"), QStringLiteral("545.60"));
    QCOMPARE(Shown("dtheof"), QStringLiteral("578.20"));
    QCOMPARE(Shown("pcent"), QStringLiteral("0.0%"));
    QVERIFY(Find<RadioButton>(window, "RadioButton1")->Checked());
    // The man's result and label are shown; the woman's pair stands at the same place (see the
    // layout rows) and stays hidden.
    QVERIFY(Visible("dtheoh") && Visible("Label14") && !Visible("dtheof") && !Visible("Label13"));
    QCOMPARE(SpinBox("age")->Min(), 40);
    for (const char* spo2 : kSpo2Edits) QCOMPARE(Shown(spo2), QString());
    QVERIFY(dialogs->errors.isEmpty());
  }

  void menuEntriesAndAbout() {
    QStringList entries;
    for (QAction* action : window->ModuleMenu()->actions()) {
      entries << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + " | " + action->statusTip());
    }
    QCOMPARE(entries, (QStringList{"Copier | Copier dans le presse papier", "Imprimer | Imprimer",
                                   "RAZ | Remise à zéro", "-", "&Infos | "}));
    // The Infos entry shows exactly one information box and leaves the results as they were.
    MenuEntry("Infos1")->trigger();
    QCOMPARE(dialogs->informations,
             QStringList{"Test de marche 6mn 1.1\r\nRéalisation : l'équipe Pulsaris"});
    QCOMPARE(Shown("pcent"), QStringLiteral("0.0%"));
  }

  void controlsStandWhereTheLayoutSays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    auto row = [](const char* name, const char* parent, QRect place, int points, bool bold) {
      QTest::newRow(name) << name << parent << place << points << bold;
    };
    row("GroupBox1", "TFwalk", {1, 0, 217, 113}, 8, false);
    row("RadioButton1", "GroupBox1", {16, 20, 57, 17}, 8, false);
    row("RadioButton2", "GroupBox1", {16, 40, 57, 17}, 8, false);
    row("eage", "GroupBox1", {16, 80, 49, 24}, 10, false);
    row("age", "GroupBox1", {65, 80, 16, 24}, 8, false);
    row("etaille", "GroupBox1", {120, 32, 49, 24}, 10, false);
    row("taille", "GroupBox1", {169, 32, 16, 24}, 8, false);
    row("epoids", "GroupBox1", {120, 80, 49, 24}, 10, false);
    row("poids", "GroupBox1", {169, 80, 16, 24}, 8, false);
    row("GroupBox2", "TFwalk", {1, 120, 217, 81}, 8, false);
    // dtheoh and dtheof share one rectangle, as do Label14 and Label13; which pair is visible
    // depends on the sex chosen.
    row("dtheoh", "GroupBox2", {64, 24, 73, 24}, 10, true);
    row("dtheof", "GroupBox2", {64, 24, 73, 24}, 10, true);
    row("Label14", "GroupBox2", {16, 56, 193, 14}, 8, false);
    row("Label13", "GroupBox2", {16, 56, 193, 14}, 8, false);
    row("GroupBox3", "TFwalk", {1, 208, 217, 113}, 8, false);
    row("emesure", "GroupBox3", {64, 24, 65, 24}, 10, false);
    row("mesure", "GroupBox3", {129, 24, 15, 24}, 8, false);
    row("GroupBox4", "GroupBox3", {48, 56, 105, 49}, 8, false);
    row("pcent", "GroupBox4", {16, 18, 73, 24}, 12, true);
    row("GroupBox5", "TFwalk", {224, 0, 89, 321}, 8, false);
    row("Edit7", "GroupBox5", {8, 32, 65, 22}, 8, false);
    row("Edit1", "GroupBox5", {8, 88, 65, 22}, 8, false);
    row("Edit6", "GroupBox5", {8, 288, 65, 22}, 8, false);
    row("Label12", "GroupBox5", {8, 272, 60, 14}, 8, false);
    row("Label6", "TFwalk", {0, 325, 313, 24}, 7, false);
  }
  void controlsStandWhereTheLayoutSays() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(int, points);
    QFETCH(bool, bold);
    // Find takes a C string, so the fetched name is converted back.
    auto* control = Find<QWidget>(window, name.toLatin1().constData());
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(control->font().family(), QStringLiteral("Arial"));
    QCOMPARE(control->font().pointSize(), points);
    QCOMPARE(control->font().bold(), bold);
  }

  void resultColoursAndCitation() {
    for (const char* name : {"dtheoh", "dtheof", "pcent"}) {
      auto* result = Find<QLineEdit>(window, name);
      // ensurePolished applies the style before the palette is read; without it the colour read
      // could be one the style has not yet applied.
      result->ensurePolished();
      QVERIFY(result->isReadOnly());
      QCOMPARE(result->palette().color(QPalette::Text), QColor(0, 0, 128));
    }
    auto* rest = Find<QLabel>(window, "Label5");
    rest->ensurePolished();
    QCOMPARE(rest->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(rest->font().bold());
    const QString citation = Find<QLabel>(window, "Label6")->text();
    // Only the end of the citation is compared, including its trailing blank; the text before it
    // is not checked.
    QVERIFY(citation.endsWith(
        QStringLiteral("Reference equations for the six-minutes walk in healthy adults."
                       "Am J Respir Crit Care Med 1998; 58: 1384 - 1387 ")));
  }

  void noTextIsClipped() {
    for (QLabel* label : window->findChildren<QLabel*>()) {
      const QFontMetrics metrics(label->font());
      // A word-wrapped label must fit its height at its own width; any other label must fit its
      // one line in its width.
      if (label->wordWrap()) {
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(label->objectName()));
      } else {
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->objectName()));
      }
    }
    for (const char* name : {"RadioButton1", "RadioButton2"}) {
      auto* radio = Find<RadioButton>(window, name);
      QStyle* style = radio->style();
      // A radio button needs the indicator, the spacing after it and its text's advance within its
      // width.
      const int needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                         style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) +
                         QFontMetrics(radio->font()).horizontalAdvance(radio->text());
      QVERIFY2(needed <= radio->width(), name);
    }
  }

  void tabOrder() {
    // Fourteen stops from RadioButton1. The hidden dtheof is not among them, while the read-only
    // results pcent and dtheoh are.
    QCOMPARE(
        TabOrder(window, "RadioButton1", 14),
        (QStringList{"RadioButton1", "RadioButton2", "eage", "etaille", "epoids", "emesure",
                     "pcent", "dtheoh", "Edit7", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}));
  }

  void predictedDistanceAndPercent_data() {
    QTest::addColumn<bool>("man");
    QTest::addColumn<QStringList>("typed");  // age, height, weight, measured distance
    QTest::addColumn<QStringList>("shown");  // dtheoh, dtheof, pcent
    auto row = [](const char* name, bool man, const QStringList& typed, const QStringList& shown) {
      QTest::newRow(name) << man << typed << shown;
    };
    // 500 / 545.60 gives 91.6% for a man; the same 500 / 578.20 gives 86.5% for a woman.
    row("defaults, 500 m", true, {"50", "160", "60", "500"}, {"545.60", "578.20", "91.6%"});
    row("woman of the defaults", false, {"50", "160", "60", "500"}, {"545.60", "578.20", "86.5%"});
    // An emptied distance counts as 0 m, so the percent shows 0.0%.
    row("emptied distance counts 0", true, {"50", "160", "60", ""}, {"545.60", "578.20", "0.0%"});
    // The prediction is shown negative, and the percent is not clamped: 100 / -270.40 gives
    // -37.0%.
    row("negative prediction", true, {"80", "100", "180", "100"}, {"-270.40", "3.40", "-37.0%"});
    row("negative prediction, 0 m", true, {"80", "100", "180", "0"}, {"-270.40", "3.40", "0.0%"});
    row("tallest, lightest man", true, {"40", "200", "30", "0"}, {"951.40", "789.10", "0.0%"});
    // 760 / 760.20 is 99.97%, which rounds to 100.0%.
    row("tallest, lightest woman", false, {"45", "200", "30", "760"},
        {"926.30", "760.20", "100.0%"});
  }
  void predictedDistanceAndPercent() {
    QFETCH(bool, man);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    EnterPerson(man, typed[0], typed[1], typed[2], typed[3]);
    QCOMPARE((QStringList{Shown("dtheoh"), Shown("dtheof"), Shown("pcent")}), shown);
    QVERIFY(dialogs->errors.isEmpty());
  }

  void zeroPredictionShowsTheErrorAndTheWindowGoesOn_data() {
    // These fields are typed in the listed order, which is not the order of the other tables.
    QTest::addColumn<QStringList>("typed");  // measured distance, age, weight, height
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("womanPercent");
    const QString division = QStringLiteral("Division par zéro en virgule flottante.");
    const QString invalid = QStringLiteral("Opération en virgule flottante incorrecte.");
    auto row = [](const char* name, const QStringList& typed, const QString& message,
                  const char* womanPercent) {
      QTest::newRow(name) << typed << message << QString(womanPercent);
    };
    // The man's prediction for 64 years, 72 kg and 100 cm is 0.00. With 500 m that is a division
    // by zero, with 0 m an invalid 0 / 0. The woman's prediction for the same inputs is not zero:
    // 500 / 343.20 gives 145.7%.
    row("walked", {"500", "64", "72", "100"}, division, "145.7%");
    row("did not walk", {"0", "64", "72", "100"}, invalid, "0.0%");
    row("oldest of the seven", {"500", "80", "164", "132"}, division, "464.9%");
  }
  void zeroPredictionShowsTheErrorAndTheWindowGoesOn() {
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QString, womanPercent);
    Type("emesure", typed[0]);
    Type("eage", typed[1]);
    Type("epoids", typed[2]);
    // The percent shown before the zero prediction must remain unchanged after the error box.
    const QString before = Shown("pcent");
    Type("etaille", typed[3]);  // the last keystroke completes the combination
    QCOMPARE(dialogs->errors, QStringList{message});
    QCOMPARE(Shown("dtheoh"), QStringLiteral("0.00"));
    QCOMPARE(Shown("pcent"), before);
    // Switching to a woman recalculates from the same inputs without a second error box.
    Click("RadioButton2");
    QCOMPARE(Shown("pcent"), womanPercent);
    QCOMPARE(dialogs->errors.size(), 1);
  }

  void switchingSex_data() {
    QTest::addColumn<QString>("typedAge");
    QTest::addColumn<QString>("womanAge");
    QTest::addColumn<QString>("woman");
    QTest::addColumn<QString>("man");
    auto row = [](const char* name, const char* typedAge, const char* womanAge, const char* woman,
                  const char* man) {
      QTest::newRow(name) << QString(typedAge) << QString(womanAge) << QString(woman)
                          << QString(man);
    };
    // A woman's minimum age is 45, so 42 becomes 45 on switching, giving 607.10, and the man at 45
    // gives 570.70. Texts that are not a valid position (empty, letters, 90) are replaced by the
    // unchanged position 50, and a valid age text is left as typed, leading blank included.
    row("42 becomes 45", "42", "45", "607.10", "570.70");
    row("emptied gets the position", "", "50", "578.20", "545.60");
    row("letters get the position", "abc", "50", "578.20", "545.60");
    row("out of range gets the position", "90", "50", "578.20", "545.60");
    row("a woman's age stays", "60", "60", "520.40", "495.40");
    row("leading blank reads the same", " 60", " 60", "520.40", "495.40");
  }
  void switchingSex() {
    QFETCH(QString, typedAge);
    QFETCH(QString, womanAge);
    QFETCH(QString, woman);
    QFETCH(QString, man);
    Type("eage", typedAge);
    // Focus is moved away first, so the focus check below proves that clicking the woman button
    // puts the keyboard in the age edit.
    EditNamed("Edit7")->setFocus();
    Click("RadioButton2");
    QCOMPARE(Shown("eage"), womanAge);
    QCOMPARE(SpinBox("age")->Min(), 45);
    QVERIFY(EditNamed("eage")->hasFocus());
    QVERIFY(Visible("dtheof") && Visible("Label13") && !Visible("dtheoh") && !Visible("Label14"));
    QCOMPARE(Shown("dtheof"), woman);
    Click("RadioButton1");
    // Switching back to a man keeps the age text the woman switch wrote.
    QCOMPARE(Shown("eage"), womanAge);
    QCOMPARE(SpinBox("age")->Min(), 40);
    QVERIFY(Visible("dtheoh") && Visible("Label14") && !Visible("dtheof") && !Visible("Label13"));
    QCOMPARE(Shown("dtheoh"), man);
    QVERIFY(dialogs->errors.isEmpty());
  }

  void invalidSpinBoxTextKeepsTheLastPosition_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    auto row = [](const char* name, const char* edit, const char* text, bool paste) {
      QTest::newRow(name) << QString(edit) << QString(text) << paste;
    };
    row("height beyond the range", "etaille", "250", false);
    row("letters in the age", "eage", "cinquante", false);
    row("decimal weight pasted", "epoids", "60.5", true);
    row("exponent pasted", "emesure", "1e3", true);
    row("negative distance pasted", "emesure", "-5", true);
    row("beyond 32 bits pasted", "emesure", "99999999999999999999", true);
    row("accents pasted", "etaille", "élevé", true);
    row("blank inside pasted", "eage", "5 0", true);
  }
  void invalidSpinBoxTextKeepsTheLastPosition() {
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(bool, paste);
    const QByteArray name = edit.toLatin1();
    // A distance of 500 makes the percent nonzero, so any recalculation from the invalid text
    // would show.
    Type("emesure", QStringLiteral("500"));
    const QStringList before = {Shown("dtheoh"), Shown("dtheof"), Shown("pcent")};
    Enter(name.constData(), text, paste);
    // The invalid text stays in the edit exactly as entered.
    QCOMPARE(Shown(name.constData()), text);
    QCOMPARE((QStringList{Shown("dtheoh"), Shown("dtheof"), Shown("pcent")}), before);
    QVERIFY(dialogs->errors.isEmpty());
    // 170 cm with age 50 and weight 60 gives 621.30, which proves the invalid text left every
    // position where it was.
    Type("etaille", QStringLiteral("170"));
    QCOMPARE(Shown("dtheoh"), QStringLiteral("621.30"));
  }

  // The edit's change handler reads the new position, so the arrow's own click is not raised.
  void arrowRecalculatesOnceThroughTheEdit_data() {
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("predicted");
    auto row = [](const char* name, const char* spinBox, const char* edit, bool up,
                  const char* text, const char* predicted) {
      QTest::newRow(name) << QString(spinBox) << QString(edit) << up << QString(text)
                          << QString(predicted);
    };
    // One arrow step shifts 545.60 by one unit of the field: age 51 gives 540.58 (minus 5.02),
    // height 159 gives 538.03 (minus 7.57) and weight 61 gives 543.84 (minus 1.76). The distance
    // changes only the percent.
    row("age up", "age", "eage", true, "51", "540.58");
    row("height down", "taille", "etaille", false, "159", "538.03");
    row("weight up", "poids", "epoids", true, "61", "543.84");
    row("distance up", "mesure", "emesure", true, "1", "545.60");
  }
  void arrowRecalculatesOnceThroughTheEdit() {
    QFETCH(QString, spinBox);
    QFETCH(QString, edit);
    QFETCH(bool, up);
    QFETCH(QString, text);
    QFETCH(QString, predicted);
    UpDown* spin = SpinBox(spinBox.toLatin1().constData());
    Edit* field = EditNamed(edit.toLatin1().constData());
    int clicks = 0;
    int changes = 0;
    // Each wrapper keeps a copy of the control's own handler, counts, then calls it, so the
    // window's behaviour is unchanged while the calls are counted.
    spin->OnClick = [&, handler = spin->OnClick] { ++clicks, handler(); };
    field->OnChange = [&, handler = field->OnChange] { ++changes, handler(); };
    ClickArrow(spinBox.toLatin1().constData(), up ? Qt::UpArrow : Qt::DownArrow);
    QCOMPARE(field->text(), text);
    QCOMPARE(Shown("dtheoh"), predicted);
    QCOMPARE(changes, 1);
    QCOMPARE(clicks, 0);
    // The arrow key in the edit also steps the position and raises one more change, still with no
    // click.
    QTest::keyClick(field, up ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(changes, 2);
    QCOMPARE(clicks, 0);
  }

  void distanceGroupsFromAThousand() {
    Type("emesure", QStringLiteral("999"));
    // The step from 999 to 1000 writes the thousands separator, "1,000", and 1000 / 545.60 gives
    // 183.3%.
    ClickArrow("mesure", Qt::UpArrow);
    QCOMPARE(Shown("emesure"), QStringLiteral("1,000"));
    QCOMPARE(Shown("pcent"), QStringLiteral("183.3%"));
    ClickArrow("mesure", Qt::DownArrow);
    QCOMPARE(Shown("emesure"), QStringLiteral("999"));
    // A typed "1,500" is read back through the separator as 1500: 1500 / 545.60 gives 274.9%.
    Type("emesure", QStringLiteral("1,500"));
    QCOMPARE(Shown("pcent"), QStringLiteral("274.9%"));
    Type("emesure", QStringLiteral("9999"));
    ClickArrow("mesure", Qt::UpArrow);
    // The maximum is 10000, so the second click leaves it there, and 10000 / 545.60 gives 1832.8%.
    ClickArrow("mesure", Qt::UpArrow);  // no step past the maximum
    QCOMPARE(Shown("emesure"), QStringLiteral("10,000"));
    QCOMPARE(Shown("pcent"), QStringLiteral("1832.8%"));
  }

  // The regional "," with a narrow no-break space between thousands.
  void regionalCommaIsWrittenAndReadBack() {
    // Both separators change: results are written with "," and the thousands group with U+202F.
    SetDecimalSeparator(',');
    UpDown::SetThousandsSeparator(QString(QChar(0x202F)));
    Type("emesure", QStringLiteral("500"));
    QCOMPARE(Shown("dtheoh"), QStringLiteral("545,60"));
    QCOMPARE(Shown("pcent"), QStringLiteral("91,6%"));
    Click("RadioButton2");
    QCOMPARE(Shown("dtheof"), QStringLiteral("578,20"));
    QCOMPARE(Shown("pcent"), QStringLiteral("86,5%"));
    Type("emesure", QStringLiteral("999"));
    ClickArrow("mesure", Qt::UpArrow);
    // As a woman, 1000 / 578.20 gives 173.0%.
    QCOMPARE(Shown("emesure"), QStringLiteral("1\u202F000"));
    QCOMPARE(Shown("pcent"), QStringLiteral("173,0%"));
    QVERIFY(dialogs->errors.isEmpty());
  }

  void resetLeavesAManOfForty_data() {
    QTest::addColumn<bool>("man");
    QTest::addColumn<QStringList>("measuredTyped");
    QTest::addColumn<QString>("measuredAfter");
    auto row = [](const char* name, bool man, const QStringList& typed, const char* after) {
      QTest::newRow(name) << man << typed << QString(after);
    };
    // After reset the distance text depends on its previous position. The row with 523 goes to
    // "0", while the emptied or lettered distance typed with the position still at 0 keeps its
    // text. Only "abc" typed after 523 is rewritten as "0".
    row("woman who walked", false, {"523"}, "0");
    row("emptied distance stays empty", true, {""}, "");
    row("letters after 0 stay", true, {"abc"}, "abc");
    row("letters after 523 become 0", true, {"523", "abc"}, "0");
  }
  void resetLeavesAManOfForty() {
    QFETCH(bool, man);
    QFETCH(QStringList, measuredTyped);
    QFETCH(QString, measuredAfter);
    EnterPerson(man, QStringLiteral("70"), QStringLiteral("180"), QStringLiteral("80"), QString());
    for (const QString& measured : measuredTyped) Type("emesure", measured);
    // Every SpO2 edit is filled so that the test can prove the reset empties all of them.
    for (const char* spo2 : kSpo2Edits) Type(spo2, QStringLiteral("95"));
    MenuEntry("RAZ1")->trigger();
    QVERIFY(Find<RadioButton>(window, "RadioButton1")->Checked());
    QCOMPARE((QStringList{Shown("eage"), Shown("etaille"), Shown("epoids"), Shown("emesure")}),
             (QStringList{"40", "100", "30", measuredAfter}));
    QCOMPARE((QStringList{Shown("dtheoh"), Shown("dtheof"), Shown("pcent")}),
             (QStringList{"", "", ""}));
    for (const char* spo2 : kSpo2Edits) QCOMPARE(Shown(spo2), QString());
    QVERIFY(Visible("dtheoh") && Visible("Label14") && !Visible("dtheof") && !Visible("Label13"));
    QCOMPARE(SpinBox("age")->Min(), 40);
    QVERIFY(dialogs->errors.isEmpty());
    // After reset the man is 40, 100 cm and 30 kg, which predicts 194.40, so 500 / 194.40 gives
    // 257.2%.
    Type("emesure", QStringLiteral("500"));
    QCOMPARE(Shown("dtheoh"), QStringLiteral("194.40"));
    QCOMPARE(Shown("pcent"), QStringLiteral("257.2%"));
  }

  void copyReplacesTheClipboardWithTheTest_data() {
    QTest::addColumn<bool>("man");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QStringList>("spo2");
    QTest::addColumn<QByteArray>("expected");
    auto row = [](const char* name, bool man, const char* age, const QStringList& spo2,
                  const char* expected) {
      QTest::newRow(name) << man << QString(age) << spo2 << QByteArray(expected);
    };
    // The expected value is the raw text/plain bytes: thirteen lines, each ended by CR LF.
    row("man of the example", true, "50", {"98", "97", "96", "95", "95", "94", "94"},
        "Patient : homme / 50 ans / 160 cm / 60 kg\r\n"
        "Distance th\xC3\xA9orique en 6 mn : 545.60 m\r\n"
        "Distance mesur\xC3\xA9"
        "e : 450 m\r\n"
        "Mesur\xC3\xA9/th\xC3\xA9orique : 82.5%\r\n"
        "\r\n"
        "SpO2 capillaire\r\n"
        "Repos    : 98\r\n"
        "1 minute : 97\r\n"
        "2 minute : 96\r\n"
        "3 minute : 95\r\n"
        "4 minute : 95\r\n"
        "5 minute : 94\r\n"
        "6 minute : 94\r\n");
    row("woman, empty SpO2", false, "50", {"", "", "", "", "", "", ""},
        "Patient : femme / 50 ans / 160 cm / 60 kg\r\n"
        "Distance th\xC3\xA9orique en 6 mn : 578.20 m\r\n"
        "Distance mesur\xC3\xA9"
        "e : 450 m\r\n"
        "Mesur\xC3\xA9/th\xC3\xA9orique : 77.8%\r\n"
        "\r\n"
        "SpO2 capillaire\r\n"
        "Repos    : \r\n"
        "1 minute : \r\n"
        "2 minute : \r\n"
        "3 minute : \r\n"
        "4 minute : \r\n"
        "5 minute : \r\n"
        "6 minute : \r\n");
    // SpO2 texts are copied exactly as they stand, blanks, tab, signs and comma included, without
    // being read as numbers.
    row("odd SpO2 texts as they stand", true, "50",
        {"98 %", "é", " 97 ", "ü/ß", "9\t6", "—", "94,5"},
        "Patient : homme / 50 ans / 160 cm / 60 kg\r\n"
        "Distance th\xC3\xA9orique en 6 mn : 545.60 m\r\n"
        "Distance mesur\xC3\xA9"
        "e : 450 m\r\n"
        "Mesur\xC3\xA9/th\xC3\xA9orique : 82.5%\r\n"
        "\r\n"
        "SpO2 capillaire\r\n"
        "Repos    : 98 %\r\n"
        "1 minute : \xC3\xA9\r\n"
        "2 minute :  97 \r\n"
        "3 minute : \xC3\xBC/\xC3\x9F\r\n"
        "4 minute : 9\t6\r\n"
        "5 minute : \xE2\x80\x94\r\n"
        "6 minute : 94,5\r\n");
  }
  void copyReplacesTheClipboardWithTheTest() {
    QFETCH(bool, man);
    QFETCH(QString, age);
    QFETCH(QStringList, spo2);
    QFETCH(QByteArray, expected);
    EnterPerson(man, age, QStringLiteral("160"), QStringLiteral("60"), QStringLiteral("450"));
    // Pasting puts each text in verbatim; typing key by key could not enter the tab.
    for (int i = 0; i < spo2.size(); ++i) PasteInto(EditNamed(kSpo2Edits[i]), spo2[i]);
    // The clipboard takes ownership of this QMimeData. It holds both HTML and plain text, so the
    // single format checked afterwards proves the copy replaces the whole clipboard.
    auto* previous = new QMimeData;
    previous->setHtml(QStringLiteral("<b>ancien</b>"));
    previous->setText(QStringLiteral("ancien"));
    QApplication::clipboard()->setMimeData(previous);
    MenuEntry("Copierdanslepressepapier1")->trigger();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QCOMPARE(copied->formats(), QStringList{"text/plain"});
    QCOMPARE(copied->data(QStringLiteral("text/plain")), expected);
    QVERIFY(dialogs->errors.isEmpty());
  }

  // Plain at a glance: inputs the calculation does not take as shown, results of other inputs
  // than those on screen.
  void marks_data() {
    // Each row gives the steps to replay, the inputs that should be marked and the results that
    // should be marked afterwards.
    AddMarkColumns();
    const auto row = AddMarkRow;
    // clang-format off
    row("opening", {}, {}, {});
    row("height beyond the range", {"type etaille 250"}, {"etaille"}, {"dtheof", "dtheoh", "pcent"});
    // An arrow step after an out-of-range height rewrites the height as a valid position, so
    // nothing stays marked.
    row("arrow after a height beyond the range", {"type etaille 250", "up etaille"}, {}, {});
    row("woman typed as 42", {"click RadioButton2", "type eage 42"}, {"eage"}, {"dtheof", "dtheoh", "pcent"});
    row("man of 42 chosen as a woman", {"type eage 42", "click RadioButton2"}, {}, {});
    row("letters pasted as distance", {"paste emesure abc"}, {"emesure"}, {"pcent"});
    row("distance emptied reads 0", {"type emesure 450", "type emesure "}, {}, {});
    // With a prediction of 0 only the percent is marked; the 0.00 prediction itself is taken from
    // what is shown.
    row("predicted distance of 0", {"type emesure 500", "type etaille 100", "type epoids 72", "type eage 64"}, {}, {"pcent"});
    row("predicted distance of 0, then a woman", {"type emesure 500", "type etaille 100", "type epoids 72", "type eage 64", "click RadioButton2"}, {}, {});
    // "abc" reads as position 0, which is what reset sets, so the distance keeps its text and its
    // mark.
    row("reset keeps a distance text read as the position it resets to", {"paste emesure abc", "menu RAZ"}, {"emesure"}, {});
    // clang-format on
  }
  void marks() { CheckMarks(window); }

  // The report never pairs a result with inputs it did not come from: the inputs as the
  // calculation took them, and an empty field for a stale result.
  void copiedReportCarriesTheValuesOfItsResults_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");  // the first four lines
    auto row = [](const char* name, QStringList steps, QStringList expected) {
      QTest::newRow(name) << steps << expected;
    };
    // clang-format off
    row("woman typed as 42", {"click RadioButton2", "type emesure 450", "type eage 42"},
        {"Patient : femme / 50 ans / 160 cm / 60 kg", "Distance théorique en 6 mn :  m", "Distance mesurée : 450 m", "Mesuré/théorique : "});
    row("height typed beyond the range", {"type emesure 450", "type etaille 250"},
        {"Patient : homme / 50 ans / 160 cm / 60 kg", "Distance théorique en 6 mn :  m", "Distance mesurée : 450 m", "Mesuré/théorique : "});
    row("predicted distance of 0", {"type emesure 500", "type etaille 100", "type epoids 72", "type eage 64"},
        {"Patient : homme / 64 ans / 100 cm / 72 kg", "Distance théorique en 6 mn : 0.00 m", "Distance mesurée : 500 m", "Mesuré/théorique : "});
    // "4x0" is taken as 0 m, and the percent line is left empty because the shown percent is
    // stale.
    row("letters pasted as distance", {"paste emesure 4x0"},
        {"Patient : homme / 50 ans / 160 cm / 60 kg", "Distance théorique en 6 mn : 545.60 m", "Distance mesurée : 0 m", "Mesuré/théorique : "});
    // Retyping 50 after 42 makes every result current again, so all values appear: 450 / 578.20
    // gives 77.8%.
    row("all taken", {"click RadioButton2", "type emesure 450", "type eage 42", "type eage 50"},
        {"Patient : femme / 50 ans / 160 cm / 60 kg", "Distance théorique en 6 mn : 578.20 m", "Distance mesurée : 450 m", "Mesuré/théorique : 77.8%"});
    // clang-format on
  }
  void copiedReportCarriesTheValuesOfItsResults() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    ActAll(window, steps);
    MenuEntry("Copierdanslepressepapier1")->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    // Splitting at CR LF after the last ended line leaves a fourteenth, empty item; index 4 is the
    // blank line before the SpO2 heading.
    QCOMPARE(lines.size(), 14);  // thirteen lines, each ended
    QCOMPARE(lines.mid(0, 4), expected);
    QCOMPARE(lines[5], QStringLiteral("SpO2 capillaire"));
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestWalk6Window)

#include "tst_walk6_window.moc"
