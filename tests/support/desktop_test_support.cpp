#include "support/desktop_test_support.h"

namespace pulsaris::testing {

void PrepareDesktopTest() { PrepareGuiTest(); }

}  // namespace pulsaris::testing
