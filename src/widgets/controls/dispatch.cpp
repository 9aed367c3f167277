#include "widgets/controls/dispatch.h"

#include <exception>
#include <optional>

#include "core/float_checks.h"
#include "widgets/controls/result_marks.h"
#include "widgets/dialogs.h"

namespace pulsaris {

void Dispatch(const std::function<void()>& handler) {
  if (!handler) return;
  std::optional<QString> message;
  try {
    handler();
  } catch (const std::exception& error) {
    message = QString::fromStdString(WithFinalPeriod(error.what()));
  }
  // The marks first, so the window behind the error box already shows what stayed unchanged.
  RefreshAllMarks();
  if (message) Dialogs().ShowError(*message);
}

}  // namespace pulsaris
