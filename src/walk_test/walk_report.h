#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pulsaris {

// The texts of one walk test report (UTF-8): the inputs as the calculation took them, the
// results as shown, and an empty text for a result that belongs to other inputs.
struct TWalkReportFields {
  std::string sex, age, height, weight, predicted, measured, ratio, spo2Rest;
  std::array<std::string, 6> spo2Minutes;
};

// Thirteen lines, each ending with CR LF, the last one included.
std::string BuildClipboardText(const TWalkReportFields& fields);

// The 22 lines of the printed page, without line breaks; empty strings are empty lines.
std::vector<std::string> BuildPrintLines(const TWalkReportFields& fields,
                                         std::string_view dateText);

}  // namespace pulsaris
