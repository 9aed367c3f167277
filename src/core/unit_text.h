#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/numeric_text.h"

namespace pulsaris {

// One way of a unit switch: the conversion into a unit, and how many decimals a text in that
// unit is written with at least and at most.
struct TUnitConversion {
  long double (*convert)(long double);
  int minDecimals, maxDecimals;
  int thresholdDecimals = -1;  // the decimals thresholds compare a value in that unit at; -1: none
};

// A number text rewritten in another unit (`to`), or nothing when the text is no number. It
// takes the fewest decimals from `to.minDecimals` on whose value, converted back (`back`), reads
// as the original at the original's decimals (and at least `back.minDecimals`): switching back
// then gives the value that was there. Where the factor between the units is not a power of
// ten, no fixed count does that both ways. Where thresholds compare the value in either unit, the
// text written keeps it on the same side of every one, before coming back whole: it reads at
// those decimals as the value converted, and converted back as the original (a neighbour of the
// nearest text, one unit in its last place away, may do). The text is read as `reading` says;
// the one written holds the process's separator. Throws FloatingPointError out of range.
std::optional<std::string> ConvertUnitText(
    std::string_view text, const TUnitConversion& to, const TUnitConversion& back,
    TDecimalReading reading = TDecimalReading::ProcessSeparator);

}  // namespace pulsaris
