#pragma once

#include <memory>
#include <string>

#include "risk/rcv1_worksheet.h"
#include "widgets/controls/result_marks.h"
#include "widgets/module_window.h"

namespace Ui {
class Tfrcva1;
}

namespace pulsaris {

// Five- or ten-year coronary risk (Framingham prediction functions). Every input goes into the
// worksheet as soon as its control changes; the window itself computes nothing.
//
// The edits keep their hints in the dynamic property "hint": stored with the layout but never
// shown in the status bar, which only shows statusTip texts (Label10's).
class Tfrcva1 : public ModuleWindow {
  Q_OBJECT

 public:
  static constexpr QSize kClientSize{341, 346};

  explicit Tfrcva1(QWidget* parent = nullptr);
  ~Tfrcva1() override;

  void Recalculate() override;

  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Edit4Change();
  void ComboBox2Change();
  void ComboBox3Change();
  void sexeChange() { Recalculate(); }
  void dureeChange() { Recalculate(); }
  // The inputs and the result as shown, for the clipboard.
  std::string ResultsSummary() const;

  // The layout's hidden grid Grid1.
  const TRcv1Worksheet& Worksheet() const { return grid_; }

 protected:
  void FormCreate() override;
  void FormShow() override;
  std::vector<UpDown*> SpinBoxesInShowOrder() override;
  QString AboutText() const override;
  // The keyboard order starts at the horizon, above the patient's group created before it.
  QWidget* FirstControl() override;

 private:
  std::unique_ptr<Ui::Tfrcva1> ui;
  ResultMarks marks_;

  void DeclareMarks();
  TRcv1Worksheet grid_;
};

}  // namespace pulsaris
