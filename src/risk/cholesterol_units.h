#pragma once

namespace pulsaris {

// mmol/L per g/L, used in both directions.
inline constexpr long double kCholesterolMmolPerGram = 2.58L;

// Both throw FloatingPointError when the result leaves the extended range.
long double GramsToMmol(long double grams);
long double MmolToGrams(long double mmol);

}  // namespace pulsaris
