/*
 * Registers LipidMonkey as the monkey built for the Lipids module.
 */
#include "monkey/lipid_monkey.h"

#include "support/monkey_registry.h"

namespace pulsaris::testing {
namespace {
const MonkeyRegistration registration(TModule::Lipids, MakeMonkey<LipidMonkey>);
}  // namespace
}  // namespace pulsaris::testing
