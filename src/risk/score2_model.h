#pragma once

#include <string>
#include <string_view>

namespace pulsaris {

enum class TScore2Region { Low, Moderate, High, VeryHigh };
enum class TScore2Model { Score2, Score2OlderPersons, Score2Diabetes };
enum class TScore2Category { LowToModerate, High, VeryHigh, Low, Moderate };

struct TScore2Inputs {
  int sex;                       // 0 = man, 1 = woman
  int age;                       // years, 40 to 89
  int smoker;                    // 1 = current smoker
  int systolic;                  // mmHg
  long double totalCholesterol;  // mmol/L
  long double hdl;               // mmol/L
  TScore2Region region;
  bool diabetes = false;   // type 2 diabetes
  int ageAtDiagnosis = 0;  // years (SCORE2-Diabetes)
  long double hba1c = 0;   // mmol/mol, IFCC (SCORE2-Diabetes)
  long double egfr = 0;    // mL/min/1.73 m², creatinine-based CKD-EPI
};

struct TScore2Result {
  TScore2Model model;
  long double risk;
  TScore2Category category;
  bool severeKidneyDisease = false;  // a diabetic's eGFR below 45: very high whatever the risk
};

// Ten-year risk of fatal and non-fatal cardiovascular events, in per cent, for people without
// cardiovascular disease: SCORE2 under 70 and SCORE2-OP from 70 on for people without diabetes;
// with type 2 diabetes, SCORE2-Diabetes under 70 and SCORE2-OP with its diabetes term from 70 on.
// Throws FloatingPointError where absurd inputs push the arithmetic out of range.
TScore2Result Score2Risk(const TScore2Inputs& inputs);

// The same model's risk before the regional recalibration, as a fraction (0 to 1).
long double Score2UncalibratedRisk(const TScore2Inputs& inputs);

// The model for an age, with or without diabetes.
TScore2Model Score2ModelFor(int age, bool diabetes);

// Whether the model for this sex and age gives a smoker a higher risk than a non-smoker: where its
// smoking term, the coefficient plus its product with the centred age, is above 0, as the risk
// rises with the predictor. SCORE2-OP's term for men, 0.3524 - 0.0247 (age - 73), is not from 88.
bool SmokingRaisesRisk(int sex, int age, bool diabetes);

// The category of a risk (per cent) at an age, for people without diabetes, judged on the risk
// shown with one decimal, so that the text and the category never disagree.
TScore2Category Score2Category(int age, long double risk);

// The same for anyone: with diabetes the bands of the model in force, and an eGFR below 45 very
// high whatever the risk.
TScore2Category Score2Category(const TScore2Inputs& inputs, long double risk);

// This patient's ten-year risk (per cent) with age, systolic pressure and non-HDL cholesterol
// (mmol/L) set to a chart cell's; HDL, sex, region and smoking the patient's; computed as for a
// person without diabetes (SCORE2 below 70, SCORE2-OP from 70), as the guideline's charts are.
long double Score2ChartRisk(const TScore2Inputs& patient, int age, int systolic,
                            long double nonHdl);

// "SCORE2", "SCORE2-OP", "SCORE2-Diabète"
std::string_view Score2ModelName(TScore2Model model);
std::string_view Score2CategoryText(TScore2Category category);  // in French
// The category as the window says it: its text, and why when the kidneys make it.
std::string Score2CategoryWording(const TScore2Result& result);
// The guideline the category follows: "ESC 2021", or "ESC 2023" for SCORE2-Diabetes.
std::string_view Score2CategoryGuideline(TScore2Model model);

// Total minus HDL cholesterol, in the unit both are given in.
long double NonHdlCholesterol(long double total, long double hdl);

// Both measured (above 0) and HDL below the total it is part of, in one unit.
bool CholesterolsUsable(long double total, long double hdl);

// Diabetes cannot have been diagnosed after today's age, nor before birth.
bool DiagnosisAgeUsable(int age, int ageAtDiagnosis);

// A measured HbA1c (mmol/mol) or eGFR is above 0.
bool MeasurementUsable(long double value);

}  // namespace pulsaris
