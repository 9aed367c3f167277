#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace pulsaris {

// The seven measurements, in the order in which absent ones are reported.
enum class THfssField { Systolic, Diastolic, HeartRate, Lvef, Sodium, WedgePressure, PeakVO2 };

enum class TMortalityRisk { Low, Medium, High };

// One patient. The yes/no answers are 0 or 1; an empty optional is a measurement not given.
struct THfssInput {
  int Ischaemic = 0, ConductionDelay = 0;
  std::optional<std::uint16_t> HeartRate, Lvef, Systolic, Diastolic, PeakVO2, Sodium, WedgePressure;
};

struct THfssResult {
  double MeanPressure, ScoreNonInvasive, ScoreInvasive;
  TMortalityRisk Risk;
};

// A whole number read from text enters the model modulo 65536: 70000 gives 4464, -5 gives 65531.
std::uint16_t ReduceModulo65536(std::int32_t value);

// Every absent measurement, in THfssField order; empty when the inputs are complete.
std::vector<THfssField> MissingInputs(const THfssInput& inputs);

double MeanArterialPressure(std::uint16_t systolic, std::uint16_t diastolic);

// Both scores need HeartRate, Lvef, PeakVO2 and Sodium, the invasive one also WedgePressure;
// an absent one throws std::bad_optional_access. Scores are unrounded and never negative.
double HfssNonInvasive(const THfssInput& inputs, double meanPressure);
double HfssInvasive(const THfssInput& inputs, double meanPressure);

// Decided on the unrounded non-invasive score: 8.1 or more is low, 7.2 or more medium.
TMortalityRisk ClassifyRisk(double scoreNonInvasive);
std::string_view MortalityRiskText(TMortalityRisk risk);

// Incomplete inputs give the list of MissingInputs and nothing else.
std::variant<std::vector<THfssField>, THfssResult> EvaluateHfss(const THfssInput& inputs);

}  // namespace pulsaris
