#include <QTest>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "risk/rcv1_worksheet.h"

using namespace pulsaris;

namespace {

// Names one input step, so data rows can say which setter Apply calls or which one a case leaves
// out.
enum class TStep { Age, Cholesterol, Hdl, Pressure, Treatment, Smoker };

// One person's inputs as Filled feeds them. Cholesterol and HDL stay text because their setters
// parse text themselves. Treatment and smoker are the 0/1 values written to rows 5 and 6.
struct TPerson {
  std::int16_t age;
  const char* cholesterol;
  const char* hdl;
  std::int16_t pressure;
  int treatment;
  int smoker;
};

// Expected text of one cell, addressed column first, as Cell takes it.
struct TCellText {
  int column;
  int row;
  const char* text;
};

// The values the window shows on opening. Evaluated for a man at 10 years they give 0.0913 in cell
// (2,12), shown as 9%.
constexpr TPerson kWindowStart{70, "1.30", "0.6", 119, 0, 0};

// Age, pressure, treatment and smoker go through QString::toInt before the call, so only
// cholesterol and HDL reach their setters as raw text, spaces and commas included.
void Apply(TRcv1Worksheet& worksheet, TStep step, const QString& argument) {
  const std::string text = argument.toStdString();
  switch (step) {
    case TStep::Age:
      worksheet.SetAgeCell(static_cast<std::int16_t>(argument.toInt()));
      break;
    case TStep::Cholesterol:
      worksheet.SetCholesterolCell(text);
      break;
    case TStep::Hdl:
      worksheet.SetHdlCell(text);
      break;
    case TStep::Pressure:
      worksheet.SetPressureCell(static_cast<std::int16_t>(argument.toInt()));
      break;
    case TStep::Treatment:
      worksheet.SetTreatmentCell(argument.toInt());
      break;
    case TStep::Smoker:
      worksheet.SetSmokerCell(argument.toInt());
      break;
  }
}

// Seeded and filled in the window's opening order: age and pressure, then the guarded cells.
TRcv1Worksheet Filled(const TPerson& person) {
  // Coefficients are seeded before any input so that a later evaluation finds them. Nothing is
  // evaluated here, so a case that needs computed cells calls EvaluateWorksheet itself.
  TRcv1Worksheet worksheet;
  worksheet.SeedCoefficients();
  worksheet.SetAgeCell(person.age);
  worksheet.SetPressureCell(person.pressure);
  worksheet.SetCholesterolCell(person.cholesterol);
  worksheet.SetHdlCell(person.hdl);
  worksheet.SetTreatmentCell(person.treatment);
  worksheet.SetSmokerCell(person.smoker);
  return worksheet;
}

// Lists every cell column by column, so (column,row) sits at index column * kRows + row. Comparing
// two such lists shows whether any cell anywhere was written between them.
QStringList AllCells(const TRcv1Worksheet& worksheet) {
  QStringList cells;
  for (int column = 0; column < TRcv1Worksheet::kColumns; ++column) {
    for (int row = 0; row < TRcv1Worksheet::kRows; ++row) {
      cells << QString::fromStdString(worksheet.Cell(column, row));
    }
  }
  return cells;
}

// Turns an empty optional into a fixed marker, so a missing result shows up as a readable mismatch
// instead of a dereference.
QString ResultText(const std::optional<std::string>& result) {
  return result ? QString::fromStdString(*result) : QStringLiteral("<no result>");
}

// Mirrors the cells SeedCoefficients fills: columns 1, 2, 5 and 6 in rows 1 to 9 and 11, and
// columns 3 and 7 in rows 1 to 10. For example, (3,10) is seeded, but (1,10) and (4,10) are not.
bool IsSeededCell(int column, int row) {
  const bool literal = (column == 1 || column == 2 || column == 5 || column == 6) &&
                       ((row >= 1 && row <= 9) || row == 11);
  const bool product = (column == 3 || column == 7) && row >= 1 && row <= 10;
  return literal || product;
}

}  // namespace

Q_DECLARE_METATYPE(TStep)
Q_DECLARE_METATYPE(TPerson)
Q_DECLARE_METATYPE(TCellText)
Q_DECLARE_METATYPE(std::vector<TCellText>)

class TestRcv1Worksheet : public QObject {
  Q_OBJECT

 private slots:
  // Each case starts with '.' as the separator, which the comma rows below rely on to be declined.
  void init() { SetDecimalSeparator('.'); }

  // Row 9 shows a coefficient kept as the bare text "0" in the literal columns, while the product
  // column 7 holds the four-decimal "0.0000".
  void seededCells_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("men's ln age product") << 3 << 1 << "202.4526";
    QTest::newRow("men's reference sum") << 3 << 10 << "172.2998";
    QTest::newRow("women's ln age squared product") << 7 << 9 << "0.0000";
    QTest::newRow("women's reference sum") << 7 << 10 << "146.5923";
    QTest::newRow("men's first coefficient") << 1 << 1 << "52.0096";
    QTest::newRow("negative coefficient as typed") << 1 << 3 << "-0.9060";
    QTest::newRow("men's 10-year survival") << 2 << 11 << "0.9402";
    QTest::newRow("women's squared coefficient is one character") << 5 << 9 << "0";
    QTest::newRow("women's squared reference is one character") << 6 << 9 << "0";
    QTest::newRow("women's 5-year survival") << 5 << 11 << "0.9956";
  }
  void seededCells() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    TRcv1Worksheet worksheet;
    worksheet.SeedCoefficients();
    // Seeding alone, with no inputs, must already produce these texts.
    QCOMPARE(QString::fromStdString(worksheet.Cell(column, row)), text);
  }

  // A cell must be empty exactly when IsSeededCell calls it unseeded, so this fails both on a seed
  // that was not written and on a stray write.
  void seedingWritesOnlyItsCells() {
    TRcv1Worksheet worksheet;
    worksheet.SeedCoefficients();
    for (int column = 0; column < TRcv1Worksheet::kColumns; ++column) {
      for (int row = 0; row < TRcv1Worksheet::kRows; ++row) {
        QVERIFY2(worksheet.Cell(column, row).empty() != IsSeededCell(column, row),
                 qPrintable(QStringLiteral("cell (%1,%2)").arg(column).arg(row)));
      }
    }
  }

  // The first row covers the column-0 logs, the two sums in (4,10) and (8,10) and all four risk
  // cells. Later rows pin single cells where rounding matters.
  void cellsAfterEvaluation_data() {
    QTest::addColumn<TPerson>("person");
    QTest::addColumn<std::vector<TCellText>>("expected");
    QTest::newRow("window's start values")
        << kWindowStart
        << std::vector<TCellText>{{0, 1, "4.2485"},    {0, 2, "4.8675"},  {0, 3, "4.0943"},
                                  {0, 4, "4.7791"},    {0, 5, "0"},       {0, 6, "0"},
                                  {0, 7, "20.6796"},   {0, 8, "0.0000"},  {0, 9, "18.0498"},
                                  {4, 10, "172.7392"}, {1, 12, "0.0364"}, {2, 12, "0.0913"},
                                  {8, 10, "146.9771"}, {5, 12, "0.0065"}, {6, 12, "0.0180"}};
    // The closed formula in full precision gives 0.13494 here.
    QTest::newRow("rounding through the cells")
        << TPerson{56, "1.89", "0.32", 172, 0, 0}
        << std::vector<TCellText>{{4, 10, "173.1550"}, {2, 12, "0.1350"}};
    // ln 31 x ln 227 is 3.4340 x 5.4250 = 18.62945 exactly; its double lies below.
    QTest::newRow("interaction tie through a double")
        << TPerson{31, "2.27", "0.6", 119, 0, 0}
        << std::vector<TCellText>{{0, 2, "5.4250"}, {0, 7, "18.6294"}};
    // Inputs chosen so that the men's sum in (4,10) equals the seeded reference in (3,10),
    // 172.2998.
    QTest::newRow("men at their reference sum")
        << TPerson{58, "2.27", "0.61", 104, 0, 0}
        << std::vector<TCellText>{{4, 10, "172.2998"}, {1, 12, "0.0236"}, {2, 12, "0.0598"}};
    // Likewise, the women's sum lands on the reference in (7,10), 146.5923. This person smokes, so
    // (0,8) holds ln 55 as 4.0073.
    QTest::newRow("women at their reference sum")
        << TPerson{55, "1.52", "0.81", 133, 0, 1}
        << std::vector<TCellText>{
               {0, 8, "4.0073"}, {8, 10, "146.5923"}, {5, 12, "0.0044"}, {6, 12, "0.0123"}};
  }
  void cellsAfterEvaluation() {
    QFETCH(TPerson, person);
    QFETCH(std::vector<TCellText>, expected);
    TRcv1Worksheet worksheet = Filled(person);
    // Evaluates as a man at 10 years. Which sex and horizon are chosen writes no cell differently,
    // as results checks.
    QVERIFY(worksheet.EvaluateWorksheet(0, 1).has_value());
    for (const TCellText& cell : expected) {
      QCOMPARE(QString::fromStdString(worksheet.Cell(cell.column, cell.row)),
               QString::fromUtf8(cell.text));
    }
  }

  // Each row gives the risk cell the chosen sex and horizon read, its text, and the displayed
  // result. Sex 0 selects the men's columns 1 and 2 and any other value the women's 5 and 6.
  // Horizon 0 selects the 5-year column and any other value the 10-year one.
  void results_data() {
    QTest::addColumn<TPerson>("person");
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("horizon");
    QTest::addColumn<TCellText>("selected");
    QTest::addColumn<QString>("expected");
    // Accented texts are built from UTF-8 so they compare equal to the result converted with
    // fromStdString.
    const QString below1 = QString::fromUtf8("inférieur à 1%");
    const QString above30 = QString::fromUtf8("supérieur à 30%");
    QTest::newRow("start: man, 10 years")
        << kWindowStart << 0 << 1 << TCellText{2, 12, "0.0913"} << "9%";
    QTest::newRow("start: man, 5 years")
        << kWindowStart << 0 << 0 << TCellText{1, 12, "0.0364"} << "4%";
    QTest::newRow("start: woman, 10 years")
        << kWindowStart << 1 << 1 << TCellText{6, 12, "0.0180"} << "2%";
    QTest::newRow("start: woman, 5 years")
        << kWindowStart << 1 << 0 << TCellText{5, 12, "0.0065"} << below1;
    QTest::newRow("sex 2 is a woman")
        << kWindowStart << 2 << 1 << TCellText{6, 12, "0.0180"} << "2%";
    QTest::newRow("sex -1 is a woman")
        << kWindowStart << -1 << 1 << TCellText{6, 12, "0.0180"} << "2%";
    QTest::newRow("horizon 2 is 10 years")
        << kWindowStart << 0 << 2 << TCellText{2, 12, "0.0913"} << "9%";
    QTest::newRow("horizon -1 is 10 years")
        << kWindowStart << 0 << -1 << TCellText{2, 12, "0.0913"} << "9%";
    QTest::newRow("rounding through the cells")
        << TPerson{56, "1.89", "0.32", 172, 0, 0} << 0 << 1 << TCellText{2, 12, "0.1350"} << "14%";
    // Both thresholds are inclusive on the percentage side: 0.3000 still shows 30% while 0.3001
    // shows the above-30% text, and 0.0100 shows 1% while 0.0099 shows the below-1% text.
    QTest::newRow("30% itself") << TPerson{54, "2.10", "0.24", 156, 0, 1} << 0 << 1
                                << TCellText{2, 12, "0.3000"} << "30%";
    QTest::newRow("just above 30%") << TPerson{72, "2.40", "0.45", 171, 1, 1} << 0 << 1
                                    << TCellText{2, 12, "0.3001"} << above30;
    QTest::newRow("1% itself") << TPerson{43, "1.56", "1.00", 168, 1, 0} << 0 << 1
                               << TCellText{2, 12, "0.0100"} << "1%";
    QTest::newRow("just below 1%")
        << TPerson{55, "2.36", "0.65", 115, 0, 0} << 1 << 1 << TCellText{6, 12, "0.0099"} << below1;
    // A half goes the way the double of the risk cell lies from the decimal value.
    QTest::newRow("half, double below")
        << TPerson{44, "2.55", "0.69", 148, 0, 0} << 0 << 0 << TCellText{1, 12, "0.0150"} << "1%";
    QTest::newRow("half, double above")
        << TPerson{45, "1.30", "0.31", 151, 1, 1} << 1 << 1 << TCellText{6, 12, "0.0250"} << "3%";
    QTest::newRow("half, exact double")
        << TPerson{72, "1.38", "0.71", 128, 1, 0} << 0 << 1 << TCellText{2, 12, "0.1250"} << "13%";
    QTest::newRow("half, double below, 15%")
        << TPerson{63, "2.38", "0.66", 190, 0, 0} << 0 << 1 << TCellText{2, 12, "0.1550"} << "15%";
  }
  void results() {
    QFETCH(TPerson, person);
    QFETCH(int, sex);
    QFETCH(int, horizon);
    QFETCH(TCellText, selected);
    QFETCH(QString, expected);
    TRcv1Worksheet worksheet = Filled(person);
    // A first evaluation as a man at 10 years fills the grid, then the row's choice is evaluated
    // on top of it.
    QVERIFY(worksheet.EvaluateWorksheet(0, 1).has_value());
    const QStringList before = AllCells(worksheet);
    // Sex and horizon only choose among cells that every evaluation writes alike.
    QCOMPARE(ResultText(worksheet.EvaluateWorksheet(sex, horizon)), expected);
    // Every cell, the four risk cells included, is unchanged by the second evaluation.
    QCOMPARE(AllCells(worksheet), before);
    // The selected cell's text ties the displayed result to the cell it was rounded from.
    QCOMPARE(QString::fromStdString(worksheet.Cell(selected.column, selected.row)),
             QString::fromUtf8(selected.text));
  }

  // ln age in the smoker interaction stops at 70 years for men and 78 for women. A man of 75
  // or more would otherwise get a lower risk as a smoker (17% against 20% at 75, 16% against
  // 22% at 79, for this profile at 10 years). Expected cells derived apart from the code, cell
  // by cell in exact rational arithmetic, by rcv1_reference.py beside this file.
  void smokerAgeCap_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<TPerson>("person");
    QTest::addColumn<QString>("ageSmokerCell");
    QTest::addColumn<QString>("ageSmokerProduct");
    QTest::addColumn<QString>("risk5");
    QTest::addColumn<QString>("risk10");
    QTest::addColumn<QString>("result5");
    QTest::addColumn<QString>("result10");
    // One line per person. The cell texts are compared as strings, so they must carry exactly four
    // decimals.
    struct TRow {
      const char* name;
      int sex;
      std::int16_t age;
      int smoker;
      const char *ageSmokerCell, *ageSmokerProduct, *risk5, *risk10, *result5, *result10;
    };
    // Total cholesterol 2.40 g/L, HDL 0.45 g/L, 140 mmHg, untreated.
    // clang-format off
    const TRow rows[] = {
      {"man of 69, non-smoker", 0, 69, 0, "0.0000", "0.0000", "0.0734", "0.1787", "7%", "18%"},
      {"man of 69, smoker", 0, 69, 1, "4.2341", "-12.0405", "0.0775", "0.1880", "8%", "19%"},
      {"man of 70, non-smoker", 0, 70, 0, "0.0000", "0.0000", "0.0754", "0.1832", "8%", "18%"},
      {"man of 70, smoker", 0, 70, 1, "4.2485", "-12.0815", "0.0765", "0.1856", "8%", "19%"},
      {"man of 71, non-smoker", 0, 71, 0, "0.0000", "0.0000", "0.0772", "0.1874", "8%", "19%"},
      {"man of 71, smoker", 0, 71, 1, "4.2627", "-12.0815", "0.0783", "0.1899", "8%", "19%"},
      {"man of 75, non-smoker", 0, 75, 0, "0.0000", "0.0000", "0.0840", "0.2028", "8%", "20%"},
      {"man of 75, smoker", 0, 75, 1, "4.3175", "-12.0815", "0.0852", "0.2055", "9%", "21%"},
      {"man of 77, non-smoker", 0, 77, 0, "0.0000", "0.0000", "0.0870", "0.2094", "9%", "21%"},
      {"man of 77, smoker", 0, 77, 1, "4.3438", "-12.0815", "0.0882", "0.2122", "9%", "21%"},
      {"man of 78, non-smoker", 0, 78, 0, "0.0000", "0.0000", "0.0883", "0.2124", "9%", "21%"},
      {"man of 78, smoker", 0, 78, 1, "4.3567", "-12.0815", "0.0896", "0.2152", "9%", "22%"},
      {"man of 79, non-smoker", 0, 79, 0, "0.0000", "0.0000", "0.0896", "0.2152", "9%", "22%"},
      {"man of 79, smoker", 0, 79, 1, "4.3694", "-12.0815", "0.0909", "0.2180", "9%", "22%"},
      {"woman of 69, non-smoker", 1, 69, 0, "0.0000", "0.0000", "0.0232", "0.0639", "2%", "6%"},
      {"woman of 69, smoker", 1, 69, 1, "4.2341", "-12.6892", "0.0340", "0.0926", "3%", "9%"},
      {"woman of 70, non-smoker", 1, 70, 0, "0.0000", "0.0000", "0.0246", "0.0676", "2%", "7%"},
      {"woman of 70, smoker", 1, 70, 1, "4.2485", "-12.7323", "0.0345", "0.0939", "3%", "9%"},
      {"woman of 71, non-smoker", 1, 71, 0, "0.0000", "0.0000", "0.0260", "0.0714", "3%", "7%"},
      {"woman of 71, smoker", 1, 71, 1, "4.2627", "-12.7749", "0.0350", "0.0952", "4%", "10%"},
      {"woman of 77, non-smoker", 1, 77, 0, "0.0000", "0.0000", "0.0359", "0.0976", "4%", "10%"},
      {"woman of 77, smoker", 1, 77, 1, "4.3438", "-13.0179", "0.0380", "0.1031", "4%", "10%"},
      {"woman of 78, non-smoker", 1, 78, 0, "0.0000", "0.0000", "0.0378", "0.1025", "4%", "10%"},
      {"woman of 78, smoker", 1, 78, 1, "4.3567", "-13.0566", "0.0385", "0.1044", "4%", "10%"},
      {"woman of 79, non-smoker", 1, 79, 0, "0.0000", "0.0000", "0.0397", "0.1076", "4%", "11%"},
      {"woman of 79, smoker", 1, 79, 1, "4.3694", "-13.0566", "0.0405", "0.1095", "4%", "11%"},
    };
    // clang-format on
    for (const TRow& row : rows) {
      // Every row shares the fixed profile named above; only sex, age and smoking vary.
      QTest::newRow(row.name) << row.sex << TPerson{row.age, "2.40", "0.45", 140, 0, row.smoker}
                              << row.ageSmokerCell << row.ageSmokerProduct << row.risk5
                              << row.risk10 << QString::fromUtf8(row.result5)
                              << QString::fromUtf8(row.result10);
    }
  }
  void smokerAgeCap() {
    QFETCH(int, sex);
    QFETCH(TPerson, person);
    QFETCH(QString, ageSmokerCell);
    QFETCH(QString, ageSmokerProduct);
    QFETCH(QString, risk5);
    QFETCH(QString, risk10);
    QFETCH(QString, result5);
    QFETCH(QString, result10);
    // No evaluation as a man comes first here: each call evaluates straight with the row's sex, at
    // 5 years and then at 10, and the cells are read after the second call.
    TRcv1Worksheet worksheet = Filled(person);
    QCOMPARE(ResultText(worksheet.EvaluateWorksheet(sex, 0)), result5);
    QCOMPARE(ResultText(worksheet.EvaluateWorksheet(sex, 1)), result10);
    auto cell = [&](int column, int row) {
      return QString::fromStdString(worksheet.Cell(column, row));
    };
    // The men's risks sit in columns 1 and 2 with products in column 4, the women's in 5 and 6
    // with products in 8, so +3 reaches the product and +1 the 10-year risk. For a man of 75,
    // (0,8) shows 4.3175, but the product stays at -12.0815, its value at 70.
    const int coefficientColumn = sex == 0 ? 1 : 5;
    QCOMPARE(cell(0, 8), ageSmokerCell);  // the term itself is never capped
    QCOMPARE(cell(coefficientColumn + 3, 8), ageSmokerProduct);
    QCOMPARE(cell(coefficientColumn, 12), risk5);
    QCOMPARE(cell(coefficientColumn + 1, 12), risk10);
  }

  // Over the whole age range of the window, for both functions and horizons.
  void smokingNeverLowersTheRisk_data() {
    QTest::addColumn<TPerson>("person");
    QTest::newRow("window's start values") << kWindowStart;
    QTest::newRow("high cholesterol, low HDL") << TPerson{30, "2.40", "0.45", 140, 0, 0};
    QTest::newRow("treated hypertension") << TPerson{30, "3.10", "0.35", 190, 1, 0};
    QTest::newRow("favourable lipids") << TPerson{30, "1.60", "0.90", 110, 0, 0};
  }
  // Builds a non-smoking and a smoking twin for each age from 30 to 79, and requires each of the
  // smoker's risk cells to be at least the non-smoker's. One evaluation fills all four risk cells,
  // so it covers both sexes and both horizons.
  void smokingNeverLowersTheRisk() {
    QFETCH(TPerson, person);
    for (std::int16_t age = 30; age <= 79; ++age) {
      person.age = age;
      person.smoker = 0;
      TRcv1Worksheet nonSmoker = Filled(person);
      person.smoker = 1;
      TRcv1Worksheet smoker = Filled(person);
      QVERIFY(nonSmoker.EvaluateWorksheet(0, 1).has_value());
      QVERIFY(smoker.EvaluateWorksheet(0, 1).has_value());
      for (const auto& [column, row] : {std::pair{1, 12}, {2, 12}, {5, 12}, {6, 12}}) {
        const long double withSmoking = ParseNumber(smoker.Cell(column, row));
        const long double without = ParseNumber(nonSmoker.Cell(column, row));
        QVERIFY2(withSmoking >= without,
                 qPrintable(QStringLiteral("age %1, cell (%2,%3): %4 against %5 without")
                                .arg(age)
                                .arg(column)
                                .arg(row)
                                .arg(QString::fromStdString(smoker.Cell(column, row)),
                                     QString::fromStdString(nonSmoker.Cell(column, row)))));
      }
    }
  }

  // Each risk text is read back into a double, as the cells hold it, so every half row depends on
  // which side of the decimal value the parsed double falls.
  void resultText_data() {
    QTest::addColumn<QString>("riskCell");
    QTest::addColumn<QString>("expected");
    QTest::newRow("just above 30%") << "0.3001" << QString::fromUtf8("supérieur à 30%");
    QTest::newRow("certain") << "1.0000" << QString::fromUtf8("supérieur à 30%");
    QTest::newRow("30% itself") << "0.3000"
                                << "30%";
    QTest::newRow("1% itself") << "0.0100"
                               << "1%";
    QTest::newRow("just below 1%") << "0.0099" << QString::fromUtf8("inférieur à 1%");
    QTest::newRow("none") << "0.0000" << QString::fromUtf8("inférieur à 1%");
    QTest::newRow("ordinary") << "0.0913"
                              << "9%";
    // A half goes the way the double lies from the decimal value.
    QTest::newRow("half, double below") << "0.0150"
                                        << "1%";
    QTest::newRow("half, double above") << "0.0250"
                                        << "3%";
    QTest::newRow("half, exact double") << "0.1250"
                                        << "13%";
    QTest::newRow("half, double below again") << "0.1550"
                                              << "15%";
    QTest::newRow("half, double below near the top") << "0.2950"
                                                     << "29%";
    QTest::newRow("half, double above, low") << "0.0350"
                                             << "4%";
  }
  void resultText() {
    QFETCH(QString, riskCell);
    QFETCH(QString, expected);
    const double risk = ToDouble(ParseNumber(riskCell.toStdString()));
    QCOMPARE(QString::fromStdString(Rcv1ResultText(risk)), expected);
  }

  void guardLeavesEverything_data() {
    QTest::addColumn<TStep>("missing");
    QTest::newRow("no cholesterol") << TStep::Cholesterol;
    QTest::newRow("no HDL") << TStep::Hdl;
    QTest::newRow("no treatment") << TStep::Treatment;
    QTest::newRow("no smoker") << TStep::Smoker;
  }
  // Leaves out one guarded input after seeding. Evaluation must then return no result and write no
  // cell.
  void guardLeavesEverything() {
    QFETCH(TStep, missing);
    TRcv1Worksheet worksheet;
    worksheet.SeedCoefficients();
    // The arguments are the window's opening values, so the only difference from a full worksheet
    // is the step left out.
    const std::vector<std::pair<TStep, QString>> steps{
        {TStep::Age, "70"},  {TStep::Pressure, "119"}, {TStep::Cholesterol, "1.30"},
        {TStep::Hdl, "0.6"}, {TStep::Treatment, "0"},  {TStep::Smoker, "0"}};
    for (const auto& [step, argument] : steps) {
      if (step != missing) Apply(worksheet, step, argument);
    }
    const QStringList before = AllCells(worksheet);
    QVERIFY(!worksheet.EvaluateWorksheet(0, 1).has_value());
    QCOMPARE(AllCells(worksheet), before);
  }

  // The guard does not test age and pressure: reading the empty cell fails, and the failure
  // must not leave half an evaluation behind.
  void unguardedEmptyCellFails_data() {
    QTest::addColumn<TStep>("missing");
    QTest::newRow("no age") << TStep::Age;
    QTest::newRow("no pressure") << TStep::Pressure;
  }
  // A ConversionError on the empty text is the expected outcome; QFAIL is reached only if
  // evaluation returns without throwing.
  void unguardedEmptyCellFails() {
    QFETCH(TStep, missing);
    TRcv1Worksheet worksheet;
    worksheet.SeedCoefficients();
    if (missing != TStep::Age) worksheet.SetAgeCell(70);
    if (missing != TStep::Pressure) worksheet.SetPressureCell(119);
    worksheet.SetCholesterolCell("1.30");
    worksheet.SetHdlCell("0.6");
    worksheet.SetTreatmentCell(0);
    worksheet.SetSmokerCell(0);
    const QStringList before = AllCells(worksheet);
    try {
      worksheet.EvaluateWorksheet(0, 1);
      QFAIL("no error raised");
    } catch (const ConversionError& error) {
      QCOMPARE(QString::fromUtf8(error.what()),
               QString::fromUtf8("'' n'est pas une valeur en virgule flottante correcte"));
    }
    // The earlier snapshot shows that the throw left no product, sum or risk cell written.
    QCOMPARE(AllCells(worksheet), before);
  }

  void inputStepWritesItsCell_data() {
    QTest::addColumn<TStep>("step");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("age") << TStep::Age << "45" << 1 << "3.8067";
    QTest::newRow("pressure") << TStep::Pressure << "200" << 4 << "5.2983";
    QTest::newRow("cholesterol") << TStep::Cholesterol << "2.5" << 2 << "5.5215";
    QTest::newRow("cholesterol with spaces") << TStep::Cholesterol << " 2 " << 2 << "5.2983";
    QTest::newRow("HDL") << TStep::Hdl << "0.45" << 3 << "3.8067";
    // The float of 7.601 lies below it, and ln 760.1 is 6.633450004.
    QTest::newRow("cholesterol held as a float") << TStep::Cholesterol << "7.601" << 2 << "6.6334";
    QTest::newRow("HDL below 1 mg/dL") << TStep::Hdl << "0.005" << 3 << "-0.6931";
    QTest::newRow("treatment") << TStep::Treatment << "1" << 5 << "1";
    QTest::newRow("smoker") << TStep::Smoker << "1" << 6 << "1";
  }
  // Starts from a fully evaluated worksheet and applies one step. Only that step's cell in column
  // 0 may change, and products, sums and risks keep their evaluated texts. Age and pressure cells
  // hold the natural log of the value, lipids the log of the value times 100: HDL 0.45 gives ln 45
  // = 3.8067, and cholesterol 2.5 gives ln 250 = 5.5215.
  void inputStepWritesItsCell() {
    QFETCH(TStep, step);
    QFETCH(QString, argument);
    QFETCH(int, row);
    QFETCH(QString, text);
    TRcv1Worksheet worksheet = Filled(kWindowStart);
    QVERIFY(worksheet.EvaluateWorksheet(0, 1).has_value());
    QStringList expected = AllCells(worksheet);
    expected[row] = text;  // column 0 comes first
    Apply(worksheet, step, argument);
    QCOMPARE(AllCells(worksheet), expected);
  }

  // Each row is a text the lipid setters skip without throwing and without writing.
  void textLeftUnread_data() {
    QTest::addColumn<TStep>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("HDL zero") << TStep::Hdl << "0";
    QTest::newRow("HDL negative zero") << TStep::Hdl << "-0";
    QTest::newRow("HDL empty") << TStep::Hdl << "";
    QTest::newRow("HDL letters") << TStep::Hdl << "abc";
    QTest::newRow("HDL comma separator") << TStep::Hdl << "0,5";
    QTest::newRow("HDL too small for a float") << TStep::Hdl << "1e-50";
    QTest::newRow("HDL beyond the extended range") << TStep::Hdl << "1e5000";
    QTest::newRow("cholesterol zero") << TStep::Cholesterol << "0.00";
    QTest::newRow("cholesterol empty") << TStep::Cholesterol << "";
    QTest::newRow("cholesterol letters") << TStep::Cholesterol << "abc";
    QTest::newRow("cholesterol with a unit") << TStep::Cholesterol << "2 g/L";
  }
  // The grid matches the snapshot, and a fresh evaluation still gives 9%, so evaluation reads the
  // earlier cell value.
  void textLeftUnread() {
    QFETCH(TStep, step);
    QFETCH(QString, text);
    TRcv1Worksheet worksheet = Filled(kWindowStart);
    QVERIFY(worksheet.EvaluateWorksheet(0, 1).has_value());
    const QStringList before = AllCells(worksheet);
    Apply(worksheet, step, text);
    QCOMPARE(AllCells(worksheet), before);
    QCOMPARE(ResultText(worksheet.EvaluateWorksheet(0, 1)), QStringLiteral("9%"));
  }

  // Unlike the rows of textLeftUnread, these make the setter throw FloatingPointError. A negative
  // text beyond float range reports overflow rather than an invalid operation, and age 0 reports
  // division by zero.
  void failingStep_data() {
    QTest::addColumn<TStep>("step");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("message");
    const QString invalid = QString::fromUtf8(kInvalidOperationMessage.data());
    const QString overflow = QString::fromUtf8(kOverflowMessage.data());
    QTest::newRow("HDL negative") << TStep::Hdl << "-1" << invalid;
    QTest::newRow("HDL beyond a float") << TStep::Hdl << "1e39" << overflow;
    QTest::newRow("HDL negative beyond a float") << TStep::Hdl << "-1e39" << overflow;
    QTest::newRow("cholesterol negative") << TStep::Cholesterol << "-0.5" << invalid;
    QTest::newRow("cholesterol beyond a float") << TStep::Cholesterol << "3.5e38" << overflow;
    QTest::newRow("age negative") << TStep::Age << "-70" << invalid;
    QTest::newRow("age zero") << TStep::Age << "0"
                              << QString::fromUtf8(kDivisionByZeroMessage.data());
    QTest::newRow("pressure negative") << TStep::Pressure << "-119" << invalid;
  }
  void failingStep() {
    QFETCH(TStep, step);
    QFETCH(QString, argument);
    QFETCH(QString, message);
    // The setter must throw before it writes, which the snapshot of the evaluated grid, compared
    // after the catch, shows.
    TRcv1Worksheet worksheet = Filled(kWindowStart);
    QVERIFY(worksheet.EvaluateWorksheet(0, 1).has_value());
    const QStringList before = AllCells(worksheet);
    try {
      Apply(worksheet, step, argument);
      QFAIL("no error raised");
    } catch (const FloatingPointError& error) {
      QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    QCOMPARE(AllCells(worksheet), before);
  }

  void cellOutsideTheTable_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("column -1") << -1 << 0;
    QTest::newRow("column 9") << 9 << 0;
    QTest::newRow("row -1") << 0 << -1;
    QTest::newRow("row 14") << 8 << 14;
  }
  // Bounds are checked even on an unseeded worksheet. Column 9 and row 14 throw std::out_of_range,
  // just as the negative indices do.
  void cellOutsideTheTable() {
    QFETCH(int, column);
    QFETCH(int, row);
    TRcv1Worksheet worksheet;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, worksheet.Cell(column, row));
  }
};

// No QApplication is created, so these cases must not need widgets.
QTEST_APPLESS_MAIN(TestRcv1Worksheet)
#include "tst_rcv1_worksheet.moc"
