#pragma once

#include "risk/score2_chart_view.h"
#include "widgets/module_window.h"

namespace pulsaris {

// "Tableau de risque": the ESC 2021 risk chart computed for the patient of a Score2 window,
// which opens it and which it follows.
class TFscore2Chart : public ModuleWindow {
  Q_OBJECT

 public:
  explicit TFscore2Chart(Score2ChartView::PatientSource patient, QWidget* parent = nullptr);

  // The Score2 window's patient, or whether its result stands, may have changed.
  void Recalculate() override { view_->PatientChanged(); }

  void Copier1Click();

 protected:
  QString AboutText() const override;
  QWidget* FirstControl() override { return view_; }

 private:
  Score2ChartView* view_;
};

}  // namespace pulsaris
