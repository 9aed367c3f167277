#pragma once

namespace pulsaris {

// Before the application object: the layouts assume 96 pixels per inch.
void PrepareEnvironment();
// After it: Qt's texts in French, title, fonts, the regional decimal separator. Tests call it
// too.
void ApplyRegionalSettings();

}  // namespace pulsaris
