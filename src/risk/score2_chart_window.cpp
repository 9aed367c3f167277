#include "risk/score2_chart_window.h"

#include "risk/score2_chart_accessibility.h"
#include "widgets/clipboard_text.h"

namespace pulsaris {

namespace {

// Twice the screen's pixels: sharp once pasted into a letter or printed.
constexpr qreal kCopyScale = 2;

// A screen reader asks for the view's interface as it appears: the table interface is installed
// before the view is made.
Score2ChartView* NewAccessibleView(Score2ChartView::PatientSource patient, QWidget* parent) {
  InstallChartAccessibility();
  return new Score2ChartView(std::move(patient), parent);
}

}  // namespace

TFscore2Chart::TFscore2Chart(Score2ChartView::PatientSource patient, QWidget* parent)
    : ModuleWindow(parent), view_(NewAccessibleView(std::move(patient), this)) {
  setObjectName(QStringLiteral("TFscore2Chart"));
  SetFrame(QStringLiteral("Tableau de risque"), view_->size(),
           QStringLiteral(":/sidebar/score2.svg"), QStringLiteral("&Tableau"));
  AddMenuEntry(QStringLiteral("&Copier"),
               QString::fromUtf8("Copier le tableau dans le presse papier, comme image"),
               [this] { Copier1Click(); })
      ->setObjectName(QStringLiteral("Copier1"));
  AddMenuSeparator();
  AddMenuEntry(QStringLiteral("&Infos"), QString(), [this] { Infos1Click(); });
}

void TFscore2Chart::Copier1Click() { CopyToClipboard(view_->Image(kCopyScale)); }

QString TFscore2Chart::AboutText() const {
  return AboutWithCredits(
      {QStringLiteral("Tableau de risque 1.0"),
       QString::fromUtf8("Tableaux SCORE2 et SCORE2-OP des recommandations ESC 2021 sur la "
                         "prévention cardiovasculaire, calculés pour le patient de la fenêtre "
                         "Score2 (son sexe, sa région et son HDL).")});
}

}  // namespace pulsaris
