#include <QLabel>
#include <QTest>

#include "app/controls/choice_controls.h"
#include "app/controls/edit.h"
#include "app/controls/result_marks.h"
#include "app/controls/up_down.h"
#include "app/numeric_text.h"
#include "risk/score2_window.h"
#include "support/gui_test_support.h"
#include "support/marks_test_support.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {

constexpr int kMmol = 0;
constexpr int kGrams = 1;
const char* const kResults[] = {"risk", "model", "nonHdl", "category"};

}  // namespace

class TestScore2Window : public MainWindowTest {
  Q_OBJECT

 private:
  TFscore2* window = nullptr;

  Edit* EditNamed(const char* name) const { return Find<Edit>(window, name); }
  QString Shown(const char* name) const { return TextOf(window, name); }
  void Pick(const char* list, int index) {
    auto* combo = Find<DropDownList>(window, list);
    combo->setCurrentIndex(index);
    emit combo->activated(index);  // what a pick in the open list raises
  }
  // The results as the user reads them, one line.
  QString Results() const {
    return QStringLiteral("%1 | %2 | %3 | %4")
        .arg(Shown("risk"), Shown("model"), Shown("category"), Shown("nonHdl"));
  }
  QStringList StaleResults() const {
    QStringList stale;
    for (const char* name : kResults) {
      if (IsStale(Find<QWidget>(window, name))) stale << name;
    }
    return stale;
  }
  // The person of the papers' worked examples, in mmol/L: 50 years, smoker, 140 mmHg,
  // total cholesterol 5.5, HDL 1.3.
  void EnterPublishedPerson(int region, int sex, const QString& age) {
    Pick("unit", kMmol);
    Pick("region", region);
    Pick("sex", sex);
    TypeInto(EditNamed("age"), age);
    Pick("smoker", 1);
    TypeInto(EditNamed("systolic"), QStringLiteral("140"));
    TypeInto(EditNamed("total"), QStringLiteral("5.5"));
    TypeInto(EditNamed("hdl"), QStringLiteral("1.3"));
  }
  // The colour the category field is painted in, away from its text.
  QColor CategoryColour() const {
    auto* field = Find<QWidget>(window, "category");
    return field->grab().toImage().pixelColor(4, field->height() / 2);
  }

 private slots:
  void initTestCase() { PrepareGuiTest(); }
  void init() {
    QVERIFY(ShowMainWindow());
    window = OpenModule<TFscore2>(*form, &TForm1::Score21Click);
    QVERIFY(window);
  }
  void cleanup() { CloseMainWindow(); }

  void opensWithTheResultsOfItsStartValues() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Score2"));
    QCOMPARE(window->size(), QSize(460, 262));
    QCOMPARE(QString(QChar(DecimalSeparator())), QStringLiteral("."));
    QCOMPARE(Shown("total"), QStringLiteral("2.00"));
    QCOMPARE(Shown("hdl"), QStringLiteral("0.50"));
    QVERIFY(Shown("risk").endsWith(QStringLiteral(" %")));
    QCOMPARE(Shown("model"), QStringLiteral("SCORE2"));
    QCOMPARE(Shown("nonHdl"), QStringLiteral("1.50 g/L"));
    QCOMPARE(StaleResults(), QStringList{});
    QVERIFY(dialogs->errors.isEmpty());
  }

  // The papers' worked examples, typed as a user would; the category follows the ESC 2021
  // thresholds for 50 to 69 years (5 % and 10 %).
  void publishedExamples_data() {
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("man, low-risk region")         << 0 << 0 << "5.9 % | SCORE2 | Risque élevé | 4.20 mmol/L";
    QTest::newRow("man, very high-risk region")   << 3 << 0 << "14.0 % | SCORE2 | Risque très élevé | 4.20 mmol/L";
    QTest::newRow("woman, low-risk region")       << 0 << 1 << "4.2 % | SCORE2 | Risque faible à modéré | 4.20 mmol/L";
    QTest::newRow("woman, very high-risk region") << 3 << 1 << "13.7 % | SCORE2 | Risque très élevé | 4.20 mmol/L";
    // clang-format on
  }
  void publishedExamples() {
    QFETCH(int, region);
    QFETCH(int, sex);
    QFETCH(QString, expected);
    EnterPublishedPerson(region, sex, QStringLiteral("50"));
    QCOMPARE(Results(), expected);
    QVERIFY(dialogs->errors.isEmpty());
  }

  // 2.13 g/L is 5.4954 mmol/L and 0.50 g/L is 1.29 mmol/L at 2.58 mmol/L per g/L.
  void gramsPerLitreGiveTheRiskOfTheirMillimoles() {
    EnterPublishedPerson(0, 0, QStringLiteral("50"));
    TypeInto(EditNamed("total"), QStringLiteral("5.4954"));
    TypeInto(EditNamed("hdl"), QStringLiteral("1.29"));
    const QString inMmol = Shown("risk");
    Find<DropDownList>(window, "unit")->setCurrentIndex(kGrams);  // no conversion of the texts
    TypeInto(EditNamed("total"), QStringLiteral("2.13"));
    TypeInto(EditNamed("hdl"), QStringLiteral("0.50"));
    QCOMPARE(Shown("risk"), inMmol);
    QCOMPARE(Shown("nonHdl"), QStringLiteral("1.63 g/L"));
  }

  void modelChangesBetween69And70() {
    EnterPublishedPerson(0, 1, QStringLiteral("69"));
    QCOMPARE(Shown("model"), QStringLiteral("SCORE2"));
    QTest::keyClick(EditNamed("age"), Qt::Key_Up);
    QCOMPARE(Shown("age"), QStringLiteral("70"));
    QCOMPARE(Shown("model"), QStringLiteral("SCORE2-OP"));
    QTest::keyClick(EditNamed("age"), Qt::Key_Down);
    QCOMPARE(Shown("model"), QStringLiteral("SCORE2"));
  }

  void ageStaysWithinItsSpinRange() {
    TypeInto(EditNamed("age"), QStringLiteral("89"));
    QTest::keyClick(EditNamed("age"), Qt::Key_Up);
    QCOMPARE(Shown("age"), QStringLiteral("89"));
    QCOMPARE(Find<UpDown>(window, "ageUpDown")->Position(), 89);
    TypeInto(EditNamed("age"), QStringLiteral("40"));
    QTest::keyClick(EditNamed("age"), Qt::Key_Down);
    QCOMPARE(Shown("age"), QStringLiteral("40"));
  }

  void categoryColours_data() {
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("colour");
    QTest::newRow("woman, low-risk: green") << 0 << "Risque faible à modéré"
                                            << "green";
    QTest::newRow("man, low-risk: orange") << 0 << "Risque élevé"
                                           << "orange";
    QTest::newRow("man, very high-risk: red") << 3 << "Risque très élevé"
                                              << "red";
  }
  void categoryColours() {
    QFETCH(int, region);
    QFETCH(QString, category);
    QFETCH(QString, colour);
    EnterPublishedPerson(region, category == QStringLiteral("Risque faible à modéré") ? 1 : 0,
                         QStringLiteral("50"));
    QCOMPARE(Shown("category"), category);
    const QColor shown = CategoryColour();
    QString seen = QStringLiteral("other");
    if (shown.green() > shown.red() && shown.green() > shown.blue()) seen = QStringLiteral("green");
    if (shown.red() > shown.green() && shown.green() > shown.blue() + 60) {
      seen = QStringLiteral("orange");
    }
    if (shown.red() > 2 * shown.green() && shown.red() > 2 * shown.blue()) {
      seen = QStringLiteral("red");
    }
    QCOMPARE(seen, colour);
  }

  void unitSwitchConvertsBothTexts() {
    const QString before = Shown("risk");
    Pick("unit", kMmol);
    QCOMPARE(Shown("total"), QStringLiteral("5.16"));
    QCOMPARE(Shown("hdl"), QStringLiteral("1.29"));
    QCOMPARE(EditNamed("total")->statusTip(), QStringLiteral("Cholestérol total en mmol/L"));
    QCOMPARE(EditNamed("hdl")->statusTip(), QStringLiteral("Cholestérol HDL en mmol/L"));
    QCOMPARE(Shown("nonHdl"), QStringLiteral("3.87 mmol/L"));
    QCOMPARE(Find<DropDownList>(window, "unit")->Tag, kMmol);
    QCOMPARE(Shown("risk"), before);
    Pick("unit", kGrams);
    QCOMPARE(Shown("total"), QStringLiteral("2.00"));
    QCOMPARE(Shown("hdl"), QStringLiteral("0.50"));
    QCOMPARE(EditNamed("total")->statusTip(), QStringLiteral("Cholestérol total en g/L"));
    QCOMPARE(Shown("nonHdl"), QStringLiteral("1.50 g/L"));
    QCOMPARE(Find<DropDownList>(window, "unit")->Tag, kGrams);
    QCOMPARE(Shown("risk"), before);
    QVERIFY(dialogs->errors.isEmpty());
  }

  void pickingTheRecordedUnitConvertsNothing() {
    TypeInto(EditNamed("total"), QStringLiteral("2"));
    Pick("unit", kGrams);
    QCOMPARE(Shown("total"), QStringLiteral("2"));
  }

  void switchConvertsTheTextThatIsANumber() {
    TypeInto(EditNamed("hdl"), QStringLiteral("abc"));
    Pick("unit", kMmol);
    QCOMPARE(Shown("total"), QStringLiteral("5.16"));
    QCOMPARE(Shown("hdl"), QStringLiteral("abc"));
    QCOMPARE(Find<DropDownList>(window, "unit")->Tag, kMmol);
    QVERIFY(IsInvalidInput(EditNamed("hdl")));
  }

  // Bad cholesterol texts: the results stay as they were, drawn stale; the field (both, for an
  // HDL at or above the total) is drawn invalid; no box. A good text brings everything back.
  void cholesterolNotTaken_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QStringList>("invalid");
    // clang-format off
    QTest::newRow("total emptied")          << "total" << ""      << false << QStringList{"total"};
    QTest::newRow("total with a comma")     << "total" << "2,30"  << false << QStringList{"total"};
    QTest::newRow("total of 0")             << "total" << "0"     << false << QStringList{"total"};
    QTest::newRow("negative total pasted")  << "total" << "-2"    << true  << QStringList{"total"};
    QTest::newRow("HDL in letters, pasted") << "hdl"   << "un"    << true  << QStringList{"hdl"};
    QTest::newRow("HDL of 0")               << "hdl"   << "0"     << false << QStringList{"hdl"};
    QTest::newRow("HDL equal to the total") << "hdl"   << "2.00"  << false << (QStringList{"total", "hdl"});
    QTest::newRow("total below HDL")        << "total" << "0.4"   << false << (QStringList{"total", "hdl"});
    // clang-format on
  }
  void cholesterolNotTaken() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, paste);
    QFETCH(QStringList, invalid);
    Pick("smoker", 1);
    const QString before = Results();
    Edit* edit = EditNamed(qPrintable(field));
    const QString original = edit->text();
    if (paste) {
      PasteInto(edit, text);
    } else {
      TypeInto(edit, text);
    }
    QCOMPARE(edit->text(), text);
    QCOMPARE(Results(), before);
    QCOMPARE(StaleResults(), (QStringList{"risk", "model", "nonHdl", "category"}));
    QStringList marked;
    for (const char* name : {"total", "hdl"}) {
      if (IsInvalidInput(EditNamed(name))) marked << name;
    }
    QCOMPARE(marked, invalid);
    QVERIFY(dialogs->errors.isEmpty());
    TypeInto(edit, original);
    QCOMPARE(Results(), before);
    QCOMPARE(StaleResults(), QStringList{});
    QVERIFY(!IsInvalidInput(EditNamed("total")) && !IsInvalidInput(EditNamed("hdl")));
  }

  // Every input the calculation does not take as shown is marked, spin boxes included, and so
  // is every result of other inputs than those on screen; the non-HDL cholesterol follows the
  // cholesterol alone.
  void marks_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("invalid");
    QTest::addColumn<QStringList>("stale");
    auto row = [](const char* name, QStringList steps, QStringList invalid, QStringList stale) {
      QTest::newRow(name) << steps << invalid << stale;
    };
    const QStringList risk{"category", "model", "risk"};
    const QStringList all{"category", "model", "nonHdl", "risk"};
    // clang-format off
    row("opening", {}, {}, {});
    row("age beyond the range", {"type age 95"}, {"age"}, risk);
    row("age below the range", {"type age 39"}, {"age"}, risk);
    row("arrow after an age beyond the range", {"type age 95", "up age"}, {}, {});
    row("age in letters, pasted", {"paste age abc"}, {"age"}, risk);
    row("age emptied", {"type age "}, {"age"}, risk);
    row("pressure in letters, pasted", {"paste systolic abc"}, {"systolic"}, risk);
    row("pressure beyond the range", {"type systolic 300"}, {"systolic"}, risk);
    row("pressure mended", {"paste systolic abc", "type systolic 150"}, {}, {});
    row("HDL equal to the total", {"type hdl 2.00"}, {"hdl", "total"}, all);
    row("the total mends the pair", {"type hdl 2.00", "type total 3.00"}, {}, {});
    row("total emptied", {"type total "}, {"total"}, all);
    row("region picked while the total is no number", {"type total x", "pick region 2"}, {"total"}, all);
    row("age beyond the range and HDL in letters", {"type age 95", "paste hdl un"}, {"age", "hdl"}, all);
    row("unit switch", {"pick unit 0"}, {}, {});
    row("arithmetic failure", {"paste total 1e6"}, {}, all);
    row("arithmetic failure mended", {"paste total 1e6", "type total 2.50"}, {}, {});
    // clang-format on
  }
  void marks() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, invalid);
    QFETCH(QStringList, stale);
    ActAll(window, steps);
    QCOMPARE(InvalidInputs(window), invalid);
    QCOMPARE(pulsaris::testing::StaleResults(window), stale);
  }

  void arithmeticErrorShowsTheBoxAndKeepsWorking() {
    const QString before = Results();
    PasteInto(EditNamed("total"), QStringLiteral("1e6"));
    QCOMPARE(dialogs->errors, QStringList{QStringLiteral("Débordement en virgule flottante.")});
    QCOMPARE(Results(), before);
    QCOMPARE(StaleResults(), (QStringList{"risk", "model", "nonHdl", "category"}));
    TypeInto(EditNamed("total"), QStringLiteral("2.00"));
    QCOMPARE(Results(), before);
    QCOMPARE(StaleResults(), QStringList{});
  }

  void regionHints_data() {
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("hint");
    // clang-format off
    QTest::newRow("low")       << 0 << "Pays à risque faible : France, Belgique, Espagne, Royaume-Uni...";
    QTest::newRow("moderate")  << 1 << "Pays à risque modéré : Allemagne, Italie, Portugal, Suède...";
    QTest::newRow("high")      << 2 << "Pays à risque élevé : Pologne, Hongrie, République tchèque, Croatie...";
    QTest::newRow("very high") << 3 << "Pays à risque très élevé : Russie, Ukraine, Roumanie, Bulgarie...";
    // clang-format on
  }
  void regionHints() {
    QFETCH(int, region);
    QFETCH(QString, hint);
    Pick("region", 3 - region);
    Pick("region", region);
    QCOMPARE(Find<DropDownList>(window, "region")->statusTip(), hint);
  }

  void aboutBox() {
    window->Infos1Click();
    QCOMPARE(dialogs->informations.size(), 1);
    QVERIFY(dialogs->informations[0].startsWith(
        QStringLiteral("Score2 1.0\r\nRisque cardio vasculaire à 10 ans en Europe (SCORE2, "
                       "SCORE2-OP).\r\n\r\n")));
    QVERIFY(dialogs->informations[0].contains(QStringLiteral("l'équipe Pulsaris")));
  }

  void tabOrder() {
    QCOMPARE(TabOrder(window, "region", 12),
             (QStringList{"region", "sex", "age", "smoker", "systolic", "total", "hdl", "unit",
                          "risk", "model", "nonHdl", "category"}));
  }

  void theTextsAWindowShows() {
    QStringList texts;
    for (const char* name : {"note", "guideline", "citation1", "citation2", "citation3"}) {
      texts << Find<QLabel>(window, name)->text();
    }
    QCOMPARE(texts,
             (QStringList{
                 "Pour les personnes sans diabète ni maladie cardio vasculaire connue.",
                 "Catégories des recommandations ESC 2021 de prévention cardio vasculaire.",
                 "SCORE2 working group and ESC Cardiovascular risk collaboration. Eur Heart J "
                 "2021;42:2439-54",
                 "SCORE2-OP working group and ESC Cardiovascular risk collaboration. Eur Heart J "
                 "2021;42:2455-67",
                 "Recommandations ESC 2021 : Visseren FLJ et al. Eur Heart J 2021;42:3227-337"}));
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestScore2Window)
#include "tst_score2_window.moc"
