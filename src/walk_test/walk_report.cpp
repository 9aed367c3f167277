/*
 * Turns already formatted report fields into the two forms of a walk test report. One is the
 * clipboard text, whose lines are joined by JoinReportLines. The other is the list of the printed
 * page's lines, each with a two-space margin and with empty strings for blank lines. Both forms
 * share the SpO2 labels.
 */
#include "walk_test/walk_report.h"

#include <initializer_list>

#include "core/report_text.h"

namespace pulsaris {

namespace {

// Parts are concatenated with no separator. An empty result therefore leaves only its label and
// unit, as in "Distance mesurée :  m".
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

// The colon of "Repos" stands under those of the minute lines.
constexpr std::array<std::string_view, 6> kMinuteLabels = {
    "1 minute : ", "2 minute : ", "3 minute : ", "4 minute : ", "5 minute : ", "6 minute : "};
constexpr std::string_view kRestLabel = "Repos    : ";

}  // namespace

std::string BuildClipboardText(const TWalkReportFields& f) {
  std::vector<std::string> lines = {
      Join({"Patient : ", f.sex, " / ", f.age, " ans", " / ", f.height, " cm", " / ", f.weight,
            " kg"}),
      Join({"Distance théorique en 6 mn : ", f.predicted, " m"}),
      Join({"Distance mesurée : ", f.measured, " m"}),
      Join({"Mesuré/théorique : ", f.ratio}),
      "",
      "SpO2 capillaire",
      Join({kRestLabel, f.spo2Rest}),
  };
  // The seven fixed lines and these six minute lines make the thirteen that the header promises.
  for (std::size_t i = 0; i < kMinuteLabels.size(); ++i) {
    lines.push_back(Join({kMinuteLabels[i], f.spo2Minutes[i]}));
  }
  return JoinReportLines(lines);
}

std::vector<std::string> BuildPrintLines(const TWalkReportFields& f, std::string_view dateText) {
  constexpr std::string_view kMargin = "  ";
  std::vector<std::string> lines = {
      "",
      "",
      Join({kMargin, "Le ", dateText}),
      "",
      Join({kMargin, "Test de marche 6 mn"}),
      "",
      Join({kMargin, "Patient : ", f.sex, " / ", f.age, " ans  / ", f.height, " cm  / ", f.weight,
            " kg"}),
      Join({kMargin, "Distance théorique : ", f.predicted, " m"}),
      Join({kMargin, "Distance mesurée : ", f.measured, " m"}),
      Join({kMargin, "Mesuré/Théorique : ", f.ratio}),
      "",
      Join({kMargin, "SpO2"}),
      "",
      Join({kMargin, kRestLabel, f.spo2Rest}),
  };
  for (std::size_t i = 0; i < kMinuteLabels.size(); ++i) {
    lines.push_back(Join({kMargin, kMinuteLabels[i], f.spo2Minutes[i]}));
  }
  // Fourteen fixed lines, six minute lines and these two empty ones make the 22 printed lines.
  lines.push_back("");
  lines.push_back("");
  return lines;
}

}  // namespace pulsaris
