#include "support/monkey_registry.h"

#include <array>

namespace pulsaris::testing {

namespace {

// Filled by the registrations as the program starts, whatever the order of its files.
std::array<MonkeyMaker, kModuleCount>& Makers() {
  static std::array<MonkeyMaker, kModuleCount> makers{};
  return makers;
}

}  // namespace

MonkeyRegistration::MonkeyRegistration(TModule module, MonkeyMaker make) {
  Makers()[static_cast<std::size_t>(module)] = make;
}

MonkeyMaker MonkeyFor(TModule module) { return Makers()[static_cast<std::size_t>(module)]; }

}  // namespace pulsaris::testing
