/*
 * Builds the chart picture from the patient source lazily and draws it on the widget or into an
 * image. PatientChanged only marks the picture outdated and arms the timer. Reread then
 * recomputes, repaints and, when accessibility is active, sends a model reset.
 */
#include "risk/score2_chart_view.h"

#include <QAccessible>
#include <QPainter>

#include "core/float_checks.h"
#include "risk/score2_chart.h"
#include "widgets/qt_text.h"

namespace pulsaris {

namespace {

TChartPicture PictureFor(const std::optional<TScore2Inputs>& patient) {
  TChartPicture picture;
  if (!patient) {
    picture.message = QString::fromUtf8(
        "En attente de données valides : le tableau suit le résultat de la fenêtre Score2 "
        "quand il correspond aux valeurs saisies.");
    return picture;
  }
  try {
    picture.chart = Score2ChartFor(*patient);
  } catch (const FloatingPointError&) {
    picture.message =
        QString::fromUtf8("Le tableau ne peut pas être calculé pour les valeurs de ce patient.");
    return picture;
  }
  // An empty chart gets the message about diabetes.
  if (!picture.chart) {
    picture.message = QString::fromUtf8(
        "Les tableaux SCORE2 et SCORE2-OP sont destinés aux personnes sans diabète : pas de "
        "tableau pour ce patient.");
    return picture;
  }
  picture.title = Text(ChartTitle(*patient));
  picture.outsideNote = Text(ChartOutsideNote(*picture.chart));
  return picture;
}

}  // namespace

Score2ChartView::Score2ChartView(PatientSource patient, QWidget* parent)
    : QWidget(parent), patient_(std::move(patient)) {
  setObjectName(QStringLiteral("chart"));
  setAccessibleName(QStringLiteral("Tableau de risque"));
  setFixedSize(ChartPictureSize());
  setFocusPolicy(Qt::StrongFocus);
  // Fires once the current event is handled, so several PatientChanged calls in one event end in
  // one Reread.
  reread_.setSingleShot(true);
  reread_.setInterval(0);
  connect(&reread_, &QTimer::timeout, this, [this] { Reread(); });
}

void Score2ChartView::PatientChanged() {
  outdated_ = true;
  if (!reread_.isActive()) reread_.start();
}

void Score2ChartView::Reread() {
  // Recomputed before the reset, so a screen reader asking at once reads the new picture.
  Picture();
  update();
  if (QAccessible::isActive()) {
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
  }
}

const TChartPicture& Score2ChartView::Picture() const {
  if (outdated_) {
    picture_ = PictureFor(patient_());
    outdated_ = false;
  }
  return picture_;
}

QImage Score2ChartView::Image(qreal scale) const {
  QImage image(ChartPictureSize() * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  // The layout's 96 pixels per inch, so that a document shows the picture at its screen size.
  const int dotsPerMetre = qRound(scale * 96 / 0.0254);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QPainter painter(&image);
  PaintChartPicture(painter, Picture());
  return image;
}

void Score2ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintChartPicture(painter, Picture());
}

}  // namespace pulsaris
