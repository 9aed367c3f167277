/*
 * TFaf is the atrial fibrillation module window. Its constructor builds the frame and menu, ties
 * each check box to a bool of TAfInputs in boxes_, lists the four DOAC rows in doacs_, and routes
 * every input change to Recalculate. Recalculate reads the lists and boxes through Choices, then
 * the age and the two measurements, runs EvaluateAf and writes each result. Results that depend on
 * a measurement not taken are left unwritten, and marks_ is told which ones were written.
 * DeclareMarks tells marks_ which inputs feed each result. ResultsSummary gathers the shown texts
 * for BuildAfSummary.
 */
#include "rhythm/af_window.h"

#include <QPlainTextEdit>
#include <optional>

#include "core/numeric_text.h"
#include "rhythm/af_summary.h"
#include "rhythm/creatinine_units.h"
#include "ui_af_window.h"
#include "widgets/clipboard_text.h"
#include "widgets/controls/unit_switch.h"
#include "widgets/qt_text.h"

namespace pulsaris {

namespace {

// The "Femme" item of the sex list (Homme first).
constexpr int kWoman = 1;
// The items of the creatinine unit list, as in kCreatinineConversions, and the values of its Tag
// when the creatinine text is written in each unit.
constexpr int kMicromol = 0;
// Compared with the unit list's ItemIndex in Choices and creatinineUnitClick, and written as the
// initial Tag in the constructor.
constexpr int kMilligrams = 1;

// Most results read the same after most changes: a write of the same text is left out. A text
// longer than its field shows its start.
void Show(QLineEdit* field, const QString& text) {
  // setCursorPosition(0) runs only after a real write, so an unchanged field keeps its cursor.
  if (field->text() == text) return;
  field->setText(text);
  field->setCursorPosition(0);
}

void Show(QPlainTextEdit* field, const QString& text) {
  if (field->toPlainText() != text) field->setPlainText(text);
}

// A measurement as its field holds it: an empty field is an unknown value, which the model
// takes as such; a number the model can use is taken; anything else is not taken.
struct TMeasurement {
  // taken is false only for a typed value the model cannot use; a blank field is taken with no
  // value.
  bool taken;
  std::optional<long double> value;
};

// For example "" gives {true, none}; "72,5" and "72.5" both give {true, 72.5}, since either
// separator is read; "abc" or "0" gives {false, none}, a value not above 0 not being usable.
TMeasurement Measured(const Edit& field) {
  const std::string text = field.Text();
  if (text.empty()) return {true, std::nullopt};
  const auto value = TryParseNumber(text, TDecimalReading::EitherSeparator);
  if (!value || !AfMeasurementUsable(*value)) return {false, std::nullopt};
  return {true, value};
}

}  // namespace

TFaf::TFaf(QWidget* parent) : ModuleWindow(parent), ui(std::make_unique<Ui::TFaf>()) {
  // setupUi creates every ui widget that the rest of the constructor uses.
  ui->setupUi(this);
  SetFrame(QStringLiteral("Fibrillation atriale"), kClientSize,
           QStringLiteral(":/sidebar/fa.svg"), QStringLiteral("&FA"));
  AddCopyResultsEntry([this] { return ResultsSummary(); });
  AddMenuSeparator();
  AddMenuEntry(QStringLiteral("&Infos"), QString(), [this] { Infos1Click(); });

  // The model's own default age.
  ui->ageUpDown->Initialize(ui->age, 18, 110, TAfInputs{}.age);
  // The creatinine text starts in µmol/L, matching the unit list's first item; SwitchUnitTexts
  // reads this Tag to know the text's current unit.
  ui->creatinineUnit->Tag = kMicromol;
  ui->otherInteractions->setText(Text(kOtherInteractionsNote));

  // Choices, the Recalculate hookups and DeclareMarks all go through this table, so a new box
  // needs only a row here and a bool in TAfInputs (and a summary table row to be listed).
  boxes_ = {
      {ui->dialysis, &TAfInputs::dialysis},
      {ui->kidneyTransplant, &TAfInputs::kidneyTransplant},
      {ui->heartFailure, &TAfInputs::heartFailure},
      {ui->hypertension, &TAfInputs::hypertension},
      {ui->diabetes, &TAfInputs::diabetes},
      {ui->vascularDisease, &TAfInputs::vascularDisease},
      {ui->uncontrolledHypertension, &TAfInputs::uncontrolledHypertension},
      {ui->liverDisease, &TAfInputs::liverDisease},
      {ui->bleeding, &TAfInputs::bleeding},
      {ui->labileInr, &TAfInputs::labileInr},
      {ui->antiplateletOrNsaid, &TAfInputs::antiplateletOrNsaid},
      {ui->alcohol, &TAfInputs::alcohol},
      {ui->mechanicalValve, &TAfInputs::mechanicalValve},
      {ui->mitralStenosis, &TAfInputs::mitralStenosis},
      {ui->liverCoagulopathy, &TAfInputs::liverCoagulopathy},
      {ui->gastroOesophagealDisease, &TAfInputs::gastroOesophagealDisease},
      {ui->verapamil, &TAfInputs::verapamil},
      {ui->dronedarone, &TAfInputs::dronedarone},
      {ui->ciclosporin, &TAfInputs::ciclosporin},
      {ui->erythromycin, &TAfInputs::erythromycin},
      {ui->ketoconazoleOrItraconazole, &TAfInputs::ketoconazoleOrItraconazole},
      {ui->voriconazoleOrPosaconazole, &TAfInputs::voriconazoleOrPosaconazole},
      {ui->hivProteaseInhibitor, &TAfInputs::hivProteaseInhibitor},
      {ui->amiodarone, &TAfInputs::amiodarone},
      {ui->clarithromycin, &TAfInputs::clarithromycin},
      {ui->tacrolimus, &TAfInputs::tacrolimus},
      {ui->ssriOrSnri, &TAfInputs::ssriOrSnri},
      {ui->strongInducer, &TAfInputs::strongInducer},
  };
  // Each row's drug indexes results.doacs and fields.doacs, so the order of rows here does not
  // decide which result a row shows.
  doacs_ = {{TDoac::Apixaban, ui->apixabanDose, ui->apixabanReason},
            {TDoac::Rivaroxaban, ui->rivaroxabanDose, ui->rivaroxabanReason},
            {TDoac::Edoxaban, ui->edoxabanDose, ui->edoxabanReason},
            {TDoac::Dabigatran, ui->dabigatranDose, ui->dabigatranReason}};
  // Two lines of text fill the field.
  for (const TDoacRow& row : doacs_) row.reason->document()->setDocumentMargin(1);

  ui->sex->OnClick = [this] { Recalculate(); };
  ui->age->OnChange = [this] { Recalculate(); };
  ui->weight->OnChange = [this] { Recalculate(); };
  ui->creatinine->OnChange = [this] { Recalculate(); };
  // The unit list goes through creatinineUnitClick so that the creatinine text is converted before
  // the recalculation.
  ui->creatinineUnit->OnClick = [this] { creatinineUnitClick(); };
  ui->strokeHistory->OnClick = [this] { Recalculate(); };
  ui->childPugh->OnClick = [this] { Recalculate(); };
  for (const auto& [box, field] : boxes_) box->OnClick = [this] { Recalculate(); };
  // Last, because DeclareMarks reads boxes_ and doacs_.
  DeclareMarks();
}

TFaf::~TFaf() = default;

void TFaf::DeclareMarks() {
  // The returned check holds a reference to the field and reads its current text at each call; the
  // text it is passed is ignored.
  const auto taken = [](const Edit& field) {
    return [&field](const std::string&) { return Measured(field).taken; };
  };
  marks_.AddChoice(ui->sex);
  marks_.AddSpinBox(ui->ageUpDown);
  marks_.AddText(ui->weight, taken(*ui->weight));
  marks_.AddText(ui->creatinine, taken(*ui->creatinine));
  marks_.AddChoice(ui->creatinineUnit);
  marks_.AddChoice(ui->strokeHistory);
  marks_.AddChoice(ui->childPugh);
  for (const auto& [box, field] : boxes_) marks_.AddChoice(box);

  // The inputs of CHA₂DS₂-VA as listed here, the age among them; each list below names the inputs
  // that change one result.
  const std::vector<QWidget*> cha2ds2va{
      ui->age,      ui->heartFailure,    ui->hypertension, ui->uncontrolledHypertension,
      ui->diabetes, ui->vascularDisease, ui->strokeHistory};
  // The advice also depends on the valve and the mitral stenosis, which Cha2ds2VaAdvice puts
  // before the score.
  std::vector<QWidget*> advice = cha2ds2va;
  advice.insert(advice.end(), {ui->mechanicalValve, ui->mitralStenosis});
  // CHA₂DS₂-VASc is CHA₂DS₂-VA plus one point for a woman, hence the sex.
  std::vector<QWidget*> cha2ds2vasc = cha2ds2va;
  cha2ds2vasc.push_back(ui->sex);
  // The creatinine, its unit, the dialysis and the transplant feed the derived renal item; the
  // coagulopathy and the cirrhosis class feed the liver item.
  const std::vector<QWidget*> hasBled{ui->uncontrolledHypertension,
                                      ui->dialysis,
                                      ui->kidneyTransplant,
                                      ui->creatinine,
                                      ui->creatinineUnit,
                                      ui->liverDisease,
                                      ui->liverCoagulopathy,
                                      ui->childPugh,
                                      ui->strokeHistory,
                                      ui->bleeding,
                                      ui->labileInr,
                                      ui->age,
                                      ui->antiplateletOrNsaid,
                                      ui->alcohol};
  // The sex belongs here as well: the clearance depends on it.
  const std::vector<QWidget*> clearance{
      ui->sex, ui->age, ui->weight, ui->creatinine, ui->creatinineUnit, ui->dialysis};
  const std::vector<QWidget*> doses{ui->sex,
                                    ui->age,
                                    ui->weight,
                                    ui->creatinine,
                                    ui->creatinineUnit,
                                    ui->dialysis,
                                    ui->mechanicalValve,
                                    ui->mitralStenosis,
                                    ui->liverDisease,
                                    ui->liverCoagulopathy,
                                    ui->childPugh,
                                    ui->gastroOesophagealDisease,
                                    ui->bleeding,
                                    ui->antiplateletOrNsaid,
                                    ui->verapamil,
                                    ui->amiodarone,
                                    ui->dronedarone,
                                    ui->ciclosporin,
                                    ui->tacrolimus,
                                    ui->erythromycin,
                                    ui->clarithromycin,
                                    ui->ketoconazoleOrItraconazole,
                                    ui->voriconazoleOrPosaconazole,
                                    ui->hivProteaseInhibitor,
                                    ui->ssriOrSnri,
                                    ui->strongInducer};

  // The score and its text share one list because the text is derived from the score alone.
  marks_.AddResult(ui->cha2ds2va, cha2ds2va);
  marks_.AddResult(ui->cha2ds2vaAdvice, advice);
  marks_.AddResult(ui->cha2ds2vasc, cha2ds2vasc);
  marks_.AddResult(ui->hasBled, hasBled);
  marks_.AddResult(ui->hasBledText, hasBled);
  marks_.AddResult(ui->clearance, clearance);
  for (const TDoacRow& row : doacs_) {
    marks_.AddResult(row.dose, doses);
    marks_.AddResult(row.reason, doses);
  }
}

// The age's spin box is the window's only one.
std::vector<UpDown*> TFaf::SpinBoxesInShowOrder() { return {ui->ageUpDown}; }

QString TFaf::AboutText() const {
  return AboutWithCredits(
      {QStringLiteral("FA 1.0"),
       QString::fromUtf8("Fibrillation atriale : CHA₂DS₂-VA, HAS-BLED, clairance de la créatinine "
                         "et posologie des anticoagulants oraux directs."),
       QString(), QString::fromUtf8("Références :"),
       QStringLiteral("Van Gelder IC et al. Eur Heart J 2024;45:3314-414"),
       QStringLiteral("Pisters R et al. Chest 2010;138:1093-100"),
       QStringLiteral("Cockcroft DW, Gault MH. Nephron 1976;16:31-41"),
       QStringLiteral("Steffel J et al. Europace 2021;23:1612-76")});
}

// The lists and boxes as they stand; the age and the measurements are left unread.
TAfInputs TFaf::Choices() const {
  // Default-constructed, so the age and the measurements keep their defaults; Recalculate
  // overwrites them, and ResultsSummary reads only the boxes and lists.
  TAfInputs inputs;
  inputs.woman = ui->sex->ItemIndex() == kWoman;
  // Both casts take the list order to match the enum order: index 2 of the stroke list is Stroke,
  // index 0 of the cirrhosis list is None.
  inputs.strokeHistory = static_cast<TStrokeHistory>(ui->strokeHistory->ItemIndex());
  inputs.childPugh = static_cast<TChildPugh>(ui->childPugh->ItemIndex());
  for (const auto& [box, field] : boxes_) inputs.*field = box->Checked();
  // Any index other than kMilligrams reads as µmol/L.
  inputs.creatinineUnit = ui->creatinineUnit->ItemIndex() == kMilligrams
                              ? TCreatinineUnit::MilligramPerLitre
                              : TCreatinineUnit::MicromolPerLitre;
  return inputs;
}

void TFaf::Recalculate() {
  TAfInputs inputs = Choices();
  // The spin box's position, kept within 18 to 110 by its Initialize call.
  inputs.age = ui->ageUpDown->Position();
  const TMeasurement weight = Measured(*ui->weight);
  const TMeasurement creatinine = Measured(*ui->creatinine);
  inputs.weight = weight.value;
  inputs.creatinine = creatinine.value;

  // Computed from inputs whose measurements are set even when not taken (then unknown); the guards
  // below decide what is shown.
  const TAfResults results = EvaluateAf(inputs);
  Show(ui->cha2ds2va, QString::number(results.cha2ds2va));
  Show(ui->cha2ds2vaAdvice, Text(Cha2ds2VaAdvice(inputs)));
  Show(ui->cha2ds2vasc, QString::number(results.cha2ds2vasc));
  // A creatinine not taken leaves what depends on it as it was, drawn stale; a weight not taken,
  // the clearance and the doses.
  std::vector<QWidget*> written{ui->cha2ds2va, ui->cha2ds2vaAdvice, ui->cha2ds2vasc};
  if (creatinine.taken) {
    Show(ui->hasBled, QString::number(results.hasBled));
    Show(ui->hasBledText, Text(HasBledText(results.hasBled)));
    written.insert(written.end(), {ui->hasBled, ui->hasBledText});
  }
  if (creatinine.taken && weight.taken) {
    // An empty field where the model gives no clearance, for instance on dialysis; "0.0" shows the
    // one decimal that the thresholds compare.
    Show(ui->clearance,
         results.clearance ? Text(FormatNumber("0.0", *results.clearance)) : QString());
    written.push_back(ui->clearance);
    for (const TDoacRow& row : doacs_) {
      const TDoacAdvice& advice = results.doacs[static_cast<std::size_t>(row.drug)];
      Show(row.dose, Text(advice.doseText));
      Show(row.reason, Text(advice.reason));
      written.insert(written.end(), {row.dose, row.reason});
    }
  }
  // Only the results in written have been refreshed; the others keep their earlier text.
  marks_.Written(written);
}

void TFaf::creatinineUnitClick() {
  // Converts the typed creatinine to the newly chosen unit with kCreatinineConversions, reading
  // either decimal separator.
  SwitchUnitTexts(*ui->creatinineUnit, {ui->creatinine}, kCreatinineConversions,
                  TDecimalReading::EitherSeparator);
  // Named once the text is in it: a refused switch throws first, leaving the list, the text and
  // the unit named as they were.
  ui->creatinine->setStatusTip(ui->creatinineUnit->ItemIndex() == kMilligrams
                                   ? QStringLiteral("Créatinine en mg/L")
                                   : QStringLiteral("Créatinine en µmol/L"));
  // The converted text is read again, so every result follows the new unit.
  Recalculate();
}

// Builds from what the window shows rather than recomputing, so the copy matches the screen; a
// stale or empty result comes in empty.
std::string TFaf::ResultsSummary() const {
  TAfSummaryFields fields;
  fields.sex = ShownText(*ui->sex);
  fields.age = ShownText(*ui->age);
  fields.weight = ShownText(*ui->weight);
  fields.creatinine = ShownText(*ui->creatinine);
  fields.creatinineUnit = ShownText(*ui->creatinineUnit);
  // Only the boxes and lists of these inputs are read by BuildAfSummary.
  fields.boxes = Choices();
  fields.cha2ds2va = ShownResult(*ui->cha2ds2va);
  fields.cha2ds2vaAdvice = ShownResult(*ui->cha2ds2vaAdvice);
  fields.cha2ds2vasc = ShownResult(*ui->cha2ds2vasc);
  fields.hasBled = ShownResult(*ui->hasBled);
  fields.hasBledText = ShownResult(*ui->hasBledText);
  fields.clearance = ShownResult(*ui->clearance);
  for (const TDoacRow& row : doacs_) {
    TAfDoacSummary& line = fields.doacs[static_cast<std::size_t>(row.drug)];
    line.dose = ShownResult(*row.dose);
    line.reason = ShownResult(*row.reason);
  }
  return BuildAfSummary(fields);
}

}  // namespace pulsaris
