/*
 * Checks that BuildAfSummary turns a TAfSummaryFields record into the exact expected text, one
 * CRLF-ended line per item, using Qt's data-driven tests: summary_data builds rows of fields and
 * text, and summary fetches each row and compares. Opening() gives a base record, and With()
 * copies it and applies a lambda, so each row states only what it changes. The summary prints the
 * texts it is given as they stand, and lists ticked boxes in an order of its own. Every expected
 * text ends with kNote.
 */
#include <QTest>
#include <string>

#include "rhythm/af_summary.h"

using namespace pulsaris;

// Registers the struct with Qt's meta-type system; without it QTest::addColumn<TAfSummaryFields>
// and QFETCH cannot hold it in the data table.
Q_DECLARE_METATYPE(pulsaris::TAfSummaryFields)

namespace {

// A man of 70, 70 kg, creatinine 88 µmol/L: 68.4 mL/min, nothing ticked.
TAfSummaryFields Opening() {
  TAfSummaryFields f;
  // Printed first on the Patient line, ahead of the age followed by " ans" and the weight followed
  // by " kg".
  f.sex = "Homme";
  f.age = "70";
  f.weight = "70";
  f.creatinine = "88";
  f.creatinineUnit = "µmol/L";
  // The summary prints a score and then its advice in parentheses, as "1 (Anticoagulation orale à
  // envisager)", without recounting anything.
  f.cha2ds2va = "1";
  f.cha2ds2vaAdvice = "Anticoagulation orale à envisager";
  f.cha2ds2vasc = "1";
  f.hasBled = "1";
  f.hasBledText = "Risque hémorragique non élevé";
  // The clearance as text without its unit; the summary adds " mL/min" after it, and adds nothing
  // when it is empty, as the second and last rows show.
  f.clearance = "68.4";
  // Four dose-and-reason pairs in the order apixaban, rivaroxaban, edoxaban, dabigatran; each
  // becomes a line "Drug : dose (reason)".
  f.doacs = {{{"5 mg × 2/j", "ClCr 68.4 mL/min"},
              {"20 mg × 1/j", "ClCr 68.4 mL/min"},
              {"60 mg × 1/j", "ClCr 68.4 mL/min"},
              {"150 mg × 2/j", "ClCr 68.4 mL/min"}}};
  return f;
}

// Takes the record by value, so the caller's record, here a fresh Opening(), stays as it was while
// change edits this copy through a reference.
template <class Change>
TAfSummaryFields With(TAfSummaryFields fields, Change change) {
  change(fields);
  return fields;
}

// The last line, always.
const std::string kNote = std::string(kOtherInteractionsNote) + "\r\n";

}  // namespace

class TestAfSummary : public QObject {
  Q_OBJECT

 private slots:
  void summary_data() {
    QTest::addColumn<TAfSummaryFields>("fields");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("nothing ticked") << Opening()
        << QString::fromStdString(
           "FA (fibrillation atriale, anticoagulation)\r\n"
           "Patient : Homme / 70 ans / Poids 70 kg / Créatinine 88 µmol/L / Dialyse : non / Greffe rénale : non\r\n"
           "Facteurs CHA₂DS₂-VA : aucun\r\n"
           "Autres facteurs HAS-BLED : aucun\r\n"
           "Situations particulières : aucune\r\n"
           "Traitements associés : aucun\r\n"
           "CHA₂DS₂-VA : 1 (Anticoagulation orale à envisager)\r\n"
           "CHA₂DS₂-VASc : 1\r\n"
           "HAS-BLED : 1 (Risque hémorragique non élevé)\r\n"
           "Clairance de la créatinine (Cockcroft-Gault) : 68.4 mL/min\r\n"
           "Apixaban : 5 mg × 2/j (ClCr 68.4 mL/min)\r\n"
           "Rivaroxaban : 20 mg × 1/j (ClCr 68.4 mL/min)\r\n"
           "Édoxaban : 60 mg × 1/j (ClCr 68.4 mL/min)\r\n"
           "Dabigatran : 150 mg × 2/j (ClCr 68.4 mL/min)\r\n" + kNote);
    // With every box on, each list follows the summary's own order and not the order set here:
    // Amiodarone, set later, prints second, just after Vérapamil. Dialysis and transplant go to
    // the Patient line as "oui", and Child-Pugh B becomes a Situations item. The weight "55,5" is
    // printed as typed, without parsing.
    QTest::newRow("every box ticked, mg/L, a weight with a decimal comma") << With(Opening(), [](auto& f) {
          f.sex = "Femme"; f.age = "82"; f.weight = "55,5"; f.creatinine = "15"; f.creatinineUnit = "mg/L";
          TAfInputs& b = f.boxes;
          b.heartFailure = b.hypertension = b.diabetes = b.vascularDisease = true;
          // TiaOrEmbolism prints as "AIT ou embolie artérielle", between Diabète and Maladie
          // vasculaire.
          b.strokeHistory = TStrokeHistory::TiaOrEmbolism;
          b.dialysis = b.kidneyTransplant = true;
          b.uncontrolledHypertension = b.liverDisease = b.bleeding = b.labileInr = b.antiplateletOrNsaid = b.alcohol = true;
          b.mechanicalValve = b.mitralStenosis = b.liverCoagulopathy = b.gastroOesophagealDisease = true;
          b.verapamil = b.dronedarone = b.ciclosporin = b.erythromycin = true;
          b.ketoconazoleOrItraconazole = b.voriconazoleOrPosaconazole = b.hivProteaseInhibitor = true;
          b.amiodarone = b.clarithromycin = b.tacrolimus = b.ssriOrSnri = b.strongInducer = true;
          b.childPugh = TChildPugh::B;
          f.cha2ds2va = "7"; f.cha2ds2vaAdvice = "Anticoagulation par AVK"; f.cha2ds2vasc = "8";
          f.hasBled = "8"; f.hasBledText = "Risque hémorragique élevé : corriger les facteurs modifiables";
          // An empty clearance leaves the label and its colon with no unit after them.
          f.clearance = "";
          // Reasons go into the parentheses verbatim; the apixaban reason keeps its two causes
          // joined by " ; ".
          f.doacs = {{{"Contre-indiqué", "valve mécanique : AVK ; dialyse"}, {"Contre-indiqué", "dialyse"},
                      {"Contre-indiqué", "dialyse"}, {"Contre-indiqué", "dialyse"}}}; })
        << QString::fromStdString(
           "FA (fibrillation atriale, anticoagulation)\r\n"
           "Patient : Femme / 82 ans / Poids 55,5 kg / Créatinine 15 mg/L / Dialyse : oui / Greffe rénale : oui\r\n"
           "Facteurs CHA₂DS₂-VA : Insuffisance cardiaque / HTA / Diabète / AIT ou embolie artérielle / Maladie vasculaire\r\n"
           "Autres facteurs HAS-BLED : HTA non contrôlée (PAS > 160 mmHg) / Hépatopathie : bilirubine > 2 N avec ASAT, ALAT ou PAL > 3 N / Antécédent hémorragique ou prédisposition / INR labile / Antiagrégant plaquettaire ou AINS / Alcool\r\n"
           "Situations particulières : Valve mécanique / Rétrécissement mitral modéré à serré / Hépatopathie avec coagulopathie / Gastrite, œsophagite ou reflux / Cirrhose Child-Pugh B\r\n"
           "Traitements associés : Vérapamil / Amiodarone / Dronédarone / Ciclosporine / Tacrolimus / Érythromycine / Clarithromycine / Kétoconazole ou itraconazole / Voriconazole ou posaconazole / Inhibiteur de protéase du VIH ou cobicistat / ISRS ou IRSN / Inducteur puissant (rifampicine, carbamazépine, phénytoïne, phénobarbital, millepertuis)\r\n"
           "CHA₂DS₂-VA : 7 (Anticoagulation par AVK)\r\n"
           "CHA₂DS₂-VASc : 8\r\n"
           "HAS-BLED : 8 (Risque hémorragique élevé : corriger les facteurs modifiables)\r\n"
           "Clairance de la créatinine (Cockcroft-Gault) : \r\n"
           "Apixaban : Contre-indiqué (valve mécanique : AVK ; dialyse)\r\n"
           "Rivaroxaban : Contre-indiqué (dialyse)\r\n"
           "Édoxaban : Contre-indiqué (dialyse)\r\n"
           "Dabigatran : Contre-indiqué (dialyse)\r\n" + kNote);
    // A stroke alone prints "AVC" in the slot the TIA text would take, between Diabète and Maladie
    // vasculaire. The scores stay those of Opening(), since the summary prints them as given.
    QTest::newRow("a stroke alone, between the items it sits between") << With(Opening(), [](auto& f) {
          f.boxes.strokeHistory = TStrokeHistory::Stroke; f.boxes.diabetes = true; f.boxes.vascularDisease = true; })
        << QString::fromStdString(
           "FA (fibrillation atriale, anticoagulation)\r\n"
           "Patient : Homme / 70 ans / Poids 70 kg / Créatinine 88 µmol/L / Dialyse : non / Greffe rénale : non\r\n"
           "Facteurs CHA₂DS₂-VA : Diabète / AVC / Maladie vasculaire\r\n"
           "Autres facteurs HAS-BLED : aucun\r\n"
           "Situations particulières : aucune\r\n"
           "Traitements associés : aucun\r\n"
           "CHA₂DS₂-VA : 1 (Anticoagulation orale à envisager)\r\n"
           "CHA₂DS₂-VASc : 1\r\n"
           "HAS-BLED : 1 (Risque hémorragique non élevé)\r\n"
           "Clairance de la créatinine (Cockcroft-Gault) : 68.4 mL/min\r\n"
           "Apixaban : 5 mg × 2/j (ClCr 68.4 mL/min)\r\n"
           "Rivaroxaban : 20 mg × 1/j (ClCr 68.4 mL/min)\r\n"
           "Édoxaban : 60 mg × 1/j (ClCr 68.4 mL/min)\r\n"
           "Dabigatran : 150 mg × 2/j (ClCr 68.4 mL/min)\r\n" + kNote);
    QTest::newRow("a caution, as the dose row shows it") << With(Opening(), [](auto& f) {
          f.boxes.ssriOrSnri = true;
          // Only apixaban's pair changes; the other three keep Opening()'s texts.
          f.doacs[0] = {"5 mg × 2/j — prudence", "ClCr 68.4 mL/min ; prudence : ISRS ou IRSN"}; })
        << QString::fromStdString(
           "FA (fibrillation atriale, anticoagulation)\r\n"
           "Patient : Homme / 70 ans / Poids 70 kg / Créatinine 88 µmol/L / Dialyse : non / Greffe rénale : non\r\n"
           "Facteurs CHA₂DS₂-VA : aucun\r\n"
           "Autres facteurs HAS-BLED : aucun\r\n"
           "Situations particulières : aucune\r\n"
           "Traitements associés : ISRS ou IRSN\r\n"
           "CHA₂DS₂-VA : 1 (Anticoagulation orale à envisager)\r\n"
           "CHA₂DS₂-VASc : 1\r\n"
           "HAS-BLED : 1 (Risque hémorragique non élevé)\r\n"
           "Clairance de la créatinine (Cockcroft-Gault) : 68.4 mL/min\r\n"
           "Apixaban : 5 mg × 2/j — prudence (ClCr 68.4 mL/min ; prudence : ISRS ou IRSN)\r\n"
           "Rivaroxaban : 20 mg × 1/j (ClCr 68.4 mL/min)\r\n"
           "Édoxaban : 60 mg × 1/j (ClCr 68.4 mL/min)\r\n"
           "Dabigatran : 150 mg × 2/j (ClCr 68.4 mL/min)\r\n" + kNote);
    QTest::newRow("empty and stale: texts as they stand, units dropped") << With(Opening(), [](auto& f) {
          // An empty weight drops " kg" and leaves "Poids" alone. "8x" is no number, yet it is
          // printed with its unit. An empty HAS-BLED score and text print "HAS-BLED : " with no
          // parentheses.
          f.weight = ""; f.creatinine = "8x"; f.clearance = ""; f.hasBled = ""; f.hasBledText = "";
          // With empty pairs, each drug line keeps its name and colon, with nothing after and no
          // parentheses.
          f.doacs = {}; })
        << QString::fromStdString(
           "FA (fibrillation atriale, anticoagulation)\r\n"
           "Patient : Homme / 70 ans / Poids / Créatinine 8x µmol/L / Dialyse : non / Greffe rénale : non\r\n"
           "Facteurs CHA₂DS₂-VA : aucun\r\n"
           "Autres facteurs HAS-BLED : aucun\r\n"
           "Situations particulières : aucune\r\n"
           "Traitements associés : aucun\r\n"
           "CHA₂DS₂-VA : 1 (Anticoagulation orale à envisager)\r\n"
           "CHA₂DS₂-VASc : 1\r\n"
           "HAS-BLED : \r\n"
           "Clairance de la créatinine (Cockcroft-Gault) : \r\n"
           "Apixaban : \r\n"
           "Rivaroxaban : \r\n"
           "Édoxaban : \r\n"
           "Dabigatran : \r\n" + kNote);
    // clang-format on
  }
  void summary() {
    QFETCH(TAfSummaryFields, fields);
    QFETCH(QString, text);
    // Both sides are QString, whose values QCOMPARE prints when they differ.
    QCOMPARE(QString::fromStdString(BuildAfSummary(fields)), text);
  }
};

// QTEST_APPLESS_MAIN runs the tests without creating a QApplication; this class builds no widget.
QTEST_APPLESS_MAIN(TestAfSummary)
#include "tst_af_summary.moc"
