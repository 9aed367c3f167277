/*
 * Runs the coronary risk window: most input handlers call Recalculate, which copies the controls
 * into profile_. If the profile is implausible, it writes the error text and stops; otherwise it
 * writes the absolute risk and then the comparison with the ideal risk. UpdateIdealRisk reads
 * absoluteRisk_, which UpdateAbsoluteRisk sets, so the two must run in that order. ResultMarks
 * ties each result to the inputs it depends on, and each update names the results it has just
 * written. The cholesterol unit switch rewrites both cholesterol texts in the other unit before
 * recomputing.
 */
#include "risk/chd_window.h"

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "risk/cholesterol_units.h"
#include "risk/risk_summary.h"
#include "ui_chd_window.h"
#include "widgets/clipboard_text.h"
#include "widgets/controls/unit_switch.h"
#include "widgets/qt_text.h"

namespace pulsaris {

namespace {

// The g/L item of ComboBox2 (mmol/L comes first, as in kCholesterolConversions), and the value
// of its Tag when the cholesterol texts are written in g/L.
constexpr int kGrams = 1;

}  // namespace

Tfchd::Tfchd(QWidget* parent) : ModuleWindow(parent), ui(std::make_unique<Ui::Tfchd>()) {
  ui->setupUi(this);
  SetFrame(QStringLiteral("RCV II"), kClientSize, QStringLiteral(":/sidebar/rcv2.svg"),
           QStringLiteral("&RCV II"));
  AddCopyResultsEntry([this] { return ResultsSummary(); });
  AddMenuSeparator();
  AddMenuEntry(QStringLiteral("&Infos"), QString(), [this] { Infos1Click(); });

  // The first two numbers given to each spin box equal the bounds ProfilePlausible checks for age,
  // systolic, diastolic and horizon.
  ui->UpDown1->Initialize(ui->Edit1, 30, 74, 50);
  ui->UpDown2->Initialize(ui->Edit2, 80, 250, 150);
  ui->UpDown3->Initialize(ui->Edit3, 30, 160, 90);
  ui->UpDown4->Initialize(ui->Edit6, 2, 10, 10);
  ui->ComboBox2->Tag = kGrams;

  ui->ComboBox1->OnClick = [this] { ComboBox1Click(); };
  ui->Edit1->OnChange = [this] { Edit1Change(); };
  ui->UpDown1->OnClick = [this] { UpDown1Click(); };
  ui->Edit2->OnChange = [this] { Edit2Change(); };
  ui->UpDown2->OnClick = [this] { UpDown2Click(); };
  ui->Edit3->OnChange = [this] { Edit3Change(); };
  ui->UpDown3->OnClick = [this] { UpDown3Click(); };
  ui->Edit4->OnChange = [this] { Edit4Change(); };
  ui->Edit5->OnChange = [this] { Edit5Change(); };
  ui->ComboBox2->OnClick = [this] { ComboBox2Click(); };
  ui->CheckBox1->OnClick = [this] { CheckBox1Click(); };
  ui->CheckBox2->OnClick = [this] { CheckBox2Click(); };
  ui->CheckBox3->OnClick = [this] { CheckBox3Click(); };
  ui->Edit6->OnChange = [this] { Edit6Change(); };
  ui->UpDown4->OnClick = [this] { UpDown4Click(); };
  DeclareMarks();
}

// A cholesterol text that is not a number leaves the profile's value as it was; the ideal risk
// depends on sex, age and horizon alone.
void Tfchd::DeclareMarks() {
  for (UpDown* spinBox : {ui->UpDown1, ui->UpDown2, ui->UpDown3, ui->UpDown4}) {
    marks_.AddSpinBox(spinBox);
  }
  for (Edit* cholesterol : {ui->Edit4, ui->Edit5}) {
    // A cholesterol text is judged only by whether it reads as a number, the same test Recalculate
    // uses before taking its value.
    marks_.AddText(cholesterol,
                   [](const std::string& text) { return TryParseNumber(text).has_value(); });
  }
  for (QWidget* choice : std::initializer_list<QWidget*>{
           ui->ComboBox1, ui->ComboBox2, ui->CheckBox1, ui->CheckBox2, ui->CheckBox3}) {
    marks_.AddChoice(choice);
  }
  // Absolute, relative and excess risk and the bar depend on every input, because the relative and
  // excess texts compare against the absolute risk.
  const std::vector<QWidget*> profile{ui->ComboBox1, ui->Edit1,     ui->Edit2,     ui->Edit3,
                                      ui->Edit4,     ui->Edit5,     ui->ComboBox2, ui->CheckBox1,
                                      ui->CheckBox2, ui->CheckBox3, ui->Edit6};
  for (QWidget* result :
       std::initializer_list<QWidget*>{ui->Edit7, ui->ProgressBar1, ui->Edit9, ui->Edit10}) {
    marks_.AddResult(result, profile);
  }
  marks_.AddResult(ui->Edit8, {ui->ComboBox1, ui->Edit1, ui->Edit6});
}

Tfchd::~Tfchd() = default;

void Tfchd::FormCreate() { SetDecimalSeparator('.'); }

std::vector<UpDown*> Tfchd::SpinBoxesInShowOrder() {
  return {ui->UpDown1, ui->UpDown2, ui->UpDown3, ui->UpDown4};
}

QString Tfchd::AboutText() const {
  return AboutWithCredits(
      {QStringLiteral("RCV 1.3"), QStringLiteral("Risque Cardio Vasculaire"),
       QString::fromUtf8("Calculs basés sur les équations de Framingham"),
       QStringLiteral("Cardiovascular disease risk profiles. Anderson KM, Odell PM, Wilson PW, "
                      "Kannel WB. Am Heart J. 1990:121:293-8")});
}

void Tfchd::Recalculate() {
  // The model reads sex 0 as a woman, so item 0 of ComboBox1 must be the woman entry.
  profile_.sex = ui->ComboBox1->ItemIndex();
  profile_.age = ui->UpDown1->Position();
  profile_.systolic = ui->UpDown2->Position();
  profile_.diastolic = ui->UpDown3->Position();
  // The model works in mmol/L, so a g/L text is converted first: 2.00 g/L becomes 2.00 × 2.58 =
  // 5.16 mmol/L.
  const bool grams = ui->ComboBox2->ItemIndex() == kGrams;
  // A text that is not a number leaves the value last read from it.
  if (const auto total = TryParseNumber(ui->Edit4->Text())) {
    profile_.total = ToDouble(grams ? GramsToMmol(*total) : *total);
  }
  if (const auto hdl = TryParseNumber(ui->Edit5->Text())) {
    profile_.hdl = ToDouble(grams ? GramsToMmol(*hdl) : *hdl);
  }
  profile_.smoker = ui->CheckBox1->Checked() ? 1 : 0;
  profile_.diabetes = ui->CheckBox2->Checked() ? 1 : 0;
  profile_.lvh = ui->CheckBox3->Checked() ? 1 : 0;
  profile_.horizon = ui->UpDown4->Position();
  // Returning here leaves the bar, the three ideal-risk texts and absoluteRisk_ as they were last
  // written.
  if (!ProfilePlausible(profile_)) {
    ui->Edit7->setText(Text(kChdImplausibleText));
    marks_.Written({ui->Edit7});
    return;
  }
  UpdateAbsoluteRisk();
  UpdateIdealRisk();
}

void Tfchd::UpdateAbsoluteRisk() {
  const TChdAbsoluteRisk absolute = EvaluateAbsoluteRisk(profile_);
  // Kept for UpdateIdealRisk, which divides by the ideal risk and subtracts it from this value.
  absoluteRisk_ = absolute.risk;
  ui->Edit7->setText(Text(absolute.riskText));
  ui->ProgressBar1->setValue(absolute.progress);
  marks_.Written({ui->Edit7, ui->ProgressBar1});
}

void Tfchd::UpdateIdealRisk() {
  // IdealProfile keeps only sex, age and horizon, so these three are read fresh from the controls
  // and the rest of the copy is replaced by ideal values; the comparison still uses the
  // absoluteRisk_ from the last UpdateAbsoluteRisk.
  TChdProfile person = profile_;
  person.sex = ui->ComboBox1->ItemIndex();
  person.age = ui->UpDown1->Position();
  person.horizon = ui->UpDown4->Position();
  const TChdIdealRisk ideal = EvaluateIdealRisk(person, absoluteRisk_);
  ui->Edit8->setText(Text(ideal.idealText));
  ui->Edit9->setText(Text(ideal.relativeText));
  ui->Edit10->setText(Text(ideal.excessText));
  marks_.Written({ui->Edit8, ui->Edit9, ui->Edit10});
}

void Tfchd::Edit4Change() { RecalculateIfCholesterolGiven(*ui->Edit4); }

void Tfchd::Edit5Change() { RecalculateIfCholesterolGiven(*ui->Edit5); }

// An empty text, or a 0 on the way to a decimal, must not flash "Erreur" while typing.
void Tfchd::RecalculateIfCholesterolGiven(const Edit& edit) {
  const auto value = TryParseNumber(edit.Text());
  // Typing 0.45, the text 0 is skipped, while 0.4 and 0.45 each trigger a recalculation; an empty
  // text or one that is not a number triggers none.
  if (value && *value != 0) Recalculate();
}

void Tfchd::ComboBox2Click() {
  SwitchUnitTexts(*ui->ComboBox2, {ui->Edit4, ui->Edit5}, kCholesterolConversions);
  // Named once the texts are in it: a refused switch throws first, leaving the list, the texts
  // and the ranges named as they were.
  if (ui->ComboBox2->ItemIndex() == kGrams) {
    ui->Edit4->setStatusTip(QStringLiteral("[0.78 - 4.68] g/L"));
    ui->Edit5->setStatusTip(QStringLiteral("[0.12 - 1.95] g/L"));
  } else {
    ui->Edit4->setStatusTip(QStringLiteral("[2 - 12] mmol/L"));
    ui->Edit5->setStatusTip(QStringLiteral("[0.3 - 5] mmol/L"));
  }
  // Recalculate reads the rewritten texts, so the profile takes their rounded values: 5.17 mmol/L
  // becomes 2.00 g/L (5.17 / 2.58 = 2.0039), which reads back as 5.16 mmol/L.
  Recalculate();
}

// Every field comes from what the controls show, not from profile_, so a cholesterol text that
// does not read as a number appears as typed.
std::string Tfchd::ResultsSummary() const {
  TRcv2SummaryFields fields;
  fields.sex = ShownText(*ui->ComboBox1);
  fields.age = ShownText(*ui->Edit1);
  fields.systolic = ShownText(*ui->Edit2);
  fields.diastolic = ShownText(*ui->Edit3);
  fields.cholesterol = ShownText(*ui->Edit4);
  fields.hdl = ShownText(*ui->Edit5);
  fields.cholesterolUnit = ShownText(*ui->ComboBox2);
  fields.horizon = ShownText(*ui->Edit6);
  fields.smoker = ui->CheckBox1->Checked();
  fields.diabetes = ui->CheckBox2->Checked();
  fields.hypertrophy = ui->CheckBox3->Checked();
  fields.absoluteRisk = ShownResult(*ui->Edit7);
  fields.idealRisk = ShownResult(*ui->Edit8);
  fields.relativeRisk = ShownResult(*ui->Edit9);
  fields.excessRisk = ShownResult(*ui->Edit10);
  return BuildRcv2Summary(fields);
}

}  // namespace pulsaris
