#include <clocale>
#include <cstdlib>

#include "core/decimal_reader.h"

namespace pulsaris {

// glibc's strtold rounds to the nearest extended value, gives the nearest subnormal (or a zero of
// the text's sign) below the range and infinity above it; read in the "C" locale, whatever the
// process's. It is also several times quicker than from_chars, which calls it after switching
// the thread's locale, and the marks read every input at each recalculation.
std::optional<long double> ReadNormalizedDecimal(const std::string& normalized) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  char* end = nullptr;
  const long double value = strtold_l(normalized.c_str(), &end, cLocale);
  if (end != normalized.c_str() + normalized.size()) return std::nullopt;
  return value;
}

}  // namespace pulsaris
