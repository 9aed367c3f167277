/*
 * Runs a handler only if one is set, and turns any standard exception it throws into an error
 * dialog whose text is the message passed through WithFinalPeriod.
 */
#include "app/controls/dispatch.h"

#include <exception>

#include "app/dialogs.h"
#include "app/float_checks.h"

namespace pulsaris {

void Dispatch(const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& error) {
    Dialogs().ShowError(QString::fromStdString(WithFinalPeriod(error.what())));
  }
}

}  // namespace pulsaris
