/*
 * Registers HfssMonkey as the monkey built for the Hfss module.
 */
#include "monkey/hfss_monkey.h"

#include "support/monkey_registry.h"

namespace pulsaris::testing {
namespace {
const MonkeyRegistration registration(TModule::Hfss, MakeMonkey<HfssMonkey>);
}  // namespace
}  // namespace pulsaris::testing
