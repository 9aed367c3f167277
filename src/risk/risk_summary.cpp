#include "risk/risk_summary.h"

#include "core/report_text.h"

namespace pulsaris {

namespace {

// Spells RCV II's three boolean inputs in French; every other field arrives as text.
std::string YesNo(bool yes) { return yes ? "oui" : "non"; }

}  // namespace

std::string BuildScoreSummary(const TScoreSummaryFields& f) {
  return JoinReportLines({
      "Score (SCORE 2003, risque " + InSentence(f.region) + ")",
      Labelled("Patient", JoinReportItems({f.sex, Measure("", f.age, "ans"),
                                           Measure("PAS", f.systolic, "mmHg"),
                                           Measure("Cholestérol", f.cholesterol, f.cholesterolUnit),
                                           Labelled("Fumeur", f.smoker)})),
      Labelled("Risque de décès cardio vasculaire à 10 ans", f.risk),
  });
}

std::string BuildRcv1Summary(const TRcv1SummaryFields& f) {
  return JoinReportLines({
      "RCV I (Framingham, risque coronarien)",
      Labelled("Patient",
               JoinReportItems({f.sex, Measure("", f.age, "ans"),
                                Measure("Cholestérol total", f.cholesterol, "g/L"),
                                Measure("HDL", f.hdl, "g/L"), Measure("PAS", f.systolic, "mmHg"),
                                f.treatment, f.smoker})),
      Labelled(Measure("Risque à", f.horizon, ""), f.risk),
  });
}

std::string BuildRcv2Summary(const TRcv2SummaryFields& f) {
  // Both lipid values share cholesterolUnit, and each boolean goes through YesNo.
  return JoinReportLines({
      "RCV II (Framingham, risque coronarien)",
      Labelled(
          "Patient",
          JoinReportItems(
              {f.sex, Measure("", f.age, "ans"), Measure("PAS", f.systolic, "mmHg"),
               Measure("PAD", f.diastolic, "mmHg"),
               Measure("Cholestérol total", f.cholesterol, f.cholesterolUnit),
               Measure("HDL", f.hdl, f.cholesterolUnit), Labelled("Fumeur", YesNo(f.smoker)),
               Labelled("Diabète", YesNo(f.diabetes)), Labelled("HVG", YesNo(f.hypertrophy))})),
      Labelled(Measure("Risque absolu à", f.horizon, "ans"), f.absoluteRisk),
      Labelled("Risque absolu idéal", f.idealRisk),
      Labelled("Risque relatif", f.relativeRisk),
      Labelled("Excès de risque", f.excessRisk),
  });
}

}  // namespace pulsaris
