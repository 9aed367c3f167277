#include <clocale>
#include <cstdlib>

#include "core/decimal_reader.h"

namespace pulsaris {

// MinGW's from_chars reads a long double through a double ("1.30" is then 1.3000000000000000444,
// not the nearest extended value), and its C library has no strtold_l. Its own strtold rounds
// to the 64-bit mantissa, reading the decimal point of the C library's locale, which a program
// or a DLL may have changed: the text is given that point.
std::optional<long double> ReadNormalizedDecimal(const std::string& normalized) {
  std::string text = normalized;
  if (const char* point = std::localeconv()->decimal_point; point && *point && *point != '.') {
    if (const auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, point);
  }
  char* end = nullptr;
  const long double value = __mingw_strtold(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

}  // namespace pulsaris
