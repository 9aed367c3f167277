/*
 * Tests the SCORE2 chart model: that Score2ChartFor builds a chart from a patient's inputs, that
 * each cell's shown percent and colour category match values worked out apart from the equations,
 * and that Score2ChartRisk takes only the patient's HDL, sex, region and smoking. It also checks
 * band labels, centres and counts, and where the patient's own cell falls, with the nearest band
 * and an outside flag when a value lies beyond every band. The French texts for the chart title,
 * the screen-reader cell descriptions and names, and the outside note are compared as whole
 * strings. Each `_data` function feeds rows to the slot of the same name, and `init` runs before
 * every test.
 */
#include <QTest>
#include <cmath>

#include "core/numeric_text.h"
#include "risk/score2_chart.h"
#include "widgets/qt_text.h"

using namespace pulsaris;

// Registers the three enums with Qt's meta-type system so that QTest::addColumn and QFETCH can
// carry them in data rows.
Q_DECLARE_METATYPE(TScore2Region)
Q_DECLARE_METATYPE(TScore2Category)
Q_DECLARE_METATYPE(TScore2ChartAxis)

namespace {

// Sex codes, given as the first field of TScore2Inputs.
constexpr int kMan = 0;
constexpr int kWoman = 1;

// A patient whose own age, pressure and total cholesterol the chart's cells do not use.
TScore2Inputs Patient(int sex, TScore2Region region, long double hdl, int smoker = 0) {
  // Fields go in TScore2Inputs' order: sex, age, smoker, systolic, total, HDL, region. Total is
  // set 4.2 above HDL, so non-HDL falls inside the 4.0-4.9 band.
  return {sex, 55, smoker, 140, hdl + 4.2L, hdl, region};
}

// Always a man in the low-risk region. Used where the patient's own age, pressure and cholesterol
// matter, as when placing the patient's cell.
TScore2Inputs Patient(int age, int systolic, long double total, long double hdl, int smoker) {
  return {kMan, age, smoker, systolic, total, hdl, TScore2Region::Low};
}

}  // namespace

class TestScore2Chart : public QObject {
  Q_OBJECT

 private slots:
  // Resets the separator before every test because bandTextsFollowTheSeparator switches it to ','.
  // Without this, the band texts of the tests that follow would depend on the order in which they
  // run.
  void init() { SetDecimalSeparator('.'); }

  // Cells computed apart from the published equations at the bands' centres (1 - S0^exp(x),
  // then the region's scales), shown as a whole per cent and coloured by that number at the
  // band's age: under 50 high from 3 %, very high from 8 %; 50 to 69 from 5 and 10 %; 70 on
  // from 8 and 15 %. Cell: smokers column, age band, pressure band, non-HDL band.
  void cells_data() {
    // The last four int columns before `percent` are band indices: smoker column 0 or 1, age band
    // 0-9, pressure band 0-3 and non-HDL band 0-3.
    QTest::addColumn<int>("sex");
    QTest::addColumn<TScore2Region>("region");
    QTest::addColumn<double>("hdl");
    QTest::addColumn<int>("smoker");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("systolic");
    QTest::addColumn<int>("nonHdl");
    QTest::addColumn<int>("percent");
    QTest::addColumn<TScore2Category>("category");
    // Short aliases that keep the rows below on one line each.
    const auto low = TScore2Region::Low;
    const auto moderate = TScore2Region::Moderate;
    const auto veryHigh = TScore2Region::VeryHigh;
    const auto lowToModerate = TScore2Category::LowToModerate;
    const auto high = TScore2Category::High;
    const auto veryHighRisk = TScore2Category::VeryHigh;
    // clang-format off
    // Either side of 69/70: SCORE2 at 67, SCORE2-OP at 72; 13 % is only high from 70.
    QTest::newRow("65-69, 140-159, 4.0-4.9: SCORE2 9.54 %")           << kMan   << low      << 1.2 << 0 << 5 << 2 << 1 << 10 << veryHighRisk;
    // Age band 6 is the first SCORE2-OP band. 12.75 % rounds to 13, which is at least 8 but under
    // the 15 % very-high line for 70 and over, so the cell is high. The row above shows 10 at
    // 65-69, which is already very high.
    QTest::newRow("70-74, 140-159, 4.0-4.9: SCORE2-OP 12.75 %")       << kMan   << low      << 1.2 << 0 << 6 << 2 << 1 << 13 << high;
    QTest::newRow("65-69 smoker: 13.51 %")                            << kMan   << low      << 1.2 << 1 << 5 << 2 << 1 << 14 << veryHighRisk;
    QTest::newRow("70-74 smoker: 19.24 %")                            << kMan   << low      << 1.2 << 1 << 6 << 2 << 1 << 19 << veryHighRisk;
    QTest::newRow("woman 65-69, 160-179, 6.0-6.9: 11.00 %")           << kWoman << moderate << 1.5 << 0 << 5 << 3 << 3 << 11 << veryHighRisk;
    QTest::newRow("woman 70-74, 160-179, 6.0-6.9: 15.14 %")           << kWoman << moderate << 1.5 << 0 << 6 << 3 << 3 << 15 << veryHighRisk;
    // The colour goes with the whole number shown, not with the risk to the tenth.
    QTest::newRow("60-64: 4.62 % shows 5, high")                      << kMan   << low      << 1.2 << 0 << 4 << 0 << 0 << 5  << high;
    // 7.47 % rounds to 7, under the 8 % high line that applies from 70.
    QTest::newRow("70-74: 7.47 % shows 7, low to moderate")           << kMan   << low      << 1.2 << 0 << 6 << 0 << 0 << 7  << lowToModerate;
    QTest::newRow("70-74: 7.34 % shows 7, low to moderate")           << kWoman << moderate << 1.5 << 0 << 6 << 0 << 2 << 7  << lowToModerate;
    // 7.83 % rounds up to 8, exactly the high line from 70, so the category changes with the
    // rounded value.
    QTest::newRow("70-74: 7.83 % shows 8, high")                      << kWoman << moderate << 1.5 << 0 << 6 << 0 << 3 << 8  << high;
    QTest::newRow("70-74: 14.57 % shows 15, very high")               << kMan   << low      << 1.2 << 0 << 6 << 3 << 0 << 15 << veryHighRisk;
    QTest::newRow("65-69 smoker: 10.50 % shows 10, very high")        << kWoman << moderate << 1.5 << 1 << 5 << 1 << 1 << 10 << veryHighRisk;
    // Band 1 is 45-49, under 50: 2.51 % shows 3, which meets the 3 % high line for that age.
    QTest::newRow("45-49: 2.51 % shows 3, high")                      << kWoman << moderate << 1.5 << 0 << 1 << 3 << 0 << 3  << high;
    // 2.29 % shows 2, under the 3 % line, so the cell stays low to moderate.
    QTest::newRow("40-44: 2.29 % shows 2, low to moderate")           << kWoman << veryHigh << 1.0 << 0 << 0 << 0 << 0 << 2  << lowToModerate;
    // The corners.
    QTest::newRow("40-44, 100-119, 3.0-3.9: 1.36 %")                  << kMan   << low      << 1.2 << 0 << 0 << 0 << 0 << 1  << lowToModerate;
    QTest::newRow("85-89 smoker, 160-179, 6.0-6.9: 48.12 %")          << kMan   << low      << 1.2 << 1 << 9 << 3 << 3 << 48 << veryHighRisk;
    // 68.62 % rounds to 69; HDL 1.0 is used in the very-high-risk region.
    QTest::newRow("woman, very high region, 85-89 smoker: 68.62 %")   << kWoman << veryHigh << 1.0 << 1 << 9 << 3 << 3 << 69 << veryHighRisk;
    // clang-format on
  }
  void cells() {
    QFETCH(int, sex);
    QFETCH(TScore2Region, region);
    QFETCH(double, hdl);
    QFETCH(int, smoker);
    QFETCH(int, age);
    QFETCH(int, systolic);
    QFETCH(int, nonHdl);
    QFETCH(int, percent);
    QFETCH(TScore2Category, category);
    // The patient's own smoking does not choose the column.
    const auto chart = Score2ChartFor(Patient(sex, region, hdl, 1 - smoker));
    // Score2ChartFor can yield nothing (as noChartWithDiabetes shows), so the test stops here
    // before `chart` is dereferenced.
    QVERIFY(chart);
    // The place lists smoker, age, systolic and non-HDL band indices in that order. The smoker
    // index here is the opposite of the patient's own smoking.
    const TScore2ChartCell& cell = chart->Cell({smoker, age, systolic, nonHdl});
    QCOMPARE(cell.percent, percent);
    QCOMPARE(cell.category, category);
  }

  // The cell's risk takes the patient's HDL, sex, region and smoking, nothing else of theirs, and
  // counts no diabetes: SCORE2-OP's value for the man of HDL 1.2 at 72, 150 mmHg and non-HDL 4.5
  // (total 5.7), 12.7547 %, whatever his own age, pressure, total or diabetes.
  void chartRiskTakesOnlyWhatTheCellDoesNotSet() {
    // Age 45, pressure 180 and total 8.0 all differ from the values passed to Score2ChartRisk
    // below. The diabetes fields are set so that their values would show in the result if the risk
    // used them.
    TScore2Inputs patient = Patient(45, 180, 8.0L, 1.2L, 0);
    patient.diabetes = true;
    patient.ageAtDiagnosis = 40;
    patient.hba1c = 80;
    patient.egfr = 30;
    // Arguments after the patient are age, systolic and non-HDL. The 5e-5 tolerance matches the
    // four decimals of the expected values. Age 72 takes SCORE2-OP; the next line's age 67 takes
    // SCORE2.
    QVERIFY(std::fabs(Score2ChartRisk(patient, 72, 150, 4.5L) - 12.7547L) < 5e-5L);
    QVERIFY(std::fabs(Score2ChartRisk(patient, 67, 150, 4.5L) - 9.5384L) < 5e-5L);
  }

  void bands_data() {
    QTest::addColumn<TScore2ChartAxis>("axis");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("text");
    // Held as double because the non-HDL centres are fractional; age and pressure centres are
    // compared after casting to int, e.g. 42.0 to 42.
    QTest::addColumn<double>("centre");
    const auto age = TScore2ChartAxis::Age;
    const auto systolic = TScore2ChartAxis::Systolic;
    const auto nonHdl = TScore2ChartAxis::NonHdl;
    // clang-format off
    QTest::newRow("first age")       << age      << 0 << "40-44"   << 42.0;
    QTest::newRow("last SCORE2 age") << age      << 5 << "65-69"   << 67.0;
    QTest::newRow("first OP age")    << age      << 6 << "70-74"   << 72.0;
    QTest::newRow("last age")        << age      << 9 << "85-89"   << 87.0;
    QTest::newRow("first pressure")  << systolic << 0 << "100-119" << 110.0;
    QTest::newRow("last pressure")   << systolic << 3 << "160-179" << 170.0;
    QTest::newRow("first non-HDL")   << nonHdl   << 0 << "3.0-3.9" << 3.5;
    QTest::newRow("third non-HDL")   << nonHdl   << 2 << "5.0-5.9" << 5.5;
    QTest::newRow("last non-HDL")    << nonHdl   << 3 << "6.0-6.9" << 6.5;
    // clang-format on
  }
  void bands() {
    QFETCH(TScore2ChartAxis, axis);
    QFETCH(int, band);
    QFETCH(QString, text);
    QFETCH(double, centre);
    QCOMPARE(Text(ChartBandText(axis, band)), text);
    switch (axis) {
      case TScore2ChartAxis::Age:
        QCOMPARE(ChartAgeCentre(band), static_cast<int>(centre));
        break;
      case TScore2ChartAxis::Systolic:
        QCOMPARE(ChartSystolicCentre(band), static_cast<int>(centre));
        break;
      case TScore2ChartAxis::NonHdl:
        // An exact comparison is fine here, since each expected centre (3.5, 5.5, 6.5) is exactly
        // representable in binary.
        QCOMPARE(static_cast<double>(ChartNonHdlCentre(band)), centre);
        break;
    }
  }

  void bandCounts() {
    // Ten five-year age bands from 40 to 89, four pressure bands and four non-HDL bands. With the
    // two smoking columns, that makes 10 × 4 × 4 × 2 = 320 cells.
    QCOMPARE(ChartBandCount(TScore2ChartAxis::Age), 10);
    QCOMPARE(ChartBandCount(TScore2ChartAxis::Systolic), 4);
    QCOMPARE(ChartBandCount(TScore2ChartAxis::NonHdl), 4);
  }

  void bandTextsFollowTheSeparator() {
    // The comma is undone by `init` before the next test.
    SetDecimalSeparator(',');
    QCOMPARE(Text(ChartBandText(TScore2ChartAxis::NonHdl, 1)), QStringLiteral("4,0-4,9"));
  }

  // The patient's cell: the band of each value, the nearest band for a value outside them all.
  // Non-HDL is total minus HDL: 5.7 - 1.7 is a hair under 4 in binary, and still 4.0-4.9.
  void patientCell_data() {
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("systolic");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("hdl");
    QTest::addColumn<int>("smoker");
    // For example "0 4 3 1 systolic" means non-smoker, age band 4, pressure band 3, non-HDL band
    // 1, with the pressure outside the bands.
    QTest::addColumn<QString>("expected");  // smoker age systolic non-HDL, then what is outside
    // clang-format off
    QTest::newRow("inside")                 << 72 << 150 << 6.0  << 1.5 << 0 << "0 6 2 1";
    QTest::newRow("smoker")                 << 72 << 150 << 6.0  << 1.5 << 1 << "1 6 2 1";
    // Lower band edges: 45 starts age band 1 and 120 starts pressure band 1. 4.3 - 1.3 must count
    // as 3.0, not as below the first band.
    QTest::newRow("band edges, low")        << 45 << 120 << 4.3  << 1.3 << 0 << "0 1 1 0";
    // Upper band edges: 44, 119 and non-HDL 3.99 (5.29 - 1.3) all stay in band 0.
    QTest::newRow("band edges, high")       << 44 << 119 << 5.29 << 1.3 << 0 << "0 0 0 0";
    // 69 is in the last SCORE2 band (5); the next row's 70 is in the first SCORE2-OP band (6).
    QTest::newRow("69 and 70")              << 69 << 140 << 5.5  << 1.5 << 0 << "0 5 2 1";
    QTest::newRow("70")                     << 70 << 140 << 5.5  << 1.5 << 0 << "0 6 2 1";
    QTest::newRow("5.7 - 1.7 is 4.0")       << 60 << 130 << 5.7  << 1.7 << 0 << "0 4 1 1";
    QTest::newRow("3.99")                   << 60 << 130 << 5.29 << 1.3 << 0 << "0 4 1 0";
    // The highest values inside every band: 89, 179 and non-HDL 6.99.
    QTest::newRow("highest inside")         << 89 << 179 << 8.29 << 1.3 << 0 << "0 9 3 3";
    // 99 is below 100-119, so band 0 is taken as the nearest and the pressure is flagged.
    QTest::newRow("pressure below")         << 60 << 99  << 5.3  << 1.3 << 0 << "0 4 0 1 systolic";
    QTest::newRow("pressure above")         << 60 << 180 << 5.3  << 1.3 << 0 << "0 4 3 1 systolic";
    // 4.29 - 1.3 is 2.99, under 3.0, so band 0 is used and flagged.
    QTest::newRow("non-HDL below")          << 60 << 130 << 4.29 << 1.3 << 0 << "0 4 1 0 nonHdl";
    // 8.3 - 1.3 is 7.0, past 6.9, so band 3 is used and flagged.
    QTest::newRow("non-HDL 7.0")            << 60 << 130 << 8.3  << 1.3 << 0 << "0 4 1 3 nonHdl";
    QTest::newRow("age below")              << 39 << 130 << 5.3  << 1.3 << 0 << "0 0 1 1 age";
    QTest::newRow("age above")              << 90 << 130 << 5.3  << 1.3 << 0 << "0 9 1 1 age";
    // Age 90, pressure 200 and non-HDL 8.0 are each clamped to their last band.
    QTest::newRow("all three outside")      << 90 << 200 << 9.0  << 1.0 << 1 << "1 9 3 3 age systolic nonHdl";
    // clang-format on
  }
  void patientCell() {
    QFETCH(int, age);
    QFETCH(int, systolic);
    QFETCH(double, total);
    QFETCH(double, hdl);
    QFETCH(int, smoker);
    QFETCH(QString, expected);
    const auto chart = Score2ChartFor(Patient(age, systolic, total, hdl, smoker));
    QVERIFY(chart);
    const TScore2ChartPlace& place = chart->patient;
    QStringList found{QString::number(place.smoker), QString::number(place.age),
                      QString::number(place.systolic), QString::number(place.nonHdl)};
    if (chart->ageOutside) found << QStringLiteral("age");
    if (chart->systolicOutside) found << QStringLiteral("systolic");
    if (chart->nonHdlOutside) found << QStringLiteral("nonHdl");
    QCOMPARE(found.join(u' '), expected);
    // The four indices joined by spaces take exactly 7 characters ("0 6 2 1"), so a longer string
    // means at least one axis name follows. PatientOutside must be true exactly then.
    QCOMPARE(chart->PatientOutside(), expected.size() > 7);
  }

  // The guideline's charts are for people without diabetes: no cells for a diabetic.
  void noChartWithDiabetes() {
    // Without diabetes a chart exists. Setting diabetes with its follow-up values removes it, and
    // age 75 in the SCORE2-OP range does not bring it back.
    TScore2Inputs patient = Patient(kMan, TScore2Region::Low, 1.2L);
    QVERIFY(Score2ChartFor(patient));
    patient.diabetes = true;
    patient.ageAtDiagnosis = 50;
    patient.hba1c = 50;
    patient.egfr = 90;
    QVERIFY(!Score2ChartFor(patient));
    patient.age = 75;
    QVERIFY(!Score2ChartFor(patient));
  }

  void title_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<TScore2Region>("region");
    QTest::addColumn<QString>("title");
    // The suffix naming both models is the same for every row; only sex and region change the
    // title.
    const QString models = QStringLiteral(" : SCORE2 de 40 à 69 ans, SCORE2-OP de 70 à 89 ans");
    QTest::newRow("man, low") << kMan << TScore2Region::Low
                              << QStringLiteral("Homme, pays à risque faible") + models;
    QTest::newRow("woman, moderate") << kWoman << TScore2Region::Moderate
                                     << QStringLiteral("Femme, pays à risque modéré") + models;
    QTest::newRow("man, high") << kMan << TScore2Region::High
                               << QStringLiteral("Homme, pays à risque élevé") + models;
    QTest::newRow("woman, very high") << kWoman << TScore2Region::VeryHigh
                                      << QStringLiteral("Femme, pays à risque très élevé") + models;
  }
  void title() {
    QFETCH(int, sex);
    QFETCH(TScore2Region, region);
    QFETCH(QString, title);
    QCOMPARE(Text(ChartTitle(Patient(sex, region, 1.3L))), title);
  }

  // What a screen reader says of a cell: its value, then where it stands.
  void cellTexts_data() {
    // 150 lies in pressure band 2. 190 is above every band, so the patient's nearest cell is band
    // 3 and its description gains "(case la plus proche)".
    QTest::addColumn<int>("systolic");  // the patient's
    QTest::addColumn<int>("smoker");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("systolicBand");
    QTest::addColumn<int>("nonHdl");
    QTest::addColumn<QString>("description");
    // clang-format off
    QTest::newRow("a non-smoker's cell")       << 150 << 0 << 6 << 2 << 1 << "70-74 ans, PAS 140-159 mmHg, non-HDL 4.0-4.9 mmol/L, non-fumeur";
    // The patient (72, smoker, 150 mmHg, non-HDL 5.5 - 1.0 = 4.5) sits at place {1, 6, 2, 1}, so
    // this cell's description ends with ", patient".
    QTest::newRow("the patient's cell")        << 150 << 1 << 6 << 2 << 1 << "70-74 ans, PAS 140-159 mmHg, non-HDL 4.0-4.9 mmol/L, fumeur, patient";
    QTest::newRow("a smoker's corner")         << 150 << 1 << 9 << 3 << 3 << "85-89 ans, PAS 160-179 mmHg, non-HDL 6.0-6.9 mmol/L, fumeur";
    QTest::newRow("the nearest cell")          << 190 << 1 << 6 << 3 << 1 << "70-74 ans, PAS 160-179 mmHg, non-HDL 4.0-4.9 mmol/L, fumeur, patient (case la plus proche)";
    // clang-format on
  }
  void cellTexts() {
    QFETCH(int, systolic);
    QFETCH(int, smoker);
    QFETCH(int, age);
    QFETCH(int, systolicBand);
    QFETCH(int, nonHdl);
    QFETCH(QString, description);
    const auto chart = Score2ChartFor(Patient(72, systolic, 5.5L, 1.0L, 1));
    QVERIFY(chart);
    const TScore2ChartPlace place{smoker, age, systolicBand, nonHdl};
    QCOMPARE(Text(ChartCellDescription(*chart, place)), description);
    // A cell's name is its shown percent followed by " %".
    QCOMPARE(Text(ChartCellName(chart->Cell(place))),
             QString::number(chart->Cell(place).percent) + QStringLiteral(" %"));
  }

  void cellName() {
    // The category does not change the name, and a zero percent is still written out.
    QCOMPARE(Text(ChartCellName({8, TScore2Category::High})), QStringLiteral("8 %"));
    QCOMPARE(Text(ChartCellName({0, TScore2Category::LowToModerate})), QStringLiteral("0 %"));
  }

  void outsideNote_data() {
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("systolic");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("note");
    const QString tail =
        QStringLiteral(" hors des tranches du tableau : la case la plus proche est entourée.");
    // clang-format off
    QTest::newRow("inside")   << 60 << 130 << 5.5 << QString();
    QTest::newRow("pressure") << 60 << 95  << 5.5 << QStringLiteral("La PAS du patient est") + tail;
    QTest::newRow("non-HDL")  << 60 << 130 << 9.0 << QStringLiteral("Le cholestérol non-HDL du patient est") + tail;
    // 185 is above the pressure bands, and 3.5 minus HDL 1.0 gives 2.5, under the first non-HDL
    // band; with two values outside, the note uses the plural "sont".
    QTest::newRow("two")      << 60 << 185 << 3.5 << QStringLiteral("La PAS et le cholestérol non-HDL du patient sont") + tail;
    QTest::newRow("three")    << 90 << 185 << 3.5 << QStringLiteral("L'âge, la PAS et le cholestérol non-HDL du patient sont") + tail;
    // clang-format on
  }
  void outsideNote() {
    QFETCH(int, age);
    QFETCH(int, systolic);
    QFETCH(double, total);
    QFETCH(QString, note);
    // HDL is always 1.0, so non-HDL is the total minus 1: a total of 9.0 gives 8.0, above the last
    // band.
    const auto chart = Score2ChartFor(Patient(age, systolic, total, 1.0L, 0));
    QVERIFY(chart);
    QCOMPARE(Text(ChartOutsideNote(*chart)), note);
  }
};

// Runs the tests without creating an application object, since this file draws nothing.
QTEST_APPLESS_MAIN(TestScore2Chart)
#include "tst_score2_chart.moc"
