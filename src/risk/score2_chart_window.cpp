#include "risk/score2_chart_window.h"

namespace pulsaris {

TFscore2Chart::TFscore2Chart(Score2ChartView::PatientSource patient, QWidget* parent)
    : ModuleWindow(parent), view_(new Score2ChartView(std::move(patient), this)) {
  setObjectName(QStringLiteral("TFscore2Chart"));
  SetFrame(QStringLiteral("Tableau de risque"), view_->size(),
           QStringLiteral(":/sidebar/score2.svg"), QStringLiteral("&Tableau"));
  AddMenuSeparator();
  AddMenuEntry(QStringLiteral("&Infos"), QString(), [this] { Infos1Click(); });
}

QString TFscore2Chart::AboutText() const {
  return AboutWithCredits(
      {QStringLiteral("Tableau de risque 1.0"),
       QString::fromUtf8("Tableaux SCORE2 et SCORE2-OP des recommandations ESC 2021 sur la "
                         "prévention cardio vasculaire, calculés pour le patient de la fenêtre "
                         "Score2 (son sexe, sa région et son HDL).")});
}

}  // namespace pulsaris
