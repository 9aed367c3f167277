/*
 * Registers Walk6Monkey as the monkey for TModule::Walk during static initialization.
 */
#include "monkey/walk6_monkey.h"

#include "support/monkey_registry.h"

namespace pulsaris::testing {
namespace {
const MonkeyRegistration registration(TModule::Walk, MakeMonkey<Walk6Monkey>);
}  // namespace
}  // namespace pulsaris::testing
