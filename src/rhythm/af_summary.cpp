/*
 * Builds the plain-text report copied from the FA window from texts the window already shows, plus
 * its ticked boxes and lists. Tables pair each box with its label, and one generic loop collects
 * the labels of the ticked ones. BuildAfSummary adds the stroke item and vascular disease to the
 * CHA₂DS₂-VA factors and the cirrhosis class to the situations. It then writes one labelled line
 * per group, per score and per DOAC, and joins them with JoinReportLines. Only the booleans, the
 * stroke history and the Child-Pugh class of the inputs are read.
 */
#include "rhythm/af_summary.h"

#include <string_view>
#include <vector>

#include "core/report_text.h"

namespace pulsaris {

namespace {

// A pointer to a bool member of TAfInputs and its label, so that Ticked can read any table without
// code of its own per box.
struct TBox {
  bool TAfInputs::*ticked;
  std::string_view name;
};

// The boxes of each line, in the window's order; the stroke list comes after the diabetes.
constexpr TBox kCha2ds2vaBoxes[] = {
    {&TAfInputs::heartFailure, "Insuffisance cardiaque"},
    {&TAfInputs::hypertension, "HTA"},
    {&TAfInputs::diabetes, "Diabète"},
};
// The HAS-BLED items without a place of their own: the renal items, the stroke and the age are not
// in this table.
constexpr TBox kHasBledBoxes[] = {
    {&TAfInputs::uncontrolledHypertension, "HTA non contrôlée (PAS > 160 mmHg)"},
    {&TAfInputs::liverDisease, "Hépatopathie : bilirubine > 2 N avec ASAT, ALAT ou PAL > 3 N"},
    {&TAfInputs::bleeding, "Antécédent hémorragique ou prédisposition"},
    {&TAfInputs::labileInr, "INR labile"},
    {&TAfInputs::antiplateletOrNsaid, "Antiagrégant plaquettaire ou AINS"},
    {&TAfInputs::alcohol, "Alcool"},
};
// Ticked situations; the cirrhosis class is appended after them by BuildAfSummary.
constexpr TBox kConditionBoxes[] = {
    {&TAfInputs::mechanicalValve, "Valve mécanique"},
    {&TAfInputs::mitralStenosis, "Rétrécissement mitral modéré à serré"},
    {&TAfInputs::liverCoagulopathy, "Hépatopathie avec coagulopathie"},
    {&TAfInputs::gastroOesophagealDisease, "Gastrite, œsophagite ou reflux"},
};
constexpr TBox kTreatmentBoxes[] = {
    {&TAfInputs::verapamil, "Vérapamil"},
    {&TAfInputs::amiodarone, "Amiodarone"},
    {&TAfInputs::dronedarone, "Dronédarone"},
    {&TAfInputs::ciclosporin, "Ciclosporine"},
    {&TAfInputs::tacrolimus, "Tacrolimus"},
    {&TAfInputs::erythromycin, "Érythromycine"},
    {&TAfInputs::clarithromycin, "Clarithromycine"},
    {&TAfInputs::ketoconazoleOrItraconazole, "Kétoconazole ou itraconazole"},
    {&TAfInputs::voriconazoleOrPosaconazole, "Voriconazole ou posaconazole"},
    {&TAfInputs::hivProteaseInhibitor, "Inhibiteur de protéase du VIH ou cobicistat"},
    {&TAfInputs::ssriOrSnri, "ISRS ou IRSN"},
    {&TAfInputs::strongInducer,
     "Inducteur puissant (rifampicine, carbamazépine, phénytoïne, phénobarbital, millepertuis)"},
};

// Returned as std::string because Labelled takes it together with other built texts.
std::string YesNo(bool yes) { return yes ? "oui" : "non"; }

// N is deduced from the array reference, so each table is passed without a size; the names keep
// the table's order.
template <std::size_t N>
std::vector<std::string> Ticked(const TAfInputs& inputs, const TBox (&boxes)[N]) {
  std::vector<std::string> names;
  for (const TBox& box : boxes) {
    // Reads the bool that this box's member pointer names in the given inputs.
    if (inputs.*box.ticked) names.emplace_back(box.name);
  }
  return names;
}

// An empty list gives the word for none, which callers choose to agree with their label ("aucun",
// "aucune").
std::string ItemsOrNone(const std::vector<std::string>& items, std::string_view none) {
  return items.empty() ? std::string(none) : JoinReportItems(items);
}

// The cirrhosis list's item as a situation; none without a cirrhosis.
std::string_view CirrhosisText(TChildPugh childPugh) {
  // Indexed by the enum's value, so this order must follow TChildPugh: None is 0 and maps to the
  // empty text that BuildAfSummary takes as no cirrhosis.
  constexpr std::string_view kTexts[] = {"", "Cirrhose Child-Pugh A", "Cirrhose Child-Pugh B",
                                         "Cirrhose Child-Pugh C"};
  return kTexts[static_cast<std::size_t>(childPugh)];
}

// The empty text for None is what BuildAfSummary tests to leave the stroke out of the list.
std::string StrokeText(TStrokeHistory history) {
  switch (history) {
    case TStrokeHistory::TiaOrEmbolism:
      return "AIT ou embolie artérielle";
    case TStrokeHistory::Stroke:
      return "AVC";
    case TStrokeHistory::None:
      break;
  }
  return {};
}

// "value (comment)", each part only when given.
std::string Commented(const std::string& value, const std::string& comment) {
  // For example "3" with "" gives "3", "" with "prudence" gives "prudence", and "3" with
  // "Anticoagulation par AVK" gives "3 (Anticoagulation par AVK)".
  if (value.empty() || comment.empty()) return value + comment;
  return value + " (" + comment + ")";
}

}  // namespace

std::string BuildAfSummary(const TAfSummaryFields& f) {
  const TAfInputs& boxes = f.boxes;
  // The factors come out as heart failure, HTA, diabetes, the stroke item, then vascular disease;
  // age and sex appear only on the patient line.
  std::vector<std::string> cha2ds2va = Ticked(boxes, kCha2ds2vaBoxes);
  if (const std::string stroke = StrokeText(boxes.strokeHistory); !stroke.empty()) {
    cha2ds2va.push_back(stroke);
  }
  if (boxes.vascularDisease) cha2ds2va.emplace_back("Maladie vasculaire");
  std::vector<std::string> conditions = Ticked(boxes, kConditionBoxes);
  if (const std::string_view cirrhosis = CirrhosisText(boxes.childPugh); !cirrhosis.empty()) {
    conditions.emplace_back(cirrhosis);
  }
  // Title, patient, the four ticked-item lines, the three scores and the clearance; the DOAC lines
  // and the note follow.
  std::vector<std::string> lines = {
      "FA (fibrillation atriale, anticoagulation)",
      Labelled("Patient",
               JoinReportItems({f.sex, Measure("", f.age, "ans"), Measure("Poids", f.weight, "kg"),
                                Measure("Créatinine", f.creatinine, f.creatinineUnit),
                                Labelled("Dialyse", YesNo(boxes.dialysis)),
                                Labelled("Greffe rénale", YesNo(boxes.kidneyTransplant))})),
      Labelled("Facteurs CHA₂DS₂-VA", ItemsOrNone(cha2ds2va, "aucun")),
      Labelled("Autres facteurs HAS-BLED", ItemsOrNone(Ticked(boxes, kHasBledBoxes), "aucun")),
      Labelled("Situations particulières", ItemsOrNone(conditions, "aucune")),
      Labelled("Traitements associés", ItemsOrNone(Ticked(boxes, kTreatmentBoxes), "aucun")),
      Labelled("CHA₂DS₂-VA", Commented(f.cha2ds2va, f.cha2ds2vaAdvice)),
      Labelled("CHA₂DS₂-VASc", f.cha2ds2vasc),
      Labelled("HAS-BLED", Commented(f.hasBled, f.hasBledText)),
      Labelled("Clairance de la créatinine (Cockcroft-Gault)", Measure("", f.clearance, "mL/min")),
  };
  // A fixed order of drugs, with each one's texts looked up by its enum value, since fields.doacs
  // is in TDoac's order.
  for (TDoac drug : {TDoac::Apixaban, TDoac::Rivaroxaban, TDoac::Edoxaban, TDoac::Dabigatran}) {
    const TAfDoacSummary& line = f.doacs[static_cast<std::size_t>(drug)];
    lines.push_back(Labelled(DoacName(drug), Commented(line.dose, line.reason)));
  }
  // The note on other interactions is always the last line.
  lines.emplace_back(kOtherInteractionsNote);
  return JoinReportLines(lines);
}

}  // namespace pulsaris
