#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "risk/score2_chart_painting.h"
#include "risk/score2_model.h"

namespace pulsaris {

// The risk chart of the patient a source gives, drawn with QPainter in logical pixels. The
// source is read when the chart is drawn or read, never while its window recalculates: it gives
// the patient of the result on screen, or none while that result does not stand for the inputs.
class Score2ChartView : public QWidget {
  Q_OBJECT

 public:
  using PatientSource = std::function<std::optional<TScore2Inputs>()>;

  explicit Score2ChartView(PatientSource patient, QWidget* parent = nullptr);

  // The patient, or whether their result stands, may have changed: the chart reads them again
  // once the current event is over, and tells a screen reader.
  void PatientChanged();

  // What the chart shows now.
  const TChartPicture& Picture() const;

  // The picture at `scale` times its logical size, for the clipboard.
  QImage Image(qreal scale) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Reread();

  PatientSource patient_;
  mutable TChartPicture picture_;
  mutable bool outdated_ = true;
  QTimer reread_;
};

}  // namespace pulsaris
