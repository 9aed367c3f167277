#include "risk/score2_window.h"

#include "app/clipboard_text.h"
#include "app/float_checks.h"
#include "app/numeric_text.h"
#include "risk/cholesterol_units.h"
#include "risk/risk_summary.h"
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

// The guidelines' colours: green, yellow (diabetes' moderate), orange, red; dark text on each.
QString CategoryStyle(TScore2Category category) {
  switch (category) {
    case TScore2Category::Low:
    case TScore2Category::LowToModerate:
      return QStringLiteral("background-color: rgb(120, 200, 120);");
    case TScore2Category::Moderate:
      return QStringLiteral("background-color: rgb(250, 225, 80);");
    case TScore2Category::High:
      return QStringLiteral("background-color: rgb(255, 170, 60);");
    case TScore2Category::VeryHigh:
      return QStringLiteral("background-color: rgb(235, 90, 80);");
  }
  return {};
}

// A cholesterol text is taken when it is a positive number and, the other one being a positive
// number too, HDL stays below the total: an impossible pair marks both, as which one was
// mistyped is not known.
bool CholesterolTaken(const std::string& own, const std::string& other, bool ownIsTotal) {
  const auto value = TryParseNumber(own);
  if (!value || *value <= 0) return false;
  const auto otherValue = TryParseNumber(other);
  if (!otherValue || *otherValue <= 0) return true;
  return ownIsTotal ? CholesterolsUsable(*value, *otherValue)
                    : CholesterolsUsable(*otherValue, *value);
}

}  // namespace

TFscore2::TFscore2(QWidget* parent) : ModuleWindow(parent), ui(std::make_unique<Ui::TFscore2>()) {
  ui->setupUi(this);
  SetFrame(QStringLiteral("Score2"), QSize(460, 262), QStringLiteral(":/sidebar/score2.svg"),
           QStringLiteral("&Score2"));
  AddCopyResultsEntry([this] { return ResultsSummary(); });
  AddMenuSeparator();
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
  DeclareMarks();
}

void TFscore2::DeclareMarks() {
  marks_.AddChoice(ui->region);
  marks_.AddChoice(ui->sex);
  marks_.AddSpinBox(ui->ageUpDown);
  marks_.AddChoice(ui->smoker);
  marks_.AddSpinBox(ui->systolicUpDown);
  marks_.AddText(ui->total, [this](const std::string& text) {
    return CholesterolTaken(text, ui->hdl->Text(), true);
  });
  marks_.AddText(ui->hdl, [this](const std::string& text) {
    return CholesterolTaken(text, ui->total->Text(), false);
  });
  marks_.AddChoice(ui->unit);
  const std::vector<QWidget*> person{ui->region,   ui->sex,   ui->age, ui->smoker,
                                     ui->systolic, ui->total, ui->hdl, ui->unit};
  for (QWidget* result : std::initializer_list<QWidget*>{ui->risk, ui->model, ui->category}) {
    marks_.AddResult(result, person);
  }
  marks_.AddResult(ui->nonHdl, {ui->total, ui->hdl, ui->unit});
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
  if (!total || !hdl || *total <= 0 || *hdl <= 0 || !CholesterolsUsable(*total, *hdl)) return;
  const bool grams = ui->unit->ItemIndex() == kGrams;
  TScore2Inputs inputs{};
  inputs.region = static_cast<TScore2Region>(ui->region->ItemIndex());
  inputs.sex = ui->sex->ItemIndex();
  inputs.age = ui->ageUpDown->Position();
  inputs.smoker = ui->smoker->ItemIndex();
  inputs.systolic = ui->systolicUpDown->Position();
  inputs.totalCholesterol = grams ? GramsToMmol(*total) : *total;
  inputs.hdl = grams ? GramsToMmol(*hdl) : *hdl;
  const TScore2Result result = Score2Risk(inputs);
  const std::string nonHdl = FormatNumber("0.00", NonHdlCholesterol(*total, *hdl));
  ui->risk->setText(Text(FormatNumber("0.0 %", result.risk)));
  ui->model->setText(Text(Score2ModelName(result.model)));
  ui->category->setText(Text(Score2CategoryText(result.category)));
  const QString style = CategoryStyle(result.category);
  if (ui->category->styleSheet() != style) ui->category->setStyleSheet(style);
  ui->nonHdl->setText(Text(nonHdl) + (grams ? QStringLiteral(" g/L") : QStringLiteral(" mmol/L")));
  marks_.Written({ui->risk, ui->model, ui->category, ui->nonHdl});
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

std::string TFscore2::ResultsSummary() const {
  TScore2SummaryFields fields;
  fields.region = ShownText(*ui->region);
  fields.sex = ShownText(*ui->sex);
  fields.age = ShownText(*ui->age);
  fields.smoker = ShownText(*ui->smoker);
  fields.systolic = ShownText(*ui->systolic);
  fields.total = ShownText(*ui->total);
  fields.hdl = ShownText(*ui->hdl);
  fields.cholesterolUnit = ShownText(*ui->unit);
  fields.model = ShownResult(*ui->model);
  fields.risk = ShownResult(*ui->risk);
  fields.category = ShownResult(*ui->category);
  fields.nonHdl = ShownResult(*ui->nonHdl);
  return BuildScore2Summary(fields);
}

}  // namespace pulsaris
