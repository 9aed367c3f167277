#pragma once

#include "support/gui_test_support.h"

namespace pulsaris::testing {

// Application set-up of the real-desktop tests: the program's own start-up settings under xcb.
void PrepareDesktopTest();

}  // namespace pulsaris::testing

// A main for the real-desktop tier: the xcb platform on the X server the test runs under.
#define PULSARIS_DESKTOP_TEST_MAIN(TestClass)                                               \
  int main(int argc, char* argv[]) {                                                        \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb"); \
    QApplication application(argc, argv);                                                   \
    TestClass test;                                                                         \
    return QTest::qExec(&test, argc, argv);                                                 \
  }
