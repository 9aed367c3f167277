/*
 * Registers Score2Monkey's factory for the Score2 module with the monkey registry.
 */
#include "monkey/score2_monkey.h"

#include "support/monkey_registry.h"

namespace pulsaris::testing {
namespace {
// Constructing this object during static initialisation performs the registration.
const MonkeyRegistration registration(TModule::Score2, MakeMonkey<Score2Monkey>);
}  // namespace
}  // namespace pulsaris::testing
