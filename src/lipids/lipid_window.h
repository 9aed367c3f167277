#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lipids/lipid_model.h"
#include "lipids/lipid_texts.h"
#include "widgets/controls/result_marks.h"
#include "widgets/module_window.h"

namespace Ui {
class TFlipid;
}

namespace pulsaris {

class CheckBox;
class Edit;

// Lipides: the cardiovascular risk category, the LDL-C goal, and the therapy that reaches it,
// step by step, from one entry of the patient.
class TFlipid : public ModuleWindow {
  Q_OBJECT

 public:
  static constexpr QSize kClientSize{760, 677};

  explicit TFlipid(QWidget* parent = nullptr);
  ~TFlipid() override;

  void Recalculate() override;

  void ldlUnitClick();
  void therapyClick();
  void diabetesClick();

 protected:
  QString AboutText() const override;

 private:
  // A number as its field holds it: an empty field is unknown, which the model takes as such; a
  // value the model takes; anything else is not taken.
  struct TMeasurement {
    bool taken;
    std::optional<long double> value;
  };
  template <class Usable>
  static TMeasurement Measured(const Edit& field, Usable usable);

  void DeclareMarks();
  TLdlUnit Unit() const;
  TMeasurement Ldl(const Edit& field) const;
  TMeasurement UntreatedLdl() const;
  TMeasurement Egfr() const;
  TMeasurement Score2() const;
  TLipidInputs Choices() const;
  void ShowInputsInUse();
  std::string ResultsSummary() const;

  std::unique_ptr<Ui::TFlipid> ui;
  ResultMarks marks_;
  // Each box and the input it sets.
  std::vector<std::pair<CheckBox*, bool TLipidInputs::*>> boxes_;
  TLipidTexts shown_;  // the lines the results show
};

}  // namespace pulsaris
