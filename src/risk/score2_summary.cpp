/*
 * Builds the plain-text summary copied from the Score2 window, turning its shown texts into
 * labelled report lines and joining them. The diabetes line carries only the fields the model in
 * force uses. The lines about a change appear only when some change was entered.
 */
#include "risk/score2_summary.h"

#include <vector>

#include "core/report_text.h"
#include "risk/score2_model.h"

namespace pulsaris {

std::string BuildScore2Summary(const TScore2SummaryFields& f) {
  const std::string region = "risque " + InSentence(f.region);
  // The diabetes answer comes first, then each field in use. An empty text that is present still
  // keeps its place.
  std::vector<std::string> diabetes{f.diabetes};
  if (f.diagnosis) diabetes.push_back(Measure("Âge au diagnostic", *f.diagnosis, "ans"));
  if (f.hba1c) diabetes.push_back(Measure("HbA1c", *f.hba1c, f.hba1cUnit));
  if (f.egfr) diabetes.push_back(Measure("DFGe", *f.egfr, "mL/min/1,73 m²"));
  // The HbA1c is in use exactly where SCORE2-Diabetes is.
  const TScore2Model model = f.hba1c ? TScore2Model::Score2Diabetes : TScore2Model::Score2;
  // With an empty model text, the heading names the region alone. Otherwise it gives the model,
  // then the region.
  std::vector<std::string> lines{
      "Score2 (" + (f.model.empty() ? region : f.model + ", " + region) + ")",
      Labelled("Patient",
               JoinReportItems({f.sex, Measure("", f.age, "ans"), Labelled("Fumeur", f.smoker),
                                Measure("PAS", f.systolic, "mmHg"),
                                Measure("Cholestérol total", f.total, f.cholesterolUnit),
                                Measure("HDL", f.hdl, f.cholesterolUnit)})),
      Labelled("Diabète de type 2", JoinReportItems(diabetes)),
      Labelled("Risque cardiovasculaire à 10 ans", f.risk),
      Labelled("Catégorie (" + std::string(Score2CategoryGuideline(model)) + ")", f.category),
      Labelled("Cholestérol non-HDL", f.nonHdl),
  };
  std::vector<std::string> change;
  if (f.stopSmoking) change.push_back("arrête de fumer");
  if (f.ldlReduction) {
    change.push_back(Measure("baisse son LDL-C de", *f.ldlReduction, f.cholesterolUnit));
  }
  if (f.systolicReduction) {
    change.push_back(Measure("baisse sa PAS de", *f.systolicReduction, "mmHg"));
  }
  // With nothing entered, the change, its three results and the LDL note are all left out.
  if (!change.empty()) {
    lines.push_back(Labelled("Si le patient", JoinReportItems(change)));
    lines.push_back(Labelled("Risque à 10 ans après changement", f.changedRisk));
    lines.push_back(Labelled("Réduction absolue", f.absoluteReduction));
    lines.push_back(Labelled("Nombre de patients à traiter sur 10 ans", f.numberNeededToTreat));
    if (!f.ldlNote.empty()) lines.push_back(f.ldlNote);
  }
  return JoinReportLines(lines);
}

}  // namespace pulsaris
