#pragma once

namespace pulsaris {

// The IFCC-NGSP master equation, HbA1c in mmol/mol from per cent: (% - 2.15) x 10.929.
inline constexpr long double kHbA1cNgspOffset = 2.15L;
inline constexpr long double kHbA1cMmolPerPercent = 10.929L;

// Both throw FloatingPointError when the result leaves the extended range.
long double HbA1cPercentToMmol(long double percent);
long double HbA1cMmolToPercent(long double mmolPerMol);

}  // namespace pulsaris
