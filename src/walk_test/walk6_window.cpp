/*
 * The window of the six-minute walk test. The constructor builds the frame and its menu, sets the
 * range of each spin box, and sends every change or click of an input to Recalculate. Recalculate
 * computes both sexes' predicted distances and the measured-over-predicted ratio. DeclareMarks
 * tells ResultMarks which inputs each result comes from, so ReportFields can leave out any result
 * for which IsStale holds. The sex radio buttons choose which predicted distance is visible and
 * move the age minimum. The clipboard text and the printout are both built from ReportFields; only
 * the wording of the sex differs.
 */
#include "walk_test/walk6_window.h"

#include <QDate>
#include <QLocale>
#include <QPrinter>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "ui_walk6_window.h"
#include "walk_test/walk_model.h"
#include "walk_test/walk_printing.h"
#include "widgets/clipboard_text.h"
#include "widgets/dialogs.h"

namespace pulsaris {

namespace {

// The age minimum depends on the sex: RadioButton1 (man) sets 40 and RadioButton2 (woman) sets 45.
constexpr int kManMinimumAge = 40;
constexpr int kWomanMinimumAge = 45;

// QString::toStdString yields UTF-8, the encoding TWalkReportFields holds.
std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

TFwalk::TFwalk(QWidget* parent) : ModuleWindow(parent), ui(std::make_unique<Ui::TFwalk>()) {
  ui->setupUi(this);
  SetFrame(QStringLiteral("Test de marche 6mn"), kClientSize,
           QStringLiteral(":/sidebar/marche.svg"), QStringLiteral("&Marche 6mn"));
  AddMenuEntry(QStringLiteral("Copier"), QStringLiteral("Copier dans le presse papier"), [this] {
    Copierdanslepressepapier1Click();
  })->setObjectName(QStringLiteral("Copierdanslepressepapier1"));
  AddMenuEntry(QStringLiteral("Imprimer"), QStringLiteral("Imprimer"), [this] {
    Imprimer1Click();
  })->setObjectName(QStringLiteral("Imprimer1"));
  AddMenuEntry(QStringLiteral("RAZ"), QString::fromUtf8("Remise à zéro"), [this] {
    RAZ1Click();
  })->setObjectName(QStringLiteral("RAZ1"));
  AddMenuSeparator();
  AddMenuEntry(QStringLiteral("&Infos"), QString(), [this] {
    Infos1Click();
  })->setObjectName(QStringLiteral("Infos1"));

  // The age box starts with the man's minimum, the same one RadioButton1Click sets.
  ui->age->Initialize(ui->eage, kManMinimumAge, 80, 50);
  ui->taille->Initialize(ui->etaille, 100, 200, 160);
  ui->poids->Initialize(ui->epoids, 30, 180, 60);
  ui->mesure->Initialize(ui->emesure, 0, 10000, 0);

  ui->eage->OnChange = [this] { eageChange(); };
  ui->etaille->OnChange = [this] { etailleChange(); };
  ui->epoids->OnChange = [this] { epoidsChange(); };
  ui->emesure->OnChange = [this] { emesureChange(); };
  ui->age->OnClick = [this] { ageClick(); };
  ui->taille->OnClick = [this] { tailleClick(); };
  ui->poids->OnClick = [this] { poidsClick(); };
  ui->mesure->OnClick = [this] { mesureClick(); };
  ui->RadioButton1->OnClick = [this] { RadioButton1Click(); };
  ui->RadioButton2->OnClick = [this] { RadioButton2Click(); };
  // Both predicted-distance edits go to dtheohChange, which does nothing, so writing a result
  // never starts another Recalculate.
  ui->dtheoh->OnChange = [this] { dtheohChange(); };
  ui->dtheof->OnChange = [this] { dtheohChange(); };
  // This reads the ui widgets, so it must come after setupUi.
  DeclareMarks();
}

// Each result is declared with the inputs it comes from. The predicted distances do not depend on
// the sex choice, because both are always computed. The per cent does depend on it, because it
// reads the checked sex's distance.
void TFwalk::DeclareMarks() {
  for (UpDown* spinBox : {ui->age, ui->taille, ui->poids, ui->mesure}) marks_.AddSpinBox(spinBox);
  marks_.AddChoice(ui->RadioButton1);
  marks_.AddResult(ui->dtheof, {ui->etaille, ui->epoids, ui->eage});
  marks_.AddResult(ui->dtheoh, {ui->etaille, ui->epoids, ui->eage});
  marks_.AddResult(ui->pcent, {ui->RadioButton1, ui->etaille, ui->epoids, ui->eage, ui->emesure});
}

TFwalk::~TFwalk() = default;

std::vector<UpDown*> TFwalk::SpinBoxesInShowOrder() {
  return {ui->age, ui->taille, ui->poids, ui->mesure};
}

QString TFwalk::AboutText() const {
  return AboutWithCredits({QStringLiteral("Test de marche 6mn 1.1")}, false);
}

// Both predicted distances must be written before the per cent, which reads one of them back. For
// example, a man of 170 cm, 70 kg and 50 years gives 1286.9 − 123.2 − 251 − 309 = 603.7, shown as
// "603.70". A measured 500 m then gives a value of about 82.82.
void TFwalk::Recalculate() {
  const int height = ui->taille->Position();
  const int weight = ui->poids->Position();
  const int age = ui->age->Position();
  ui->dtheof->SetText(
      FormatNumber("0.00", PredictedWalkDistance(TSex::Woman, height, weight, age)));
  marks_.Written({ui->dtheof});
  ui->dtheoh->SetText(FormatNumber("0.00", PredictedWalkDistance(TSex::Man, height, weight, age)));
  marks_.Written({ui->dtheoh});
  // The per cent is taken against the distance as shown, rounded to two decimals.
  const long double predicted =
      ParseNumber(ui->RadioButton1->Checked() ? ui->dtheoh->Text() : ui->dtheof->Text());
  const int measured = ui->mesure->Position();
  ui->pcent->setText(
      QString::fromStdString(FormatNumber("0.0%", WalkPercentOfPredicted(measured, predicted))));
  marks_.Written({ui->pcent});
}

// Only the checked sex's predicted distance and its label stay visible.
void TFwalk::ShowSexFields(bool man) {
  ui->dtheoh->setVisible(man);
  ui->Label14->setVisible(man);
  ui->dtheof->setVisible(!man);
  ui->Label13->setVisible(!man);
}

void TFwalk::RadioButton1Click() {
  ui->age->SetMin(kManMinimumAge);
  ui->eage->setFocus();
  ShowSexFields(true);
  Recalculate();
}

// If the edit's text is not a whole number equal to the spin box's position, it is rewritten with
// that position, so the edit and the box agree before Recalculate.
void TFwalk::RadioButton2Click() {
  ui->age->SetMin(kWomanMinimumAge);
  const int position = ui->age->Position();
  bool showsPosition = false;
  try {
    showsPosition = ParseWholeNumber(ui->eage->Text()) == position;
  } catch (const ConversionError&) {
  }
  if (!showsPosition) ui->eage->SetText(IntegerText(position));
  ui->eage->setFocus();
  ShowSexFields(false);
  Recalculate();
}

// This resets the inputs, results and SpO2 fields without calling Recalculate.
void TFwalk::RAZ1Click() {
  ui->RadioButton1->SetChecked(true);
  // Each spin box holds 0 at its minimum.
  ui->age->SetPosition(0);
  ui->taille->SetPosition(0);
  ui->poids->SetPosition(0);
  ui->mesure->SetPosition(0);
  ui->dtheoh->SetText(QString());
  ui->dtheof->SetText(QString());
  ui->pcent->clear();
  // Edit7 holds the SpO2 reading at rest, and Edit1 to Edit6 hold the readings for minutes one to
  // six, as ReportFields reads them.
  for (Edit* spo2 : {ui->Edit7, ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6}) {
    spo2->SetText(QString());
  }
}

TWalkReportFields TFwalk::ReportFields(TSexWording wording) const {
  const bool man = ui->RadioButton1->Checked();
  TWalkReportFields fields;
  if (wording == TSexWording::Caption) {
    fields.sex = Utf8((man ? ui->RadioButton1 : ui->RadioButton2)->text());
  } else {
    fields.sex = man ? "homme" : "femme";
  }
  // The values the results come from, and no result of other values.
  fields.age = Utf8(ui->age->TakenText());
  fields.height = Utf8(ui->taille->TakenText());
  fields.weight = Utf8(ui->poids->TakenText());
  // The report shows only the checked sex's distance, and leaves it empty when it belongs to other
  // inputs.
  const Edit* predicted = man ? ui->dtheoh : ui->dtheof;
  fields.predicted = IsStale(predicted) ? std::string() : predicted->Text();
  fields.measured = Utf8(ui->mesure->TakenText());
  fields.ratio = IsStale(ui->pcent) ? std::string() : Utf8(ui->pcent->text());
  fields.spo2Rest = ui->Edit7->Text();
  // These are in minute order and match the six entries of spo2Minutes.
  const Edit* minutes[] = {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6};
  for (std::size_t i = 0; i < fields.spo2Minutes.size(); ++i) {
    fields.spo2Minutes[i] = minutes[i]->Text();
  }
  return fields;
}

void TFwalk::Copierdanslepressepapier1Click() {
  CopyToClipboard(BuildClipboardText(ReportFields(TSexWording::Caption)));
}

// The printer is prepared before the dialog, and nothing is printed if the dialog is not
// confirmed. The date uses the system's short format, and the sex uses a fixed word.
void TFwalk::Imprimer1Click() {
  QPrinter printer(QPrinter::HighResolution);
  PrepareWalkPrinter(printer);
  if (!Dialogs().ConfirmPrint(printer, this)) return;
  const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
  PrintWalkLines(printer, BuildPrintLines(ReportFields(TSexWording::Fixed), Utf8(date)));
}

}  // namespace pulsaris
