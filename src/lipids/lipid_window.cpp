/*
 * The Lipides window gathers its lists, boxes and measurement fields into one TLipidInputs and
 * writes the model's risk, goal and treatment lines into three text fields. Every input's handler
 * ends in Recalculate, which first checks that each measurement is taken. If one is not, it only
 * tells marks_ that the results are stale. The therapy and diabetes handlers grey the unused
 * inputs before recalculating, because Choices and UntreatedLdl read whether a control is enabled.
 * shown_ holds the last lines written, so a field whose lines did not change is not rewritten.
 */
#include "lipids/lipid_window.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

#include "core/numeric_text.h"
#include "lipids/ldl_units.h"
#include "lipids/lipid_summary.h"
#include "lipids/lipid_texts.h"
#include "ui_lipid_window.h"
#include "widgets/clipboard_text.h"
#include "widgets/controls/unit_switch.h"

namespace pulsaris {

namespace {

// The items of the LDL-C unit list, as in kLdlConversions, and the values of its Tag when the
// LDL-C texts are written in each unit.
constexpr int kMillimoles = 0;
constexpr int kGrams = 1;

// The size is passed explicitly, so the view need not be null-terminated.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Lines are joined with '\n' and nothing follows the last one, so element n becomes block n of the
// document: Grey relies on this to find the greyed line. An empty vector gives an empty text.
QString Lines(const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines) {
    if (!text.isEmpty()) text += u'\n';
    text += Text(line);
  }
  return text;
}

// A line read greyed, as a control that cannot be used.
void Grey(QPlainTextEdit* field, std::size_t line) {
  // The cursor starts at the block's beginning, and KeepAnchor extends the selection to its end,
  // so the whole line is selected. mergeCharFormat changes only the foreground and keeps the rest
  // of the format.
  QTextCursor cursor(field->document()->findBlockByNumber(static_cast<int>(line)));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  QTextCharFormat greyed;
  // The colour is the field's own disabled-text colour, so the line looks like the greyed controls
  // in the current style.
  greyed.setForeground(field->palette().color(QPalette::Disabled, QPalette::Text));
  cursor.mergeCharFormat(greyed);
}

}  // namespace

// The order matters. setupUi must run before any ui access. boxes_ must be filled before its
// handler loop and DeclareMarks read it. ShowInputsInUse must run before the first Recalculate, so
// greyed inputs are already left out of the first results.
TFlipid::TFlipid(QWidget* parent) : ModuleWindow(parent), ui(std::make_unique<Ui::TFlipid>()) {
  ui->setupUi(this);
  SetFrame(QStringLiteral("Lipides"), kClientSize, QStringLiteral(":/sidebar/lipides.svg"),
           QStringLiteral("&Lipides"));
  AddCopyResultsEntry([this] { return ResultsSummary(); });
  AddMenuSeparator();
  AddMenuEntry(QStringLiteral("&Infos"), QString(), [this] { Infos1Click(); });

  // The Tag records the unit the LDL-C texts are written in; they start in g/L.
  ui->ldlUnit->Tag = kGrams;
  ui->averagesNote->setText(Text(kLipidAveragesNote));
  for (QPlainTextEdit* field : {ui->risk, ui->goal, ui->treatment}) {
    field->document()->setDocumentMargin(1);
  }

  // Each pair ties a box to the TLipidInputs member it sets. Adding a pair here gives the box its
  // handler, its mark and its input in Choices.
  boxes_ = {
      {ui->statinIntolerance, &TLipidInputs::statinIntolerance},
      {ui->ascvd, &TLipidInputs::ascvd},
      {ui->recurrentEvent, &TLipidInputs::recurrentEvent},
      {ui->polyvascularDisease, &TLipidInputs::polyvascularDisease},
      {ui->dialysis, &TLipidInputs::dialysis},
      {ui->markedlyElevatedRiskFactor, &TLipidInputs::markedlyElevatedRiskFactor},
      {ui->score2BeforeTherapy, &TLipidInputs::score2BeforeTherapy},
      {ui->pregnancyPossible, &TLipidInputs::pregnancyPossible},
  };

  ui->ldl->OnChange = [this] { Recalculate(); };
  ui->ldlUnit->OnClick = [this] { ldlUnitClick(); };
  ui->therapy->OnClick = [this] { therapyClick(); };
  ui->untreatedLdl->OnChange = [this] { Recalculate(); };
  ui->diabetes->OnClick = [this] { diabetesClick(); };
  ui->diabetesType->OnClick = [this] { Recalculate(); };
  ui->egfr->OnChange = [this] { Recalculate(); };
  ui->familialHypercholesterolaemia->OnClick = [this] { Recalculate(); };
  ui->score2->OnChange = [this] { Recalculate(); };
  // No box changes which inputs are greyed, so a box click only recalculates.
  for (const auto& [box, field] : boxes_) box->OnClick = [this] { Recalculate(); };
  DeclareMarks();
  ShowInputsInUse();
  Recalculate();
}

TFlipid::~TFlipid() = default;

void TFlipid::DeclareMarks() {
  // Each text mark uses the same reading as Recalculate, so a field is marked exactly when it
  // blocks the results. The string argument is ignored and the field is read again.
  marks_.AddText(ui->ldl, [this](const std::string&) { return Ldl(*ui->ldl).taken; });
  marks_.AddChoice(ui->ldlUnit);
  marks_.AddChoice(ui->therapy);
  // UntreatedLdl counts a greyed field as taken, so leftover text in it is never marked.
  marks_.AddText(ui->untreatedLdl, [this](const std::string&) { return UntreatedLdl().taken; });
  marks_.AddChoice(ui->diabetes);
  marks_.AddChoice(ui->diabetesType);
  marks_.AddText(ui->egfr, [this](const std::string&) { return Egfr().taken; });
  marks_.AddChoice(ui->familialHypercholesterolaemia);
  marks_.AddText(ui->score2, [this](const std::string&) { return Score2().taken; });
  for (const auto& [box, field] : boxes_) marks_.AddChoice(box);

  // The category reads every situation, the LDL-C (untreated with no therapy) and the SCORE2.
  std::vector<QWidget*> category{ui->ldl,
                                 ui->ldlUnit,
                                 ui->therapy,
                                 ui->untreatedLdl,
                                 ui->ascvd,
                                 ui->recurrentEvent,
                                 ui->polyvascularDisease,
                                 ui->diabetes,
                                 ui->egfr,
                                 ui->dialysis,
                                 ui->familialHypercholesterolaemia,
                                 ui->markedlyElevatedRiskFactor,
                                 ui->score2,
                                 ui->score2BeforeTherapy};
  // Each result is tied to the inputs it reads. The lists only grow: risk's inputs are within
  // goal's, and goal's are within treatment's.
  marks_.AddResult(ui->risk, category);
  // The goal's class and Table 4 read the diabetes type too.
  category.push_back(ui->diabetesType);
  marks_.AddResult(ui->goal, category);
  category.insert(category.end(), {ui->statinIntolerance, ui->pregnancyPossible});
  marks_.AddResult(ui->treatment, category);
}

QString TFlipid::AboutText() const {
  return AboutWithCredits(
      {QStringLiteral("Lipides 1.0"),
       QString::fromUtf8("Lipides : catégorie de risque cardiovasculaire, objectif de LDL-C et "
                         "traitement qui l'atteint."),
       QString(), QString::fromUtf8("Références :"),
       QStringLiteral("Mach F, Baigent C, Catapano AL et al. Eur Heart J 2020;41:111-188"),
       QStringLiteral("Mach F, Koskinas KC, Roeters van Lennep JE et al. Eur Heart J 2025"),
       QString::fromUtf8("Visseren FLJ et al. 2021 ESC Guidelines on cardiovascular disease "
                         "prevention : les catégories de risque de la prévention (fenêtre Score2) "
                         "peuvent différer de celles du tableau 3 des dyslipidémies, retenues "
                         "ici.")});
}

// An empty field gives {true, nullopt}. "1,3" and "1.3" both parse to 1.3 and give {true, 1.3} if
// usable accepts it. Text that does not parse, or a value usable refuses, gives {false, nullopt}.
template <class Usable>
TFlipid::TMeasurement TFlipid::Measured(const Edit& field, Usable usable) {
  const std::string text = field.Text();
  if (text.empty()) return {true, std::nullopt};
  const auto value = TryParseNumber(text, TDecimalReading::EitherSeparator);
  if (!value || !usable(*value)) return {false, std::nullopt};
  return {true, value};
}

// Any index other than kMillimoles is read as grams.
TLdlUnit TFlipid::Unit() const {
  return ui->ldlUnit->ItemIndex() == kMillimoles ? TLdlUnit::MillimolPerLitre
                                                 : TLdlUnit::GramPerLitre;
}

TFlipid::TMeasurement TFlipid::Ldl(const Edit& field) const {
  const TLdlUnit unit = Unit();
  // Whether a value is taken depends on the unit, so the unit is read on every call. After a
  // switch, the same text can be taken or refused.
  return Measured(field, [unit](long double value) { return LdlValueTaken(value, unit); });
}

// Greyed with no therapy: the LDL-C typed is then the untreated one, and nothing here is read.
TFlipid::TMeasurement TFlipid::UntreatedLdl() const {
  if (!ui->untreatedLdl->isEnabled()) return {true, std::nullopt};
  return Ldl(*ui->untreatedLdl);
}

TFlipid::TMeasurement TFlipid::Egfr() const { return Measured(*ui->egfr, EgfrValueTaken); }

TFlipid::TMeasurement TFlipid::Score2() const { return Measured(*ui->score2, Score2ValueTaken); }

// The lists and boxes as they stand; the measurements are left unread.
TLipidInputs TFlipid::Choices() const {
  TLipidInputs inputs;
  inputs.ldlUnit = Unit();
  // The casts take each list's item order to be its enum's order.
  inputs.therapy = static_cast<TLipidTherapy>(ui->therapy->ItemIndex());
  inputs.diabetes = static_cast<TDiabetes>(ui->diabetes->ItemIndex());
  inputs.diabetesType = static_cast<TDiabetesType>(ui->diabetesType->ItemIndex());
  inputs.familialHypercholesterolaemia =
      static_cast<TFamilialHypercholesterolaemia>(ui->familialHypercholesterolaemia->ItemIndex());
  // Writes each box's Checked state through its pointer to member.
  for (const auto& [box, field] : boxes_) inputs.*field = box->Checked();
  // A greyed box is not used.
  inputs.score2BeforeTherapy = inputs.score2BeforeTherapy && ui->score2BeforeTherapy->isEnabled();
  // A diabetes type left chosen from before diabetes was set to none does not reach the model.
  if (!ui->diabetesType->isEnabled()) inputs.diabetesType = TDiabetesType::NotStated;
  return inputs;
}

void TFlipid::Recalculate() {
  TLipidInputs inputs = Choices();
  const TMeasurement ldl = Ldl(*ui->ldl);
  const TMeasurement untreated = UntreatedLdl();
  const TMeasurement egfr = Egfr();
  const TMeasurement score2 = Score2();
  // Every result reads every measurement: one not taken leaves them as they were, drawn stale.
  if (!ldl.taken || !untreated.taken || !egfr.taken || !score2.taken) {
    marks_.Written({});
    return;
  }
  inputs.ldl = ldl.value;
  inputs.untreatedLdl = untreated.value;
  inputs.egfr = egfr.value;
  inputs.score2 = score2.value;

  // Most results read the same after most changes: a write of the same lines is left out.
  TLipidTexts texts = LipidTexts(inputs);
  // setPlainText replaces the whole document, so a field is written only when its lines differ
  // from those shown.
  if (texts.risk != shown_.risk) ui->risk->setPlainText(Lines(texts.risk));
  if (texts.goal != shown_.goal) ui->goal->setPlainText(Lines(texts.goal));
  // Greying is a format on the written text, and setPlainText drops formats. The treatment is
  // therefore rewritten when only the greyed line moves, and Grey is applied again after each
  // write.
  if (texts.treatment != shown_.treatment || texts.greyedLine != shown_.greyedLine) {
    ui->treatment->setPlainText(Lines(texts.treatment));
    if (texts.greyedLine) Grey(ui->treatment, *texts.greyedLine);
  }
  shown_ = std::move(texts);
  // All three results are now written from the current inputs and are marked as up to date.
  marks_.Written({ui->risk, ui->goal, ui->treatment});
}

// What the therapy and the diabetes leave unused is greyed; nothing moves.
void TFlipid::ShowInputsInUse() {
  // Only a therapy other than None uses the untreated LDL-C and the SCORE2-before-therapy box.
  const bool treated = ui->therapy->ItemIndex() != static_cast<int>(TLipidTherapy::None);
  for (QWidget* field :
       std::initializer_list<QWidget*>{ui->untreatedLdlLabel, ui->untreatedLdl,
                                       ui->untreatedLdlUnit, ui->score2BeforeTherapy}) {
    field->setEnabled(treated);
  }
  const bool diabetes = ui->diabetes->ItemIndex() != static_cast<int>(TDiabetes::None);
  ui->diabetesTypeLabel->setEnabled(diabetes);
  ui->diabetesType->setEnabled(diabetes);
}

void TFlipid::therapyClick() {
  // Greying comes first because Choices and UntreatedLdl read isEnabled.
  ShowInputsInUse();
  Recalculate();
}

void TFlipid::diabetesClick() {
  ShowInputsInUse();
  Recalculate();
}

void TFlipid::ldlUnitClick() {
  // Both LDL-C texts are converted with kLdlConversions, reading either decimal separator.
  SwitchUnitTexts(*ui->ldlUnit, {ui->ldl, ui->untreatedLdl}, kLdlConversions,
                  TDecimalReading::EitherSeparator);
  // Named once the texts are in it: a refused switch throws first, leaving the list, the texts and
  // the units named as they were.
  const QString unit =
      ui->ldlUnit->ItemIndex() == kMillimoles ? QStringLiteral("mmol/L") : QStringLiteral("g/L");
  ui->ldl->setStatusTip(QString::fromUtf8("LDL-C en %1, sous le traitement actuel").arg(unit));
  ui->untreatedLdl->setStatusTip(
      QString::fromUtf8("LDL-C mesuré sans aucun hypolipémiant, en %1 (facultatif) : base du "
                        "critère de baisse ≥ 50 % ; à 1,90 g/L (4,9 mmol/L) ou plus, risque au "
                        "moins élevé")
          .arg(unit));
  ui->untreatedLdlUnit->setText(unit);
  // Whether a value is taken depends on the unit, so the results are computed again.
  Recalculate();
}

std::string TFlipid::ResultsSummary() const {
  TLipidSummaryFields fields;
  fields.ldl = ShownText(*ui->ldl);
  fields.ldlUnit = ShownText(*ui->ldlUnit);
  fields.therapy = ShownText(*ui->therapy);
  // A greyed field is left out of the summary rather than copied with stale text.
  if (ui->untreatedLdl->isEnabled()) fields.untreatedLdl = ShownText(*ui->untreatedLdl);
  fields.diabetes = ShownText(*ui->diabetes);
  if (ui->diabetesType->isEnabled()) fields.diabetesType = ShownText(*ui->diabetesType);
  fields.egfr = ShownText(*ui->egfr);
  fields.familialHypercholesterolaemia = ShownText(*ui->familialHypercholesterolaemia);
  fields.score2 = ShownText(*ui->score2);
  // Choices already turns a greyed SCORE2-before-therapy box to false. The flag on the next line
  // tells the summary whether that box was in use.
  fields.boxes = Choices();
  fields.score2BeforeTherapyInUse = ui->score2BeforeTherapy->isEnabled();
  // The results are copied as displayed, even when they are marked stale.
  fields.risk = ShownResult(*ui->risk);
  fields.goal = ShownResult(*ui->goal);
  fields.treatment = ShownResult(*ui->treatment);
  return BuildLipidSummary(fields);
}

}  // namespace pulsaris
