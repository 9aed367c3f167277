/*
 * Declares the Score2 module window, a ModuleWindow that overrides recalculation, form creation,
 * spin-box order and about text, and adds one handler per input control. Besides the generated
 * form it keeps the result marks, the inputs behind the result currently displayed, and a guarded
 * pointer to a chart window.
 */
#pragma once

#include <QPointer>
#include <memory>
#include <optional>
#include <string>

#include "risk/score2_model.h"
#include "widgets/controls/result_marks.h"
#include "widgets/module_window.h"

namespace Ui {
class TFscore2;
}

namespace pulsaris {

class Edit;
struct TScore2Change;
class TFscore2Chart;

// Ten-year risk of cardiovascular events in Europe today: SCORE2, SCORE2-Diabetes and SCORE2-OP
// by risk region.
class TFscore2 : public ModuleWindow {
  Q_OBJECT

 public:
  // The module table reserves the larger of this size and the chart picture size for this module.
  static constexpr QSize kClientSize{496, 552};

  explicit TFscore2(QWidget* parent = nullptr);
  // Defined out of line so the unique_ptr to the forward-declared Ui::TFscore2 is destroyed where
  // that type is complete.
  ~TFscore2() override;

  void Recalculate() override;

  void regionClick();
  void sexClick();
  void smokerClick();
  void ageChange();
  void diabetesClick();
  void hba1cUnitClick();
  void unitClick();
  void Tableauderisque1Click();

 protected:
  void FormCreate() override;
  std::vector<UpDown*> SpinBoxesInShowOrder() override;
  QString AboutText() const override;

 private:
  void DeclareMarks();
  bool TakeDiabetesInputs(TScore2Inputs& inputs);
  std::optional<long double> MeasuredHbA1c() const;  // mmol/mol
  void ShowDiabetesInputsInUse();
  void ShowStopSmokingInUse();
  bool LdlReductionTaken(const std::string& text) const;
  bool SystolicReductionTaken(const std::string& text) const;
  bool StopsSmoking() const;
  std::optional<TScore2Change> TakeChange(bool grams) const;
  std::string ResultsSummary() const;
  std::optional<TScore2Inputs> ChartPatient() const;

  std::unique_ptr<Ui::TFscore2> ui;
  ResultMarks marks_;
  std::optional<TScore2Inputs> shownPatient_;  // the inputs of the result on screen
  // QPointer turns null by itself once the chart window is destroyed.
  QPointer<TFscore2Chart> chart_;
};

}  // namespace pulsaris
