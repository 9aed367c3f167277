#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pulsaris {

// Plain text as the clipboard takes it: every line ends with CR LF, the last one included.
std::string JoinReportLines(const std::vector<std::string>& lines);

// The items of one line, "a / b / c".
std::string JoinReportItems(const std::vector<std::string>& items);

// "label : value".
std::string Labelled(std::string_view label, std::string_view value);

// "name value unit", each part only when given; an empty value drops its unit as well.
std::string Measure(std::string_view name, std::string_view value, std::string_view unit);

// A list item as it reads inside a sentence: "Faible" reads "faible", "Élevé" "élevé".
std::string InSentence(std::string text);

}  // namespace pulsaris
