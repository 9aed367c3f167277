#include "risk/rcv1_worksheet.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/float_checks.h"
#include "core/numeric_text.h"

namespace pulsaris {

namespace {

using Cells = std::array<TRcv1Worksheet::TCell, TRcv1Worksheet::kColumns * TRcv1Worksheet::kRows>;

constexpr int kTermRows = 9;
constexpr int kSumRow = 10;
constexpr int kSurvivalRow = 11;
constexpr int kRiskRow = 12;

constexpr int kTermColumn = 0;
constexpr int kAgeRow = 1;
constexpr int kCholesterolRow = 2;
constexpr int kHdlRow = 3;
constexpr int kPressureRow = 4;
constexpr int kTreatmentRow = 5;
constexpr int kSmokerRow = 6;
constexpr int kAgeCholesterolRow = 7;
constexpr int kAgeSmokerRow = 8;
constexpr int kAgeSquaredRow = 9;

// The four columns of one sex's function. The 5-year survival and risk sit in the coefficient
// column, the 10-year ones in the reference column.
struct TSexColumns {
  int coefficient;
  int reference;
  int referenceProduct;
  int personProduct;
  // fmt4(ln of the age above which the smoker interaction stops growing): without the cap the
  // term outweighs the smoker coefficient and smoking would lower the risk of the old.
  std::string_view smokerAgeCap;
};

struct TSexSeed {
  std::array<std::string_view, kTermRows> coefficients;
  std::array<std::string_view, kTermRows> references;
  std::string_view survivalAt5Years;
  std::string_view survivalAt10Years;
};

constexpr TSexColumns kMenColumns{1, 2, 3, 4, "4.2485"};    // 70 years
constexpr TSexColumns kWomenColumns{5, 6, 7, 8, "4.3567"};  // 78 years

constexpr TSexSeed kMenSeed{
    {"52.0096", "20.0141", "-0.9060", "1.3058", "0.2415", "12.0963", "-4.6050", "-2.8437",
     "-2.9332"},
    {"3.8926", "5.3441", "3.7731", "4.8618", "0.1180", "0.3356", "20.8112", "1.2890", "15.2145"},
    "0.9764",
    "0.9402"};

constexpr TSexSeed kWomenSeed{
    {"31.7640", "22.4652", "-1.1877", "2.5529", "0.4203", "13.0754", "-5.0610", "-2.9969", "0"},
    {"3.9213", "5.3629", "4.0146", "4.8376", "0.1428", "0.3236", "21.0558", "1.2520", "0"},
    "0.9956",
    "0.9877"};

std::size_t CellIndex(int column, int row) {
  return static_cast<std::size_t>(column * TRcv1Worksheet::kRows + row);
}

void Write(Cells& cells, int column, int row, std::string text) {
  TRcv1Worksheet::TCell& cell = cells[CellIndex(column, row)];
  cell.value = ReadNumberOnce(text);
  cell.text = std::move(text);
}

bool IsEmpty(const Cells& cells, int column, int row) {
  return cells[CellIndex(column, row)].text.empty();
}

// The value the cell's text reads as; a cell that does not read throws as ParseNumber does.
long double Read(const Cells& cells, int column, int row) {
  const TRcv1Worksheet::TCell& cell = cells[CellIndex(column, row)];
  return cell.value ? *cell.value : ParseNumber(cell.text);
}

std::string FourDecimals(long double value) { return FormatNumber("0.0000", value); }

// Two four-decimal operands multiply exactly far below the fourth decimal in extended precision.
long double Product(const Cells& cells, int column1, int row1, int column2, int row2) {
  return Read(cells, column1, row1) * Read(cells, column2, row2);
}

// Rows 1-9 added in row order into a double.
double ColumnSum(const Cells& cells, int column) {
  double sum = 0.0;
  for (int row = 1; row <= kTermRows; ++row) sum = ToDouble(sum + Read(cells, column, row));
  return sum;
}

void SeedSex(Cells& cells, const TSexColumns& columns, const TSexSeed& seed) {
  for (int row = 1; row <= kTermRows; ++row) {
    Write(cells, columns.coefficient, row,
          std::string(seed.coefficients[static_cast<std::size_t>(row - 1)]));
  }
  Write(cells, columns.coefficient, kSurvivalRow, std::string(seed.survivalAt5Years));
  for (int row = 1; row <= kTermRows; ++row) {
    Write(cells, columns.reference, row,
          std::string(seed.references[static_cast<std::size_t>(row - 1)]));
  }
  Write(cells, columns.reference, kSurvivalRow, std::string(seed.survivalAt10Years));
  for (int row = 1; row <= kTermRows; ++row) {
    Write(cells, columns.referenceProduct, row,
          FourDecimals(Product(cells, columns.coefficient, row, columns.reference, row)));
  }
  Write(cells, columns.referenceProduct, kSumRow,
        FourDecimals(ColumnSum(cells, columns.referenceProduct)));
}

// 1 - survival ^ factor, where the power is exp(factor * ln survival) and survival itself when
// the factor is exactly 1.
double Risk(long double survival, long double factor) {
  const long double power = factor == 1.0L ? survival : CheckedExp(factor * CheckedLog(survival));
  return ToDouble(1.0L - power);
}

// The ln age x smoker term with ln age capped, formed as its cell (0,8) is, but written nowhere;
// at or under the cap age it is that cell's text.
long double CappedAgeSmokerTerm(const Cells& cells, const TSexColumns& columns) {
  const long double logAge =
      std::min(Read(cells, kTermColumn, kAgeRow), ParseNumber(columns.smokerAgeCap));
  return ParseNumber(FourDecimals(ToDouble(logAge * Read(cells, kTermColumn, kSmokerRow))));
}

void EvaluateSex(Cells& cells, const TSexColumns& columns) {
  for (int row = 1; row <= kTermRows; ++row) {
    const long double term =
        row == kAgeSmokerRow ? CappedAgeSmokerTerm(cells, columns) : Read(cells, kTermColumn, row);
    Write(cells, columns.personProduct, row,
          FourDecimals(term * Read(cells, columns.coefficient, row)));
  }
  Write(cells, columns.personProduct, kSumRow,
        FourDecimals(ColumnSum(cells, columns.personProduct)));
  const double difference = ToDouble(Read(cells, columns.personProduct, kSumRow) -
                                     Read(cells, columns.referenceProduct, kSumRow));
  const long double factor = CheckedExp(difference);
  Write(cells, columns.coefficient, kRiskRow,
        FourDecimals(Risk(Read(cells, columns.coefficient, kSurvivalRow), factor)));
  Write(cells, columns.reference, kRiskRow,
        FourDecimals(Risk(Read(cells, columns.reference, kSurvivalRow), factor)));
}

// ln of the typed g/L value in mg/dL, the value held as a float; no text when the typed text
// does not convert or gives 0.
std::optional<std::string> LogOfMilligramsText(std::string_view gramsPerLitre) {
  const std::optional<long double> typed = TryParseNumber(gramsPerLitre);
  if (!typed) return std::nullopt;
  const float grams = ToFloat(*typed);
  if (grams == 0.0F) return std::nullopt;
  return FourDecimals(CheckedLog(static_cast<long double>(grams) * 100.0L));
}

}  // namespace

void TRcv1Worksheet::SeedCoefficients() {
  SeedSex(cells_, kMenColumns, kMenSeed);
  SeedSex(cells_, kWomenColumns, kWomenSeed);
}

void TRcv1Worksheet::SetAgeCell(std::int16_t age) {
  Write(cells_, kTermColumn, kAgeRow, FourDecimals(CheckedLog(age)));
}

void TRcv1Worksheet::SetCholesterolCell(std::string_view text) {
  if (auto cell = LogOfMilligramsText(text)) Write(cells_, kTermColumn, kCholesterolRow, *cell);
}

void TRcv1Worksheet::SetHdlCell(std::string_view text) {
  if (auto cell = LogOfMilligramsText(text)) Write(cells_, kTermColumn, kHdlRow, *cell);
}

bool TRcv1Worksheet::TakesLipidText(std::string_view text) {
  try {
    return LogOfMilligramsText(text).has_value();
  } catch (const AppError&) {
    return false;
  }
}

void TRcv1Worksheet::SetPressureCell(std::int16_t pressure) {
  Write(cells_, kTermColumn, kPressureRow, FourDecimals(CheckedLog(pressure)));
}

void TRcv1Worksheet::SetTreatmentCell(int index) {
  Write(cells_, kTermColumn, kTreatmentRow, IntegerText(index));
}

void TRcv1Worksheet::SetSmokerCell(int index) {
  Write(cells_, kTermColumn, kSmokerRow, IntegerText(index));
}

std::optional<std::string> TRcv1Worksheet::EvaluateWorksheet(int sexIndex, int horizonIndex) {
  for (int row : {kCholesterolRow, kHdlRow, kTreatmentRow, kSmokerRow}) {
    if (IsEmpty(cells_, kTermColumn, row)) return std::nullopt;
  }

  // Worked on a copy so that an error part-way leaves the table as it was.
  Cells cells = cells_;
  // The interaction products pass through a double, which can move an exact tie in the fifth
  // decimal.
  Write(cells, kTermColumn, kAgeCholesterolRow,
        FourDecimals(ToDouble(Product(cells, kTermColumn, kAgeRow, kTermColumn, kCholesterolRow))));
  Write(cells, kTermColumn, kAgeSmokerRow,
        FourDecimals(ToDouble(Product(cells, kTermColumn, kAgeRow, kTermColumn, kSmokerRow))));
  Write(cells, kTermColumn, kAgeSquaredRow,
        FourDecimals(ToDouble(Product(cells, kTermColumn, kAgeRow, kTermColumn, kAgeRow))));
  EvaluateSex(cells, kMenColumns);
  EvaluateSex(cells, kWomenColumns);

  const TSexColumns& sex = sexIndex == 0 ? kMenColumns : kWomenColumns;
  const int riskColumn = horizonIndex == 0 ? sex.coefficient : sex.reference;
  const double risk = ToDouble(Read(cells, riskColumn, kRiskRow));
  cells_ = std::move(cells);
  return Rcv1ResultText(risk);
}

const std::string& TRcv1Worksheet::Cell(int column, int row) const {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) {
    throw std::out_of_range("worksheet cell outside the 9 x 14 table");
  }
  return cells_[CellIndex(column, row)].text;
}

std::string Rcv1ResultText(double risk) {
  // The thresholds are extended values compared with the double.
  if (risk > 0.3L) return "supérieur à 30%";
  if (risk < 0.01L) return "inférieur à 1%";
  // Exact in extended precision: the double needs 53 bits and 100 only 5 more.
  return FormatNumber("0%", static_cast<long double>(risk) * 100.0L);
}

}  // namespace pulsaris
