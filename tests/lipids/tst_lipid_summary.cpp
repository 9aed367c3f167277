/*
 * Checks BuildLipidSummary, which turns the Lipides window's field values into one plain-text
 * summary. The summary has a title, labelled lines for the patient, situations, diabetes, eGFR and
 * familial hypercholesterolaemia, and SCORE2, then the category, goal and conduct blocks, and
 * closes with the averages note; every line ends in CRLF. Each row changes a copy of Opening()
 * through With() and expects the whole text. A field in use prints its label even when empty, a
 * field not in use is left out, and an unticked box in use prints « non ».
 */
#include <QTest>
#include <string>

#include "lipids/lipid_summary.h"
#include "lipids/lipid_texts.h"

using namespace pulsaris;

// Lets a TLipidSummaryFields value sit in a QTest data column and come back through QFETCH.
Q_DECLARE_METATYPE(pulsaris::TLipidSummaryFields)

namespace {

// The window as it opens: nothing typed, nothing ticked, the untreated LDL-C and the SCORE2 box
// greyed with no therapy, the diabetes type greyed with no diabetes.
TLipidSummaryFields Opening() {
  TLipidSummaryFields f;
  // With g/L as the unit, a typed LDL-C prints as « LDL-C 0.80 g/L »; the number itself is printed
  // as typed, with a dot or a comma.
  f.ldlUnit = "g/L";
  // With « Aucun », the untreated LDL-C is not in use, so its label is absent from every row that
  // keeps this therapy.
  f.therapy = "Aucun";
  f.diabetes = "Non";
  f.familialHypercholesterolaemia = "Non";
  // Copied verbatim under the category header; an empty risk, as in the stale row, writes no line
  // there at all.
  f.risk =
      "Catégorie de risque inconnue : renseigner une situation, le LDL-C sans traitement ou un "
      "SCORE2 ; sans catégorie, ni objectif ni conduite";
  return f;
}

// Takes the fields by value, so each row changes its own copy and Opening() stays the common
// start; change must accept a TLipidSummaryFields&.
template <class Change>
TLipidSummaryFields With(TLipidSummaryFields fields, Change change) {
  change(fields);
  return fields;
}

// Every expected text begins with this title, and every line, the last one included, ends in CRLF.
const std::string kTitle = "Lipides (objectif de LDL-C et traitement)\r\n";
const std::string kNote = std::string(kLipidAveragesNote) + "\r\n";

}  // namespace

class TestLipidSummary : public QObject {
  Q_OBJECT

 private slots:
  void summary_data() {
    QTest::addColumn<TLipidSummaryFields>("fields");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("as the window opens") << Opening()
        << QString::fromStdString(kTitle +
           "Patient : LDL-C / Traitement actuel : Aucun / Intolérance aux statines : non\r\n"
           "Situations : aucune\r\n"
           "Diabète : Non / DFGe / Hypercholestérolémie familiale : Non\r\n"
           "SCORE2 ou SCORE2-OP\r\n"
           "Catégorie de risque (ESC/EAS 2025, tableau 3) :\r\n"
           "Catégorie de risque inconnue : renseigner une situation, le LDL-C sans traitement ou un SCORE2 ; sans catégorie, ni objectif ni conduite\r\n"
           "Objectif et LDL-C :\r\n"
           "Conduite :\r\n" + kNote);
    // Every box ticked and every field in use, in mmol/L with a decimal comma as typed.
    QTest::newRow("every field in use") << With(Opening(), [](auto& f) {
          // mmol/L is appended to both LDL-C values, kept as typed with their commas; a therapy
          // other than « Aucun » brings in the untreated field.
          f.ldl = "2,07"; f.ldlUnit = "mmol/L"; f.therapy = "Statine de forte intensité"; f.untreatedLdl = "5,16";
          f.diabetes = "Aucune de ces situations"; f.diabetesType = "Type 2"; f.egfr = "45";
          f.familialHypercholesterolaemia = "Sans autre facteur majeur"; f.score2 = "12,5";
          // With this flag set, the SCORE2 line gains « Calculé avant traitement », then oui or
          // non from boxes.score2BeforeTherapy.
          f.score2BeforeTherapyInUse = true;
          TLipidInputs& b = f.boxes;
          // The intolerance box goes on the patient line as « oui »; the situation boxes print by
          // name, joined by « / ».
          b.statinIntolerance = b.ascvd = b.recurrentEvent = b.polyvascularDisease = b.dialysis = true;
          b.markedlyElevatedRiskFactor = b.score2BeforeTherapy = b.pregnancyPossible = true;
          // The embedded newline splits this into two CRLF lines under the category header; the
          // treatment below is split the same way.
          f.risk = "Risque très élevé (MCVA documentée)\nSCORE2 non utilisé (ESC/EAS 2025) : MCVA documentée";
          f.goal = "Objectif : LDL-C < 1,0 mmol/L (< 0,40 g/L) et baisse ≥ 50 % — peut être envisagé (IIb B)";
          f.treatment = "Objectif non atteint avec ces traitements\n– + ézétimibe ≈ 0,56 g/L";
        })
        << QString::fromStdString(kTitle +
           "Patient : LDL-C 2,07 mmol/L / Traitement actuel : Statine de forte intensité / LDL-C mesuré sans traitement 5,16 mmol/L / Intolérance aux statines : oui\r\n"
           "Situations : MCVA documentée / Récidive dans les 2 ans sous statine à dose maximale tolérée / Atteinte polyvasculaire / Dialyse / Facteur de risque isolé très élevé / "
           "Femme non ménopausée : projet de grossesse, pas de contraception efficace, grossesse ou allaitement\r\n"
           "Diabète : Aucune de ces situations / Type de diabète : Type 2 / DFGe 45 mL/min/1,73 m² / Hypercholestérolémie familiale : Sans autre facteur majeur\r\n"
           "SCORE2 ou SCORE2-OP 12,5 % / Calculé avant traitement : oui\r\n"
           "Catégorie de risque (ESC/EAS 2025, tableau 3) :\r\n"
           "Risque très élevé (MCVA documentée)\r\n"
           "SCORE2 non utilisé (ESC/EAS 2025) : MCVA documentée\r\n"
           "Objectif et LDL-C :\r\n"
           "Objectif : LDL-C < 1,0 mmol/L (< 0,40 g/L) et baisse ≥ 50 % — peut être envisagé (IIb B)\r\n"
           "Conduite :\r\n"
           "Objectif non atteint avec ces traitements\r\n"
           "– + ézétimibe ≈ 0,56 g/L\r\n" + kNote);
    // An empty untreated field in use keeps its place; a box in use but not ticked says so.
    QTest::newRow("a therapy, the untreated LDL-C left empty") << With(Opening(), [](auto& f) {
          // The therapy puts the untreated field in use, so its label prints with no value after
          // it.
          f.ldl = "0.80"; f.therapy = "Statine de forte intensité"; f.untreatedLdl = "";
          // The before-treatment box is in use but left unticked, so the SCORE2 line ends in « non
          // ».
          f.score2 = "12"; f.score2BeforeTherapyInUse = true;
        })
        << QString::fromStdString(kTitle +
           "Patient : LDL-C 0.80 g/L / Traitement actuel : Statine de forte intensité / LDL-C mesuré sans traitement / Intolérance aux statines : non\r\n"
           "Situations : aucune\r\n"
           "Diabète : Non / DFGe / Hypercholestérolémie familiale : Non\r\n"
           "SCORE2 ou SCORE2-OP 12 % / Calculé avant traitement : non\r\n"
           "Catégorie de risque (ESC/EAS 2025, tableau 3) :\r\n"
           "Catégorie de risque inconnue : renseigner une situation, le LDL-C sans traitement ou un SCORE2 ; sans catégorie, ni objectif ni conduite\r\n"
           "Objectif et LDL-C :\r\n"
           "Conduite :\r\n" + kNote);
    // A stale result comes in empty: its title alone.
    QTest::newRow("results stale") << With(Opening(), [](auto& f) { f.ldl = "abc"; f.risk = ""; })
        << QString::fromStdString(kTitle +
           "Patient : LDL-C abc g/L / Traitement actuel : Aucun / Intolérance aux statines : non\r\n"
           "Situations : aucune\r\n"
           "Diabète : Non / DFGe / Hypercholestérolémie familiale : Non\r\n"
           "SCORE2 ou SCORE2-OP\r\n"
           "Catégorie de risque (ESC/EAS 2025, tableau 3) :\r\n"
           "Objectif et LDL-C :\r\n"
           "Conduite :\r\n" + kNote);
    // clang-format on
  }
  void summary() {
    QFETCH(TLipidSummaryFields, fields);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(BuildLipidSummary(fields)), text);
  }
};

// Runs the slots without creating a QApplication; the moc include builds this file's Q_OBJECT
// class.
QTEST_APPLESS_MAIN(TestLipidSummary)
#include "tst_lipid_summary.moc"
