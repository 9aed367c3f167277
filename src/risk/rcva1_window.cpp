#include "risk/rcva1_window.h"

#include <cstdint>

#include "core/numeric_text.h"
#include "risk/risk_summary.h"
#include "ui_rcva1_window.h"
#include "widgets/clipboard_text.h"

namespace pulsaris {

namespace {
// From this systolic pressure on, the treatment choice counts.
constexpr int kTreatedFrom = 120;
// Treatment index written to both the combo box and the cell whenever the pressure is below
// kTreatedFrom.
constexpr int kUntreated = 0;
}  // namespace

Tfrcva1::Tfrcva1(QWidget* parent) : ModuleWindow(parent), ui(std::make_unique<Ui::Tfrcva1>()) {
  ui->setupUi(this);
  SetFrame(QStringLiteral("RCV I"), kClientSize, QStringLiteral(":/sidebar/rcv1.svg"),
           QStringLiteral("&RCV I"));
  AddCopyResultsEntry([this] { return ResultsSummary(); });
  AddMenuSeparator();
  AddMenuEntry(QStringLiteral("&Infos"), QString(), [this] { Infos1Click(); });

  ui->UpDown1->Initialize(ui->Edit1, 30, 79, 70);
  ui->UpDown2->Initialize(ui->Edit4, 90, 200, 119);

  // Each handler writes one cell and recalculates; sexe and duree only recalculate, since
  // EvaluateWorksheet takes their indices directly.
  ui->Edit1->OnChange = [this] { Edit1Change(); };
  ui->Edit2->OnChange = [this] { Edit2Change(); };
  ui->Edit3->OnChange = [this] { Edit3Change(); };
  ui->Edit4->OnChange = [this] { Edit4Change(); };
  ui->ComboBox2->OnClick = [this] { ComboBox2Change(); };
  ui->ComboBox3->OnClick = [this] { ComboBox3Change(); };
  ui->sexe->OnClick = [this] { sexeChange(); };
  ui->duree->OnClick = [this] { dureeChange(); };
  DeclareMarks();
}

// The worksheet keeps its last lipid value for a text it does not take.
void Tfrcva1::DeclareMarks() {
  for (Edit* lipid : {ui->Edit2, ui->Edit3}) {
    marks_.AddText(lipid, TRcv1Worksheet::TakesLipidText);
  }
  marks_.AddSpinBox(ui->UpDown1);
  marks_.AddSpinBox(ui->UpDown2);
  for (QWidget* choice : {ui->sexe, ui->ComboBox2, ui->ComboBox3, ui->duree}) {
    marks_.AddChoice(choice);
  }
  // The risk label is tied to all eight input controls.
  marks_.AddResult(ui->risk, {ui->sexe, ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->ComboBox2,
                              ui->ComboBox3, ui->duree});
}

Tfrcva1::~Tfrcva1() = default;

void Tfrcva1::FormCreate() {
  SetDecimalSeparator('.');
  // The worksheet requires this before any cell is written.
  grid_.SeedCoefficients();
}

// The age and pressure cells are filled by the spin boxes' writes before this runs; the
// worksheet's guard does not check them.
void Tfrcva1::FormShow() {
  // While any of the cholesterol, HDL, treatment or smoker cells is still empty, these handlers'
  // own recalculations return nothing. ComboBox3Change's call is the first that can produce a
  // result, and the Recalculate below repeats it.
  Edit2Change();
  Edit3Change();
  ComboBox2Change();
  ComboBox3Change();
  Recalculate();
}

std::vector<UpDown*> Tfrcva1::SpinBoxesInShowOrder() { return {ui->UpDown1, ui->UpDown2}; }

QWidget* Tfrcva1::FirstControl() { return ui->duree; }

QString Tfrcva1::AboutText() const {
  return AboutWithCredits(
      {QStringLiteral("RCV 1.0"), QStringLiteral("Risque Cardio Vasculaire Absolu")});
}

void Tfrcva1::Recalculate() {
  const auto result = grid_.EvaluateWorksheet(ui->sexe->ItemIndex(), ui->duree->ItemIndex());
  // Without a result, the last shown text stays and the marks are not told of a write.
  if (!result) return;
  ui->risk->setText(QString::fromStdString(*result));
  marks_.Written({ui->risk});
}

// Age and pressure come from the spin boxes: the last valid position, whatever the text.
void Tfrcva1::Edit1Change() {
  grid_.SetAgeCell(static_cast<std::int16_t>(ui->UpDown1->Position()));
  Recalculate();
}

void Tfrcva1::Edit2Change() {
  grid_.SetCholesterolCell(ui->Edit2->Text());
  Recalculate();
}

void Tfrcva1::Edit3Change() {
  grid_.SetHdlCell(ui->Edit3->Text());
  Recalculate();
}

void Tfrcva1::Edit4Change() {
  const int pressure = ui->UpDown2->Position();
  grid_.SetPressureCell(static_cast<std::int16_t>(pressure));
  // At 120 mmHg and above the treatment choice is enabled. Below it, the choice is disabled and
  // forced back to untreated, so 119 writes index 0 whatever had been chosen.
  const bool treatmentCounts = pressure >= kTreatedFrom;
  ui->ComboBox2->setEnabled(treatmentCounts);
  if (!treatmentCounts) {
    ui->ComboBox2->SetItemIndex(kUntreated);
    // The cell is written directly as well as the combo box, so the worksheet matches what is
    // shown before the Recalculate below.
    grid_.SetTreatmentCell(kUntreated);
  }
  Recalculate();
}

void Tfrcva1::ComboBox2Change() {
  grid_.SetTreatmentCell(ui->ComboBox2->ItemIndex());
  Recalculate();
}

void Tfrcva1::ComboBox3Change() {
  grid_.SetSmokerCell(ui->ComboBox3->ItemIndex());
  Recalculate();
}

// The risk goes through ShownResult, so an out-of-date or empty result arrives empty.
std::string Tfrcva1::ResultsSummary() const {
  TRcv1SummaryFields fields;
  fields.sex = ShownText(*ui->sexe);
  fields.age = ShownText(*ui->Edit1);
  fields.cholesterol = ShownText(*ui->Edit2);
  fields.hdl = ShownText(*ui->Edit3);
  fields.systolic = ShownText(*ui->Edit4);
  fields.treatment = ShownText(*ui->ComboBox2);
  fields.smoker = ShownText(*ui->ComboBox3);
  fields.horizon = ShownText(*ui->duree);
  fields.risk = ShownResult(*ui->risk);
  return BuildRcv1Summary(fields);
}

}  // namespace pulsaris
