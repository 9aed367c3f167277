#pragma once

namespace pulsaris {

// The layouts were drawn in "MS Sans Serif" and "Arial"; both are mapped to a face with Arial's
// metrics that the platform has, so that every caption fits where it was placed.
void SubstituteLayoutFonts();

}  // namespace pulsaris
