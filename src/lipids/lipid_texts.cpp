/*
 * Turns one EvaluateLipids result into the French lines of the window's three result fields: risk,
 * goal and LDL-C, and treatment. LipidTexts evaluates once and wraps the inputs and that
 * evaluation in TFacts, which every line builder reads without recomputing. AddStrategy then
 * AddSteps append to the same treatment list, so Table 4, the cautions and the dialysis lines
 * always precede the step list. The name tables are indexed by casting an enum to size_t, so their
 * entries must keep each enum's declaration order. Levels go through LdlShown and goals through
 * LdlGoalShown, so the printed values agree with the readings the verdicts used.
 */
#include "lipids/lipid_texts.h"

#include <optional>

#include "core/numeric_text.h"
#include "core/report_text.h"

namespace pulsaris {

namespace {

// Seven names indexed by TLipidTherapy in LipidTherapyName, None first and the triple combination
// last; adding a therapy needs a name here at the same position.
constexpr std::string_view kTherapyNames[] = {
    "Aucun",
    "Statine d'intensité modérée",
    "Statine de forte intensité",
    "Statine de forte intensité + ézétimibe",
    "Inhibiteur de PCSK9 seul",
    "Statine de forte intensité + inhibiteur de PCSK9",
    "Statine de forte intensité + ézétimibe + inhibiteur de PCSK9",
};

// In TLipidRisk's order, Unknown first.
constexpr std::string_view kRiskNames[] = {"", "faible", "modéré", "élevé", "très élevé"};
// In TLipidRiskSource's order.
constexpr std::string_view kSourceNames[] = {
    "MCVA documentée",
    "diabète",
    "insuffisance rénale chronique",
    "hypercholestérolémie familiale",
    "facteur de risque isolé très élevé",
    "LDL-C sans traitement ≥ 1,90 g/L",
    "SCORE2",
};
// In TScore2Exclusion's order.
constexpr std::string_view kScore2Exclusions[] = {
    "MCVA documentée",
    "diabète (le SCORE2-Diabetes a ses propres seuils, non repris ici)",
    "insuffisance rénale chronique (DFGe < 60 ou dialyse)",
    "hypercholestérolémie familiale",
    "sous traitement hypolipémiant (cocher « SCORE2 calculé avant traitement » s'il l'a été)",
};

// Chosen in RiskLines when therapy is None; with a therapy the sibling text asks instead for a
// measured untreated LDL-C or a SCORE2 calculated before treatment.
constexpr char kUnknownUntreated[] =
    "Catégorie de risque inconnue : renseigner une situation, le LDL-C sans traitement ou un "
    "SCORE2 ; sans catégorie, ni objectif ni conduite";
constexpr char kUnknownTreated[] =
    "Catégorie de risque inconnue : renseigner une situation, le LDL-C mesuré sans traitement ou "
    "un SCORE2 calculé avant traitement ; sans catégorie, ni objectif ni conduite";
constexpr char kDiabetesNote[] =
    "Diabète : le SCORE2 ne s'applique pas ; le SCORE2-Diabetes (recommandations diabète ESC "
    "2023) a ses propres seuils, non repris ici";
// Appended to kDiabetesNote only for NoneOfTheseSituations, where the diabetes gives no category.
constexpr char kDiabetesAloneNote[] =
    " ; le diabète seul ne classe pas dans le tableau 3 ; estimer le risque par le SCORE2-Diabetes";

constexpr char kRecurrentEventSetAside[] =
    "Récidive : l'objectif < 0,40 g/L suppose une récidive sous statine à dose maximale tolérée "
    "(ESC/EAS 2019) ; non retenu sans statine en cours";
// Shown by GoalLines only where Table 4's cell is lifestyle-only, there is no statin indication,
// and the goal asks for halving.
constexpr char kHalvingWithoutDrug[] =
    "La baisse ≥ 50 % par rapport au LDL-C sans traitement s'applique une fois un médicament "
    "débuté ; sans médicament, seul le seuil de LDL-C s'applique (ESC/EAS 2025, tableau 4)";
// Suffix after the untreated level, whether measured or estimated, marking it as the baseline of
// the >= 50 % test.
constexpr char kBaselineOfHalving[] = " — base du critère de baisse ≥ 50 %";
constexpr char kUntreatedNotAboveToday[] =
    "LDL-C sans traitement inférieur ou égal au LDL-C sous traitement : vérifier la saisie";
// Appended to a borderline line only when that value lies across the untreated edge.
constexpr char kUntreatedEdgePrints[] = " ; tableau 3 « > 4,9 », tableau 4 « ≥ 4,9 »";

// In TLdlStrategy's order, NotApplicable first.
constexpr std::string_view kStrategies[] = {
    "",
    "conseils hygiéno-diététiques",
    "modification du mode de vie ; envisager un médicament si le LDL-C reste non contrôlé",
    "modification du mode de vie ; envisager d'ajouter un médicament",
    "modification du mode de vie et traitement médicamenteux d'emblée",
};
// Prefix on the Table 4 and indication lines while pregnancyPossible is ticked, since those apply
// only outside pregnancy.
constexpr char kOutsidePregnancy[] = "hors grossesse : ";
constexpr char kOlderPeople[] =
    "Plus de 75 ans, prévention primaire : débuter une statine peut être envisagé si le risque est "
    "élevé ou très élevé (ESC/EAS 2019, IIb B) ; jusqu'à 75 ans, selon le niveau de risque (I A)";
constexpr char kDiabetesTypeNeeded[] =
    "Préciser le type de diabète : une statine est recommandée dans le diabète de type 1 à risque "
    "élevé ou très élevé (ESC/EAS 2019, I A)";
// Used when the risk is known but the advice is Unknown and no LDL-C is taken; with an LDL-C the
// advice waits on the diabetes type instead.
constexpr char kLdlNeeded[] = "Saisir le LDL-C : la conduite en dépend";

constexpr char kPregnancyCaution[] =
    "Grossesse possible : statine non recommandée chez la femme non ménopausée qui envisage une "
    "grossesse ou n'utilise pas de contraception efficace (ESC/EAS 2019, III C) ; aucun "
    "hypolipémiant si une grossesse est prévue, pendant la grossesse ou l'allaitement";
constexpr char kNoDrugPregnancy[] =
    "Aucun hypolipémiant proposé : projet de grossesse, grossesse ou allaitement (ESC/EAS 2019, "
    "encadré 6) ; statine non recommandée sans contraception efficace (III C)";
// Appended by PregnancyAdvice when a therapy is already taken.
constexpr char kPregnancyTherapyTaken[] =
    " ; traitement en cours : à réévaluer (les recommandations déconseillent tout hypolipémiant "
    "dans ces situations)";
// Appended whenever any FH item is chosen, not only a severe one.
constexpr char kPregnancySevereFh[] =
    " ; hypercholestérolémie familiale sévère : chélateurs des acides biliaires et/ou aphérèse des "
    "LDL peuvent être envisagés (ESC/EAS 2019, encadré 6)";
// Heading of the step list while pregnancyPossible is ticked, replacing kStepsListed, since the
// steps are then not proposals.
constexpr char kStepsForInformation[] =
    "À titre d'information, hors grossesse et sous contraception efficace (aucun n'est proposé) :";
constexpr char kStepsListed[] = "Étapes possibles, LDL-C attendu en moyenne :";

constexpr char kNoStatinStartOnDialysis[] =
    "Dialyse sans MCVA : débuter une statine n'est pas recommandé (ESC/EAS 2019, III A)";
constexpr char kContinueOnDialysis[] =
    "Dialyse : poursuivre la statine et/ou l'ézétimibe en cours (ESC/EAS 2019, IIa C) ; pas "
    "d'intensification proposée";
// Appended to kContinueOnDialysis when the continued therapy contains a PCSK9 inhibitor alongside
// a statin.
constexpr char kPcsk9OnDialysis[] =
    " ; la poursuite d'un inhibiteur de PCSK9 en dialyse n'est pas traitée par les "
    "recommandations (données insuffisantes)";
// Replaces the continuation text when the therapy is a PCSK9 inhibitor alone.
constexpr char kPcsk9AloneOnDialysis[] =
    "Dialyse sans MCVA, inhibiteur de PCSK9 seul : sa poursuite n'est pas traitée par les "
    "recommandations (données insuffisantes, ESC/EAS 2019) ; pas d'intensification proposée";
// Added by AddDialysis for dialysis with a goal that is not informational.
constexpr char kDialysisWithAscvd[] =
    "Dialyse : poursuite recommandée surtout en cas de MCVA (IIa C) ; données limitées pour les "
    "inhibiteurs de PCSK9 en dialyse";

constexpr char kNotReachingOnAverage[] = " (objectif non atteint en moyenne)";
// Shown under the proposal only when the therapy is ModerateStatin.
constexpr char kMaximumTolerated[] =
    "si la dose actuelle est la dose maximale tolérée : + ézétimibe (I B)";
constexpr char kNextStep[] = "Si l'objectif n'est pas atteint à 4–6 semaines : ";
constexpr char kNotReachable[] = "Objectif non atteint avec ces traitements";
constexpr char kPcsk9Reserved[] =
    "Inhibiteur de PCSK9 : réservé au risque très élevé (ESC/EAS 2019)";
constexpr char kBempedoicAcid[] =
    "Acide bempédoïque : à envisager en ajout de la statine à dose maximale tolérée, avec ou sans "
    "ézétimibe (ESC/EAS 2025, IIa C) ; effet moyen non chiffré ici";
constexpr char kStatinIntolerance[] =
    "Intolérance aux statines : traitements non statiniques à bénéfice cardiovasculaire démontré "
    "— ézétimibe, inhibiteur de PCSK9, acide bempédoïque —, seuls ou associés, selon la baisse "
    "supplémentaire nécessaire : recommandé (ESC/EAS 2025, I A) ; acide bempédoïque : recommandé "
    "(I B) ; effet moyen non chiffré ici";
constexpr char kIntoleranceOnPcsk9Alone[] =
    " ; ajouter l'ézétimibe ou l'acide bempédoïque (ESC/EAS 2025, I A)";
constexpr char kIntoleranceWithFh[] =
    " ; hypercholestérolémie familiale : inhibiteur de PCSK9 également recommandé en cas "
    "d'intolérance aux statines (ESC/EAS 2019, texte sans classe)";

std::string_view UnitName(TLdlUnit unit) {
  return unit == TLdlUnit::MillimolPerLitre ? "mmol/L" : "g/L";
}

TLdlUnit OtherUnit(TLdlUnit unit) {
  return unit == TLdlUnit::MillimolPerLitre ? TLdlUnit::GramPerLitre : TLdlUnit::MillimolPerLitre;
}

// Concatenates two string_views into a std::string, which operator+ does not do for two views.
std::string Join(std::string_view a, std::string_view b) {
  std::string text(a);
  text += b;
  return text;
}

// A level at two decimals in `unit`: g/L as read, mmol/L the value that reads back as it.
std::string Level(long double grams, TLdlUnit unit) {
  return FormatNumber("0.00", LdlShown(grams, unit)) + " " + std::string(UnitName(unit));
}

// "< 0,55 g/L (< 1,4 mmol/L)": the ESC's print in the LDL-C's unit, then in the other one.
std::string GoalPrint(TLdlGoal goal, TLdlUnit unit) {
  // The ESC prints mmol/L goals at one decimal and g/L goals at two, hence the two patterns.
  // LdlGoalShown is dereferenced, so the goal must not be None; GoalLines calls this only for a
  // goal.
  const auto print = [goal](TLdlUnit in) {
    const std::string_view pattern = in == TLdlUnit::MillimolPerLitre ? "0.0" : "0.00";
    return "< " + FormatNumber(pattern, LdlGoalShown(goal, in)->value) + " " +
           std::string(UnitName(in));
  };
  return print(unit) + " (" + print(OtherUnit(unit)) + ")";
}

std::string ClassAndLevel(TRecommendation recommendation) {
  constexpr std::string_view kClasses[] = {"I", "IIa", "IIb", "III"};
  // NotStated maps to an empty level, so the text is the class alone, e.g. "IIb"; IIa with A gives
  // "IIa A".
  constexpr std::string_view kLevels[] = {" A", " B", " C", ""};
  return Join(kClasses[static_cast<std::size_t>(recommendation.recommendationClass)],
              kLevels[static_cast<std::size_t>(recommendation.evidence)]);
}

// "recommandé (I A)", "devrait être envisagé (IIa A)", "peut être envisagé (IIb)".
std::string ClassText(TRecommendation recommendation) {
  // Indexed by TRecommendationClass, so the order I, IIa, IIb, III must hold.
  constexpr std::string_view kVerbs[] = {"recommandé", "devrait être envisagé",
                                         "peut être envisagé", "non recommandé"};
  return Join(kVerbs[static_cast<std::size_t>(recommendation.recommendationClass)], " (") +
         ClassAndLevel(recommendation) + ")";
}

std::string ClassSuffix(const std::optional<TRecommendation>& recommendation) {
  // Empty without a recommendation, so callers can append it unconditionally.
  return recommendation ? " — " + ClassText(*recommendation) : std::string();
}

// A step as what it adds: named whole when it starts or raises the statin, else "+ " each drug.
std::string Added(TLipidTherapy from, TLipidTherapy to) {
  // With a statin started or raised the whole target is named; otherwise only the added drugs are,
  // e.g. HighStatin to the triple gives "+ ézétimibe + inhibiteur de PCSK9". When nothing is added
  // the text is empty.
  const TLipidStepAdds adds = StepAdds(from, to);
  if (adds.statin) return InSentence(std::string(LipidTherapyName(to)));
  std::string text;
  if (adds.ezetimibe) text += "+ ézétimibe";
  if (adds.pcsk9Inhibitor) {
    text += text.empty() ? "+ inhibiteur de PCSK9" : " + inhibiteur de PCSK9";
  }
  return text;
}

// A level the user typed, at two decimals in its unit, as the field shows it.
std::string AsTyped(long double typed, TLdlUnit unit) {
  // Formats the typed number itself rather than going through LdlShown, so a measured value reads
  // as the field shows it.
  return FormatNumber("0.00", typed) + " " + std::string(UnitName(unit));
}

// The patient and the model's one evaluation of it.
struct TFacts {
  TFacts(const TLipidInputs& patient, const TLipidEvaluation& evaluation)
      : inputs(patient), model(evaluation) {
    // cell stays empty both without a strategy and for NotApplicable, so every use of cell means
    // Table 4 applies.
    if (model.strategy && *model.strategy != TLdlStrategy::NotApplicable) cell = model.strategy;
  }

  // Table 4's cell says lifestyle, at least for now.
  bool CellWithoutDrug() const { return cell && *cell != TLdlStrategy::DrugIntervention; }
  // "+ ézétimibe ≈ 0,56 g/L".
  std::string StepLevel(TLipidTherapy from, const TLipidStep& step) const {
    // `from` is the therapy taken for listed steps and the proposal for the next step, so only the
    // difference is named.
    return Added(from, step.therapy) + " ≈ " + Level(step.expected, inputs.ldlUnit);
  }

  // References into LipidTexts' locals: a TFacts must not outlive the inputs or the evaluation it
  // was built from.
  const TLipidInputs& inputs;
  const TLipidEvaluation& model;
  std::optional<TLdlStrategy> cell;  // where Table 4 applies
};

std::string NotReaching(const TLipidStep& step) {
  return step.reaches ? std::string() : kNotReachingOnAverage;
}

std::vector<std::string> RiskLines(const TFacts& facts) {
  const TLipidInputs& inputs = facts.inputs;
  const TLipidEvaluation& model = facts.model;
  std::vector<std::string> lines;
  if (model.risk == TLipidRisk::Unknown) {
    // With no category, the line says what to enter instead of naming a risk.
    lines.emplace_back(inputs.therapy == TLipidTherapy::None ? kUnknownUntreated : kUnknownTreated);
  } else {
    std::string sources;
    // Sources are joined with ", " in the model's order; kSourceNames must follow
    // TLipidRiskSource.
    for (TLipidRiskSource source : model.riskSources) {
      if (!sources.empty()) sources += ", ";
      sources += kSourceNames[static_cast<std::size_t>(source)];
    }
    // kRiskNames is indexed by TLipidRisk, so "élevé" sits at High's position.
    lines.push_back(Join("Risque ", kRiskNames[static_cast<std::size_t>(model.risk)]) + " (" +
                    sources + ")");
  }
  const std::vector<TScore2Exclusion>& exclusions = model.score2Exclusions;
  if (!exclusions.empty()) {
    std::string line = "SCORE2 non utilisé (ESC/EAS 2025) : ";
    // Reasons are joined with " ; " because some of them contain commas.
    for (std::size_t i = 0; i < exclusions.size(); ++i) {
      if (i > 0) line += " ; ";
      line += kScore2Exclusions[static_cast<std::size_t>(exclusions[i])];
    }
    lines.push_back(line);
  }
  // Any diabetes entry, including NoneOfTheseSituations, brings the SCORE2-Diabetes note.
  if (inputs.diabetes != TDiabetes::None) {
    lines.push_back(inputs.diabetes == TDiabetes::NoneOfTheseSituations
                        ? Join(kDiabetesNote, kDiabetesAloneNote)
                        : std::string(kDiabetesNote));
  }
  return lines;
}

std::string GoalLine(const TFacts& facts) {
  const TLipidEvaluation& model = facts.model;
  std::string line =
      model.goalInformational ? "Objectif (à titre indicatif) : LDL-C " : "Objectif : LDL-C ";
  line += GoalPrint(model.goal, facts.inputs.ldlUnit);
  // Only the goals LdlGoalAsksHalving names get the 50 % suffix.
  if (LdlGoalAsksHalving(model.goal)) line += " et baisse ≥ 50 %";
  // An informational goal gets neither a class nor the diabetes-type prompt.
  if (model.goalInformational) return line;
  if (model.goalRecommendation) {
    line += ClassSuffix(model.goalRecommendation);
  } else if (model.diabetesTypeNeeded) {
    line += " — classe : préciser le type de diabète";
  }
  return line;
}

// The untreated LDL-C, the baseline of every >= 50 %: measured (shown as typed), else projected
// from the therapy.
void AddUntreated(const TFacts& facts, std::vector<std::string>& lines) {
  const TLipidInputs& inputs = facts.inputs;
  const TLipidEvaluation& model = facts.model;
  const auto& projected = model.untreatedLdl;
  // The measured value wins over the projection. The projection is shown beside it only with a
  // therapy, since with None the projection uses a 0 % reduction.
  if (const auto& measured = model.measuredUntreatedLdlTyped) {
    std::string line = "LDL-C sans traitement (mesuré) : " + AsTyped(*measured, inputs.ldlUnit) +
                       kBaselineOfHalving;
    if (projected && inputs.therapy != TLipidTherapy::None) {
      line += " (estimé d'après le traitement : " + Level(*projected, inputs.ldlUnit) + ")";
    }
    lines.push_back(line);
  } else if (projected) {
    lines.push_back("LDL-C sans traitement (estimé) : " + Level(*projected, inputs.ldlUnit) +
                    kBaselineOfHalving);
  }
  // The warning is added whichever branch ran, right after the untreated line.
  if (model.measuredUntreatedLdlNotAboveToday) lines.emplace_back(kUntreatedNotAboveToday);
}

// At goal, or the LDL-C still to reach and the reduction it takes from today's reading.
std::string RequiredLine(const TFacts& facts) {
  const TLipidEvaluation& model = facts.model;
  const TLdlUnit unit = facts.inputs.ldlUnit;
  // atGoal and requiredLdlShown are dereferenced, so this needs a goal and an LDL-C; GoalLines
  // checks both before calling.
  if (*model.atGoal) return "LDL-C à l'objectif";
  const TLdlBound bound = *model.requiredLdlShown;
  // A strict bound is the goal's print, one decimal in mmol/L; a non-strict bound is the
  // two-decimal half of the baseline, hence "< " versus "≤ ".
  const std::string_view pattern =
      bound.strict && unit == TLdlUnit::MillimolPerLitre ? "0.0" : "0.00";
  const std::string level = Join("LDL-C à atteindre : ", bound.strict ? "< " : "≤ ") +
                            FormatNumber(pattern, bound.value) + " " + std::string(UnitName(unit));
  const std::string reduction = FormatNumber("0.0 %", *model.reductionNeeded);
  // A reading on the goal itself: any reduction that moves it below will do, and "0,0 %" would
  // read as none.
  if (reduction.find_first_of("123456789") == std::string::npos) {
    return level + ", soit une baisse minime";
  }
  // A strict bound needs more than the computed percentage, a non-strict one at least it.
  return level +
         (bound.strict ? ", soit une baisse de plus de " : ", soit une baisse d'au moins ") +
         reduction;
}

std::vector<std::string> GoalLines(const TFacts& facts) {
  const TLipidEvaluation& model = facts.model;
  std::vector<std::string> lines;
  if (model.goal != TLdlGoal::None) lines.push_back(GoalLine(facts));
  if (model.recurrentEventGoalSetAside) lines.emplace_back(kRecurrentEventSetAside);
  // The halving note explains why a lifestyle-only cell asks nothing beyond the LDL-C level.
  if (facts.CellWithoutDrug() && model.statinIndication == TStatinIndication::None &&
      LdlGoalAsksHalving(model.goal)) {
    lines.emplace_back(kHalvingWithoutDrug);
  }
  AddUntreated(facts, lines);
  if (model.goal != TLdlGoal::None && model.ldl) lines.push_back(RequiredLine(facts));
  // Borderline values are always typed in mmol/L, so each is shown in mmol/L beside the g/L
  // reading that decides the verdict.
  for (const TLdlBorderlineValue& value : model.borderlineValues) {
    lines.push_back("Valeur limite : le verdict suit la lecture en g/L (" +
                    AsTyped(value.typed, TLdlUnit::MillimolPerLitre) + " = " +
                    FormatNumber("0.00", value.reading) + " g/L" +
                    (value.untreatedEdge ? kUntreatedEdgePrints : "") + ")");
  }
  return lines;
}

std::string IndicationLine(const TFacts& facts) {
  std::string_view group;
  switch (facts.model.statinIndication) {
    case TStatinIndication::ChronicKidneyDisease:
      group = "insuffisance rénale chronique stade 3 à 5 non dialysée";
      break;
    case TStatinIndication::Type1Diabetes:
      group = "diabète de type 1 à risque élevé ou très élevé";
      break;
    // FH and None share the text; AddStrategy calls this only with an indication, so None only
    // completes the switch.
    case TStatinIndication::FamilialHypercholesterolaemia:
    case TStatinIndication::None:
      return "Hypercholestérolémie familiale : traitement à débuter dès le diagnostic, par statine "
             "de forte intensité, souvent avec l'ézétimibe (ESC/EAS 2019, texte sans classe)";
  }
  // statinIndicationRecommendation is dereferenced; it is reached only for CKD and type 1
  // diabetes.
  return Join("Statine recommandée : ", group) + " (ESC/EAS 2019, " +
         ClassAndLevel(*facts.model.statinIndicationRecommendation) + ")";
}

std::string PregnancyAdvice(const TLipidInputs& inputs) {
  std::string line = kNoDrugPregnancy;
  if (inputs.therapy != TLipidTherapy::None) line += kPregnancyTherapyTaken;
  if (inputs.familialHypercholesterolaemia != TFamilialHypercholesterolaemia::None) {
    line += kPregnancySevereFh;
  }
  return line;
}

// Dialysis without ASCVD: no start, no intensification; with ASCVD, the ladder and a caution.
void AddDialysis(const TFacts& facts, std::vector<std::string>& lines) {
  const TLipidInputs& inputs = facts.inputs;
  const TLipidEvaluation& model = facts.model;
  const bool treated = inputs.therapy != TLipidTherapy::None;
  const bool continued =
      model.advice == TLipidAdvice::ContinueOnDialysis ||
      (model.advice == TLipidAdvice::AtGoal && model.goalInformational && treated);
  if (model.advice == TLipidAdvice::NoStatinStartOnDialysis) {
    lines.emplace_back(kNoStatinStartOnDialysis);
  } else if (continued && inputs.therapy == TLipidTherapy::Pcsk9Inhibitor) {
    lines.emplace_back(kPcsk9AloneOnDialysis);
  } else if (continued) {
    // StepAdds from None tells whether the therapy taken contains a PCSK9 inhibitor.
    const bool pcsk9 = StepAdds(TLipidTherapy::None, inputs.therapy).pcsk9Inhibitor;
    lines.push_back(pcsk9 ? Join(kContinueOnDialysis, kPcsk9OnDialysis)
                          : std::string(kContinueOnDialysis));
  }
  // Dialysis with a goal that is not informational is dialysis with ASCVD.
  if (inputs.dialysis && !model.goalInformational) lines.emplace_back(kDialysisWithAscvd);
}

// Before any step: Table 4 and the indication, what the advice waits for, pregnancy, dialysis.
void AddStrategy(const TFacts& facts, std::vector<std::string>& lines) {
  const TLipidInputs& inputs = facts.inputs;
  const TLipidEvaluation& model = facts.model;
  const std::string prefix = inputs.pregnancyPossible ? kOutsidePregnancy : "";
  if (model.advice == TLipidAdvice::AtGoal) lines.emplace_back("Objectif atteint");
  if (facts.cell) {
    lines.push_back(prefix + "Stratégie (ESC/EAS 2025, tableau 4) : " +
                    std::string(kStrategies[static_cast<std::size_t>(*facts.cell)]) +
                    ClassSuffix(model.strategyRecommendation));
  }
  if (model.statinIndication != TStatinIndication::None) {
    lines.push_back(prefix + IndicationLine(facts));
  }
  // The over-75 note accompanies every Table 4 cell.
  if (facts.cell) lines.emplace_back(kOlderPeople);
  // Without a category the risk says what to fill in.
  if (model.advice == TLipidAdvice::Unknown && model.risk != TLipidRisk::Unknown) {
    // With a known risk and no advice, a missing LDL-C is asked for first; otherwise the advice
    // waits on the diabetes type.
    lines.emplace_back(!model.ldl ? kLdlNeeded : kDiabetesTypeNeeded);
  }
  if (inputs.pregnancyPossible) lines.emplace_back(kPregnancyCaution);
  // The pregnancy caution always shows when ticked; the no-drug advice only when the model chose
  // it.
  if (model.advice == TLipidAdvice::NoDrugPregnancy) lines.push_back(PregnancyAdvice(inputs));
  AddDialysis(facts, lines);
}

std::string IntoleranceLine(const TLipidInputs& inputs) {
  std::string line = kStatinIntolerance;
  if (inputs.therapy == TLipidTherapy::Pcsk9Inhibitor) line += kIntoleranceOnPcsk9Alone;
  if (inputs.familialHypercholesterolaemia != TFamilialHypercholesterolaemia::None) {
    line += kIntoleranceWithFh;
  }
  return line;
}

// The steps listed, the proposal and what may follow it, and what remains when none reaches.
void AddSteps(const TFacts& facts, TLipidTexts& texts) {
  std::vector<std::string>& lines = texts.treatment;
  const TLipidInputs& inputs = facts.inputs;
  const TLipidEvaluation& model = facts.model;
  if (!model.steps.empty()) {
    lines.emplace_back(inputs.pregnancyPossible ? kStepsForInformation : kStepsListed);
    // Each listed step is measured from the therapy taken and marked reached or not on the average
    // reduction.
    for (const TLipidStep& step : model.steps) {
      lines.push_back("– " + facts.StepLevel(inputs.therapy, step) +
                      (step.reaches ? " (objectif atteint en moyenne)" : kNotReachingOnAverage));
    }
  }
  if (const auto& proposed = model.proposedStep) {
    lines.push_back("Proposition : " + facts.StepLevel(inputs.therapy, *proposed) +
                    NotReaching(*proposed) + ClassSuffix(proposed->recommendation));
    if (inputs.therapy == TLipidTherapy::ModerateStatin) lines.emplace_back(kMaximumTolerated);
    // Measured from the proposal, so a next step after HighStatin from None reads "+ ézétimibe".
    if (const auto& next = model.nextStep) {
      lines.push_back(kNextStep + facts.StepLevel(proposed->therapy, *next) + NotReaching(*next) +
                      ClassSuffix(next->recommendation));
    }
  }
  // Uses only the alternative's expected level; its class comes from pcsk9Recommendation.
  if (const auto& alternative = model.alternativeStep) {
    lines.push_back("Autre possibilité : statine + inhibiteur de PCSK9 ≈ " +
                    Level(alternative->expected, inputs.ldlUnit) +
                    " (ajout direct possible, ESC/EAS 2019, texte sans classe ; inhibiteur de "
                    "PCSK9 après statine + ézétimibe : " +
                    ClassText(*model.pcsk9Recommendation) + ")");
  }
  if (const auto& upfront = model.upfrontCombination) {
    lines.push_back(
        "Autre possibilité (hypercholestérolémie familiale) : statine de forte intensité + "
        "ézétimibe d'emblée ≈ " +
        Level(upfront->expected, inputs.ldlUnit) + " (ESC/EAS 2019, texte sans classe)");
  }
  if (model.advice == TLipidAdvice::NotReachable) lines.emplace_back(kNotReachable);
  if (const auto& reserved = model.pcsk9ReservedStep) {
    lines.emplace_back(kPcsk9Reserved);
    // Set to the index of the step line pushed next, so the window greys that line but not the
    // heading above it.
    texts.greyedLine = lines.size();
    lines.push_back("– " + facts.StepLevel(inputs.therapy, *reserved));
  }
  if (model.bempedoicAcid) lines.emplace_back(kBempedoicAcid);
  // Intolerance guidance appears only when no step reaches and the patient is statin-intolerant.
  if (model.advice == TLipidAdvice::NotReachable && model.statinIntolerant) {
    lines.push_back(IntoleranceLine(inputs));
  }
}

}  // namespace

std::string_view LipidTherapyName(TLipidTherapy therapy) {
  return kTherapyNames[static_cast<std::size_t>(therapy)];
}

TLipidTexts LipidTexts(const TLipidInputs& inputs) {
  // The evaluation and facts are locals that outlive every builder call below, which keeps TFacts'
  // references valid.
  const TLipidEvaluation evaluation = EvaluateLipids(inputs);
  const TFacts facts(inputs, evaluation);
  TLipidTexts texts;
  texts.risk = RiskLines(facts);
  texts.goal = GoalLines(facts);
  // The strategy lines fill the treatment list before AddSteps appends to it, so this order fixes
  // the field's reading order.
  AddStrategy(facts, texts.treatment);
  AddSteps(facts, texts);
  return texts;
}

}  // namespace pulsaris
