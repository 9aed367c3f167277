#pragma once

#include <memory>
#include <string>

#include "widgets/controls/result_marks.h"
#include "widgets/module_window.h"

class QLabel;

namespace Ui {
class TFhfss;
}

namespace pulsaris {

class Edit;

// Heart failure survival score: mean arterial pressure, both scores and the one-year class.
class TFhfss : public ModuleWindow {
  Q_OBJECT

 public:
  static constexpr QSize kClientSize{597, 387};

  explicit TFhfss(QWidget* parent = nullptr);
  ~TFhfss() override;

  void Recalculate() override;

  void ComboBox1Click();
  void ComboBox2Click() { Recalculate(); }
  void ComboBox3Click() { Recalculate(); }
  void ComboBox4Click();
  void Edit1Change() { Recalculate(); }
  void Edit2Change() { Recalculate(); }
  void pasChange() { Recalculate(); }
  void padChange() { Recalculate(); }
  void Edit5Change() { Recalculate(); }
  void Edit6Change() { Recalculate(); }
  void Edit7Change() { Recalculate(); }
  void RAZ1Click();
  // The inputs and the results as shown, for the clipboard.
  std::string ResultsSummary() const;
  void infos1Click() { Infos1Click(); }

 protected:
  void FormCreate() override;
  void FormShow() override { Recalculate(); }
  std::vector<UpDown*> SpinBoxesInShowOrder() override;
  QString AboutText() const override;

 private:
  void MarkMissing(QLabel* label);
  void ShowWarning(bool shown);
  void ShowWedgePressure(bool shown);

  std::unique_ptr<Ui::TFhfss> ui;
  ResultMarks marks_;

  void DeclareMarks();
  // Only meaningful while Recalculate runs.
  bool InputsComplete = false;
};

}  // namespace pulsaris
