#pragma once

namespace pulsaris {

// Drop-down lists tell a screen reader their own name and, apart, the item they show. Qt's
// own interface for a list names it by its current item on Linux, which says nothing of what
// the list is for. Installing twice is harmless.
void InstallListAccessibility();

}  // namespace pulsaris
