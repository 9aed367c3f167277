#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/controls/result_marks.h"
#include "app/module_window.h"

namespace Ui {
class TFscore2;
}

namespace pulsaris {

class Edit;
struct TScore2Change;
struct TScore2Inputs;

// Ten-year risk of cardiovascular events in Europe today: SCORE2, SCORE2-Diabetes and SCORE2-OP
// by risk region.
class TFscore2 : public ModuleWindow {
  Q_OBJECT

 public:
  explicit TFscore2(QWidget* parent = nullptr);
  ~TFscore2() override;

  void Recalculate();

  void regionClick();
  void smokerClick();
  void ageChange();
  void diabetesClick();
  void hba1cUnitClick();
  void unitClick();

 protected:
  void FormCreate() override;
  std::vector<UpDown*> SpinBoxesInShowOrder() override;
  QString AboutText() const override;

 private:
  void DeclareMarks();
  bool TakeDiabetesInputs(TScore2Inputs& inputs);
  std::optional<long double> MeasuredHbA1c() const;  // mmol/mol
  void ShowDiabetesInputsInUse();
  bool LdlReductionTaken(const std::string& text) const;
  bool SystolicReductionTaken(const std::string& text) const;
  std::optional<TScore2Change> TakeChange(bool grams) const;
  std::string ResultsSummary() const;

  std::unique_ptr<Ui::TFscore2> ui;
  ResultMarks marks_;
};

}  // namespace pulsaris
