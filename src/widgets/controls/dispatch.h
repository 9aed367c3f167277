#pragma once

#include <functional>

namespace pulsaris {

// Runs a handler reached by a user action. An error raised anywhere inside it, also in
// handlers nested by changes made from code, ends up here and in the error box; the
// program then carries on. Nothing ever escapes into Qt's event loop.
void Dispatch(const std::function<void()>& handler);

// Runs a control's handler for a change made by code: a plain call, so an error unwinds
// through the code that made the change.
inline void Notify(const std::function<void()>& handler) {
  if (handler) handler();
}

}  // namespace pulsaris
