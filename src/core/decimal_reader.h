#pragma once

#include <optional>
#include <string>

namespace pulsaris {

// Reads a normalised decimal text (an optional "-", digits, ".", digits, an optional exponent
// "e-12") to the nearest extended value, whatever the process's locale. Out of range it gives
// the nearest subnormal, a zero of the text's sign or an infinity; nullopt when the text is not
// wholly such a number. The C libraries differ here, so each platform has its own reading.
std::optional<long double> ReadNormalizedDecimal(const std::string& normalized);

}  // namespace pulsaris
