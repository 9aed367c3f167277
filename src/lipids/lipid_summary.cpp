/*
 * Builds the plain-text copy of the Lipides window from texts already formatted by the window, so
 * nothing here recomputes a result. The typed values come first, then the ticked situations, the
 * diabetes, eGFR and FH line, and the SCORE2 line. After them each result text goes under its
 * title, and the averages note comes last. Of the TLipidInputs member, only the boolean boxes are
 * read, through a table of member pointers. Each result is split on "\n" into its own lines, and
 * JoinReportLines assembles the whole.
 */
#include "lipids/lipid_summary.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/report_text.h"
#include "lipids/lipid_texts.h"

namespace pulsaris {

namespace {

struct TBox {
  // Pointer to one bool member of TLipidInputs; `boxes.*box.ticked` reads that box from whichever
  // inputs are passed, so one constant table serves every copy.
  bool TLipidInputs::*ticked;
  std::string_view name;
};

// The situations, in the window's order.
constexpr TBox kSituations[] = {
    {&TLipidInputs::ascvd, "MCVA documentée"},
    {&TLipidInputs::recurrentEvent, "Récidive dans les 2 ans sous statine à dose maximale tolérée"},
    {&TLipidInputs::polyvascularDisease, "Atteinte polyvasculaire"},
    {&TLipidInputs::dialysis, "Dialyse"},
    {&TLipidInputs::markedlyElevatedRiskFactor, "Facteur de risque isolé très élevé"},
    {&TLipidInputs::pregnancyPossible,
     "Femme non ménopausée : projet de grossesse, pas de contraception efficace, grossesse ou "
     "allaitement"},
};

constexpr std::string_view kEgfrUnit = "mL/min/1,73 m²";

std::string YesNo(bool yes) { return yes ? "oui" : "non"; }

// A field's title on a line of its own, then its lines as shown; a stale or empty field adds none.
void AddResult(std::string_view title, const std::string& shown, std::vector<std::string>& lines) {
  lines.push_back(std::string(title) + " :");
  std::size_t start = 0;
  while (start < shown.size()) {
    // find gives npos once no newline is left, and min clamps it to the end: "a\nb" yields "a"
    // then "b"; a trailing newline adds no empty line, and an empty text leaves only the title
    // line.
    const std::size_t end = std::min(shown.find('\n', start), shown.size());
    lines.push_back(shown.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

std::string BuildLipidSummary(const TLipidSummaryFields& f) {
  const TLipidInputs& boxes = f.boxes;
  std::vector<std::string> treatment = {Measure("LDL-C", f.ldl, f.ldlUnit),
                                        Labelled("Traitement actuel", f.therapy)};
  if (f.untreatedLdl) {
    treatment.push_back(Measure("LDL-C mesuré sans traitement", *f.untreatedLdl, f.ldlUnit));
  }
  treatment.push_back(Labelled("Intolérance aux statines", YesNo(boxes.statinIntolerance)));
  std::vector<std::string> situations;
  for (const TBox& box : kSituations) {
    // Only ticked boxes are listed, in kSituations' order; when none is ticked the Situations line
    // reads "aucune" instead.
    if (boxes.*box.ticked) situations.emplace_back(box.name);
  }
  std::vector<std::string> conditions = {Labelled("Diabète", f.diabetes)};
  // Absent means greyed and is left out entirely; an empty but present text still gets its label.
  if (f.diabetesType) conditions.push_back(Labelled("Type de diabète", *f.diabetesType));
  conditions.push_back(Measure("DFGe", f.egfr, kEgfrUnit));
  conditions.push_back(Labelled("Hypercholestérolémie familiale", f.familialHypercholesterolaemia));
  std::vector<std::string> score2 = {Measure("SCORE2 ou SCORE2-OP", f.score2, "%")};
  // The before-therapy answer is listed only while its field is in use, since its box means
  // nothing without a therapy.
  if (f.score2BeforeTherapyInUse) {
    score2.push_back(Labelled("Calculé avant traitement", YesNo(boxes.score2BeforeTherapy)));
  }

  std::vector<std::string> lines = {
      "Lipides (objectif de LDL-C et traitement)",
      Labelled("Patient", JoinReportItems(treatment)),
      Labelled("Situations", situations.empty() ? "aucune" : JoinReportItems(situations)),
      JoinReportItems(conditions),
      JoinReportItems(score2),
  };
  AddResult("Catégorie de risque (ESC/EAS 2025, tableau 3)", f.risk, lines);
  AddResult("Objectif et LDL-C", f.goal, lines);
  AddResult("Conduite", f.treatment, lines);
  lines.emplace_back(kLipidAveragesNote);
  return JoinReportLines(lines);
}

}  // namespace pulsaris
