#pragma once

#include <optional>

namespace pulsaris {

struct TScore2Inputs;

// What the patient may change.
struct TScore2Change {
  bool stopSmoking = false;           // counts only where StoppingSmokingCounts
  long double ldlReduction = 0;       // mmol/L, 0 or more
  long double systolicReduction = 0;  // mmHg, 0 or more
};

struct TScore2Benefit {
  long double risk;                        // per cent, as Score2Risk
  long double changedRisk;                 // per cent
  long double absoluteReduction;           // per cent points, of the two as shown (see below)
  std::optional<int> numberNeededToTreat;  // over ten years; none when no reduction
};

// The ten-year risk after a change, for the model in force. Stopping smoking gives the same
// model's risk for a non-smoker, as the ESC's charts read it, where that risk is lower; elsewhere
// it changes nothing, as the model cannot tell its benefit there. Lowering LDL cholesterol and
// systolic pressure then acts on that risk as the trials measured it, as proportional hazards: 0.78
// per mmol/L of LDL cholesterol (Cholesterol Treatment Trialists' Collaboration, Lancet
// 2010;376:1670-81) and 0.80 per 10 mmHg (Ettehad D et al. Lancet 2016;387:957-67). The absolute
// reduction is that of the two risks as shown with one decimal, so what the doctor reads adds up.
// Throws FloatingPointError where Score2Risk does.
TScore2Benefit Score2Benefit(const TScore2Inputs& inputs, const TScore2Change& change);
// The same from `risk`, what Score2Risk gave for these inputs, where the caller has it already.
TScore2Benefit Score2Benefit(const TScore2Inputs& inputs, long double risk,
                             const TScore2Change& change);

// Stopping smoking counts for a smoker whose model gives a non-smoker a lower risk.
bool StoppingSmokingCounts(const TScore2Inputs& inputs);
// Whether the change acts at all: stopping smoking where it counts, or a reduction above 0.
bool ChangeCounts(const TScore2Inputs& inputs, const TScore2Change& change);

// 100 / the reduction, rounded up, from the shown reduction in tenths of a point (67 for 6.7
// points gives 15); none without a reduction.
std::optional<int> NumberNeededToTreat(long long reductionTenths);

// A reduction to take is 0 or more. Of LDL cholesterol, it stays below the non-HDL cholesterol it
// is part of (both in one unit); of systolic pressure, it leaves at least 80 mmHg.
bool ReductionUsable(long double reduction);
bool LdlReductionUsable(long double reduction, long double nonHdl);
bool SystolicReductionUsable(long double reduction, int systolic);

// An LDL-C reduction beyond 75 years, where the trials of LDL lowering in people without vascular
// disease are few.
bool LdlTrialsFew(int age, const TScore2Change& change);

}  // namespace pulsaris
