#pragma once

#include <memory>

#include "walk_test/walk_report.h"
#include "widgets/controls/result_marks.h"
#include "widgets/module_window.h"

namespace Ui {
class TFwalk;
}

namespace pulsaris {

// The six-minute walk test: predicted distance for the patient, measured over predicted,
// SpO2 readings; copied to the clipboard or printed.
class TFwalk : public ModuleWindow {
  Q_OBJECT

 public:
  static constexpr QSize kClientSize{313, 349};

  explicit TFwalk(QWidget* parent = nullptr);
  ~TFwalk() override;

  void Recalculate() override;

  void eageChange() { Recalculate(); }
  void etailleChange() { Recalculate(); }
  void epoidsChange() { Recalculate(); }
  void emesureChange() { Recalculate(); }
  void ageClick() { Recalculate(); }
  void tailleClick() { Recalculate(); }
  void poidsClick() { Recalculate(); }
  void mesureClick() { Recalculate(); }
  void dtheohChange() {}
  void RadioButton1Click();
  void RadioButton2Click();
  void RAZ1Click();
  void Copierdanslepressepapier1Click();
  void Imprimer1Click();

 protected:
  std::vector<UpDown*> SpinBoxesInShowOrder() override;
  QString AboutText() const override;

 private:
  enum class TSexWording { Caption, Fixed };
  // The texts as the fields show them; the clipboard names the sex by the radio button's
  // caption, the printed page by a fixed word.
  TWalkReportFields ReportFields(TSexWording wording) const;
  void ShowSexFields(bool man);

  std::unique_ptr<Ui::TFwalk> ui;
  ResultMarks marks_;

  void DeclareMarks();
};

}  // namespace pulsaris
