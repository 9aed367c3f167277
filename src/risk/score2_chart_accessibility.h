#pragma once

namespace pulsaris {

// The risk chart as a screen reader reads it: a table whose every cell is an item of its own,
// named by its value as shown ("8 %") and described by its bands and smoking column, the
// patient's cell saying so. Rows run as drawn (oldest age and highest pressure first), columns
// are the non-HDL bands of non-smokers, then of smokers. Installing twice is harmless.
void InstallChartAccessibility();

}  // namespace pulsaris
