#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pulsaris {

// The RCV I coronary risk, worked out through a table of cell texts. Every intermediate value
// is stored as four-decimal text and read back from it, and that rounding is part of the
// result: never replace it with the closed formula.
//
// Column 0 holds the person's terms, columns 1-4 the men's function (coefficient, reference
// value, their product, the person's product) and columns 5-8 the women's; row 10 holds the
// sums, row 11 the baseline survivals and row 12 the risks at 5 and 10 years. The person's
// ln age x smoker product takes ln age capped at 70 years for men and 78 for women, so that
// smoking never lowers the risk; (0,8) itself keeps the uncapped product.
class TRcv1Worksheet {
 public:
  static constexpr int kColumns = 9;
  static constexpr int kRows = 14;

  // Once, right after construction and before anything else.
  void SeedCoefficients();

  // Each input step writes its own cell only. A failing step throws FloatingPointError and
  // leaves every cell as it was.
  void SetAgeCell(std::int16_t age);
  // Texts in g/L; one that does not convert, or converts to 0, leaves the cell as it was.
  void SetCholesterolCell(std::string_view text);
  void SetHdlCell(std::string_view text);
  // Whether the two lipid cells take this text, rather than keep their last value.
  static bool TakesLipidText(std::string_view text);
  void SetPressureCell(std::int16_t pressure);
  void SetTreatmentCell(int index);
  void SetSmokerCell(int index);

  // Sex index 0 is a man, any other a woman; horizon index 0 is 5 years, any other 10 years.
  // No result, and nothing written, while the cholesterol, HDL, treatment or smoker cell is
  // empty. Both sexes and both horizons are recomputed every time. An evaluation that throws
  // (an empty age or pressure cell, an overflow from an absurd treatment or smoker index)
  // writes nothing either.
  std::optional<std::string> EvaluateWorksheet(int sexIndex, int horizonIndex);

  // Throws std::out_of_range outside the 9 x 14 table.
  const std::string& Cell(int column, int row) const;

  // A cell's text and, read once as it is written, its value: none for a text that does not
  // read as a number.
  struct TCell {
    std::string text;
    std::optional<long double> value;
  };

 private:
  std::array<TCell, kColumns * kRows> cells_;
};

// What the window shows for a risk read from its four-decimal cell: "supérieur à 30%",
// "inférieur à 1%" or the whole percentage, its halves decided by the double value.
std::string Rcv1ResultText(double risk);

}  // namespace pulsaris
