/*
 * Builds the plain-text pieces of a clipboard report: lines that each end in CR LF, items joined
 * by " / ", "label : value" pairs, measurements whose empty parts are dropped, and a list item
 * whose first letter is lowered for use inside a sentence.
 */
#include "core/report_text.h"

namespace pulsaris {

std::string JoinReportLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    // The terminator goes after every line, the last one included, so an empty vector gives an
    // empty string and {"a"} gives "a\r\n".
    text += "\r\n";
  }
  return text;
}

std::string JoinReportItems(const std::vector<std::string>& items) {
  std::string line;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) line += " / ";
    line += items[i];
  }
  return line;
}

std::string Labelled(std::string_view label, std::string_view value) {
  std::string text(label);
  text += " : ";
  text += value;
  return text;
}

std::string Measure(std::string_view name, std::string_view value, std::string_view unit) {
  std::string text;
  // An empty value swaps the unit for an empty view, so Measure("PCP", "", "mmHg") gives "PCP" and
  // Measure("", "93.3", "mmHg") gives "93.3 mmHg".
  for (std::string_view part : {name, value, value.empty() ? std::string_view() : unit}) {
    if (part.empty()) continue;
    if (!text.empty()) text += ' ';
    text += part;
  }
  return text;
}

std::string InSentence(std::string text) {
  // substr(2) skips both bytes of the matched leading letter; any other non-ASCII first letter is
  // left as it is.
  if (text.starts_with("\xC3\x89")) return "\xC3\xA9" + text.substr(2);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

}  // namespace pulsaris
