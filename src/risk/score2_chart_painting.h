#pragma once

#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

#include "risk/score2_chart.h"

class QPainter;

namespace pulsaris {

// What the chart window shows: a patient's cells, or why there are none.
struct TChartPicture {
  std::optional<TScore2Chart> chart;
  QString title;        // with cells: sex, region and models
  QString outsideNote;  // with cells: the patient's values outside every band, if any
  QString message;      // without cells: why
};

// The picture's size in logical pixels, the same whatever it shows.
QSize ChartPictureSize();

// Where a cell is drawn, in logical pixels.
QRectF ChartCellRect(const TScore2ChartPlace& place);

// Draws the picture from (0, 0) in logical pixels, on a widget or an image alike, so that it
// stays sharp at any device pixel ratio.
void PaintChartPicture(QPainter& painter, const TChartPicture& picture);

}  // namespace pulsaris
