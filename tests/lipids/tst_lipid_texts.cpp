// What the Lipides window writes, line by line, for the hand-worked patients: the category and
// its sources, the goal and its class, the untreated LDL-C, what is left to reach, Table 4, the
// steps with their expected LDL-C, the proposal and what follows it. Levels are those worked out
// by hand (÷ 2.58, two decimals half away from zero); the wording is the window's, written with
// the decimal comma of a French desktop.

#include <QTest>

#include "core/numeric_text.h"
#include "lipid_patients.h"
#include "lipids/lipid_texts.h"

using namespace pulsaris;
using namespace pulsaris::testing;

// Lets TLipidInputs sit in a QTest data column and be read back by QFETCH in texts().
Q_DECLARE_METATYPE(pulsaris::TLipidInputs)

namespace {

// Converts the engine's UTF-8 lines into a QStringList in the same order, so that QCOMPARE on a
// whole block prints the entries that differ; an empty vector gives an empty list, as the rows
// with no goal or conduct expect.
QStringList Lines(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << QString::fromStdString(line);
  return list;
}

// Lines that come back in many patients.
const QString kOlder = QStringLiteral(
    "Plus de 75 ans, prévention primaire : débuter une statine peut être envisagé si le risque "
    "est élevé ou très élevé (ESC/EAS 2019, IIb B) ; jusqu'à 75 ans, selon le niveau de risque "
    "(I A)");
// Header of the step list; each step after it starts with « – ». In the pregnancy rows the « À
// titre d'information » line takes its place, hence fhSteps.mid(1) there.
const QString kSteps = QStringLiteral("Étapes possibles, LDL-C attendu en moyenne :");
const QString kBempedoic = QStringLiteral(
    "Acide bempédoïque : à envisager en ajout de la statine à dose maximale tolérée, avec ou sans "
    "ézétimibe (ESC/EAS 2025, IIa C) ; effet moyen non chiffré ici");
// Rows 11 and 23 extend this line with a clause after « ; » that depends on the regimen or on FH.
const QString kIntolerance = QStringLiteral(
    "Intolérance aux statines : traitements non statiniques à bénéfice cardiovasculaire démontré "
    "— ézétimibe, inhibiteur de PCSK9, acide bempédoïque —, seuls ou associés, selon la baisse "
    "supplémentaire nécessaire : recommandé (ESC/EAS 2025, I A) ; acide bempédoïque : recommandé "
    "(I B) ; effet moyen non chiffré ici");
// In these rows it joins the goal block only for an untreated patient whose conduct has no «
// Proposition » line, as in rows 17 and 18; row 2 is untreated but has a proposal, and it lacks
// this line.
const QString kHalving = QStringLiteral(
    "La baisse ≥ 50 % par rapport au LDL-C sans traitement s'applique une fois un médicament "
    "débuté ; sans médicament, seul le seuil de LDL-C s'applique (ESC/EAS 2025, tableau 4)");
const QString kDiabetesNote = QStringLiteral(
    "Diabète : le SCORE2 ne s'applique pas ; le SCORE2-Diabetes (recommandations diabète ESC "
    "2023) a ses propres seuils, non repris ici");
// Written g/L first; when the LDL-C is typed in mmol/L, the window writes the same goal mmol/L
// first, as untreated190Goal and row 27 show.
const QString kVeryHighGoal = QStringLiteral(
    "Objectif : LDL-C < 0,55 g/L (< 1,4 mmol/L) et baisse ≥ 50 % — recommandé (I A)");
const QString kHighGoal = QStringLiteral(
    "Objectif : LDL-C < 0,70 g/L (< 1,8 mmol/L) et baisse ≥ 50 % — recommandé (I A)");
// Used when a therapy is set, as in row 6. Unlike the « nothing entered » line, it asks for the
// measured untreated LDL-C or for a SCORE2 calculated before treatment.
const QString kUnknownTreated = QStringLiteral(
    "Catégorie de risque inconnue : renseigner une situation, le LDL-C mesuré sans traitement ou "
    "un SCORE2 calculé avant traitement ; sans catégorie, ni objectif ni conduite");
// Follows a proposal to intensify a moderate statin (row 9): ezetimibe is offered at once if the
// current dose is already the highest tolerated.
const QString kMaximumTolerated =
    QStringLiteral("si la dose actuelle est la dose maximale tolérée : + ézétimibe (I B)");
// At high risk, the PCSK9 step is listed after this line but greyed. The step line's index is the
// row's greyed value: 2 in row 12, 11 in row 13.
const QString kPcsk9Reserved =
    QStringLiteral("Inhibiteur de PCSK9 : réservé au risque très élevé (ESC/EAS 2019)");
// Opens the conduct when no step that may be proposed at this category is expected to reach the
// goal, as in rows 11, 12 and 23; the lines after it say what remains.
const QString kNotReachable = QStringLiteral("Objectif non atteint avec ces traitements");

}  // namespace

class TestLipidTexts : public QObject {
  Q_OBJECT

 private slots:
  // Expected levels below carry a decimal comma, while inputs are still typed with a dot
  // (Ldl("0.80")). Reading a value does not follow the separator; only writing one does.
  void initTestCase() { SetDecimalSeparator(','); }
  // Puts the dot back once every slot has run.
  void cleanupTestCase() { SetDecimalSeparator('.'); }

  // Each row: the patient, then the lines of the category, of the goal and of the conduct, and
  // the conduct's greyed line (-1 for none).
  void texts_data() {
    QTest::addColumn<TLipidInputs>("inputs");
    QTest::addColumn<QStringList>("risk");
    QTest::addColumn<QStringList>("goal");
    QTest::addColumn<QStringList>("treatment");
    // Zero-based index, within the treatment lines, of the one shown greyed; -1 when greyedLine is
    // empty.
    QTest::addColumn<int>("greyed");
    // ascvd is const, so each row that chains from it starts from the same documented-ASCVD
    // patient.
    const TPatient ascvd = kPatient.Ascvd();
    // FH with an untreated 2.50 g/L, shared by rows 13 and 33 so that the pregnancy row is checked
    // against the very same risk, goal and steps.
    const TPatient fhUntreated = kPatient.Fh(kFh).Ldl("2.50");
    // The measured 2.50 ≥ 1.90 adds this reason to FH. An estimated untreated value does not add
    // it: row 4, estimated at 3.20, shows FH alone.
    const QStringList fhRisk{QStringLiteral(
        "Risque élevé (hypercholestérolémie familiale, LDL-C sans traitement ≥ 1,90 g/L)")};
    // From 2.50 to below 0.70 is (2.50 − 0.70) / 2.50 = 72.0 %. Half of 2.50, 1.25, is looser than
    // 0.70, so the « < goal » wording applies, not the « ≤ half » wording of rows 2 and 25.
    const QStringList fhGoal{kHighGoal,
                             "LDL-C sans traitement (mesuré) : 2,50 g/L — base du critère de "
                             "baisse ≥ 50 %",
                             "LDL-C à atteindre : < 0,70 g/L, soit une baisse de plus de 72,0 %"};
    // From the untreated 2.50: moderate gives 2.50 × 0.70 = 1.75 and high gives 2.50 × 0.50 =
    // 1.25. High plus ezetimibe gives 2.50 × 0.35 = 0.875, written 0.88 by rounding half away from
    // zero. None reaches 0.70.
    const QStringList fhSteps{
        kSteps, "– statine d'intensité modérée ≈ 1,75 g/L (objectif non atteint en moyenne)",
        "– statine de forte intensité ≈ 1,25 g/L (objectif non atteint en moyenne)",
        "– statine de forte intensité + ézétimibe ≈ 0,88 g/L (objectif non atteint en moyenne)"};
    // ASCVD on a high-intensity statin at 0.80 g/L: projected 1.60; + ezetimibe 0.56 does not
    // reach 0.55, the three 0.24 do; a PCSK9 inhibitor directly 0.40.
    const QStringList kAscvdHighStatinGoal{
        kVeryHighGoal,
        "LDL-C sans traitement (estimé) : 1,60 g/L — base du critère de baisse ≥ 50 %",
        "LDL-C à atteindre : < 0,55 g/L, soit une baisse de plus de 31,3 %"};
    // Shared by row 22 and by the row whose measured untreated value is below today's. The
    // proposal keeps « objectif non atteint » because 0.56 misses 0.55; a step that reaches is
    // written without it, as in row 5.
    const QStringList kAscvdHighStatinConduct{
        kSteps,
        "– + ézétimibe ≈ 0,56 g/L (objectif non atteint en moyenne)",
        "– + ézétimibe + inhibiteur de PCSK9 ≈ 0,24 g/L (objectif atteint en moyenne)",
        "Proposition : + ézétimibe ≈ 0,56 g/L (objectif non atteint en moyenne) — recommandé (I B)",
        "Si l'objectif n'est pas atteint à 4–6 semaines : + inhibiteur de PCSK9 ≈ 0,24 g/L — "
        "recommandé (I A)",
        "Autre possibilité : statine + inhibiteur de PCSK9 ≈ 0,40 g/L (ajout direct possible, "
        "ESC/EAS 2019, texte sans classe ; inhibiteur de PCSK9 après statine + ézétimibe : "
        "recommandé (I A))"};
    // clang-format off
    // An untreated LDL-C read 1.90 g/L, typed in mmol/L.
    const QStringList untreated190Risk{"Risque élevé (LDL-C sans traitement ≥ 1,90 g/L)"};
    // Typed in mmol/L, so the goal prints mmol/L first, while the category line above keeps its
    // g/L threshold.
    const QString untreated190Goal = "Objectif : LDL-C < 1,8 mmol/L (< 0,70 g/L) et baisse ≥ 50 % — recommandé (I A)";
    // Steps are computed on the 1.90 g/L read, then written in mmol/L: 1.90 × 0.70 = 1.33 g/L ×
    // 2.58 = 3.43, and 1.90 × 0.50 = 0.95 × 2.58 = 2.45. Only the last step is under 1.8.
    const QStringList untreated190Conduct{
        "Stratégie (ESC/EAS 2025, tableau 4) : modification du mode de vie et traitement médicamenteux d'emblée — recommandé (I A)",
        kOlder, kSteps,
        "– statine d'intensité modérée ≈ 3,43 mmol/L (objectif non atteint en moyenne)",
        "– statine de forte intensité ≈ 2,45 mmol/L (objectif non atteint en moyenne)",
        "– statine de forte intensité + ézétimibe ≈ 1,72 mmol/L (objectif atteint en moyenne)",
        "Proposition : statine de forte intensité ≈ 2,45 mmol/L (objectif non atteint en moyenne) — recommandé (I A)",
        "Si l'objectif n'est pas atteint à 4–6 semaines : + ézétimibe ≈ 1,72 mmol/L — recommandé (I B)"};
    // Very high risk, so the PCSK9 steps are offered rather than reserved, and nothing is greyed.
    QTest::newRow("1: ASCVD, high statin, 0.80 g/L") << TLipidInputs(ascvd.On(kHigh).Ldl("0.80"))
        << QStringList{"Risque très élevé (MCVA documentée)"}
        << kAscvdHighStatinGoal
        << kAscvdHighStatinConduct
        << -1;
    // eGFR 45, untreated 0.65: half of it, 0.325, is the bound; the highest reading at most that is 0.32.
    QTest::newRow("2: eGFR 45, untreated 0.65 g/L") << TLipidInputs(kPatient.Egfr("45").Ldl("0.65"))
        << QStringList{"Risque élevé (insuffisance rénale chronique)"}
        << QStringList{kHighGoal, "LDL-C sans traitement (mesuré) : 0,65 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : ≤ 0,32 g/L, soit une baisse d'au moins 50,0 %"}
        << QStringList{"Stratégie (ESC/EAS 2025, tableau 4) : conseils hygiéno-diététiques",
                       "Statine recommandée : insuffisance rénale chronique stade 3 à 5 non dialysée (ESC/EAS 2019, I A)",
                       kOlder, kSteps,
                       "– statine d'intensité modérée ≈ 0,46 g/L (objectif non atteint en moyenne)",
                       "– statine de forte intensité ≈ 0,33 g/L (objectif atteint en moyenne)",
                       "– statine de forte intensité + ézétimibe ≈ 0,23 g/L (objectif atteint en moyenne)",
                       "Proposition : statine de forte intensité ≈ 0,33 g/L — recommandé (I A)",
                       "Si l'objectif n'est pas atteint à 4–6 semaines : + ézétimibe ≈ 0,23 g/L — recommandé (I B)"}
        << -1;
    // Dialysis without ASCVD: the goal is indicative, with no class, and the conduct is the single
    // III A line with no steps. From 1.30 to below 0.55 is 57.7 %.
    QTest::newRow("3: dialysis, no ASCVD, untreated 1.30 g/L") << TLipidInputs(kPatient.Dialysis().Ldl("1.30"))
        << QStringList{"Risque très élevé (insuffisance rénale chronique)"}
        << QStringList{"Objectif (à titre indicatif) : LDL-C < 0,55 g/L (< 1,4 mmol/L) et baisse ≥ 50 %",
                       "LDL-C sans traitement (mesuré) : 1,30 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : < 0,55 g/L, soit une baisse de plus de 57,7 %"}
        << QStringList{"Dialyse sans MCVA : débuter une statine n'est pas recommandé (ESC/EAS 2019, III A)"}
        << -1;
    // Steps start from the estimated untreated value, not from today's reading. 0.80 / 0.25 gives
    // 3.20, and statin plus ezetimibe plus PCSK9 gives 3.20 × 0.15 = 0.48, not 0.80 × 0.70.
    QTest::newRow("4: FH, high statin + PCSK9 inhibitor, 0.80 g/L: ezetimibe added")
        << TLipidInputs(kPatient.Fh(kFh).On(kHighPcsk9).Ldl("0.80"))
        << QStringList{"Risque élevé (hypercholestérolémie familiale)"}
        << QStringList{kHighGoal, "LDL-C sans traitement (estimé) : 3,20 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : < 0,70 g/L, soit une baisse de plus de 12,5 %"}
        << QStringList{kSteps, "– + ézétimibe ≈ 0,48 g/L (objectif atteint en moyenne)",
                       "Proposition : + ézétimibe ≈ 0,48 g/L — recommandé (I B)"}
        << -1;
    // Without the box, SCORE2 is set aside and no category results. The goal block keeps only the
    // estimated untreated line, and the conduct is empty.
    QTest::newRow("6: SCORE2 12 % under a statin, box not ticked: unknown")
        << TLipidInputs(kPatient.Score2("12").On(kHigh).Ldl("0.80"))
        << QStringList{kUnknownTreated, "SCORE2 non utilisé (ESC/EAS 2025) : sous traitement hypolipémiant (cocher « SCORE2 calculé avant traitement » s'il l'a été)"}
        << QStringList{"LDL-C sans traitement (estimé) : 1,60 g/L — base du critère de baisse ≥ 50 %"}
        << QStringList{}
        << -1;
    // With the box, 12 % gives high risk. From 0.80 to below 0.70 is 12.5 %, and 1.60 × 0.35 =
    // 0.56 reaches 0.70, so the proposal carries no « non atteint ».
    QTest::newRow("5: the same, SCORE2 calculated before treatment") << TLipidInputs(kPatient.Score2Before("12").On(kHigh).Ldl("0.80"))
        << QStringList{"Risque élevé (SCORE2)"}
        << QStringList{kHighGoal, "LDL-C sans traitement (estimé) : 1,60 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : < 0,70 g/L, soit une baisse de plus de 12,5 %"}
        << QStringList{kSteps, "– + ézétimibe ≈ 0,56 g/L (objectif atteint en moyenne)",
                       "Proposition : + ézétimibe ≈ 0,56 g/L — recommandé (I B)"}
        << -1;
    // The untreated estimate is 1.50 / 0.70 = 2.14. High gives 2.14 × 0.50 = 1.07, plus ezetimibe
    // × 0.35 gives 0.75, and plus PCSK9 × 0.15 gives 0.32, the only step under 0.55. The follow-up
    // after intensifying names ezetimibe.
    QTest::newRow("9: ASCVD, moderate statin, 1.50 g/L: intensify, then ezetimibe") << TLipidInputs(ascvd.On(kModerate).Ldl("1.50"))
        << QStringList{"Risque très élevé (MCVA documentée)"}
        << QStringList{kVeryHighGoal, "LDL-C sans traitement (estimé) : 2,14 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : < 0,55 g/L, soit une baisse de plus de 63,3 %"}
        << QStringList{kSteps, "– statine de forte intensité ≈ 1,07 g/L (objectif non atteint en moyenne)",
                       "– statine de forte intensité + ézétimibe ≈ 0,75 g/L (objectif non atteint en moyenne)",
                       "– statine de forte intensité + ézétimibe + inhibiteur de PCSK9 ≈ 0,32 g/L (objectif atteint en moyenne)",
                       "Proposition : statine de forte intensité ≈ 1,07 g/L (objectif non atteint en moyenne) — recommandé (I A)",
                       kMaximumTolerated,
                       "Si l'objectif n'est pas atteint à 4–6 semaines : + ézétimibe ≈ 0,75 g/L (objectif non atteint en moyenne) — recommandé (I B)"}
        << -1;
    // A PCSK9 inhibitor alone reads as 0.60 / 0.40 = 1.50 untreated. With no statin in the
    // regimen, the conduct gives the intolerance line and no steps.
    QTest::newRow("11: ASCVD, PCSK9 inhibitor alone, 0.60 g/L: intolerance") << TLipidInputs(ascvd.On(kPcsk9).Ldl("0.60"))
        << QStringList{"Risque très élevé (MCVA documentée)"}
        << QStringList{kVeryHighGoal, "LDL-C sans traitement (estimé) : 1,50 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : < 0,55 g/L, soit une baisse de plus de 8,3 %"}
        << QStringList{kNotReachable, kIntolerance + " ; ajouter l'ézétimibe ou l'acide bempédoïque (ESC/EAS 2025, I A)"}
        << -1;
    // 2.29 x 0.15 = 0.343: the PCSK9 step reaches, but only at very high risk.
    QTest::newRow("12: FH, high statin + ezetimibe, 0.80 g/L: PCSK9 greyed") << TLipidInputs(kPatient.Fh(kFh).On(kHighEze).Ldl("0.80"))
        << QStringList{"Risque élevé (hypercholestérolémie familiale)"}
        << QStringList{kHighGoal, "LDL-C sans traitement (estimé) : 2,29 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : < 0,70 g/L, soit une baisse de plus de 12,5 %"}
        << QStringList{kNotReachable, kPcsk9Reserved, "– + inhibiteur de PCSK9 ≈ 0,34 g/L", kBempedoic}
        << 2;
    // Half away from zero again: 2.50 × 0.15 = 0.375 is written 0.38. Index 11 is that PCSK9 step,
    // greyed after kPcsk9Reserved at high risk.
    QTest::newRow("13: FH, untreated 2.50 g/L") << TLipidInputs(fhUntreated)
        << fhRisk << fhGoal
        << QStringList{"Stratégie (ESC/EAS 2025, tableau 4) : modification du mode de vie et traitement médicamenteux d'emblée — recommandé (I A)",
                       "Hypercholestérolémie familiale : traitement à débuter dès le diagnostic, par statine de forte intensité, souvent avec l'ézétimibe (ESC/EAS 2019, texte sans classe)",
                       kOlder} + fhSteps +
           QStringList{"Proposition : statine de forte intensité ≈ 1,25 g/L (objectif non atteint en moyenne) — recommandé (I A)",
                       "Si l'objectif n'est pas atteint à 4–6 semaines : + ézétimibe ≈ 0,88 g/L (objectif non atteint en moyenne) — recommandé (I B)",
                       "Autre possibilité (hypercholestérolémie familiale) : statine de forte intensité + ézétimibe d'emblée ≈ 0,88 g/L (ESC/EAS 2019, texte sans classe)",
                       kPcsk9Reserved, "– statine de forte intensité + ézétimibe + inhibiteur de PCSK9 ≈ 0,38 g/L", kBempedoic}
        << 11;
    // Moderate risk has no halving criterion. 1.00 sits on the < 1.00 goal, so a minimal cut is
    // enough; with lifestyle first, no proposal follows the steps, all of which reach.
    QTest::newRow("14: young diabetic, untreated 1.00 g/L: Table 4's B") << TLipidInputs(kPatient.Diabetes(kYoung).Ldl("1.00"))
        << QStringList{"Risque modéré (diabète)", kDiabetesNote}
        << QStringList{"Objectif : LDL-C < 1,00 g/L (< 2,6 mmol/L) — devrait être envisagé (IIa A)",
                       "LDL-C sans traitement (mesuré) : 1,00 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : < 1,00 g/L, soit une baisse minime"}
        << QStringList{"Stratégie (ESC/EAS 2025, tableau 4) : modification du mode de vie ; envisager un médicament si le LDL-C reste non contrôlé — devrait être envisagé (IIa A)",
                       kOlder, kSteps,
                       "– statine d'intensité modérée ≈ 0,70 g/L (objectif atteint en moyenne)",
                       "– statine de forte intensité ≈ 0,50 g/L (objectif atteint en moyenne)",
                       "– statine de forte intensité + ézétimibe ≈ 0,35 g/L (objectif atteint en moyenne)"}
        << -1;
    // On the goal itself, 1.00 g/L for < 1.00: any reduction that moves the reading below will do.
    QTest::newRow("SCORE2 5 % before a high statin, 1.00 g/L: on the goal") << TLipidInputs(kPatient.Score2Before("5").On(kHigh).Ldl("1.00"))
        << QStringList{"Risque modéré (SCORE2)"}
        << QStringList{"Objectif : LDL-C < 1,00 g/L (< 2,6 mmol/L) — devrait être envisagé (IIa A)",
                       "LDL-C sans traitement (estimé) : 2,00 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : < 1,00 g/L, soit une baisse minime"}
        << QStringList{kSteps, "– + ézétimibe ≈ 0,70 g/L (objectif atteint en moyenne)",
                       "Proposition : + ézétimibe ≈ 0,70 g/L — recommandé (I B)"}
        << -1;
    // With the type not stated, the class line asks for it and kHalving appears. Half of 0.60 is
    // 0.30, so the high statin's 0.30 meets the ≤ 0.30 bound.
    QTest::newRow("17: T2DM or T1DM with organ damage, type not stated, untreated 0.60 g/L")
        << TLipidInputs(kPatient.Diabetes(kOrganDamage).Ldl("0.60"))
        << QStringList{"Risque très élevé (diabète)", kDiabetesNote}
        << QStringList{"Objectif : LDL-C < 0,55 g/L (< 1,4 mmol/L) et baisse ≥ 50 % — classe : préciser le type de diabète",
                       kHalving, "LDL-C sans traitement (mesuré) : 0,60 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : ≤ 0,30 g/L, soit une baisse d'au moins 50,0 %"}
        << QStringList{"Stratégie (ESC/EAS 2025, tableau 4) : modification du mode de vie ; envisager d'ajouter un médicament — devrait être envisagé (IIa A)",
                       kOlder,
                       "Préciser le type de diabète : une statine est recommandée dans le diabète de type 1 à risque élevé ou très élevé (ESC/EAS 2019, I A)",
                       kSteps, "– statine d'intensité modérée ≈ 0,42 g/L (objectif non atteint en moyenne)",
                       "– statine de forte intensité ≈ 0,30 g/L (objectif atteint en moyenne)",
                       "– statine de forte intensité + ézétimibe ≈ 0,21 g/L (objectif atteint en moyenne)",
                       "– statine de forte intensité + ézétimibe + inhibiteur de PCSK9 ≈ 0,09 g/L (objectif atteint en moyenne)"}
        << -1;
    // With type 1, the class becomes I C, a statin is recommended, kHalving goes and a proposal
    // follows.
    QTest::newRow("16: the same, type 1: a statin") << TLipidInputs(kPatient.Diabetes(kOrganDamage, kType1).Ldl("0.60"))
        << QStringList{"Risque très élevé (diabète)", kDiabetesNote}
        << QStringList{"Objectif : LDL-C < 0,55 g/L (< 1,4 mmol/L) et baisse ≥ 50 % — recommandé (I C)",
                       "LDL-C sans traitement (mesuré) : 0,60 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : ≤ 0,30 g/L, soit une baisse d'au moins 50,0 %"}
        << QStringList{"Stratégie (ESC/EAS 2025, tableau 4) : modification du mode de vie ; envisager d'ajouter un médicament — devrait être envisagé (IIa A)",
                       "Statine recommandée : diabète de type 1 à risque élevé ou très élevé (ESC/EAS 2019, I A)",
                       kOlder, kSteps, "– statine d'intensité modérée ≈ 0,42 g/L (objectif non atteint en moyenne)",
                       "– statine de forte intensité ≈ 0,30 g/L (objectif atteint en moyenne)",
                       "– statine de forte intensité + ézétimibe ≈ 0,21 g/L (objectif atteint en moyenne)",
                       "– statine de forte intensité + ézétimibe + inhibiteur de PCSK9 ≈ 0,09 g/L (objectif atteint en moyenne)",
                       "Proposition : statine de forte intensité ≈ 0,30 g/L — recommandé (I A)",
                       "Si l'objectif n'est pas atteint à 4–6 semaines : + ézétimibe ≈ 0,21 g/L — recommandé (I B)"}
        << -1;
    // Dialysis on a statin: continue, with no steps. The estimate 0.80 × 2 = 1.60 still sets the
    // cut to reach.
    QTest::newRow("21: dialysis, no ASCVD, high statin 0.80 g/L: continue") << TLipidInputs(kPatient.Dialysis().On(kHigh).Ldl("0.80"))
        << QStringList{"Risque très élevé (insuffisance rénale chronique)"}
        << QStringList{"Objectif (à titre indicatif) : LDL-C < 0,55 g/L (< 1,4 mmol/L) et baisse ≥ 50 %",
                       "LDL-C sans traitement (estimé) : 1,60 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : < 0,55 g/L, soit une baisse de plus de 31,3 %"}
        << QStringList{"Dialyse : poursuivre la statine et/ou l'ézétimibe en cours (ESC/EAS 2019, IIa C) ; pas d'intensification proposée"}
        << -1;
    // The estimate is 0.80 / 0.25 = 3.20. The PCSK9 inhibitor adds a sentence to the single
    // continuation line.
    QTest::newRow("dialysis, no ASCVD, statin + PCSK9 inhibitor") << TLipidInputs(kPatient.Dialysis().On(kHighPcsk9).Ldl("0.80"))
        << QStringList{"Risque très élevé (insuffisance rénale chronique)"}
        << QStringList{"Objectif (à titre indicatif) : LDL-C < 0,55 g/L (< 1,4 mmol/L) et baisse ≥ 50 %",
                       "LDL-C sans traitement (estimé) : 3,20 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : < 0,55 g/L, soit une baisse de plus de 31,3 %"}
        << QStringList{"Dialyse : poursuivre la statine et/ou l'ézétimibe en cours (ESC/EAS 2019, IIa C) ; pas d'intensification proposée ; la poursuite d'un inhibiteur de PCSK9 en dialyse n'est pas traitée par les recommandations (données insuffisantes)"}
        << -1;
    // At goal: 0.50 <= 1.25 / 2 and below 0.55.
    QTest::newRow("dialysis, no ASCVD, PCSK9 inhibitor alone, at goal") << TLipidInputs(kPatient.Dialysis().On(kPcsk9).Ldl("0.50"))
        << QStringList{"Risque très élevé (insuffisance rénale chronique)"}
        << QStringList{"Objectif (à titre indicatif) : LDL-C < 0,55 g/L (< 1,4 mmol/L) et baisse ≥ 50 %",
                       "LDL-C sans traitement (estimé) : 1,25 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à l'objectif"}
        << QStringList{"Objectif atteint",
                       "Dialyse sans MCVA, inhibiteur de PCSK9 seul : sa poursuite n'est pas traitée par les recommandations (données insuffisantes, ESC/EAS 2019) ; pas d'intensification proposée"}
        << -1;
    // Both reasons join in one category line; the conduct is row 1's ladder placed behind the
    // dialysis line.
    QTest::newRow("22: dialysis with ASCVD, high statin 0.80 g/L: the ladder") << TLipidInputs(ascvd.Dialysis().On(kHigh).Ldl("0.80"))
        << QStringList{"Risque très élevé (MCVA documentée, insuffisance rénale chronique)"}
        << kAscvdHighStatinGoal
        << QStringList{"Dialyse : poursuite recommandée surtout en cas de MCVA (IIa C) ; données limitées pour les inhibiteurs de PCSK9 en dialyse",
                       kSteps, "– + ézétimibe ≈ 0,56 g/L (objectif non atteint en moyenne)",
                       "– + ézétimibe + inhibiteur de PCSK9 ≈ 0,24 g/L (objectif atteint en moyenne)",
                       "Proposition : + ézétimibe ≈ 0,56 g/L (objectif non atteint en moyenne) — recommandé (I B)",
                       "Si l'objectif n'est pas atteint à 4–6 semaines : + inhibiteur de PCSK9 ≈ 0,24 g/L — recommandé (I A)",
                       "Autre possibilité : statine + inhibiteur de PCSK9 ≈ 0,40 g/L (ajout direct possible, ESC/EAS 2019, texte sans classe ; inhibiteur de PCSK9 après statine + ézétimibe : recommandé (I A))"}
        << -1;
    // Half of 1.30 is 0.65, under 0.70, so the halving bound applies. Intolerance leaves no steps,
    // and FH adds its PCSK9 clause to kIntolerance.
    QTest::newRow("23: eGFR 45, FH, intolerant, untreated 1.30 g/L") << TLipidInputs(kPatient.Egfr("45").Fh(kFh).Intolerant().Ldl("1.30"))
        << QStringList{"Risque élevé (insuffisance rénale chronique, hypercholestérolémie familiale)"}
        << QStringList{kHighGoal, "LDL-C sans traitement (mesuré) : 1,30 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : ≤ 0,65 g/L, soit une baisse d'au moins 50,0 %"}
        << QStringList{"Stratégie (ESC/EAS 2025, tableau 4) : modification du mode de vie et traitement médicamenteux d'emblée — recommandé (I A)",
                       "Statine recommandée : insuffisance rénale chronique stade 3 à 5 non dialysée (ESC/EAS 2019, I A)",
                       kOlder, kNotReachable,
                       kIntolerance + " ; hypercholestérolémie familiale : inhibiteur de PCSK9 également recommandé en cas d'intolérance aux statines (ESC/EAS 2019, texte sans classe)"}
        << -1;
    // The measured 2.00 replaces the 1.60 estimate as the base and brings the ≥ 1.90 category. The
    // step is still 1.60 × 0.35 = 0.56, which reaches 0.70; 2.00 × 0.35 = 0.70 would not.
    QTest::newRow("24: high statin 0.80 g/L, measured untreated 2.00 g/L") << TLipidInputs(kPatient.On(kHigh).Ldl("0.80").Untreated("2.00"))
        << QStringList{"Risque élevé (LDL-C sans traitement ≥ 1,90 g/L)"}
        << QStringList{kHighGoal, "LDL-C sans traitement (mesuré) : 2,00 g/L — base du critère de baisse ≥ 50 % (estimé d'après le traitement : 1,60 g/L)",
                       "LDL-C à atteindre : < 0,70 g/L, soit une baisse de plus de 12,5 %"}
        << QStringList{kSteps, "– + ézétimibe ≈ 0,56 g/L (objectif atteint en moyenne)",
                       "Proposition : + ézétimibe ≈ 0,56 g/L — recommandé (I B)"}
        << -1;
    // Half of 1.00 binds: 0.54 to at most 0.50 is 7.4 %.
    QTest::newRow("25: ASCVD, high statin 0.54 g/L, measured untreated 1.00 g/L") << TLipidInputs(ascvd.On(kHigh).Ldl("0.54").Untreated("1.00"))
        << QStringList{"Risque très élevé (MCVA documentée)"}
        << QStringList{kVeryHighGoal, "LDL-C sans traitement (mesuré) : 1,00 g/L — base du critère de baisse ≥ 50 % (estimé d'après le traitement : 1,08 g/L)",
                       "LDL-C à atteindre : ≤ 0,50 g/L, soit une baisse d'au moins 7,4 %"}
        << QStringList{kSteps, "– + ézétimibe ≈ 0,38 g/L (objectif atteint en moyenne)",
                       "– + ézétimibe + inhibiteur de PCSK9 ≈ 0,16 g/L (objectif atteint en moyenne)",
                       "Proposition : + ézétimibe ≈ 0,38 g/L — recommandé (I B)",
                       "Si l'objectif n'est pas atteint à 4–6 semaines : + inhibiteur de PCSK9 ≈ 0,16 g/L — recommandé (I A)"}
        << -1;
    // A measured 0.70 below today's 0.80 adds a check line. Half of it, 0.35, becomes the bound:
    // from 0.80 to 0.35 is 56.3 %. The steps stay those of row 1.
    QTest::newRow("a measured untreated value below today's") << TLipidInputs(ascvd.On(kHigh).Ldl("0.80").Untreated("0.70"))
        << QStringList{"Risque très élevé (MCVA documentée)"}
        << QStringList{kVeryHighGoal, "LDL-C sans traitement (mesuré) : 0,70 g/L — base du critère de baisse ≥ 50 % (estimé d'après le traitement : 1,60 g/L)",
                       "LDL-C sans traitement inférieur ou égal au LDL-C sous traitement : vérifier la saisie",
                       "LDL-C à atteindre : ≤ 0,35 g/L, soit une baisse d'au moins 56,3 %"}
        << kAscvdHighStatinConduct
        << -1;
    // 1.40 mmol/L reads 0.54 g/L: at goal although the ESC prints < 1.4; 1.08 g/L is written 2.79.
    QTest::newRow("27: ASCVD, high statin, 1.40 mmol/L") << TLipidInputs(ascvd.On(kHigh).Mmol("1.40"))
        << QStringList{"Risque très élevé (MCVA documentée)"}
        << QStringList{"Objectif : LDL-C < 1,4 mmol/L (< 0,55 g/L) et baisse ≥ 50 % — recommandé (I A)",
                       "LDL-C sans traitement (estimé) : 2,79 mmol/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à l'objectif",
                       "Valeur limite : le verdict suit la lecture en g/L (1,40 mmol/L = 0,54 g/L)"}
        << QStringList{"Objectif atteint", kSteps,
                       "– + ézétimibe ≈ 0,98 mmol/L (objectif atteint en moyenne)",
                       "– + ézétimibe + inhibiteur de PCSK9 ≈ 0,42 mmol/L (objectif atteint en moyenne)"}
        << -1;
    // 4.90 mmol/L reads 1.90 g/L: high; 1.90 x 0.35 = 0.665, written 1.72 mmol/L.
    QTest::newRow("28: untreated 4.90 mmol/L") << TLipidInputs(kPatient.Mmol("4.90"))
        << untreated190Risk
        << QStringList{untreated190Goal,
                       "LDL-C sans traitement (mesuré) : 4,90 mmol/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : < 1,8 mmol/L, soit une baisse de plus de 63,2 %",
                       "Valeur limite : le verdict suit la lecture en g/L (4,90 mmol/L = 1,90 g/L ; tableau 3 « > 4,9 », tableau 4 « ≥ 4,9 »)"}
        << untreated190Conduct
        << -1;
    // A measured value is shown as typed, as its field and the line on the edge show it: 4.89
    // mmol/L, which reads 1.90 g/L as 4.90 does; computed levels are written as read.
    QTest::newRow("untreated 4.89 mmol/L, shown as typed") << TLipidInputs(kPatient.Mmol("4.89"))
        << untreated190Risk
        << QStringList{untreated190Goal,
                       "LDL-C sans traitement (mesuré) : 4,89 mmol/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : < 1,8 mmol/L, soit une baisse de plus de 63,2 %",
                       "Valeur limite : le verdict suit la lecture en g/L (4,89 mmol/L = 1,90 g/L ; tableau 3 « > 4,9 », tableau 4 « ≥ 4,9 »)"}
        << untreated190Conduct
        << -1;
    // 2.00 mmol/L reads 0.78 g/L, giving an estimated untreated 1.56 g/L, written 4.02. From 0.78
    // to below 0.70 is 10.3 %, and 1.56 × 0.35 = 0.546 g/L is written 1.41 mmol/L.
    QTest::newRow("measured untreated 4.89 mmol/L in its field, shown as typed") << TLipidInputs(kPatient.On(kHigh).Mmol("2.00").Untreated("4.89"))
        << untreated190Risk
        << QStringList{untreated190Goal,
                       "LDL-C sans traitement (mesuré) : 4,89 mmol/L — base du critère de baisse ≥ 50 % (estimé d'après le traitement : 4,02 mmol/L)",
                       "LDL-C à atteindre : < 1,8 mmol/L, soit une baisse de plus de 10,3 %",
                       "Valeur limite : le verdict suit la lecture en g/L (4,89 mmol/L = 1,90 g/L ; tableau 3 « > 4,9 », tableau 4 « ≥ 4,9 »)"}
        << QStringList{kSteps, "– + ézétimibe ≈ 1,41 mmol/L (objectif atteint en moyenne)",
                       "Proposition : + ézétimibe ≈ 1,41 mmol/L — recommandé (I B)"}
        << -1;
    // The < 0.40 goal needs a recurrence under a statin, so the goal stays at < 0.55 with a note.
    // Half of 1.00 is the bound, and the high statin's 0.50 meets ≤ 0.50.
    QTest::newRow("30: ASCVD with a recurrent event and no statin") << TLipidInputs(ascvd.Recurrent().Ldl("1.00"))
        << QStringList{"Risque très élevé (MCVA documentée)"}
        << QStringList{kVeryHighGoal,
                       "Récidive : l'objectif < 0,40 g/L suppose une récidive sous statine à dose maximale tolérée (ESC/EAS 2019) ; non retenu sans statine en cours",
                       "LDL-C sans traitement (mesuré) : 1,00 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : ≤ 0,50 g/L, soit une baisse d'au moins 50,0 %"}
        << QStringList{kSteps, "– statine d'intensité modérée ≈ 0,70 g/L (objectif non atteint en moyenne)",
                       "– statine de forte intensité ≈ 0,50 g/L (objectif atteint en moyenne)",
                       "– statine de forte intensité + ézétimibe ≈ 0,35 g/L (objectif atteint en moyenne)",
                       "– statine de forte intensité + ézétimibe + inhibiteur de PCSK9 ≈ 0,15 g/L (objectif atteint en moyenne)",
                       "Proposition : statine de forte intensité ≈ 0,50 g/L — recommandé (I A)",
                       "Si l'objectif n'est pas atteint à 4–6 semaines : + ézétimibe ≈ 0,35 g/L — recommandé (I B)"}
        << -1;
    // On a statin, the recurrence sets < 0.40 (IIb B). The estimate is 0.90; from 0.45 to below
    // 0.40 is 11.1 %; ezetimibe gives 0.90 × 0.35 = 0.315, written 0.32.
    QTest::newRow("31: a recurrent event on a high statin, 0.45 g/L") << TLipidInputs(ascvd.Recurrent().On(kHigh).Ldl("0.45"))
        << QStringList{"Risque très élevé (MCVA documentée)"}
        << QStringList{"Objectif : LDL-C < 0,40 g/L (< 1,0 mmol/L) et baisse ≥ 50 % — peut être envisagé (IIb B)",
                       "LDL-C sans traitement (estimé) : 0,90 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : < 0,40 g/L, soit une baisse de plus de 11,1 %"}
        << QStringList{kSteps, "– + ézétimibe ≈ 0,32 g/L (objectif atteint en moyenne)",
                       "– + ézétimibe + inhibiteur de PCSK9 ≈ 0,14 g/L (objectif atteint en moyenne)",
                       "Proposition : + ézétimibe ≈ 0,32 g/L — recommandé (I B)",
                       "Si l'objectif n'est pas atteint à 4–6 semaines : + inhibiteur de PCSK9 ≈ 0,14 g/L — recommandé (I A)"}
        << -1;
    // Polyvascular disease alone gives the ASCVD category and < 0.40, with a class but no level of
    // evidence. The estimate is 0.50 / 0.35 = 1.43, and the PCSK9 step is 1.43 × 0.15 = 0.21.
    QTest::newRow("polyvascular disease on a high statin + ezetimibe: IIb, no level") << TLipidInputs(kPatient.Polyvascular().On(kHighEze).Ldl("0.50"))
        << QStringList{"Risque très élevé (MCVA documentée)"}
        << QStringList{"Objectif : LDL-C < 0,40 g/L (< 1,0 mmol/L) et baisse ≥ 50 % — peut être envisagé (IIb)",
                       "LDL-C sans traitement (estimé) : 1,43 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : < 0,40 g/L, soit une baisse de plus de 20,0 %"}
        << QStringList{kSteps, "– + inhibiteur de PCSK9 ≈ 0,21 g/L (objectif atteint en moyenne)",
                       "Proposition : + inhibiteur de PCSK9 ≈ 0,21 g/L — recommandé (I A)"}
        << -1;
    // Very high risk by SCORE2 gives class I C. The PCSK9 step is proposed at IIb C and not
    // greyed, then comes the bempedoic line.
    QTest::newRow("32: SCORE2 25 % before treatment, high statin + ezetimibe, 0.80 g/L") << TLipidInputs(kPatient.Score2Before("25").On(kHighEze).Ldl("0.80"))
        << QStringList{"Risque très élevé (SCORE2)"}
        << QStringList{"Objectif : LDL-C < 0,55 g/L (< 1,4 mmol/L) et baisse ≥ 50 % — recommandé (I C)",
                       "LDL-C sans traitement (estimé) : 2,29 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : < 0,55 g/L, soit une baisse de plus de 31,3 %"}
        << QStringList{kSteps, "– + inhibiteur de PCSK9 ≈ 0,34 g/L (objectif atteint en moyenne)",
                       "Proposition : + inhibiteur de PCSK9 ≈ 0,34 g/L — peut être envisagé (IIb C)", kBempedoic}
        << -1;
    // With pregnancy possible, the strategy lines gain « hors grossesse : » and nothing is
    // proposed. The steps follow the information line without their header. kPcsk9Reserved and its
    // greyed step are gone, hence -1.
    QTest::newRow("33: example 13, pregnancy possible") << TLipidInputs(fhUntreated.Pregnancy())
        << fhRisk << fhGoal
        << QStringList{"hors grossesse : Stratégie (ESC/EAS 2025, tableau 4) : modification du mode de vie et traitement médicamenteux d'emblée — recommandé (I A)",
                       "hors grossesse : Hypercholestérolémie familiale : traitement à débuter dès le diagnostic, par statine de forte intensité, souvent avec l'ézétimibe (ESC/EAS 2019, texte sans classe)",
                       kOlder,
                       "Grossesse possible : statine non recommandée chez la femme non ménopausée qui envisage une grossesse ou n'utilise pas de contraception efficace (ESC/EAS 2019, III C) ; aucun hypolipémiant si une grossesse est prévue, pendant la grossesse ou l'allaitement",
                       "Aucun hypolipémiant proposé : projet de grossesse, grossesse ou allaitement (ESC/EAS 2019, encadré 6) ; statine non recommandée sans contraception efficace (III C) ; hypercholestérolémie familiale sévère : chélateurs des acides biliaires et/ou aphérèse des LDL peuvent être envisagés (ESC/EAS 2019, encadré 6)",
                       "À titre d'information, hors grossesse et sous contraception efficace (aucun n'est proposé) :"}
           + fhSteps.mid(1)
        << -1;
    // The current treatment is to be reassessed; the steps are shown for information only, with no
    // proposal.
    QTest::newRow("pregnancy possible on a statin") << TLipidInputs(ascvd.On(kHigh).Ldl("0.80").Pregnancy())
        << QStringList{"Risque très élevé (MCVA documentée)"}
        << kAscvdHighStatinGoal
        << QStringList{"Grossesse possible : statine non recommandée chez la femme non ménopausée qui envisage une grossesse ou n'utilise pas de contraception efficace (ESC/EAS 2019, III C) ; aucun hypolipémiant si une grossesse est prévue, pendant la grossesse ou l'allaitement",
                       "Aucun hypolipémiant proposé : projet de grossesse, grossesse ou allaitement (ESC/EAS 2019, encadré 6) ; statine non recommandée sans contraception efficace (III C) ; traitement en cours : à réévaluer (les recommandations déconseillent tout hypolipémiant dans ces situations)",
                       "À titre d'information, hors grossesse et sous contraception efficace (aucun n'est proposé) :",
                       "– + ézétimibe ≈ 0,56 g/L (objectif non atteint en moyenne)",
                       "– + ézétimibe + inhibiteur de PCSK9 ≈ 0,24 g/L (objectif atteint en moyenne)"}
        << -1;
    // Every reason, in order; "aucune de ces situations" adds its note.
    QTest::newRow("SCORE2 set aside for every reason, diabetes in none of the situations")
        << TLipidInputs(ascvd.Diabetes(kNoSituation).Egfr("59.99").Fh(kFhPlus).Score2("25").On(kHigh))
        << QStringList{"Risque très élevé (MCVA documentée, hypercholestérolémie familiale)",
                       "SCORE2 non utilisé (ESC/EAS 2025) : MCVA documentée ; diabète (le SCORE2-Diabetes a ses propres seuils, non repris ici) ; insuffisance rénale chronique (DFGe < 60 ou dialyse) ; hypercholestérolémie familiale ; sous traitement hypolipémiant (cocher « SCORE2 calculé avant traitement » s'il l'a été)",
                       kDiabetesNote + " ; le diabète seul ne classe pas dans le tableau 3 ; estimer le risque par le SCORE2-Diabetes"}
        << QStringList{kVeryHighGoal}
        << QStringList{"Saisir le LDL-C : la conduite en dépend"}
        << -1;
    // Nothing set: the shorter unknown line, with no goal and no conduct.
    QTest::newRow("nothing entered") << TLipidInputs(kPatient)
        << QStringList{"Catégorie de risque inconnue : renseigner une situation, le LDL-C sans traitement ou un SCORE2 ; sans catégorie, ni objectif ni conduite"}
        << QStringList{} << QStringList{} << -1;
    // High risk by SCORE2, untreated: lifestyle advice, kHalving, and steps listed with no
    // proposal. Half of 0.65 gives ≤ 0.32.
    QTest::newRow("18: SCORE2 12 %, untreated 0.65 g/L: lifestyle, the 50 % once a drug starts") << TLipidInputs(kPatient.Score2("12").Ldl("0.65"))
        << QStringList{"Risque élevé (SCORE2)"}
        << QStringList{kHighGoal, kHalving, "LDL-C sans traitement (mesuré) : 0,65 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à atteindre : ≤ 0,32 g/L, soit une baisse d'au moins 50,0 %"}
        << QStringList{"Stratégie (ESC/EAS 2025, tableau 4) : conseils hygiéno-diététiques", kOlder, kSteps,
                       "– statine d'intensité modérée ≈ 0,46 g/L (objectif non atteint en moyenne)",
                       "– statine de forte intensité ≈ 0,33 g/L (objectif atteint en moyenne)",
                       "– statine de forte intensité + ézétimibe ≈ 0,23 g/L (objectif atteint en moyenne)"}
        << -1;
    // Low risk at goal untreated: 1.10 < 1.16, Table 4's A.
    QTest::newRow("SCORE2 1.5 %, untreated 1.10 g/L: at goal") << TLipidInputs(kPatient.Score2("1.5").Ldl("1.10"))
        << QStringList{"Risque faible (SCORE2)"}
        << QStringList{"Objectif : LDL-C < 1,16 g/L (< 3,0 mmol/L) — peut être envisagé (IIb A)",
                       "LDL-C sans traitement (mesuré) : 1,10 g/L — base du critère de baisse ≥ 50 %",
                       "LDL-C à l'objectif"}
        << QStringList{"Objectif atteint", "Stratégie (ESC/EAS 2025, tableau 4) : conseils hygiéno-diététiques", kOlder, kSteps,
                       "– statine d'intensité modérée ≈ 0,77 g/L (objectif atteint en moyenne)",
                       "– statine de forte intensité ≈ 0,55 g/L (objectif atteint en moyenne)",
                       "– statine de forte intensité + ézétimibe ≈ 0,39 g/L (objectif atteint en moyenne)"}
        << -1;
    // clang-format on
  }
  // Runs each row through LipidTexts once and checks the category, goal and conduct blocks
  // separately, so a failure names its block.
  void texts() {
    QFETCH(TLipidInputs, inputs);
    QFETCH(QStringList, risk);
    QFETCH(QStringList, goal);
    QFETCH(QStringList, treatment);
    QFETCH(int, greyed);
    const TLipidTexts texts = LipidTexts(inputs);
    QCOMPARE(Lines(texts.risk), risk);
    QCOMPARE(Lines(texts.goal), goal);
    QCOMPARE(Lines(texts.treatment), treatment);
    // greyedLine is empty when no line is greyed; mapping that case to -1 lets one int column
    // cover both cases.
    QCOMPARE(texts.greyedLine ? static_cast<int>(*texts.greyedLine) : -1, greyed);
  }

  // The window's list, in the model's order.
  void therapyNames() {
    QStringList names;
    // Casts each int from 0 to kThree back to TLipidTherapy. The list expects seven names, so this
    // also pins the enumerators' order and count.
    for (int i = 0; i <= static_cast<int>(kThree); ++i) {
      // fromUtf8 keeps the accented letters of the names.
      names << QString::fromUtf8(LipidTherapyName(static_cast<TLipidTherapy>(i)).data());
    }
    QCOMPARE(names,
             (QStringList{"Aucun", "Statine d'intensité modérée", "Statine de forte intensité",
                          "Statine de forte intensité + ézétimibe", "Inhibiteur de PCSK9 seul",
                          "Statine de forte intensité + inhibiteur de PCSK9",
                          "Statine de forte intensité + ézétimibe + inhibiteur de PCSK9"}));
  }

  // Numbers follow the process's separator, as every window writes them.
  void levelsWithTheProcesssSeparator() {
    // Set only around the call: the dot applies while LipidTexts writes, then the comma comes
    // back.
    SetDecimalSeparator('.');
    // The LDL-C is typed with a comma while the separator is a dot, and it still reads as 0.80.
    const TLipidTexts texts = LipidTexts(kPatient.Ascvd().On(kHigh).Ldl("0,80"));
    // Restored before QCOMPARE, which returns from the slot on failure and would otherwise leave
    // the dot set for the slots that follow.
    SetDecimalSeparator(',');
    // The goal line's levels carry the dot that was current when the texts were built, not the
    // comma that is current now.
    QCOMPARE(QString::fromStdString(texts.goal.front()),
             QStringLiteral(
                 "Objectif : LDL-C < 0.55 g/L (< 1.4 mmol/L) et baisse ≥ 50 % — recommandé (I A)"));
  }
};

// Runs the slots without a QApplication; the moc include compiles this file's Q_OBJECT class.
QTEST_APPLESS_MAIN(TestLipidTexts)
#include "tst_lipid_texts.moc"
