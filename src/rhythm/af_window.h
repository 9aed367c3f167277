#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rhythm/af_model.h"
#include "widgets/controls/result_marks.h"
#include "widgets/module_window.h"

class QLineEdit;
class QPlainTextEdit;

namespace Ui {
class TFaf;
}

namespace pulsaris {

class CheckBox;

// Atrial fibrillation: CHA2DS2-VA and HAS-BLED, the Cockcroft-Gault clearance and the labelled
// dose of each direct oral anticoagulant, all from one entry of the patient.
class TFaf : public ModuleWindow {
  Q_OBJECT

 public:
  static constexpr QSize kClientSize{760, 606};

  explicit TFaf(QWidget* parent = nullptr);
  ~TFaf() override;

  void Recalculate() override;

  void creatinineUnitClick();

 protected:
  std::vector<UpDown*> SpinBoxesInShowOrder() override;
  QString AboutText() const override;

 private:
  struct TDoacRow {
    TDoac drug;
    QLineEdit* dose;
    QPlainTextEdit* reason;  // two lines: a reason may list several stops
  };

  void DeclareMarks();
  TAfInputs Choices() const;
  std::string ResultsSummary() const;

  std::unique_ptr<Ui::TFaf> ui;
  ResultMarks marks_;
  // Each box and the input it sets.
  std::vector<std::pair<CheckBox*, bool TAfInputs::*>> boxes_;
  std::vector<TDoacRow> doacs_;
};

}  // namespace pulsaris
