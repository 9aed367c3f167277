/*
 * Registers ChdMonkey for the Rcv2 module when the program loads.
 */
#include "monkey/chd_monkey.h"

#include "support/monkey_registry.h"

namespace pulsaris::testing {
namespace {
const MonkeyRegistration registration(TModule::Rcv2, MakeMonkey<ChdMonkey>);
}  // namespace
}  // namespace pulsaris::testing
