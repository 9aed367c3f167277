#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pulsaris {

enum class TStrokeHistory { None, TiaOrEmbolism, Stroke };
enum class TCreatinineUnit { MicromolPerLitre, MilligramPerLitre };
enum class TChildPugh { None, A, B, C };  // None: no known cirrhosis

struct TAfInputs {
  bool woman = false;
  int age = 70;  // years
  bool heartFailure = false, hypertension = false, diabetes = false, vascularDisease = false;
  TStrokeHistory strokeHistory = TStrokeHistory::None;
  bool uncontrolledHypertension = false;  // systolic above 160 mmHg
  bool dialysis = false, kidneyTransplant = false;
  bool liverDisease = false;       // bilirubin > 2 N with AST, ALT or ALP > 3 N
  bool liverCoagulopathy = false;  // liver disease with coagulopathy and bleeding risk
  bool bleeding = false, labileInr = false, antiplateletOrNsaid = false, alcohol = false;
  std::optional<long double> weight;      // kg
  std::optional<long double> creatinine;  // in creatinineUnit, as typed
  TCreatinineUnit creatinineUnit = TCreatinineUnit::MicromolPerLitre;
  bool mechanicalValve = false;           // a mechanical prosthesis (not a bioprosthesis)
  bool mitralStenosis = false;            // moderate to severe
  bool gastroOesophagealDisease = false;  // gastritis, oesophagitis, reflux
  bool verapamil = false, dronedarone = false, ciclosporin = false, erythromycin = false;
  bool ketoconazoleOrItraconazole = false, voriconazoleOrPosaconazole = false;  // systemic
  bool hivProteaseInhibitor = false;                                            // or cobicistat
  TChildPugh childPugh = TChildPugh::None;  // a cirrhosis: its Child-Pugh class
  bool strongInducer =
      false;  // rifampicin, carbamazepine, phenytoin, phenobarbital, St John's wort
  bool amiodarone = false, clarithromycin = false, tacrolimus = false;
  bool ssriOrSnri = false;
};

// CHA2DS2-VA, 0 to 8, and CHA2DS2-VASc, the same plus 1 for a woman.
int Cha2ds2VaScore(const TAfInputs& inputs);
int Cha2ds2VascScore(const TAfInputs& inputs);
// "Anticoagulation par AVK" with a mechanical valve or a mitral stenosis, else the score's advice.
std::string_view Cha2ds2VaAdvice(const TAfInputs& inputs);

// HAS-BLED, 0 to 9, its renal and liver items derived from the other inputs (the liver counts
// once, for the derangement, a coagulopathy or any cirrhosis).
int HasBledScore(const TAfInputs& inputs);
bool AbnormalRenalFunction(const TAfInputs& inputs);
bool AbnormalLiverFunction(const TAfInputs& inputs);
std::string_view HasBledText(int score);

// A weight or creatinine as typed is taken when it is a number above 0 within bounds wide enough
// for any body and any laboratory, and narrow enough that no clearance computed from them
// leaves the extended range: an absurd value is unknown, never an error.
bool AfMeasurementUsable(long double value);

// The creatinine in µmol/L at one decimal (half away from zero), a mg/L value times 8.84 first;
// none without a usable creatinine. Every creatinine threshold compares this value.
std::optional<long double> CreatinineMicromolForThresholds(const TAfInputs& inputs);

// Cockcroft-Gault with the actual weight, mL/min, unrounded, from the creatinine above at one
// decimal (µmol/L / 88.4 = mg/dL), whichever unit it was typed in: none on dialysis, without a
// usable weight, without a creatinine reading above 0.0 µmol/L, or from an age of 140 on.
std::optional<long double> CreatinineClearance(const TAfInputs& inputs);
// The same as shown, with one decimal (half away from zero): every clearance threshold compares it.
std::optional<long double> ShownCreatinineClearance(const TAfInputs& inputs);

enum class TDoac { Apixaban, Rivaroxaban, Edoxaban, Dabigatran };
enum class TDoacDose {
  Standard,
  Reduced,
  ReducedToConsider,
  NotRecommended,
  Contraindicated,
  Unknown
};

// "Apixaban", "Rivaroxaban", "Édoxaban", "Dabigatran": international names, French spelling.
std::string_view DoacName(TDoac drug);

struct TDoacAdvice {
  TDoacDose dose;
  // "5 mg × 2/j", "5 mg × 2/j — prudence", "Non recommandé", "Contre-indiqué", "Non calculable"
  std::string doseText;
  // What decided, in a few words: every stop that applies, in order, or every factor of the dose
  // and then "prudence : " and every cause of a caution; without a dose, what is missing.
  std::string reason;
  bool caution = false;  // as DoacCaution
};

// The labelled dose in atrial fibrillation. Numbers in the texts follow the process's decimal
// separator.
TDoacAdvice AdviseDoac(TDoac drug, const TAfInputs& inputs);
TDoacDose DoacDose(TDoac drug, const TAfInputs& inputs);
// The dose shown comes with a label caution; never with a stop or without a dose.
bool DoacCaution(TDoac drug, const TAfInputs& inputs);

// Every result of the window from one reading of the creatinine and one clearance.
struct TAfResults {
  int cha2ds2va = 0, cha2ds2vasc = 0, hasBled = 0;
  std::optional<long double> clearance;  // as shown, one decimal
  std::array<TDoacAdvice, 4> doacs;      // in TDoac's order
};
TAfResults EvaluateAf(const TAfInputs& inputs);

// The line under the DOAC table, always shown.
inline constexpr std::string_view kOtherInteractionsNote =
    "Autres interactions : se reporter au RCP";

}  // namespace pulsaris
