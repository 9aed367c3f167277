#pragma once

// A seeded random walk of user actions on one real module window, checked after every event
// against an oracle: a copy of the window's state kept by the test, which runs the window's
// handlers by the product's rules on the core models and so knows what every field must show,
// and which error box must appear.
//
// The parts, one concern each: monkey_random (the seed, the settings and the texts drawn),
// monkey_run (the walk, its checkpoints and the boxes expected), monkey_report (the replay report
// of a failed walk), monkey_oracle (the oracle's copies of the controls and its comparisons),
// monkey_gestures (the user's actions on the controls) and monkey_module (what every module
// window shares: opening, About, closing, regional settings).

#include "support/monkey_gestures.h"
#include "support/monkey_module.h"
#include "support/monkey_oracle.h"
#include "support/monkey_random.h"
#include "support/monkey_run.h"
