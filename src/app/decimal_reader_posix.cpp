#include <charconv>
#include <clocale>
#include <cstdlib>

#include "app/decimal_reader.h"

namespace pulsaris {

std::optional<long double> ReadNormalizedDecimal(const std::string& normalized) {
  const char* const end = normalized.data() + normalized.size();
  long double value = 0.0L;
  auto [ptr, ec] = std::from_chars(normalized.data(), end, value);
  if (ec == std::errc::result_out_of_range) {
    // from_chars refuses subnormal and underflowing results alike; the C library gives the
    // nearest subnormal, or a zero of the text's sign, and infinity beyond the range.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(normalized.c_str(), nullptr, cLocale);
  }
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace pulsaris
