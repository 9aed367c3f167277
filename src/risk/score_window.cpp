/*
 * Drives the Score module window, wiring each input control so that any change recomputes the
 * ten-year risk through ScoreRisk and writes it, formatted, into the result label. Cholesterol may
 * be typed in mmol/L or g/L. The unit choice converts the typed value in place, and its Tag
 * remembers which unit the text is currently in. ResultMarks is told which controls are inputs,
 * how the cholesterol text is validated and which result depends on them, and Recalculate reports
 * each fresh result to it.
 */
#include "risk/score_window.h"

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "risk/cholesterol_units.h"
#include "risk/risk_summary.h"
#include "risk/score_model.h"
#include "ui_score_window.h"
#include "widgets/clipboard_text.h"

namespace pulsaris {

namespace {
// Item indices of the syst unit choice, also stored as its Tag values.
constexpr int kMmol = 0;
constexpr int kGrams = 1;
}  // namespace

TFscore::TFscore(QWidget* parent) : ModuleWindow(parent), ui(std::make_unique<Ui::TFscore>()) {
  ui->setupUi(this);
  SetFrame(QStringLiteral("Score"), kClientSize, QStringLiteral(":/sidebar/score.svg"),
           QStringLiteral("&Score"));
  AddCopyResultsEntry([this] { return ResultsSummary(); });
  AddMenuSeparator();
  AddMenuEntry(QStringLiteral("&Infos"), QString(), [this] { Infos1Click(); });

  // UpDown1 carries the age and UpDown2 the systolic pressure that Recalculate reads.
  ui->UpDown1->Initialize(ui->Edit1, 40, 65, 40);
  ui->UpDown2->Initialize(ui->Edit2, 120, 180, 120);
  // The cholesterol text starts out in mmol/L, so Tag records that before any unit change arrives.
  ui->syst->Tag = kMmol;

  ui->sexe->OnClick = [this] { sexeClick(); };
  ui->Edit1->OnChange = [this] { Edit1Change(); };
  ui->Edit2->OnChange = [this] { Edit2Change(); };
  ui->Edit3->OnChange = [this] { Edit3Change(); };
  ui->fumeur->OnClick = [this] { fumeurClick(); };
  ui->risque->OnClick = [this] { risqueClick(); };
  ui->syst->OnClick = [this] { systChange(); };
  DeclareMarks();
}

void TFscore::DeclareMarks() {
  marks_.AddChoice(ui->sexe);
  marks_.AddSpinBox(ui->UpDown1);
  marks_.AddSpinBox(ui->UpDown2);
  // Cholesterol is free text, so its mark needs a validity test; the same parse decides whether
  // Recalculate produces a result.
  marks_.AddText(ui->Edit3,
                 [](const std::string& text) { return TryParseNumber(text).has_value(); });
  marks_.AddChoice(ui->syst);
  marks_.AddChoice(ui->fumeur);
  marks_.AddChoice(ui->risque);
  // The score is declared dependent on all seven inputs.
  marks_.AddResult(ui->score,
                   {ui->sexe, ui->Edit1, ui->Edit2, ui->Edit3, ui->syst, ui->fumeur, ui->risque});
}

TFscore::~TFscore() = default;

void TFscore::FormCreate() { SetDecimalSeparator('.'); }

std::vector<UpDown*> TFscore::SpinBoxesInShowOrder() { return {ui->UpDown1, ui->UpDown2}; }

QString TFscore::AboutText() const {
  return AboutWithCredits({QStringLiteral("Score 1.0"),
                           QString::fromUtf8("Risque Cardio Vasculaire à 10 ans en Europe.")});
}

void TFscore::Recalculate() {
  TScoreInputs inputs{};
  inputs.region = ui->risque->ItemIndex();
  inputs.sex = ui->sexe->ItemIndex();
  inputs.age = ui->UpDown1->Position();
  const auto cholesterol = TryParseNumber(ui->Edit3->Text());
  // Unparsable cholesterol returns early and leaves the previous score text on screen.
  if (!cholesterol) return;
  // The model works in mmol/L, so a g/L entry is converted first, in extended precision.
  inputs.cholesterol =
      ToDouble(ui->syst->ItemIndex() == kGrams ? GramsToMmol(*cholesterol) : *cholesterol);
  inputs.smoker = ui->fumeur->ItemIndex();
  inputs.systolic = ui->UpDown2->Position();
  ui->score->setText(QString::fromStdString(FormatNumber("0.0 %", ScoreRisk(inputs))));
  marks_.Written({ui->score});
}

// Region changes the baseline curves, so the hint is updated and the risk recomputed.
void TFscore::risqueClick() {
  ui->risque->setStatusTip(QString::fromUtf8(
      ui->risque->ItemIndex() == 0 ? "Patient sans pathologie cardio vasculaire connue"
                                   : "Patient ayant une pathologie cardio vasculaire"));
  Recalculate();
}

void TFscore::systChange() {
  const auto parsed = TryParseNumber(ui->Edit3->Text());
  if (!parsed) return;
  // Extended precision throughout: through a double, 2.25 g/L would read 5.80 mmol/L, not 5.81.
  long double number = *parsed;
  const int selected = ui->syst->ItemIndex();
  // Converting only when the selection differs from Tag keeps a second click on the same unit from
  // converting the number twice.
  if (selected == kMmol && ui->syst->Tag == kGrams) {
    ui->Edit3->setStatusTip(QStringLiteral("[4-8] mmol/L"));
    number = GramsToMmol(number);
    ui->syst->Tag = kMmol;
  } else if (selected == kGrams && ui->syst->Tag == kMmol) {
    ui->Edit3->setStatusTip(QStringLiteral("[1.55-3.10] g/L"));
    number = MmolToGrams(number);
    ui->syst->Tag = kGrams;
  }
  // The text is rewritten to two decimals even when no conversion took place.
  ui->Edit3->SetText(FormatNumber("0.00", number));
  Recalculate();
}

// Collects the displayed texts of every input and of the result, so the summary matches the
// screen.
std::string TFscore::ResultsSummary() const {
  TScoreSummaryFields fields;
  fields.region = ShownText(*ui->risque);
  fields.sex = ShownText(*ui->sexe);
  fields.age = ShownText(*ui->Edit1);
  fields.systolic = ShownText(*ui->Edit2);
  fields.cholesterol = ShownText(*ui->Edit3);
  fields.cholesterolUnit = ShownText(*ui->syst);
  fields.smoker = ShownText(*ui->fumeur);
  fields.risk = ShownResult(*ui->score);
  return BuildScoreSummary(fields);
}

}  // namespace pulsaris
