#include "widgets/controls/unit_switch.h"

#include <optional>
#include <string>
#include <vector>

#include "core/float_checks.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"

namespace pulsaris {

void SwitchUnitTexts(DropDownList& list, std::initializer_list<Edit*> fields,
                     const TUnitConversion (&conversions)[2], TDecimalReading reading) {
  const int selected = list.ItemIndex();
  if (selected == list.Tag || selected < 0 || selected > 1) return;
  // Every text converted before any is written: a value beyond the other unit leaves all of them,
  // and the list, in the unit they are in.
  std::vector<std::optional<std::string>> converted;
  try {
    for (Edit* field : fields) {
      converted.push_back(ConvertUnitText(field->Text(), conversions[selected],
                                          conversions[1 - selected], reading));
    }
  } catch (const AppError&) {
    list.SetItemIndex(list.Tag);
    throw;
  }
  auto text = converted.begin();
  for (Edit* field : fields) {
    if (*text) field->SetText(**text);
    ++text;
  }
  list.Tag = selected;
}

}  // namespace pulsaris
