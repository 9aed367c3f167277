#pragma once

#include <memory>
#include <string>

#include "risk/chd_model.h"
#include "widgets/controls/result_marks.h"
#include "widgets/module_window.h"

namespace Ui {
class Tfchd;
}

namespace pulsaris {

class Edit;

// Coronary risk over 2 to 10 years from the Framingham equations, against the ideal risk of
// the same sex and age.
class Tfchd : public ModuleWindow {
  Q_OBJECT

 public:
  static constexpr QSize kClientSize{314, 371};

  explicit Tfchd(QWidget* parent = nullptr);
  ~Tfchd() override;

  // Reads every input, checks plausibility, then runs the two steps below in this order.
  void Recalculate() override;
  void UpdateAbsoluteRisk();
  void UpdateIdealRisk();

  void ComboBox1Click() { Recalculate(); }
  void Edit1Change() { Recalculate(); }
  void UpDown1Click() { Recalculate(); }
  void Edit2Change() { Recalculate(); }
  void UpDown2Click() { Recalculate(); }
  void Edit3Change() { Recalculate(); }
  void UpDown3Click() { Recalculate(); }
  void Edit4Change();
  void Edit5Change();
  void ComboBox2Click();
  void CheckBox1Click() { Recalculate(); }
  void CheckBox2Click() { Recalculate(); }
  void CheckBox3Click() { Recalculate(); }
  void Edit6Change() { Recalculate(); }
  void UpDown4Click() { Recalculate(); }
  // The inputs and the results as shown, for the clipboard.
  std::string ResultsSummary() const;

 protected:
  void FormCreate() override;
  std::vector<UpDown*> SpinBoxesInShowOrder() override;
  QString AboutText() const override;

 private:
  void RecalculateIfCholesterolGiven(const Edit& edit);

  std::unique_ptr<Ui::Tfchd> ui;
  ResultMarks marks_;

  void DeclareMarks();
  // The person's own profile; the ideal one is formed apart, so a cholesterol text that does
  // not read as a number leaves the value last read from it.
  TChdProfile profile_{};
  double absoluteRisk_ = 0.0;
};

}  // namespace pulsaris
