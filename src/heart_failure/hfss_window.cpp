/*
 * Runs the HFSS window. The constructor builds the menu, routes every combo box click and field
 * change to Recalculate, and declares to ResultMarks which inputs feed which results. Recalculate
 * bolds the label of each empty measurement and clears the results when any is empty. Otherwise it
 * reads each field modulo 65536 and writes the mean pressure, the two scores and the risk class in
 * turn, marking each one written. ResultsSummary hands the texts as shown to BuildHfssSummary.
 */
#include "heart_failure/hfss_window.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "heart_failure/hfss_model.h"
#include "heart_failure/hfss_summary.h"
#include "ui_hfss_window.h"
#include "widgets/clipboard_text.h"
#include "widgets/qt_text.h"

namespace pulsaris {

namespace {

// ComboBox1 and ComboBox4 list "oui" then "non"; ComboBox2 and ComboBox3 "non" then "oui".
constexpr int kYesOfYesNo = 0;
// kNoOfYesNo is the index of "non" in ComboBox1 and ComboBox4, and kYesOfNoYes is the index of
// "oui" in ComboBox2 and ComboBox3.
constexpr int kNoOfYesNo = 1;
constexpr int kYesOfNoYes = 1;

// A measurement field's whole number as the model takes it.
std::uint16_t Measurement(const Edit& field) {
  // When ParseWholeNumber throws (MeasurementTaken expects a ConversionError), the exception
  // leaves Recalculate at this field, and the results after it keep their old text.
  return ReduceModulo65536(ParseWholeNumber(field.Text()));
}

// Taken as shown: a missing measurement, or one the reduction leaves as typed.
bool MeasurementTaken(const std::string& text) {
  if (text.empty()) return true;
  try {
    const std::int32_t value = ParseWholeNumber(text);
    // A value counts as taken only if the reduction leaves it unchanged: "70000" becomes 4464 and
    // "-5" becomes 65531, so neither is taken.
    return ReduceModulo65536(value) == value;
  } catch (const ConversionError&) {
    return false;
  }
}

void SetBold(QLabel* label, bool bold) {
  QFont font = label->font();
  // Returning early skips setFont when the weight is already right.
  if (font.bold() == bold) return;
  font.setBold(bold);
  label->setFont(font);
}

}  // namespace

TFhfss::TFhfss(QWidget* parent) : ModuleWindow(parent), ui(std::make_unique<Ui::TFhfss>()) {
  ui->setupUi(this);
  SetFrame(QStringLiteral("HFSS"), kClientSize, QStringLiteral(":/sidebar/hfss.svg"),
           QStringLiteral("&HFSS"));
  AddCopyResultsEntry([this] { return ResultsSummary(); });
  AddMenuEntry(QStringLiteral("RAZ"), QString(), [this] { RAZ1Click(); });
  AddMenuSeparator();
  AddMenuEntry(QStringLiteral("&Infos"), QString(), [this] { infos1Click(); });

  ui->UpDown2->Initialize(ui->Edit2, 0, 100, 20);

  ui->ComboBox1->OnClick = [this] { ComboBox1Click(); };
  ui->ComboBox2->OnClick = [this] { ComboBox2Click(); };
  ui->ComboBox3->OnClick = [this] { ComboBox3Click(); };
  ui->ComboBox4->OnClick = [this] { ComboBox4Click(); };
  ui->Edit1->OnChange = [this] { Edit1Change(); };
  ui->Edit2->OnChange = [this] { Edit2Change(); };
  ui->pas->OnChange = [this] { pasChange(); };
  ui->pad->OnChange = [this] { padChange(); };
  ui->Edit5->OnChange = [this] { Edit5Change(); };
  ui->Edit6->OnChange = [this] { Edit6Change(); };
  ui->Edit7->OnChange = [this] { Edit7Change(); };
  // The marks are declared last, after every control they refer to has been set up.
  DeclareMarks();
}

// The LVEF is read from its text, as the other measurements are, not from its spin box.
void TFhfss::DeclareMarks() {
  for (Edit* field : {ui->pas, ui->pad, ui->Edit1, ui->Edit2, ui->Edit5, ui->Edit6, ui->Edit7}) {
    // Each measurement text is judged by MeasurementTaken: an empty text, or a number that the
    // modulo-65536 reduction leaves unchanged.
    marks_.AddText(field, MeasurementTaken);
  }
  marks_.AddChoice(ui->ComboBox2);
  marks_.AddChoice(ui->ComboBox3);
  const std::vector<QWidget*> nonInvasive{ui->pas,   ui->pad,   ui->ComboBox2, ui->ComboBox3,
                                          ui->Edit1, ui->Edit2, ui->Edit7,     ui->Edit5};
  std::vector<QWidget*> invasive = nonInvasive;
  invasive.push_back(ui->Edit6);
  // The mean pressure depends only on the two pressures, the non-invasive score and the risk class
  // depend on the non-invasive set, and the invasive score also depends on Edit6.
  marks_.AddResult(ui->pam, {ui->pas, ui->pad});
  marks_.AddResult(ui->Edit3, nonInvasive);
  marks_.AddResult(ui->Edit4, invasive);
  marks_.AddResult(ui->Edit8, nonInvasive);
}

TFhfss::~TFhfss() = default;

void TFhfss::FormCreate() {
  // The LVEF field has a spin box and stays free text.
  for (Edit* field : {ui->Edit1, ui->pas, ui->pad, ui->Edit5, ui->Edit6, ui->Edit7}) {
    // Edit2 is absent from this list, so it keeps accepting any text.
    field->SetDigitsOnly(true);
  }
}

std::vector<UpDown*> TFhfss::SpinBoxesInShowOrder() { return {ui->UpDown2}; }

QString TFhfss::AboutText() const {
  return AboutWithCredits(
      {QStringLiteral("HFSS 1.0"), QStringLiteral("Heart Failure Survival Score")});
}

void TFhfss::Recalculate() {
  // In the order the model reports absent measurements.
  const std::array<std::pair<Edit*, QLabel*>, 7> measurements{{{ui->pas, ui->Label5},
                                                               {ui->pad, ui->Label6},
                                                               {ui->Edit1, ui->Label3},
                                                               {ui->Edit2, ui->Label4},
                                                               {ui->Edit5, ui->Label8},
                                                               {ui->Edit6, ui->Label10},
                                                               {ui->Edit7, ui->Label15}}};
  // The flag starts as true, and MarkMissing clears it for each empty field found below.
  InputsComplete = true;
  // All seven labels are unbolded first, so only the fields that are empty now end up bold.
  for (const auto& [field, label] : measurements) SetBold(label, false);
  // Length alone: a blank passes here and fails at conversion.
  for (const auto& [field, label] : measurements) {
    // Each call to MarkMissing also clears all four results, which is harmless when it runs more
    // than once.
    if (field->text().isEmpty()) MarkMissing(label);
  }
  // Label27 is shown exactly while at least one measurement is empty.
  ui->Label27->setVisible(!InputsComplete);
  if (!InputsComplete) return;

  // Each result is written as soon as it is known: a field that fails to convert leaves the
  // results after it as they were.
  THfssInput inputs;
  inputs.Systolic = Measurement(*ui->pas);
  inputs.Diastolic = Measurement(*ui->pad);
  // Both optionals were set on the two lines above, so dereferencing them is sound; the value
  // passed on is the unrounded double, not the "0.0" text shown.
  const double meanPressure = MeanArterialPressure(*inputs.Systolic, *inputs.Diastolic);
  ui->pam->setText(Text(FormatNumber("0.0", meanPressure)));
  marks_.Written({ui->pam});

  // ComboBox2 and ComboBox3 list "non" then "oui", so the item index is itself the 0/1 answer the
  // model expects.
  inputs.Ischaemic = ui->ComboBox2->ItemIndex();
  inputs.ConductionDelay = ui->ComboBox3->ItemIndex();

  inputs.HeartRate = Measurement(*ui->Edit1);
  inputs.Lvef = Measurement(*ui->Edit2);
  inputs.PeakVO2 = Measurement(*ui->Edit7);
  inputs.Sodium = Measurement(*ui->Edit5);
  const double nonInvasive = HfssNonInvasive(inputs, meanPressure);
  ui->Edit3->setText(Text(FormatNumber("0.00", nonInvasive)));
  marks_.Written({ui->Edit3});

  // The wedge pressure is read even while its row is hidden, so an empty or unreadable Edit6 still
  // blocks or stops the invasive score.
  inputs.WedgePressure = Measurement(*ui->Edit6);
  ui->Edit4->setText(Text(FormatNumber("0.00", HfssInvasive(inputs, meanPressure))));
  marks_.Written({ui->Edit4});

  // The class comes from the unrounded score, not from its "0.00" text: a score of 7.196 shows as
  // 7.20 but is still High.
  ui->Edit8->setText(Text(MortalityRiskText(ClassifyRisk(nonInvasive))));
  marks_.Written({ui->Edit8});
}

void TFhfss::MarkMissing(QLabel* label) {
  SetBold(label, true);
  InputsComplete = false;
  // The results are cleared so that no stale value stays in view while an input is missing.
  for (QLineEdit* result : {ui->pam, ui->Edit3, ui->Edit4, ui->Edit8}) result->clear();
}

void TFhfss::ComboBox1Click() {
  // The warning label is shown when ComboBox1 reads "non", and the results are then recomputed.
  ShowWarning(ui->ComboBox1->ItemIndex() == kNoOfYesNo);
  Recalculate();
}

// The wedge pressure and the invasive score are shown when ComboBox4 reads "oui"; nothing is
// recomputed, because that input stays in use either way.
void TFhfss::ComboBox4Click() { ShowWedgePressure(ui->ComboBox4->ItemIndex() == kYesOfYesNo); }

void TFhfss::RAZ1Click() {
  for (Edit* field : {ui->Edit1, ui->Edit2, ui->pas, ui->pad, ui->Edit5, ui->Edit6, ui->Edit7}) {
    field->SetText(QString());
  }
  ui->ComboBox1->SetItemIndex(kYesOfYesNo);
  // Index 1 is "oui" in the "non"/"oui" lists of ComboBox2 and ComboBox3.
  ui->ComboBox2->SetItemIndex(kYesOfNoYes);
  ui->ComboBox3->SetItemIndex(kYesOfNoYes);
  ui->ComboBox4->SetItemIndex(kYesOfYesNo);
  ShowWarning(false);
  ShowWedgePressure(true);
}

void TFhfss::ShowWarning(bool shown) { ui->Label12->setVisible(shown); }

// The wedge pressure stays an input when hidden: it is still required and still converted.
void TFhfss::ShowWedgePressure(bool shown) {
  for (QWidget* control : {static_cast<QWidget*>(ui->Label10), static_cast<QWidget*>(ui->Edit6),
                           static_cast<QWidget*>(ui->Label16), static_cast<QWidget*>(ui->Label14),
                           static_cast<QWidget*>(ui->Edit4)}) {
    control->setVisible(shown);
  }
}

std::string TFhfss::ResultsSummary() const {
  // The wedge pressure's row goes with the invasive score's.
  const bool wedgeShown = !ui->Edit6->isHidden();
  THfssSummaryFields fields;
  fields.severeFailure = ShownText(*ui->ComboBox1);
  fields.ischaemic = ShownText(*ui->ComboBox2);
  fields.heartRate = ShownText(*ui->Edit1);
  fields.lvef = ShownText(*ui->Edit2);
  fields.systolic = ShownText(*ui->pas);
  fields.diastolic = ShownText(*ui->pad);
  fields.conductionDelay = ShownText(*ui->ComboBox3);
  fields.peakVO2 = ShownText(*ui->Edit7);
  fields.sodium = ShownText(*ui->Edit5);
  // Leaving the field unset when the row is hidden drops the whole item from the "Patient" line.
  if (wedgeShown) fields.wedgePressure = ShownText(*ui->Edit6);
  fields.meanPressure = ShownResult(*ui->pam);
  fields.scoreNonInvasive = ShownResult(*ui->Edit3);
  fields.mortality = ShownResult(*ui->Edit8);
  if (wedgeShown) fields.scoreInvasive = ShownResult(*ui->Edit4);
  return BuildHfssSummary(fields);
}

}  // namespace pulsaris
