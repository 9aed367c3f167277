#pragma once

#include <initializer_list>

#include "core/unit_text.h"

namespace pulsaris {

class DropDownList;
class Edit;

// A unit list of two items keeps in its Tag the item its fields' texts are in. When the other
// item is picked, each text that reads as a number is rewritten in it (`conversions[item]` leads
// into that item's unit), in the listed order: each rewrite raises the field's change event at
// once, before the next text and the Tag follow. A text that is no number stays as it is. When
// a value has no equivalent in the other unit (its conversion fails), nothing is rewritten, the
// list goes back to the recorded item and the error goes on to the caller.
// Picking the recorded item converts nothing. The texts are read as `reading` says, as the window
// reads them.
void SwitchUnitTexts(DropDownList& list, std::initializer_list<Edit*> fields,
                     const TUnitConversion (&conversions)[2],
                     TDecimalReading reading = TDecimalReading::ProcessSeparator);

}  // namespace pulsaris
