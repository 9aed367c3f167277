/*
 * Rewrites the edits' texts into the unit chosen in a two-entry list; Tag holds the entry the
 * texts are written in.
 */
#include "app/controls/unit_switch.h"

#include "app/controls/choice_controls.h"
#include "app/controls/edit.h"

namespace pulsaris {

void SwitchUnitTexts(DropDownList& list, std::initializer_list<Edit*> fields,
                     const TUnitConversion (&conversions)[2]) {
  const int selected = list.ItemIndex();
  if (selected == list.Tag || selected < 0 || selected > 1) return;
  for (Edit* field : fields) {
    // Texts that do not read as numbers stay as they are.
    if (const auto text =
            ConvertUnitText(field->Text(), conversions[selected], conversions[1 - selected])) {
      field->SetText(*text);
    }
  }
  list.Tag = selected;
}

}  // namespace pulsaris
