/*
 * Registers ScoreMonkey as the Score module's monkey during static initialization.
 */
#include "monkey/score_monkey.h"

#include "support/monkey_registry.h"

namespace pulsaris::testing {
namespace {
const MonkeyRegistration registration(TModule::Score, MakeMonkey<ScoreMonkey>);
}  // namespace
}  // namespace pulsaris::testing
