/*
 * Registers Rcva1Monkey as the monkey for the Rcv1 module, through a static registration object.
 */
#include "monkey/rcva1_monkey.h"

#include "support/monkey_registry.h"

namespace pulsaris::testing {
namespace {
const MonkeyRegistration registration(TModule::Rcv1, MakeMonkey<Rcva1Monkey>);
}  // namespace
}  // namespace pulsaris::testing
