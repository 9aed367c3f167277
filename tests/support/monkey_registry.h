#pragma once

#include <memory>

#include "shell/module_table.h"
#include "support/monkey_module.h"

namespace pulsaris::testing {

using MonkeyMaker = std::unique_ptr<ModuleMonkey> (*)(TForm1& form);

template <class Monkey>
std::unique_ptr<ModuleMonkey> MakeMonkey(TForm1& form) {
  return std::make_unique<Monkey>(form);
}

// Each module's monkey makes itself known from a file of its own built into tst_monkey, which
// walks every module of the module table: a static MonkeyRegistration there.
class MonkeyRegistration {
 public:
  MonkeyRegistration(TModule module, MonkeyMaker make);
};

// Null for a module without a monkey.
MonkeyMaker MonkeyFor(TModule module);

}  // namespace pulsaris::testing
