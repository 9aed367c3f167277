/*
 * Registers AfMonkey for TModule::Fa through a namespace-scope registration object, built with
 * MakeMonkey during static initialization.
 */
#include "monkey/af_monkey.h"

#include "support/monkey_registry.h"

namespace pulsaris::testing {
namespace {
const MonkeyRegistration registration(TModule::Fa, MakeMonkey<AfMonkey>);
}  // namespace
}  // namespace pulsaris::testing
