/*
 * Lays out the HFSS clipboard text. The title line comes first, then one "Patient" line with every
 * input joined by " / ", then the mean pressure, the non-invasive score and the mortality class.
 * The invasive score comes last and only when it is given, and the wedge pressure joins the inputs
 * under the same condition.
 */
#include "heart_failure/hfss_summary.h"

#include <vector>

#include "core/report_text.h"

namespace pulsaris {

std::string BuildHfssSummary(const THfssSummaryFields& f) {
  std::vector<std::string> inputs = {
      Labelled("Insuffisance cardiaque sévère", f.severeFailure),
      Labelled("Cardiomyopathie ischémique", f.ischaemic),
      Measure("FC de repos", f.heartRate, "/mn"),
      Measure("FEVG", f.lvef, "%"),
      Measure("PAS", f.systolic, "mmHg"),
      Measure("PAD", f.diastolic, "mmHg"),
      Labelled("Trouble de la conduction ventriculaire", f.conductionDelay),
      Measure("Pic de VO2", f.peakVO2, "mL/kg/mn"),
      Measure("Na", f.sodium, "mmol/L"),
  };
  // The wedge pressure is appended after sodium, so it is the last item of the "Patient" line.
  if (f.wedgePressure) inputs.push_back(Measure("PCP", *f.wedgePressure, "mmHg"));
  std::vector<std::string> lines = {
      "HFSS (Heart Failure Survival Score)",
      Labelled("Patient", JoinReportItems(inputs)),
      Labelled("TA moyenne", Measure("", f.meanPressure, "mmHg")),
      Labelled("HFSS (modèle non invasif)", f.scoreNonInvasive),
      Labelled("Mortalité à 1 an", f.mortality),
  };
  if (f.scoreInvasive) lines.push_back(Labelled("HFSS (modèle invasif)", *f.scoreInvasive));
  return JoinReportLines(lines);
}

}  // namespace pulsaris
