#include "risk/score2_window.h"

#include "app/controls/result_marks.h"
#include "app/float_checks.h"
#include "app/numeric_text.h"
#include "risk/cholesterol_units.h"
#include "risk/score2_model.h"
#include "ui_score2_window.h"

namespace pulsaris {

namespace {

// Items of the unit list, and the values of its Tag: the unit the cholesterol texts are in.
constexpr int kMmol = 0;
constexpr int kGrams = 1;

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A few countries of each group of the 2021 ESC risk-region map.
constexpr const char* kRegionHints[] = {
    "Pays à risque faible : France, Belgique, Espagne, Royaume-Uni...",
    "Pays à risque modéré : Allemagne, Italie, Portugal, Suède...",
    "Pays à risque élevé : Pologne, Hongrie, République tchèque, Croatie...",
    "Pays à risque très élevé : Russie, Ukraine, Roumanie, Bulgarie...",
};

// The guideline's colours: green, orange, red; dark text on each.
QString CategoryStyle(TScore2Category category) {
  switch (category) {
    case TScore2Category::LowToModerate:
      return QStringLiteral("background-color: rgb(120, 200, 120);");
    case TScore2Category::High:
      return QStringLiteral("background-color: rgb(255, 170, 60);");
    case TScore2Category::VeryHigh:
      return QStringLiteral("background-color: rgb(235, 90, 80);");
  }
  return {};
}

}  // namespace

TFscore2::TFscore2(QWidget* parent) : ModuleWindow(parent), ui(std::make_unique<Ui::TFscore2>()) {
  ui->setupUi(this);
  SetFrame(QStringLiteral("Score2"), QSize(460, 262), QStringLiteral(":/sidebar/score2.svg"),
           QStringLiteral("&Score2"));
  AddMenuEntry(QStringLiteral("&Infos"), QString(), [this] { Infos1Click(); });

  ui->ageUpDown->Initialize(ui->age, 40, 89, 50);
  ui->systolicUpDown->Initialize(ui->systolic, 80, 250, 140);
  ui->unit->Tag = kGrams;

  ui->region->OnClick = [this] { regionClick(); };
  ui->sex->OnClick = [this] { Recalculate(); };
  ui->age->OnChange = [this] { Recalculate(); };
  ui->smoker->OnClick = [this] { Recalculate(); };
  ui->systolic->OnChange = [this] { Recalculate(); };
  ui->total->OnChange = [this] { Recalculate(); };
  ui->hdl->OnChange = [this] { Recalculate(); };
  ui->unit->OnClick = [this] { unitClick(); };
}

TFscore2::~TFscore2() = default;

void TFscore2::FormCreate() { SetDecimalSeparator('.'); }

std::vector<UpDown*> TFscore2::SpinBoxesInShowOrder() {
  return {ui->ageUpDown, ui->systolicUpDown};
}

QString TFscore2::AboutText() const {
  return AboutWithCredits(
      {QStringLiteral("Score2 1.0"),
       QString::fromUtf8("Risque cardio vasculaire à 10 ans en Europe (SCORE2, SCORE2-OP).")});
}

void TFscore2::Recalculate() {
  const auto total = TryParseNumber(ui->total->Text());
  const auto hdl = TryParseNumber(ui->hdl->Text());
  const bool totalGiven = total && *total > 0;
  const bool hdlGiven = hdl && *hdl > 0;
  const bool usable = totalGiven && hdlGiven && CholesterolsUsable(*total, *hdl);
  // HDL at or above the total marks both: which one was mistyped is not known.
  const bool pairImpossible = totalGiven && hdlGiven && !usable;
  MarkInvalidInputs(!totalGiven || pairImpossible, !hdlGiven || pairImpossible);
  if (!usable) {
    MarkResultsStale(true);
    return;
  }
  const bool grams = ui->unit->ItemIndex() == kGrams;
  TScore2Inputs inputs{};
  inputs.region = static_cast<TScore2Region>(ui->region->ItemIndex());
  inputs.sex = ui->sex->ItemIndex();
  inputs.age = ui->ageUpDown->Position();
  inputs.smoker = ui->smoker->ItemIndex();
  inputs.systolic = ui->systolicUpDown->Position();
  TScore2Result result{};
  std::string nonHdl;
  try {
    inputs.totalCholesterol = grams ? GramsToMmol(*total) : *total;
    inputs.hdl = grams ? GramsToMmol(*hdl) : *hdl;
    result = Score2Risk(inputs);
    nonHdl = FormatNumber("0.00", NonHdlCholesterol(*total, *hdl));
  } catch (const AppError&) {
    MarkResultsStale(true);  // the error box tells why; the results shown are older
    throw;
  }
  ui->risk->setText(Text(FormatNumber("0.0 %", result.risk)));
  ui->model->setText(Text(Score2ModelName(result.model)));
  ui->category->setText(Text(Score2CategoryText(result.category)));
  const QString style = CategoryStyle(result.category);
  if (ui->category->styleSheet() != style) ui->category->setStyleSheet(style);
  ui->nonHdl->setText(Text(nonHdl) + (grams ? QStringLiteral(" g/L") : QStringLiteral(" mmol/L")));
  MarkResultsStale(false);
}

// The marks are kept here too, so a recalculation that changes none of them costs nothing.
void TFscore2::MarkInvalidInputs(bool total, bool hdl) {
  if (total != totalInvalid_) MarkInvalidInput(ui->total, totalInvalid_ = total);
  if (hdl != hdlInvalid_) MarkInvalidInput(ui->hdl, hdlInvalid_ = hdl);
}

void TFscore2::MarkResultsStale(bool stale) {
  if (stale == resultsStale_) return;
  resultsStale_ = stale;
  for (QWidget* result : {static_cast<QWidget*>(ui->risk), static_cast<QWidget*>(ui->model),
                          static_cast<QWidget*>(ui->nonHdl), static_cast<QWidget*>(ui->category)}) {
    MarkStale(result, stale);
  }
}

void TFscore2::regionClick() {
  ui->region->setStatusTip(QString::fromUtf8(kRegionHints[ui->region->ItemIndex()]));
  Recalculate();
}

void TFscore2::unitClick() {
  const int selected = ui->unit->ItemIndex();
  if (selected == kGrams) {
    ui->total->setStatusTip(QStringLiteral("Cholestérol total en g/L"));
    ui->hdl->setStatusTip(QStringLiteral("Cholestérol HDL en g/L"));
  } else {
    ui->total->setStatusTip(QStringLiteral("Cholestérol total en mmol/L"));
    ui->hdl->setStatusTip(QStringLiteral("Cholestérol HDL en mmol/L"));
  }
  // Each converted text recalculates at once, before the other text and the Tag follow.
  if (ui->unit->Tag == kGrams && selected == kMmol) {
    ConvertCholesterolText(*ui->total, true);
    ConvertCholesterolText(*ui->hdl, true);
    ui->unit->Tag = kMmol;
  } else if (ui->unit->Tag == kMmol && selected == kGrams) {
    ConvertCholesterolText(*ui->total, false);
    ConvertCholesterolText(*ui->hdl, false);
    ui->unit->Tag = kGrams;
  }
  Recalculate();
}

void TFscore2::ConvertCholesterolText(Edit& edit, bool toMmol) {
  const auto value = TryParseNumber(edit.Text());
  if (!value) return;
  edit.SetText(FormatNumber("0.00", toMmol ? GramsToMmol(*value) : MmolToGrams(*value)));
}

}  // namespace pulsaris
