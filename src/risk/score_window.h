#pragma once

#include <memory>
#include <string>

#include "widgets/controls/result_marks.h"
#include "widgets/module_window.h"

namespace Ui {
class TFscore;
}

namespace pulsaris {

// Ten-year risk of fatal cardiovascular disease in Europe.
class TFscore : public ModuleWindow {
  Q_OBJECT

 public:
  static constexpr QSize kClientSize{254, 301};

  explicit TFscore(QWidget* parent = nullptr);
  ~TFscore() override;

  void Recalculate() override;

  void sexeClick() { Recalculate(); }
  void Edit1Change() { Recalculate(); }
  void Edit2Change() { Recalculate(); }
  void Edit3Change() { Recalculate(); }
  void fumeurClick() { Recalculate(); }
  void risqueClick();
  void systChange();
  // The inputs and the result as shown, for the clipboard.
  std::string ResultsSummary() const;

 protected:
  void FormCreate() override;
  std::vector<UpDown*> SpinBoxesInShowOrder() override;
  QString AboutText() const override;

 private:
  std::unique_ptr<Ui::TFscore> ui;
  ResultMarks marks_;

  void DeclareMarks();
};

}  // namespace pulsaris
