/*
 * Draws the risk chart at a fixed logical size: title, column headers, axis labels, coloured cells
 * with their percentages, a frame on the patient's cell, a legend and a closing note. Every
 * position derives from the constants below. ChartCellRect alone gives a cell's rectangle; the
 * axes, the patient frame and the accessibility table all use it. Without a chart,
 * PaintChartPicture draws the picture's message in the grid area instead of the headers, axes,
 * cells and legend.
 */
#include "risk/score2_chart_painting.h"

#include <QFont>
#include <QPainter>

#include "risk/score2_colours.h"
#include "widgets/qt_text.h"

namespace pulsaris {

namespace {

// The layout, as the guideline's charts are laid out: age bands as rows, oldest at the top, each
// a block of pressure (highest at the top) by non-HDL cholesterol (rising to the right);
// non-smokers, then smokers.
constexpr qreal kMargin = 8;
constexpr qreal kCellWidth = 32, kCellHeight = 12;
constexpr qreal kBandGap = 3;   // between age bands
constexpr qreal kModelGap = 7;  // more between SCORE2-OP's bands and SCORE2's
constexpr qreal kColumnGap = 12;
constexpr qreal kAgeColumn = 44, kSystolicColumn = 46;
constexpr qreal kHeaderTop = 26, kHeaderLine = 13;
// Below the title band and two header lines: 26 + 2 * 13 + 2 = 54.
constexpr qreal kGridTop = kHeaderTop + 2 * kHeaderLine + 2;
constexpr qreal kLegendGap = 16, kLegendWidth = 170, kLegendLine = 16;
constexpr qreal kNoteLines = 3, kNoteLine = 13;

constexpr qreal kBlockWidth = kChartNonHdlBands * kCellWidth;
constexpr qreal kBlockHeight = kChartSystolicBands * kCellHeight;
// After the margin, age column and systolic column: 8 + 44 + 46 = 98.
constexpr qreal kGridLeft = kMargin + kAgeColumn + kSystolicColumn;
constexpr qreal kGridRight = kGridLeft + 2 * kBlockWidth + kColumnGap;
constexpr qreal kGridBottom =
    kGridTop + kChartAgeBands * kBlockHeight + (kChartAgeBands - 1) * kBandGap + kModelGap;
constexpr qreal kLegendLeft = kGridRight + kLegendGap;
constexpr qreal kWidth = kLegendLeft + kLegendWidth + kMargin;
constexpr qreal kAxisTop = kGridBottom + 2;
constexpr qreal kNoteTop = kAxisTop + 2 * kHeaderLine + 6;
// The size depends only on constants, never on the chart shown.
constexpr qreal kHeight = kNoteTop + kNoteLines * kNoteLine + kMargin;

const QColor kText(0, 0, 0);
const QColor kPatientFrame(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kNoteColour(80, 80, 80);
const QColor kOutsideColour(170, 0, 0);

// Sizes in pixels, not points, so text follows the logical layout on a widget and on an image of
// any device pixel ratio.
QFont Face(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// smoker is 0 or 1; block 1 starts a block width plus kColumnGap right of block 0.
qreal BlockLeft(int smoker) { return kGridLeft + smoker * (kBlockWidth + kColumnGap); }

qreal BlockTop(int age) {
  const int row = kChartAgeBands - 1 - age;
  const bool olderPersons =
      Score2ModelFor(ChartAgeCentre(age), false) == TScore2Model::Score2OlderPersons;
  // Bands whose centre age falls under SCORE2 are pushed down by kModelGap, opening one wider gap
  // below the older-person bands.
  return kGridTop + row * (kBlockHeight + kBandGap) + (olderPersons ? 0 : kModelGap);
}

void DrawHeaders(QPainter& painter) {
  painter.setPen(kText);
  painter.setFont(Face(11, true));
  const char* columns[] = {"Non-fumeur", "Fumeur"};
  for (int smoker = 0; smoker < 2; ++smoker) {
    painter.drawText(QRectF(BlockLeft(smoker), kHeaderTop, kBlockWidth, 2 * kHeaderLine),
                     Qt::AlignCenter, QString::fromUtf8(columns[smoker]));
  }
  painter.setFont(Face(10, true));
  const QRectF age(kMargin, kHeaderTop, kAgeColumn, kHeaderLine);
  // Four pixels narrower than its column, so right-aligned pressure labels keep clear of the grid.
  const QRectF systolic(kMargin + kAgeColumn, kHeaderTop, kSystolicColumn - 4, kHeaderLine);
  painter.drawText(age, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("Âge"));
  painter.drawText(systolic, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("PAS"));
  painter.setFont(Face(9));
  painter.drawText(age.translated(0, kHeaderLine), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("(ans)"));
  painter.drawText(systolic.translated(0, kHeaderLine), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("(mmHg)"));
}

void DrawAxes(QPainter& painter, const TScore2ChartPlace& patient) {
  painter.setPen(kText);
  for (int age = 0; age < kChartAgeBands; ++age) {
    painter.setFont(Face(10, age == patient.age));
    painter.drawText(QRectF(kMargin, BlockTop(age), kAgeColumn, kBlockHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     Text(ChartBandText(TScore2ChartAxis::Age, age)));
    painter.setFont(Face(9));
    for (int systolic = 0; systolic < kChartSystolicBands; ++systolic) {
      // Any smoker and non-HDL place gives the row's top and height; only these are used.
      const QRectF row = ChartCellRect({0, age, systolic, 0});
      painter.drawText(QRectF(kMargin + kAgeColumn, row.top(), kSystolicColumn - 4, row.height()),
                       Qt::AlignRight | Qt::AlignVCenter,
                       Text(ChartBandText(TScore2ChartAxis::Systolic, systolic)));
    }
  }
  painter.setFont(Face(9));
  for (int smoker = 0; smoker < 2; ++smoker) {
    for (int nonHdl = 0; nonHdl < kChartNonHdlBands; ++nonHdl) {
      // Likewise any age and systolic place gives the column's left and width.
      const QRectF column = ChartCellRect({smoker, 0, 0, nonHdl});
      painter.drawText(QRectF(column.left(), kAxisTop, column.width(), kHeaderLine),
                       Qt::AlignCenter, Text(ChartBandText(TScore2ChartAxis::NonHdl, nonHdl)));
    }
  }
  painter.setFont(Face(10));
  painter.drawText(QRectF(kGridLeft, kAxisTop + kHeaderLine, kGridRight - kGridLeft, kHeaderLine),
                   Qt::AlignCenter, QString::fromUtf8("Cholestérol non-HDL (mmol/L)"));
}

void DrawCells(QPainter& painter, const TScore2Chart& chart) {
  painter.setFont(Face(10));
  for (int smoker = 0; smoker < 2; ++smoker) {
    for (int age = 0; age < kChartAgeBands; ++age) {
      for (int systolic = 0; systolic < kChartSystolicBands; ++systolic) {
        for (int nonHdl = 0; nonHdl < kChartNonHdlBands; ++nonHdl) {
          const TScore2ChartPlace place{smoker, age, systolic, nonHdl};
          const TScore2ChartCell& cell = chart.Cell(place);
          // A hair of paper between cells, as on the printed charts.
          const QRectF area = ChartCellRect(place).adjusted(0.5, 0.5, -0.5, -0.5);
          painter.fillRect(area, Score2CategoryColour(cell.category));
          painter.setPen(kText);
          painter.drawText(area, Qt::AlignCenter, QString::number(cell.percent));
        }
      }
    }
  }
  // The patient's cell: a thick dark frame, light inside so it parts from any colour.
  const QRectF patient = ChartCellRect(chart.patient);
  painter.setBrush(Qt::NoBrush);
  // From the cell's edge: the 1-pixel white line at inset 1 covers 0.5 to 1.5 inside. The
  // 2.5-pixel pen centred 0.75 outside covers 2 outside to 0.5 inside. The frame thus meets the
  // fill's 0.5 inset, and the two lines do not overlap.
  painter.setPen(QPen(kPaper, 1));
  painter.drawRect(patient.adjusted(1, 1, -1, -1));
  painter.setPen(QPen(kPatientFrame, 2.5));
  painter.drawRect(patient.adjusted(-0.75, -0.75, 0.75, 0.75));
}

void DrawLegend(QPainter& painter, const QString& outsideNote) {
  // Starts level with the grid's top and moves down one kLegendLine per entry.
  qreal y = kGridTop;
  painter.setPen(kText);
  painter.setFont(Face(10, true));
  painter.drawText(QRectF(kLegendLeft, y, kLegendWidth, kLegendLine),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("Risque à 10 ans (%)"));
  painter.setFont(Face(10));
  for (TScore2Category category :
       {TScore2Category::LowToModerate, TScore2Category::High, TScore2Category::VeryHigh}) {
    y += kLegendLine;
    painter.fillRect(QRectF(kLegendLeft, y + 2, 20, kLegendLine - 5),
                     Score2CategoryColour(category));
    painter.drawText(QRectF(kLegendLeft + 26, y, kLegendWidth - 26, kLegendLine),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     Text(std::string(Score2CategoryText(category))));
  }
  y += kLegendLine;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kPatientFrame, 2.5));
  // A sample of the patient frame, with the chart's pen.
  painter.drawRect(QRectF(kLegendLeft + 1, y + 2, 18, kLegendLine - 5));
  painter.setPen(kText);
  painter.drawText(QRectF(kLegendLeft + 26, y, kLegendWidth - 26, kLegendLine),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Case du patient"));
  y += kLegendLine;
  painter.setFont(Face(10));
  painter.drawText(QRectF(kLegendLeft, y + 4, kLegendWidth, 4 * kLegendLine),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromUtf8("Couleur de la catégorie du nombre affiché, à l'âge de la "
                                     "tranche."));
  // Drawn only when there is a note, in bold red, three legend lines below the explanation.
  if (outsideNote.isEmpty()) return;
  painter.setPen(kOutsideColour);
  painter.setFont(Face(10, true));
  painter.drawText(QRectF(kLegendLeft, y + 4 + 3 * kLegendLine, kLegendWidth, 6 * kLegendLine),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, outsideNote);
}

}  // namespace

// The view fixes its size to this rounded constant.
QSize ChartPictureSize() { return QSizeF(kWidth, kHeight).toSize(); }

QRectF ChartCellRect(const TScore2ChartPlace& place) {
  const qreal left = BlockLeft(place.smoker) + place.nonHdl * kCellWidth;
  // Systolic bands count upwards, so the highest takes row 0 of its block.
  const qreal top = BlockTop(place.age) + (kChartSystolicBands - 1 - place.systolic) * kCellHeight;
  return {left, top, kCellWidth, kCellHeight};
}

void PaintChartPicture(QPainter& painter, const TChartPicture& picture) {
  // save and restore leave the caller's painter as it was.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.fillRect(QRectF(0, 0, kWidth, kHeight), kPaper);
  painter.setPen(kText);
  if (picture.chart) {
    painter.setFont(Face(12, true));
    // The title band runs from the top margin to the headers: 26 - 8 = 18 pixels high.
    painter.drawText(QRectF(kMargin, kMargin, kWidth - 2 * kMargin, kHeaderTop - kMargin),
                     Qt::AlignLeft | Qt::AlignVCenter, picture.title);
    DrawHeaders(painter);
    DrawAxes(painter, picture.chart->patient);
    DrawCells(painter, *picture.chart);
    DrawLegend(painter, picture.outsideNote);
  } else {
    painter.setFont(Face(13));
    // Centred in the grid's area, 24 pixels in from the left margin and from the grid's right
    // edge.
    painter.drawText(
        QRectF(kMargin + 24, kGridTop, kGridRight - kMargin - 48, kGridBottom - kGridTop),
        Qt::AlignCenter | Qt::TextWordWrap, picture.message);
  }
  // The closing note is drawn with or without a chart.
  painter.setPen(kNoteColour);
  painter.setFont(Face(10));
  painter.drawText(QRectF(kMargin, kNoteTop, kWidth - 2 * kMargin, kNoteLines * kNoteLine),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromUtf8("Disposé comme les tableaux SCORE2 et SCORE2-OP des "
                                     "recommandations ESC 2021, mais calculé pour ce patient (son "
                                     "HDL) : il ne correspond pas case par case aux tableaux "
                                     "imprimés."));
  painter.restore();
}

}  // namespace pulsaris
