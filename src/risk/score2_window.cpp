#include "risk/score2_window.h"

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "risk/cholesterol_units.h"
#include "risk/hba1c_units.h"
#include "risk/score2_benefit.h"
#include "risk/score2_chart_window.h"
#include "risk/score2_colours.h"
#include "risk/score2_model.h"
#include "risk/score2_summary.h"
#include "ui_score2_window.h"
#include "widgets/clipboard_text.h"
#include "widgets/controls/unit_switch.h"
#include "widgets/qt_text.h"

namespace pulsaris {

namespace {

// The g/L item of the unit list (mmol/L comes first, as in kCholesterolConversions), and the
// value of its Tag when the cholesterol texts are written in g/L.
constexpr int kGrams = 1;
// The % item of the HbA1c unit list (mmol/mol follows, as in kHbA1cConversions), and its Tag.
constexpr int kPercent = 0;
// The "Oui" item of the diabetes list.
constexpr int kYes = 1;
// At least three decimals of per cent: 50 mmol/mol must not read 6.7 %, which shows 10.9 % for
// the 11.0 % of 50. Two of mmol/mol; one more of either where the way back needs it.
constexpr TUnitConversion kHbA1cConversions[2] = {{HbA1cMmolToPercent, 3, 4},
                                                  {HbA1cPercentToMmol, 2, 3}};

// Beside the risk after a change, when an LDL-C reduction is asked about beyond 75 years.
constexpr char kLdlTrialsNote[] =
    "Au-delà de 75 ans, peu d'essais de baisse du LDL-C sans maladie cardiovasculaire.";
// Under the change, for a smoker whose model gives a non-smoker a higher risk.
constexpr char kStopSmokingNote[] =
    "Arrêt du tabac : bénéfice non estimable par SCORE2-OP à cet âge ; l'arrêt reste recommandé";

// A few countries of each group of the 2021 ESC risk-region map.
constexpr const char* kRegionHints[] = {
    "Pays à risque faible : France, Belgique, Espagne, Royaume-Uni...",
    "Pays à risque modéré : Allemagne, Italie, Portugal, Suède...",
    "Pays à risque élevé : Pologne, Hongrie, République tchèque, Croatie...",
    "Pays à risque très élevé : Russie, Ukraine, Roumanie, Bulgarie...",
};

// A number as typed here: "62,5" and "62.5" alike, whichever separator the process writes.
std::optional<long double> ReadNumber(std::string_view text) {
  return TryParseNumber(text, TDecimalReading::EitherSeparator);
}

// A cholesterol text is taken when it is a positive number and, the other one being a positive
// number too, HDL stays below the total: an impossible pair marks both, as which one was
// mistyped is not known.
bool CholesterolTaken(const std::string& own, const std::string& other, bool ownIsTotal) {
  const auto value = ReadNumber(own);
  if (!value || *value <= 0) return false;
  const auto otherValue = ReadNumber(other);
  if (!otherValue || *otherValue <= 0) return true;
  return ownIsTotal ? CholesterolsUsable(*value, *otherValue)
                    : CholesterolsUsable(*otherValue, *value);
}

// A laboratory value in its field: a number above 0 in the model's unit.
std::optional<long double> Measured(const Edit& field, long double (*toModelUnit)(long double)) {
  const auto value = ReadNumber(field.Text());
  if (!value) return std::nullopt;
  const long double converted = toModelUnit ? toModelUnit(*value) : *value;
  if (!MeasurementUsable(converted)) return std::nullopt;
  return converted;
}

}  // namespace

TFscore2::TFscore2(QWidget* parent) : ModuleWindow(parent), ui(std::make_unique<Ui::TFscore2>()) {
  ui->setupUi(this);
  SetFrame(QStringLiteral("Score2"), kClientSize, QStringLiteral(":/sidebar/score2.svg"),
           QStringLiteral("&Score2"));
  AddCopyResultsEntry([this] { return ResultsSummary(); });
  AddMenuEntry(QStringLiteral("&Tableau de risque"),
               QString::fromUtf8("Tableau de risque SCORE2 et SCORE2-OP calculé pour ce patient"),
               [this] { Tableauderisque1Click(); })
      ->setObjectName(QStringLiteral("Tableauderisque1"));
  AddMenuSeparator();
  AddMenuEntry(QStringLiteral("&Infos"), QString(), [this] { Infos1Click(); });

  ui->ageUpDown->Initialize(ui->age, 40, 89, 50);
  ui->systolicUpDown->Initialize(ui->systolic, 80, 250, 140);
  ui->diagnosisUpDown->Initialize(ui->diagnosis, 10, 89, 50);
  ui->unit->Tag = kGrams;
  ui->hba1cUnit->Tag = kPercent;

  ui->region->OnClick = [this] { regionClick(); };
  ui->sex->OnClick = [this] { sexClick(); };
  ui->age->OnChange = [this] { ageChange(); };
  ui->smoker->OnClick = [this] { smokerClick(); };
  ui->diabetes->OnClick = [this] { diabetesClick(); };
  ui->diagnosis->OnChange = [this] { Recalculate(); };
  ui->hba1c->OnChange = [this] { Recalculate(); };
  ui->hba1cUnit->OnClick = [this] { hba1cUnitClick(); };
  ui->egfr->OnChange = [this] { Recalculate(); };
  ui->systolic->OnChange = [this] { Recalculate(); };
  ui->total->OnChange = [this] { Recalculate(); };
  ui->hdl->OnChange = [this] { Recalculate(); };
  ui->unit->OnClick = [this] { unitClick(); };
  ui->stopSmoking->OnClick = [this] { Recalculate(); };
  ui->ldlReduction->OnChange = [this] { Recalculate(); };
  ui->systolicReduction->OnChange = [this] { Recalculate(); };
  DeclareMarks();
  ShowDiabetesInputsInUse();
  ShowStopSmokingInUse();
}

void TFscore2::DeclareMarks() {
  marks_.AddChoice(ui->region);
  marks_.AddChoice(ui->sex);
  marks_.AddSpinBox(ui->ageUpDown);
  marks_.AddChoice(ui->smoker);
  marks_.AddChoice(ui->diabetes);
  // A greyed field is not used, so nothing in it is wrong.
  marks_.AddText(ui->diagnosis, [this](const std::string&) {
    return !ui->diagnosis->isEnabled() ||
           (ui->diagnosisUpDown->TextIsPosition() &&
            DiagnosisAgeUsable(ui->ageUpDown->PendingPosition(),
                               ui->diagnosisUpDown->PendingPosition()));
  });
  // A per cent beyond any mmol/mol cannot be taken; the marks run after the handler, where no
  // error may leave.
  marks_.AddText(ui->hba1c, [this](const std::string&) {
    if (!ui->hba1c->isEnabled()) return true;
    try {
      return MeasuredHbA1c().has_value();
    } catch (const FloatingPointError&) {
      return false;
    }
  });
  marks_.AddChoice(ui->hba1cUnit);
  marks_.AddText(ui->egfr, [this](const std::string&) {
    return !ui->egfr->isEnabled() || Measured(*ui->egfr, nullptr).has_value();
  });
  marks_.AddSpinBox(ui->systolicUpDown);
  marks_.AddText(ui->total, [this](const std::string& text) {
    return CholesterolTaken(text, ui->hdl->Text(), true);
  });
  marks_.AddText(ui->hdl, [this](const std::string& text) {
    return CholesterolTaken(text, ui->total->Text(), false);
  });
  marks_.AddChoice(ui->unit);
  marks_.AddChoice(ui->stopSmoking);
  marks_.AddText(ui->ldlReduction,
                 [this](const std::string& text) { return LdlReductionTaken(text); });
  marks_.AddText(ui->systolicReduction,
                 [this](const std::string& text) { return SystolicReductionTaken(text); });
  std::vector<QWidget*> person{ui->region,    ui->sex,   ui->age,  ui->smoker,    ui->diabetes,
                               ui->diagnosis, ui->hba1c, ui->egfr, ui->hba1cUnit, ui->systolic,
                               ui->total,     ui->hdl,   ui->unit};
  for (QWidget* result : std::initializer_list<QWidget*>{ui->risk, ui->model, ui->category}) {
    marks_.AddResult(result, person);
  }
  marks_.AddResult(ui->nonHdl, {ui->total, ui->hdl, ui->unit});
  person.insert(person.end(), {ui->stopSmoking, ui->ldlReduction, ui->systolicReduction});
  for (QWidget* result : std::initializer_list<QWidget*>{ui->changedRisk, ui->absoluteReduction,
                                                         ui->numberNeededToTreat, ui->ldlNote}) {
    marks_.AddResult(result, person);
  }
}

TFscore2::~TFscore2() = default;

void TFscore2::FormCreate() { SetDecimalSeparator('.'); }

std::vector<UpDown*> TFscore2::SpinBoxesInShowOrder() {
  return {ui->ageUpDown, ui->systolicUpDown};
}

QString TFscore2::AboutText() const {
  return AboutWithCredits(
      {QStringLiteral("Score2 1.1"),
       QString::fromUtf8("Risque cardiovasculaire à 10 ans en Europe (SCORE2, SCORE2-Diabète, "
                         "SCORE2-OP)."),
       QString(), QStringLiteral("Si le patient… :"),
       QStringLiteral("Cholesterol Treatment Trialists' Collaboration. Lancet 2010;376:1670-81"),
       QStringLiteral("Ettehad D et al. Lancet 2016;387:957-67"),
       QString::fromUtf8("Les critères de jugement de ces essais ne sont pas exactement ceux de "
                         "SCORE2, et l'arrêt du tabac est compté d'emblée, comme le comptent les "
                         "tableaux de l'ESC : une estimation à discuter, pas une promesse.")});
}

void TFscore2::Recalculate() {
  if (chart_) chart_->Recalculate();
  const auto total = ReadNumber(ui->total->Text());
  const auto hdl = ReadNumber(ui->hdl->Text());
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
  if (!TakeDiabetesInputs(inputs)) return;
  const TScore2Result result = Score2Risk(inputs);
  const std::string nonHdl = FormatNumber("0.00", NonHdlCholesterol(*total, *hdl));
  // A change not taken leaves its results as they were, marked stale.
  const std::optional<TScore2Change> change = TakeChange(grams);
  // No change, no result: the risk again and 0.0 points would read as a change that does nothing.
  std::optional<TScore2Benefit> benefit;
  if (change && ChangeCounts(inputs, *change)) {
    benefit = Score2Benefit(inputs, result.risk, *change);
  }
  ui->risk->setText(Text(FormatNumber("0.0 %", result.risk)));
  ui->model->setText(Text(Score2ModelName(result.model)));
  ui->category->setText(Text(Score2CategoryWording(result)));
  const QString& style = Score2CategoryStyle(result.category);
  if (ui->category->styleSheet() != style) ui->category->setStyleSheet(style);
  ui->nonHdl->setText(Text(nonHdl) + (grams ? QStringLiteral(" g/L") : QStringLiteral(" mmol/L")));
  shownPatient_ = inputs;
  if (!change) {
    marks_.Written({ui->risk, ui->model, ui->category, ui->nonHdl});
    return;
  }
  ui->changedRisk->setText(benefit ? Text(FormatNumber("0.0 %", benefit->changedRisk)) : QString());
  ui->absoluteReduction->setText(benefit ? Text(FormatNumber("0.0", benefit->absoluteReduction)) +
                                               QStringLiteral(" points")
                                         : QString());
  ui->numberNeededToTreat->setText(benefit && benefit->numberNeededToTreat
                                       ? Text(IntegerText(*benefit->numberNeededToTreat))
                                       : QString());
  const QString note =
      LdlTrialsFew(inputs.age, *change) ? QString::fromUtf8(kLdlTrialsNote) : QString();
  if (ui->ldlNote->text() != note) ui->ldlNote->setText(note);
  marks_.Written({ui->risk, ui->model, ui->category, ui->nonHdl, ui->changedRisk,
                  ui->absoluteReduction, ui->numberNeededToTreat, ui->ldlNote});
}

// An empty change is no change. A reduction is taken when the model can: of LDL-C, below the
// non-HDL cholesterol in the window's unit, as far as the cholesterols can tell; of systolic
// pressure, leaving 80 mmHg of the pressure the calculation takes.
bool TFscore2::LdlReductionTaken(const std::string& text) const {
  if (text.empty()) return true;
  const auto reduction = ReadNumber(text);
  if (!reduction) return false;
  const auto total = ReadNumber(ui->total->Text());
  const auto hdl = ReadNumber(ui->hdl->Text());
  if (!total || !hdl || !CholesterolsUsable(*total, *hdl)) return ReductionUsable(*reduction);
  return LdlReductionUsable(*reduction, NonHdlCholesterol(*total, *hdl));
}

bool TFscore2::SystolicReductionTaken(const std::string& text) const {
  if (text.empty()) return true;
  const auto reduction = ReadNumber(text);
  return reduction && SystolicReductionUsable(*reduction, ui->systolicUpDown->PendingPosition());
}

// A greyed "stop" is not used (see ShowStopSmokingInUse).
bool TFscore2::StopsSmoking() const {
  return ui->stopSmoking->isEnabled() && ui->stopSmoking->Checked();
}

// The change as entered, LDL-C in mmol/L; nothing when a part of it cannot be taken.
std::optional<TScore2Change> TFscore2::TakeChange(bool grams) const {
  TScore2Change change;
  change.stopSmoking = StopsSmoking();
  const std::string ldl = ui->ldlReduction->Text();
  const std::string systolic = ui->systolicReduction->Text();
  if (!LdlReductionTaken(ldl) || !SystolicReductionTaken(systolic)) return std::nullopt;
  if (!ldl.empty()) {
    const long double reduction = *ReadNumber(ldl);
    change.ldlReduction = grams ? GramsToMmol(reduction) : reduction;
  }
  if (!systolic.empty()) change.systolicReduction = *ReadNumber(systolic);
  return change;
}

// The diabetes fields in use, into the inputs; false when one of them cannot be taken.
bool TFscore2::TakeDiabetesInputs(TScore2Inputs& inputs) {
  inputs.diabetes = ui->diabetes->ItemIndex() == kYes;
  if (!inputs.diabetes) return true;
  const auto egfr = Measured(*ui->egfr, nullptr);
  if (!egfr) return false;
  inputs.egfr = *egfr;
  if (Score2ModelFor(inputs.age, true) != TScore2Model::Score2Diabetes) return true;
  const auto hba1c = MeasuredHbA1c();
  inputs.ageAtDiagnosis = ui->diagnosisUpDown->Position();
  if (!hba1c || !DiagnosisAgeUsable(inputs.age, inputs.ageAtDiagnosis)) return false;
  inputs.hba1c = *hba1c;
  return true;
}

std::optional<long double> TFscore2::MeasuredHbA1c() const {
  return Measured(*ui->hba1c,
                  ui->hba1cUnit->ItemIndex() == kPercent ? HbA1cPercentToMmol : nullptr);
}

// Greys what the model in force does not use; nothing moves.
void TFscore2::ShowDiabetesInputsInUse() {
  const bool diabetes = ui->diabetes->ItemIndex() == kYes;
  const bool detailed = diabetes && Score2ModelFor(ui->ageUpDown->PendingPosition(), true) ==
                                        TScore2Model::Score2Diabetes;
  for (QWidget* field : std::initializer_list<QWidget*>{ui->diagnosisLabel, ui->diagnosis,
                                                        ui->diagnosisUpDown, ui->diagnosisUnit,
                                                        ui->hba1cLabel, ui->hba1c, ui->hba1cUnit}) {
    field->setEnabled(detailed);
  }
  for (QWidget* field : std::initializer_list<QWidget*>{ui->egfrLabel, ui->egfr, ui->egfrUnit}) {
    field->setEnabled(diabetes);
  }
}

// Stopping smoking is for a smoker whose model gives a non-smoker a lower risk: greyed otherwise,
// and not used. Where the model gives a smoker the lower risk (SCORE2-OP's men from 88), the note
// says so, lest the grey read as no benefit at all.
void TFscore2::ShowStopSmokingInUse() {
  const bool smoker = ui->smoker->ItemIndex() == kYes;
  const bool raises = SmokingRaisesRisk(ui->sex->ItemIndex(), ui->ageUpDown->PendingPosition(),
                                        ui->diabetes->ItemIndex() == kYes);
  ui->stopSmoking->setEnabled(smoker && raises);
  const QString note = smoker && !raises ? QString::fromUtf8(kStopSmokingNote) : QString();
  if (ui->smokingNote->text() != note) ui->smokingNote->setText(note);
}

void TFscore2::sexClick() {
  ShowStopSmokingInUse();
  Recalculate();
}

void TFscore2::ageChange() {
  ShowDiabetesInputsInUse();
  ShowStopSmokingInUse();
  Recalculate();
}

void TFscore2::diabetesClick() {
  ShowDiabetesInputsInUse();
  ShowStopSmokingInUse();
  Recalculate();
}

void TFscore2::smokerClick() {
  ShowStopSmokingInUse();
  Recalculate();
}

void TFscore2::regionClick() {
  ui->region->setStatusTip(QString::fromUtf8(kRegionHints[ui->region->ItemIndex()]));
  Recalculate();
}

void TFscore2::unitClick() {
  SwitchUnitTexts(*ui->unit, {ui->total, ui->hdl, ui->ldlReduction}, kCholesterolConversions,
                  TDecimalReading::EitherSeparator);
  // Named once the texts are in it: a refused switch throws first, leaving the list, the texts and
  // the units named as they were.
  const QString unit =
      ui->unit->ItemIndex() == kGrams ? QStringLiteral("g/L") : QStringLiteral("mmol/L");
  ui->total->setStatusTip(QStringLiteral("Cholestérol total en ") + unit);
  ui->hdl->setStatusTip(QStringLiteral("Cholestérol HDL en ") + unit);
  ui->ldlReduction->setStatusTip(QString::fromUtf8("Baisse du LDL-C en %1, au-dessous du non-HDL ; "
                                                   "vide : aucune")
                                     .arg(unit));
  ui->ldlReductionUnit->setText(unit);
  Recalculate();
}

void TFscore2::hba1cUnitClick() {
  SwitchUnitTexts(*ui->hba1cUnit, {ui->hba1c}, kHbA1cConversions, TDecimalReading::EitherSeparator);
  ui->hba1c->setStatusTip(ui->hba1cUnit->ItemIndex() == kPercent
                              ? QStringLiteral("HbA1c en %")
                              : QStringLiteral("HbA1c en mmol/mol"));
  Recalculate();
}

void TFscore2::Tableauderisque1Click() {
  if (!chart_) {
    // The chart may outlive this window by an event or two as both close.
    chart_ = new TFscore2Chart([self = QPointer<const TFscore2>(this)] {
      return self ? self->ChartPatient() : std::nullopt;
    });
    connect(chart_, &ModuleWindow::Closed, this, [this] { chart_ = nullptr; });
  }
  ShowCompanion(chart_);
}

// The chart shows the patient of the result on screen, and none while that result is stale.
std::optional<TScore2Inputs> TFscore2::ChartPatient() const {
  if (IsStale(ui->risk)) return std::nullopt;
  return shownPatient_;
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
  fields.diabetes = ShownText(*ui->diabetes);
  if (ui->diagnosis->isEnabled()) fields.diagnosis = ShownText(*ui->diagnosis);
  if (ui->hba1c->isEnabled()) fields.hba1c = ShownText(*ui->hba1c);
  fields.hba1cUnit = ShownText(*ui->hba1cUnit);
  if (ui->egfr->isEnabled()) fields.egfr = ShownText(*ui->egfr);
  fields.model = ShownResult(*ui->model);
  fields.risk = ShownResult(*ui->risk);
  fields.category = ShownResult(*ui->category);
  fields.nonHdl = ShownResult(*ui->nonHdl);
  fields.stopSmoking = StopsSmoking();
  if (!ui->ldlReduction->text().isEmpty()) fields.ldlReduction = ShownText(*ui->ldlReduction);
  if (!ui->systolicReduction->text().isEmpty()) {
    fields.systolicReduction = ShownText(*ui->systolicReduction);
  }
  fields.changedRisk = ShownResult(*ui->changedRisk);
  fields.absoluteReduction = ShownResult(*ui->absoluteReduction);
  fields.numberNeededToTreat = ShownResult(*ui->numberNeededToTreat);
  if (!IsStale(ui->ldlNote)) fields.ldlNote = ui->ldlNote->text().toStdString();
  return BuildScore2Summary(fields);
}

}  // namespace pulsaris
