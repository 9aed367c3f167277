// Random sequences of the RCV I worksheet's steps, seeded first as the window does, with the
// decimal separator at "." as the window sets it.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "fuzz_check.h"
#include "risk/rcv1_worksheet.h"

namespace {

using pulsaris::TRcv1Worksheet;
using pulsaris::fuzz::Check;

// Every cell's text fits in one flat array, indexed column by column through Index.
constexpr int kCellCount = TRcv1Worksheet::kColumns * TRcv1Worksheet::kRows;
using Snapshot = std::array<std::string, kCellCount>;

// One step per setter of the worksheet, plus Evaluate, which is also the default before an opcode
// picks a step.
enum class Step { Age, Cholesterol, Hdl, Pressure, Treatment, Smoker, Evaluate };

// Column-major: with kRows rows per column, cell (4, 8) sits at 4 * kRows + 8.
std::size_t Index(int column, int row) {
  return static_cast<std::size_t>(column * TRcv1Worksheet::kRows + row);
}

// The cells a step may write.
bool Writes(Step step, int column, int row) {
  switch (step) {
    case Step::Age:
      return column == 0 && row == 1;
    case Step::Cholesterol:
      return column == 0 && row == 2;
    case Step::Hdl:
      return column == 0 && row == 3;
    case Step::Pressure:
      return column == 0 && row == 4;
    case Step::Treatment:
      return column == 0 && row == 5;
    case Step::Smoker:
      return column == 0 && row == 6;
    case Step::Evaluate:
      // Evaluate writes rows 7 to 9 of column 0, rows 1 to 10 of columns 4 and 8, and only row 12
      // of the four risk columns 1, 2, 5 and 6.
      if (column == 0) return row >= 7 && row <= 9;
      if (column == 4 || column == 8) return row >= 1 && row <= 10;
      return (column == 1 || column == 2 || column == 5 || column == 6) && row == 12;
  }
  return false;
}

// Accepts an optional minus, at least one digit, a point and exactly four digits. For "12.3456"
// the point is at 2 and the size is 7, so 7 - 2 = 5 passes. ".1234" fails because the point is at
// 0.
bool FourDecimalText(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  if (point == 0 || point == std::string_view::npos || text.size() - point != 5) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != point && !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // tolower takes the value as unsigned char, because a negative char would be outside its allowed
  // range.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// strtod stops at the first character it cannot read, and gives 0 for a text with no number at
// all.
double Value(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

bool Within(const std::string& text, double low, double high) {
  // An empty cell reads as 0 through strtod, so it is refused here before it could fall inside a
  // range that holds 0.
  if (text.empty()) return false;
  const double value = Value(text);
  return value >= low && value <= high;
}

// A written cell is a finite number; the computed ones are four-decimal texts.
void CheckCell(int column, int row, const std::string& text, std::string_view context) {
  // An empty cell is one that has not been written yet, so there is nothing to check.
  if (text.empty()) return;
  const std::string lower = Lower(text);
  Check(lower.find("nan") == std::string::npos && lower.find("inf") == std::string::npos,
        "no cell holds nan or inf", text);
  const std::optional<long double> value = pulsaris::TryParseNumber(text);
  Check(value && std::isfinite(*value), "every cell reads as a finite number", text);
  // Cells seeded with coefficients keep their own format. The treatment and smoker cells (0,5) and
  // (0,6) hold whole numbers. Every other written cell must show four decimals.
  const bool seeded = (column == 1 || column == 2 || column == 5 || column == 6) && row != 12;
  const bool index = column == 0 && (row == 5 || row == 6);
  if (!seeded && !index) Check(FourDecimalText(text), "computed cells have four decimals", context);
}

std::string NumberText(FuzzedDataProvider& input) {
  // Gives "0.00" to "10.00" in steps of 0.01; 507 becomes "5.07", because %02d pads the
  // hundredths.
  const int hundredths = input.ConsumeIntegralInRange(0, 1000);
  char text[16];
  std::snprintf(text, sizeof text, "%d.%02d", hundredths / 100, hundredths % 100);
  return text;
}

// What a cholesterol or HDL step must do with a text: the float it becomes decides, and at the
// float's limits either outcome is right.
enum class TextOutcome { Unchanged, Throws, Written, Either };

TextOutcome ExpectedFromText(std::string_view text) {
  const std::optional<long double> typed = pulsaris::TryParseNumber(text);
  // A text that does not parse leaves the cell as it was.
  if (!typed) return TextOutcome::Unchanged;
  const long double magnitude = std::fabs(*typed);
  if (magnitude < 1e-46L) return TextOutcome::Unchanged;  // 0 as a float
  if (magnitude > 3.5e38L) return TextOutcome::Throws;    // beyond the float range
  // A negative value whose float is not zero must fail. Negatives between 1e-46 and 1e-44 fall
  // through to Either.
  if (*typed < 0 && magnitude > 1e-44L) return TextOutcome::Throws;
  // Only values clear of both float limits are sure to be written; values near the subnormal range
  // or the float maximum may round either way.
  if (*typed > 1e-44L && magnitude < 3.3e38L) return TextOutcome::Written;
  return TextOutcome::Either;
}

// The shown text of a risk read as a double: the thresholds compare in extended precision, the
// percentage rounds half away from zero (r * 100 is exact in extended precision).
std::string ResultFor(double risk) {
  if (static_cast<long double>(risk) > 0.3L) return "supérieur à 30%";
  if (static_cast<long double>(risk) < 0.01L) return "inférieur à 1%";
  // Rounds half away from zero for the positive risks that reach this line: 0.125 gives 12.5 +
  // 0.5, floored to 13, shown as "13%".
  const long double percent = std::floor(static_cast<long double>(risk) * 100.0L + 0.5L);
  return std::to_string(static_cast<int>(percent)) + "%";
}

// (0,8) is ln age x smoker; the person's products (4,8) and (8,8) take ln age capped at
// fmt4(ln 70) for men and fmt4(ln 78) for women. Each four-decimal rounding moves a value by
// 0.00005 at most.
void CheckAgeSmokerCells(const std::string& logAge, const std::string& smoker,
                         const std::string& term, const std::string& menProduct,
                         const std::string& womenProduct, const std::string& label) {
  const double age = Value(logAge);
  const double index = Value(smoker);
  auto near = [](double shown, double exact, double roundings) {
    // The absolute term allows 0.00005 per rounding. The relative term absorbs double arithmetic
    // error on large products.
    return std::fabs(shown - exact) <= 0.00005 * roundings + 1e-12 * std::fabs(exact);
  };
  Check(near(Value(term), age * index, 1), "(0,8) is ln age x smoker, never capped", label);
  // The tolerance counts the rounding of the product, the rounding of ln age scaled by the
  // coefficient, and one more. With ln age 4.3 and smoker 1, the product is min(4.3, 4.2485) x
  // -2.8437, about -12.0815, within about 0.00024.
  Check(near(Value(menProduct), std::min(age, 4.2485) * index * -2.8437, 1 + 2.8437 + 1),
        "the men's smoker product takes ln age capped at 70 years", label);
  Check(near(Value(womenProduct), std::min(age, 4.3567) * index * -2.9969, 1 + 2.9969 + 1),
        "the women's smoker product takes ln age capped at 78 years", label);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  pulsaris::SetDecimalSeparator('.');
  // Seeding depends on nothing: done once, each input starts from a copy.
  static const TRcv1Worksheet seeded = [] {
    TRcv1Worksheet fresh;
    fresh.SeedCoefficients();
    for (int column = 0; column < TRcv1Worksheet::kColumns; ++column) {
      for (int row = 0; row < TRcv1Worksheet::kRows; ++row) {
        // The seeded cells must satisfy the same cell rules before any step runs.
        CheckCell(column, row, fresh.Cell(column, row), "seeded");
      }
    }
    return fresh;
  }();
  // A fresh copy for each input, so one input's steps never carry into the next.
  TRcv1Worksheet worksheet = seeded;
  // The cells before the running step; only those a step changes are copied again, since the
  // comparison runs around every step.
  static Snapshot before;
  // before is static and still holds the previous input's final cells, so it is reset to the
  // seeded cells here.
  for (int column = 0; column < TRcv1Worksheet::kColumns; ++column) {
    for (int row = 0; row < TRcv1Worksheet::kRows; ++row) {
      before[Index(column, row)] = seeded.Cell(column, row);
    }
  }
  // was reads the snapshot taken before the step, while now reads the live worksheet.
  auto was = [&](int column, int row) -> const std::string& { return before[Index(column, row)]; };
  auto now = [&](int column, int row) -> const std::string& { return worksheet.Cell(column, row); };

  // At most 64 steps per input; the loop also stops when the bytes run out.
  for (int count = 0; count < 64 && input.remaining_bytes() > 0; ++count) {
    // Opcodes come in pairs: one arbitrary argument, one plausible argument. 10 falls to the
    // default case, Evaluate.
    const int opcode = input.ConsumeIntegralInRange(0, 10);
    Step step = Step::Evaluate;
    std::string text;
    std::int16_t whole = 0;
    int index = 0;
    std::optional<std::string> result;
    bool threw = false;
    bool conversionError = false;
    try {
      switch (opcode) {
        case 0:
        case 1:
          step = Step::Age;
          // Opcode 0 may give zero or a negative value, which must make ln fail; opcode 1 stays
          // within 30 to 79.
          whole = opcode == 0 ? input.ConsumeIntegral<std::int16_t>()
                              : input.ConsumeIntegralInRange<std::int16_t>(30, 79);
          worksheet.SetAgeCell(whole);
          break;
        case 2:
        case 3:
          step = Step::Cholesterol;
          // Opcode 2 gives any text of up to 32 bytes; opcode 3 gives a well-formed decimal.
          text = opcode == 2 ? input.ConsumeRandomLengthString(32) : NumberText(input);
          worksheet.SetCholesterolCell(text);
          break;
        case 4:
        case 5:
          step = Step::Hdl;
          text = opcode == 4 ? input.ConsumeRandomLengthString(32) : NumberText(input);
          worksheet.SetHdlCell(text);
          break;
        case 6:
        case 7:
          step = Step::Pressure;
          whole = opcode == 6 ? input.ConsumeIntegral<std::int16_t>()
                              : input.ConsumeIntegralInRange<std::int16_t>(90, 200);
          worksheet.SetPressureCell(whole);
          break;
        case 8:
        case 9:
          step = opcode == 8 ? Step::Treatment : Step::Smoker;
          // Half of the time a valid 0 or 1, otherwise any int.
          index = input.ConsumeBool() ? input.ConsumeIntegralInRange(0, 1)
                                      : input.ConsumeIntegral<int>();
          if (step == Step::Treatment) {
            worksheet.SetTreatmentCell(index);
          } else {
            worksheet.SetSmokerCell(index);
          }
          break;
        default: {
          const int sex = input.ConsumeBool() ? input.ConsumeIntegralInRange(-1, 2)
                                              : input.ConsumeIntegral<int>();
          const int horizon = input.ConsumeBool() ? input.ConsumeIntegralInRange(-1, 2)
                                                  : input.ConsumeIntegral<int>();
          result = worksheet.EvaluateWorksheet(sex, horizon);
          // sex 0 selects column 1 or 2, any other sex selects 5 or 6, and horizon 0 takes the
          // first of each pair; sex 1 with horizon 0 gives column 5.
          index = (sex == 0 ? 1 : 5) + (horizon == 0 ? 0 : 1);  // the selected risk column
          break;
        }
      }
    } catch (const pulsaris::FloatingPointError&) {
      threw = true;
    } catch (const pulsaris::ConversionError&) {
      threw = true;
      conversionError = true;
    }

    // The label names the step and its arguments, so a failed check can be traced back to the step
    // that caused it.
    const std::string label = "step " + std::to_string(opcode) + " text \"" + text + "\" value " +
                              std::to_string(whole) + " index " + std::to_string(index);
    bool changed = false;
    for (int column = 0; column < TRcv1Worksheet::kColumns; ++column) {
      for (int row = 0; row < TRcv1Worksheet::kRows; ++row) {
        // Only changed cells are checked; the unchanged ones were checked when they were last
        // written.
        if (now(column, row) == was(column, row)) continue;
        changed = true;
        // A step that throws must not have written any cell, so any change after a throw is a
        // failure.
        Check(!threw, "a failing step leaves every cell as it was", label);
        Check(Writes(step, column, row), "a step writes only its cells", label);
        CheckCell(column, row, now(column, row), label);
      }
    }

    switch (step) {
      case Step::Age:
      case Step::Pressure: {
        Check(!conversionError, "an input step raises only floating-point errors", label);
        // For whole 50 the cell should read "3.9120", since ln 50 is about 3.91202. The 0.0000501
        // tolerance is half a unit of the fourth decimal plus a margin.
        Check(threw == (whole <= 0), "ln fails exactly for 0 and below", label);
        if (!threw) {
          const double cell = Value(now(0, step == Step::Age ? 1 : 4));
          Check(std::fabs(cell - std::log(static_cast<double>(whole))) <= 0.0000501, "the ln cell",
                label);
        }
        break;
      }
      case Step::Cholesterol:
      case Step::Hdl: {
        Check(!conversionError, "an input step raises only floating-point errors", label);
        switch (ExpectedFromText(text)) {
          case TextOutcome::Unchanged:
            Check(!threw && !changed, "a text that gives no float > 0 writes nothing", label);
            break;
          case TextOutcome::Throws:
            Check(threw, "a negative or out-of-range cholesterol fails", label);
            break;
          case TextOutcome::Written: {
            Check(!threw, "a positive cholesterol is taken", label);
            const long double typed = *pulsaris::TryParseNumber(text);
            const double expected =
                std::log(static_cast<double>(static_cast<float>(typed)) * 100.0);
            const double cell = Value(now(0, step == Step::Cholesterol ? 2 : 3));
            Check(std::fabs(cell - expected) <= 0.0000501, "the ln mg/dL cell", label);
            break;
          }
          case TextOutcome::Either:
            break;
        }
        break;
      }
      case Step::Treatment:
      case Step::Smoker:
        Check(!threw, "an index step never fails", label);
        // The cell holds the index's decimal text even outside 0 and 1; -7 gives "-7".
        Check(now(0, step == Step::Treatment ? 5 : 6) == std::to_string(index),
              "the index cell holds the index", label);
        break;
      case Step::Evaluate: {
        // Evaluate requires the cholesterol, HDL, treatment and smoker cells as they stood before
        // the step. If any is empty, it must neither throw nor return nor write anything.
        const bool guarded =
            !was(0, 2).empty() && !was(0, 3).empty() && !was(0, 5).empty() && !was(0, 6).empty();
        if (!guarded) {
          Check(!threw && !result && !changed,
                "no result and nothing written before the guard cells", label);
          break;
        }
        // With the guard cells filled, an empty age or pressure cell must end in a ConversionError
        // when it is read.
        if (was(0, 1).empty() || was(0, 4).empty()) {
          Check(conversionError, "an empty age or pressure cell fails to read", label);
          break;
        }
        // Plausible means the ln cells sit within these ranges and both index cells are exactly
        // "0" or "1".
        const bool plausible = Within(was(0, 1), 3.4, 4.4) && Within(was(0, 2), 2.3, 6.91) &&
                               Within(was(0, 3), 2.3, 6.91) && Within(was(0, 4), 4.49, 5.31) &&
                               (was(0, 5) == "0" || was(0, 5) == "1") &&
                               (was(0, 6) == "0" || was(0, 6) == "1");
        // Outside the plausible ranges a failure is allowed, so success is asserted only inside
        // them.
        if (plausible) Check(!threw, "plausible inputs evaluate", label);
        if (threw) break;
        Check(result.has_value(), "filled guard cells give a result", label);
        // The returned text must match the text derived from the selected risk cell as written by
        // this same step.
        Check(*result == ResultFor(Value(now(index, 12))),
              "the result text of the selected risk cell", label + " result " + *result);
        // The inputs come from the cells before the step; the products come from the cells it just
        // wrote.
        CheckAgeSmokerCells(was(0, 1), was(0, 6), now(0, 8), now(4, 8), now(8, 8), label);
        break;
      }
    }

    // The snapshot only needs refreshing when some cell changed; otherwise it already equals the
    // worksheet.
    if (changed) {
      for (int column = 0; column < TRcv1Worksheet::kColumns; ++column) {
        for (int row = 0; row < TRcv1Worksheet::kRows; ++row) {
          before[Index(column, row)] = now(column, row);
        }
      }
    }
  }
  return 0;
}
