#pragma once

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <optional>
#include <vector>

#include "core/numeric_text.h"
#include "lipids/lipid_model.h"
#include "lipids/lipid_summary.h"
#include "monkey/lipid_rules.h"
#include "monkey/unit_switch_oracle.h"
#include "support/exact_decimal.h"
#include "support/monkey.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/result_marks.h"

namespace pulsaris::testing {

// The Lipides window against its oracle. The category and what decided it, SCORE2 set aside, the
// goal and its class, the untreated LDL-C measured or projected, at goal or what is left to reach,
// Table 4 and the statin indications, the steps with their expected LDL-C, the proposal, the step
// after it, the options and the advice come from the oracle's own reading of the rules
// (lipid_rules.h); each result's lines must be those, no more. Apart from that reading, the walk
// checks what the rules forbid outright: a proposal making more than one change, a PCSK9 inhibitor
// proposed before statin + ezetimibe, a proposal with the pregnancy box ticked, a goal or advice
// without a category, "pas de traitement médicamenteux". Also the LDL-C unit switch, which must
// move no reading, the greyed inputs, the marks, the hints and the copied results. The walk leans
// on the edges: the LDL-C at each goal and Table 4 band in both units and on the halves between
// two hundredths, expected levels at the goals, the >= 50 % at its edge, the eGFR at 30 and 60,
// the SCORE2 at 2, 10 and 20 %. The window follows the regional decimal separator, drawn at each
// opening.
class LipidMonkey final : public ModuleMonkey {
 public:
  explicit LipidMonkey(TForm1& form)
      : ModuleMonkey(form, {TModule::Lipids, QStringLiteral("Lipides 1.0\r\n")}) {}
  ~LipidMonkey() override {
    qInfo("lipidWindow: %d calculations, %d left unchecked within a hair of an edge", calculations_,
          unsure_);
    // How far the walk reached: the advice of each calculation, in the order of lipids::Advice.
    QStringList reached;
    for (int count : advices_) reached << QString::number(count);
    qInfo("lipidWindow: advice reached %s; %d values on an edge", qPrintable(reached.join(u'/')),
          borderline_);
  }

  QString Name() const override { return QStringLiteral("lipidWindow"); }

 protected:
  void BeforeOpening(MonkeyRun& run) override { separator_ = DrawRegionalSettings(run); }

  void Bind(ModuleWindow* window) override {
    const char* edits[] = {"ldl", "untreatedLdl", "egfr", "score2"};
    for (int i = 0; i < kEditCount; ++i) edits_[i] = Find<Edit>(window, edits[i]);
    const char* lists[] = {"ldlUnit", "therapy", "diabetes", "diabetesType",
                           "familialHypercholesterolaemia"};
    for (int i = 0; i < kListCount; ++i) lists_[i] = Find<DropDownList>(window, lists[i]);
    for (int i = 0; i < kBoxCount; ++i) boxes_[i] = Find<CheckBox>(window, kBoxNames[i]);
    const char* results[] = {"risk", "goal", "treatment"};
    for (int i = 0; i < kResultCount; ++i) results_[i] = Find<QPlainTextEdit>(window, results[i]);
    untreatedLabel_ = Find<QLabel>(window, "untreatedLdlLabel");
    untreatedUnit_ = Find<QLabel>(window, "untreatedLdlUnit");
    typeLabel_ = Find<QLabel>(window, "diabetesTypeLabel");
    therapyNames_.clear();
    for (int i = 0; i < lipids::kTherapyCount; ++i) therapyNames_ << lists_[kTherapy]->itemText(i);
  }

  void StartOracle(MonkeyRun&) override {
    o_ = State{};
    for (ShadowEdit& edit : o_.edits) edit.onChange = [this] { Recalculate(); };
    // The window opens with its results.
    Recalculate();
  }

  void ActOnWindow(MonkeyRun& run) override {
    MonkeyRandom& random = run.Random();
    o_.clipboard.reset();
    const int roll = random.Below(100);
    if (roll < 16) {
      EditText(run, edits_[kLdl], &o_.edits[kLdl], [this](MonkeyRandom& r) { return LdlText(r); });
    } else if (roll < 22) {
      AimAtStep(run);
    } else if (roll < 26) {
      AimAtHalving(run);
    } else if (roll < 31) {
      EditText(run, edits_[kUntreated], &o_.edits[kUntreated],
               [this](MonkeyRandom& r) { return UntreatedText(r); });
    } else if (roll < 36) {
      EditText(run, edits_[kEgfr], &o_.edits[kEgfr], EgfrText);
    } else if (roll < 41) {
      EditText(run, edits_[kScore2], &o_.edits[kScore2], Score2Text);
    } else if (roll < 46) {
      ChooseItem(run, lists_[kUnit], o_.lists[kUnit], [this] { UnitClick(); });
    } else if (roll < 49) {
      // An LDL-C on an edge, then the other unit.
      TypeText(run, edits_[kLdl], &o_.edits[kLdl], EdgeLdl(random), Typing::OverSelection);
      PickItem(run, lists_[kUnit], o_.lists[kUnit], 1 - o_.lists[kUnit], [this] { UnitClick(); });
    } else if (roll < 57) {
      ChooseItem(run, lists_[kTherapy], o_.lists[kTherapy], [this] { Recalculate(); });
    } else if (roll < 62) {
      ChooseItem(run, lists_[kDiabetes], o_.lists[kDiabetes], [this] { Recalculate(); });
    } else if (roll < 65) {
      ChooseItem(run, lists_[kType], o_.lists[kType], [this] { Recalculate(); });
    } else if (roll < 69) {
      ChooseItem(run, lists_[kFh], o_.lists[kFh], [this] { Recalculate(); });
    } else if (roll < 88) {
      ToggleSomeBox(run);
    } else if (roll < 95) {
      PrimaryPrevention(run);
    } else if (roll < 98) {
      TriggerMenuEntry(run, Window(), QStringLiteral("&Copier les résultats"),
                       [this] { o_.clipboard = Summary(); });
    } else {
      PressArrowKey(run, edits_[random.Below(kEditCount)], nullptr, random.Chance(50) ? 1 : -1);
    }
  }

  QStringList WindowDifferences() const override {
    Comparison d;
    d.Value(QStringLiteral("decimal separator"), DecimalSeparator(), separator_);
    for (int i = 0; i < kListCount; ++i)
      d.Value(lists_[i]->objectName(), lists_[i]->ItemIndex(), o_.lists[i]);
    d.Value(QStringLiteral("ldlUnit's Tag"), lists_[kUnit]->Tag, o_.unitTag);
    for (int i = 0; i < kEditCount; ++i) {
      d.Text(edits_[i]->objectName(), edits_[i]->text(), o_.edits[i].text);
      if (const auto taken = Taken(i)) {
        d.Value(edits_[i]->objectName() + QStringLiteral(" marked as not taken"),
                IsInvalidInput(edits_[i]), !*taken);
      }
    }
    for (int i = 0; i < kBoxCount; ++i) {
      d.Value(boxes_[i]->objectName(), boxes_[i]->Checked(), o_.boxes[i]);
      d.Value(boxes_[i]->objectName() + QStringLiteral(" marked"), IsInvalidInput(boxes_[i]),
              false);
    }
    // What the therapy and the diabetes leave unused is greyed.
    const bool treated = Treated();
    for (QWidget* field :
         {static_cast<QWidget*>(edits_[kUntreated]), static_cast<QWidget*>(untreatedLabel_),
          static_cast<QWidget*>(untreatedUnit_), static_cast<QWidget*>(boxes_[kScore2Before])}) {
      d.Value(field->objectName() + QStringLiteral(" enabled"), field->isEnabled(), treated);
    }
    const bool diabetes = o_.lists[kDiabetes] != 0;
    d.Value(QStringLiteral("diabetesType enabled"), lists_[kType]->isEnabled(), diabetes);
    d.Value(QStringLiteral("diabetesTypeLabel enabled"), typeLabel_->isEnabled(), diabetes);
    d.Text(QStringLiteral("ldl's hint"), edits_[kLdl]->statusTip(),
           QStringLiteral("LDL-C en %1, sous le traitement actuel").arg(o_.namedUnit));
    d.Text(QStringLiteral("untreatedLdlUnit"), untreatedUnit_->text(), o_.namedUnit);
    d.Value(QStringLiteral("untreatedLdl's hint names its unit"),
            edits_[kUntreated]->statusTip().contains(QStringLiteral("en %1 (").arg(o_.namedUnit)),
            true);
    for (int r = 0; r < kResultCount; ++r) CompareResult(d, r);
    if (!o_.crossing.isEmpty()) d.Text(QStringLiteral("the unit switch"), o_.crossing, QString());
    if (o_.clipboard) {
      d.Text(QStringLiteral("the clipboard"), QApplication::clipboard()->text(), *o_.clipboard);
    }
    return d.List();
  }

 private:
  enum { kLdl, kUntreated, kEgfr, kScore2, kEditCount };
  enum { kUnit, kTherapy, kDiabetes, kType, kFh, kListCount };
  // clang-format off
  enum { kIntolerance, kAscvd, kRecurrent, kPolyvascular, kDialysis, kMarked, kScore2Before,
         kPregnancy, kBoxCount };
  static constexpr const char* kBoxNames[kBoxCount] = {
      "statinIntolerance", "ascvd", "recurrentEvent", "polyvascularDisease", "dialysis",
      "markedlyElevatedRiskFactor", "score2BeforeTherapy", "pregnancyPossible"};
  // clang-format on
  enum { kRisk, kGoal, kTreatment, kResultCount };
  static constexpr int kGrams = 1;  // the unit list: mmol/L, then g/L

  // Every input has a number: the edits, the lists, then the boxes.
  static constexpr int ListInput(int list) { return int{kEditCount} + list; }
  static constexpr int BoxInput(int box) { return int{kEditCount} + int{kListCount} + box; }

  bool Treated() const { return o_.lists[kTherapy] != 0; }
  bool Grams() const { return o_.lists[kUnit] == kGrams; }

  // ---- What each result is computed from ----

  // The category reads every situation, the LDL-C (the untreated one with no therapy), the
  // untreated field and the SCORE2 with its box; the goal's class the diabetes type too; the
  // conduct also the intolerance and the pregnancy.
  static std::vector<int> Inputs(int result) {
    std::vector<int> inputs = {kLdl,
                               ListInput(kUnit),
                               ListInput(kTherapy),
                               kUntreated,
                               BoxInput(kAscvd),
                               BoxInput(kRecurrent),
                               BoxInput(kPolyvascular),
                               ListInput(kDiabetes),
                               kEgfr,
                               BoxInput(kDialysis),
                               ListInput(kFh),
                               BoxInput(kMarked),
                               kScore2,
                               BoxInput(kScore2Before)};
    if (result >= kGoal) inputs.push_back(ListInput(kType));
    if (result >= kTreatment)
      inputs.insert(inputs.end(), {BoxInput(kIntolerance), BoxInput(kPregnancy)});
    return inputs;
  }

  QString Shown(int input) const {
    if (input < kEditCount) return o_.edits[input].text;
    if (input < BoxInput(0)) return QString::number(o_.lists[input - kEditCount]);
    return o_.boxes[input - BoxInput(0)] ? QStringLiteral("1") : QStringLiteral("0");
  }

  QStringList ShownInputs(int result) const {
    QStringList shown;
    for (int input : Inputs(result)) shown << Shown(input);
    return shown;
  }

  lipids::Typed Typed(int field) const { return lipids::ReadTyped(o_.edits[field].text); }

  // Whether the calculation takes the field as shown (lists and boxes always); none when only the
  // program's own steps can tell. An empty field is unknown, taken as such; a greyed one is not
  // used.
  std::optional<bool> Taken(int input) const {
    if (input >= kEditCount) return true;
    if (input == kUntreated && !Treated()) return true;
    const lipids::Typed typed = Typed(input);
    if (typed.empty) return true;
    if (!typed.value) return false;
    try {
      switch (input) {
        case kEgfr:
          return lipids::EgfrTaken(typed);
        case kScore2:
          return lipids::Score2Taken(typed);
        default:
          return lipids::LdlReadingTaken(lipids::LdlReading(typed, Grams()));
      }
    } catch (const lipids::Unsure&) {
      return std::nullopt;
    }
  }

  // A result goes stale when an input it comes from is not taken or shows otherwise than when it
  // was written; an empty one carries no mark. None when the oracle cannot tell.
  std::optional<bool> Stale(int result) const {
    const Result& written = o_.results[result];
    if (!written.known) return std::nullopt;
    if (written.lines.empty()) return false;
    for (int input : Inputs(result)) {
      const auto taken = Taken(input);
      if (!taken) return std::nullopt;
      if (!*taken) return true;
    }
    return ShownInputs(result) != written.writtenFrom;
  }

  // ---- The handlers ----

  struct Result {
    bool known = true;  // false: only the program's own steps can tell what it shows
    std::vector<lipids::Line> lines;
    std::vector<lipids::Line> steps;
    std::optional<lipids::Line> greyed;
    QStringList writtenFrom;
  };

  lipids::Patient Patient() const {
    using namespace lipids;
    lipids::Patient p;
    p.grams = Grams();
    p.therapy = static_cast<Therapy>(o_.lists[kTherapy]);
    p.intoleranceBox = o_.boxes[kIntolerance];
    p.ascvdBox = o_.boxes[kAscvd];
    p.recurrent = o_.boxes[kRecurrent];
    p.polyvascular = o_.boxes[kPolyvascular];
    p.diabetes = static_cast<Diabetes>(o_.lists[kDiabetes]);
    if (p.diabetes != Diabetes::None) p.type = static_cast<DiabetesType>(o_.lists[kType]);
    if (!o_.edits[kEgfr].text.isEmpty()) p.egfrBand = EgfrBand(Typed(kEgfr));
    p.dialysis = o_.boxes[kDialysis];
    p.fh = static_cast<Fh>(o_.lists[kFh]);
    p.marked = o_.boxes[kMarked];
    if (!o_.edits[kScore2].text.isEmpty()) p.score2 = Score2Tenths(Typed(kScore2));
    p.score2Before = Treated() && o_.boxes[kScore2Before];
    p.pregnancy = o_.boxes[kPregnancy];
    p.ldlTyped = Typed(kLdl);
    if (!p.ldlTyped.empty) p.ldl = LdlReading(p.ldlTyped, p.grams);
    p.untreatedTyped = Typed(kUntreated);
    if (Treated() && !p.untreatedTyped.empty) p.untreated = LdlReading(p.untreatedTyped, p.grams);
    return p;
  }

  // Every result reads every measurement: while one is not taken, all three keep what they
  // showed, drawn stale; otherwise each is written from the inputs as they stand.
  void Recalculate() {
    ++calculations_;
    for (int field = 0; field < kEditCount; ++field) {
      const auto taken = Taken(field);
      if (!taken) {
        // The window may or may not have written them.
        for (Result& result : o_.results) result.known = false;
        ++unsure_;
        return;
      }
      if (!*taken) return;
    }
    for (int r = 0; r < kResultCount; ++r) o_.results[r].writtenFrom = ShownInputs(r);
    try {
      const lipids::Patient p = Patient();
      const lipids::Evaluation e = lipids::Evaluate(p);
      lipids::Texts texts = lipids::ExpectedTexts(p, e, therapyNames_);
      std::vector<lipids::Line>* lines[] = {&texts.risk, &texts.goal, &texts.treatment};
      for (int r = 0; r < kResultCount; ++r) {
        Result& result = o_.results[r];
        result.known = true;
        result.lines = std::move(*lines[r]);
        result.steps = r == kTreatment ? texts.steps : std::vector<lipids::Line>();
        result.greyed = r == kTreatment ? texts.greyed : std::nullopt;
      }
      o_.risk = e.risk;
      ++advices_[static_cast<int>(e.advice)];
      borderline_ += static_cast<int>(e.borderline.size());
    } catch (const lipids::Unsure&) {
      for (Result& result : o_.results) result.known = false;
      ++unsure_;
    } catch (const ExactOverflow&) {
      for (Result& result : o_.results) result.known = false;
      ++unsure_;
    }
  }

  // The readings of both LDL-C fields in the unit the texts are in; none for a text that is no
  // number, or where only the program can tell.
  std::vector<std::optional<long long>> Readings(bool grams) const {
    std::vector<std::optional<long long>> readings;
    for (int field : {kLdl, kUntreated}) {
      const lipids::Typed typed = Typed(field);
      std::optional<long long> reading;
      try {
        if (typed.value) reading = lipids::LdlReading(typed, grams);
      } catch (const lipids::Unsure&) {
      }
      readings.push_back(reading);
    }
    return readings;
  }

  void UnitClick() {
    const bool grams = Grams();
    const auto before = Readings(o_.unitTag == kGrams);
    const QString ldl = o_.edits[kLdl].text, untreated = o_.edits[kUntreated].text;
    SwitchShadowTexts(o_.lists[kUnit], o_.unitTag, {&o_.edits[kLdl], &o_.edits[kUntreated]},
                      grams ? lipids::kToGrams : lipids::kToMmol,
                      grams ? lipids::kToMmol : lipids::kToGrams, TDecimalReading::EitherSeparator);
    // Named once the texts are in it: a refused switch throws first.
    o_.namedUnit = grams ? QStringLiteral("g/L") : QStringLiteral("mmol/L");
    const auto after = Readings(grams);
    for (std::size_t i = 0; i < before.size(); ++i) {
      const bool ordinary = before[i] && after[i] && std::llabs(*before[i]) < 10'000'000;
      if (ordinary && *before[i] != *after[i] && o_.crossing.isEmpty()) {
        o_.crossing = QStringLiteral("rewrote %1 as %2, which reads otherwise")
                          .arg(i == 0 ? ldl : untreated, o_.edits[i == 0 ? kLdl : kUntreated].text);
      }
    }
    Recalculate();
  }

  // ---- Comparing a result ----

  // The lines shown against those expected, whatever their order: the whole lines first, so that
  // a line known only by its beginning takes none of theirs.
  static void CompareLines(Comparison& d, const QString& name, const QStringList& shown,
                           const std::vector<lipids::Line>& expected) {
    std::vector<bool> used(static_cast<std::size_t>(shown.size()), false);
    for (int pass = 0; pass < 2; ++pass) {
      for (const lipids::Line& line : expected) {
        if (line.whole.isEmpty() != (pass == 1)) continue;
        bool found = false;
        for (qsizetype i = 0; i < shown.size() && !found; ++i) {
          if (!used[static_cast<std::size_t>(i)] && line.Matches(shown[i])) {
            used[static_cast<std::size_t>(i)] = true;
            found = true;
          }
        }
        // In full, where the report would cut a long text.
        if (!found) d.Value(QStringLiteral("%1 showing %2").arg(name, line.Describe()), 0, 1);
      }
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
      if (!used[static_cast<std::size_t>(i)])
        d.Value(QStringLiteral("%1 showing \"%2\", a line not expected").arg(name, shown[i]), 1, 0);
    }
  }

  static QStringList LinesOf(const QPlainTextEdit* field) {
    const QString text = field->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  }

  // The lines drawn greyed.
  static QStringList GreyedLines(const QPlainTextEdit* field) {
    QStringList greyed;
    for (QTextBlock block = field->document()->begin(); block.isValid(); block = block.next()) {
      const QTextBlock::iterator first = block.begin();
      if (!first.atEnd() && first.fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush))
        greyed << block.text();
    }
    return greyed;
  }

  void CompareResult(Comparison& d, int r) const {
    const QPlainTextEdit* field = results_[r];
    const QString name = field->objectName();
    const QStringList shown = LinesOf(field);
    static const QRegularExpression nonFinite(
        QStringLiteral("\\b(nan|inf|infinity)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    for (const QString& line : shown) {
      if (nonFinite.match(line).hasMatch() ||
          line.contains(QStringLiteral("pas de traitement médicamenteux"), Qt::CaseInsensitive))
        d.Text(name + QStringLiteral(" shows a forbidden text"), line, QString());
    }
    const Result& expected = o_.results[r];
    if (!expected.known) return;
    CompareLines(d, name, shown, expected.lines);
    if (r == kTreatment) {
      // The steps in the ladder's order; the greyed one alone greyed.
      QStringList steps;
      for (const QString& line : shown) {
        if (line.startsWith(QStringLiteral("– ")) &&
            !(expected.greyed && expected.greyed->Matches(line)))
          steps << line;
      }
      bool inOrder = steps.size() == static_cast<qsizetype>(expected.steps.size());
      for (qsizetype i = 0; inOrder && i < steps.size(); ++i)
        inOrder = expected.steps[static_cast<std::size_t>(i)].Matches(steps[i]);
      d.Value(QStringLiteral("the steps listed in the ladder's order"), inOrder, true);
      const QStringList greyed = GreyedLines(field);
      d.Value(QStringLiteral("the treatment's greyed line"),
              expected.greyed ? greyed.size() == 1 && expected.greyed->Matches(greyed[0])
                              : greyed.isEmpty(),
              true);
    }
    const auto stale = Stale(r);
    if (stale) d.Value(name + QStringLiteral(" marked stale"), IsStale(field), *stale);
    if (stale && !*stale) Forbidden(d, r, shown);
  }

  // What the rules forbid outright, read off the lines shown, whatever the oracle expects.
  void Forbidden(Comparison& d, int r, const QStringList& shown) const {
    const bool unknown = o_.risk == lipids::Risk::Unknown;
    const QString proposal = QStringLiteral("Proposition : ");
    for (const QString& line : shown) {
      if (unknown && (line.startsWith(QStringLiteral("Objectif")) || line.startsWith(proposal) ||
                      line.startsWith(QStringLiteral("Stratégie")))) {
        d.Text(QStringLiteral("without a category, a goal or advice"), line, QString());
      }
      if (r != kTreatment || !line.startsWith(proposal)) continue;
      if (o_.boxes[kPregnancy])
        d.Text(QStringLiteral("a proposal with the pregnancy box ticked"), line, QString());
      const auto therapy = static_cast<lipids::Therapy>(o_.lists[kTherapy]);
      if (line.contains(QStringLiteral("PCSK9")) && therapy != lipids::Therapy::HighEze)
        d.Text(QStringLiteral("a PCSK9 inhibitor proposed before statin + ézétimibe"), line,
               QString());
      // One change: one drug added, or a statin started or raised.
      const QString added = line.mid(proposal.size()).section(QStringLiteral(" ≈ "), 0, 0);
      bool oneChange = added.startsWith(QStringLiteral("+ ")) && added.count(QLatin1Char('+')) == 1;
      for (lipids::Therapy statin : {lipids::Therapy::Moderate, lipids::Therapy::High}) {
        QString name = therapyNames_[static_cast<int>(statin)];
        name[0] = name[0].toLower();
        if (added == name && lipids::DrugsOf(statin).statin > lipids::DrugsOf(therapy).statin &&
            !lipids::DrugsOf(therapy).ezetimibe && !lipids::DrugsOf(therapy).pcsk9)
          oneChange = true;
      }
      if (!oneChange) d.Text(QStringLiteral("a proposal of more than one change"), line, QString());
    }
  }

  // ---- Patients the walk builds ----

  // Mostly a ticked box is unticked: a few stand ticked at a time, so that every category comes
  // up; the boxes that decide everything (ASCVD, dialysis, pregnancy) are ticked less often.
  void ToggleSomeBox(MonkeyRun& run) {
    MonkeyRandom& random = run.Random();
    QList<int> ticked, unticked;
    for (int i = 0; i < kBoxCount; ++i) {
      const bool overriding =
          i == kAscvd || i == kRecurrent || i == kPolyvascular || i == kDialysis || i == kPregnancy;
      if (o_.boxes[i]) {
        ticked << i;
      } else if (!overriding || random.Chance(40)) {
        unticked << i;
      }
    }
    const QList<int>& from =
        unticked.isEmpty() || (!ticked.isEmpty() && random.Chance(60)) ? ticked : unticked;
    const int box = from[random.Below(static_cast<int>(from.size()))];
    ToggleCheckBox(run, boxes_[box], o_.boxes[box], random.Chance(30), [this] { Recalculate(); });
  }

  // An untreated patient in primary prevention, whose category comes from one source, and an
  // LDL-C: where Table 4 and the statin indications decide.
  void PrimaryPrevention(MonkeyRun& run) {
    MonkeyRandom& random = run.Random();
    for (int box : {kAscvd, kRecurrent, kPolyvascular, kDialysis, kPregnancy, kMarked}) {
      if (o_.boxes[box])
        ToggleCheckBox(run, boxes_[box], o_.boxes[box], false, [this] { Recalculate(); });
    }
    PickItem(run, lists_[kTherapy], o_.lists[kTherapy], 0, [this] { Recalculate(); });
    switch (random.Below(5)) {
      case 0:
        TypeText(run, edits_[kScore2], &o_.edits[kScore2], Score2Text(random),
                 Typing::OverSelection);
        PickItem(run, lists_[kDiabetes], o_.lists[kDiabetes], 0, [this] { Recalculate(); });
        PickItem(run, lists_[kFh], o_.lists[kFh], 0, [this] { Recalculate(); });
        TypeText(run, edits_[kEgfr], &o_.edits[kEgfr], QString(), Typing::OverSelection);
        break;
      case 1:
        PickItem(run, lists_[kDiabetes], o_.lists[kDiabetes], random.Between(1, 4),
                 [this] { Recalculate(); });
        PickItem(run, lists_[kType], o_.lists[kType], random.Below(3), [this] { Recalculate(); });
        break;
      case 2:
        TypeText(run, edits_[kEgfr], &o_.edits[kEgfr], EgfrText(random), Typing::OverSelection);
        break;
      case 3:
        PickItem(run, lists_[kFh], o_.lists[kFh], random.Between(1, 2), [this] { Recalculate(); });
        break;
      default:
        ToggleCheckBox(run, boxes_[kMarked], o_.boxes[kMarked], false, [this] { Recalculate(); });
        break;
    }
    TypeText(run, edits_[kLdl], &o_.edits[kLdl],
             random.Chance(60) ? Table4Edge(random) : LdlText(random), Typing::OverSelection);
  }

  // ---- Texts a user types ----

  static QString Local(QString text) {
    return text.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
  }

  // At the goals and Table 4's bands in g/L, on the halves between two hundredths, and at the
  // bounds of what is taken; in mmol/L, where the reading and the ESC's print part.
  QString EdgeLdl(MonkeyRandom& random) const {
    if (Grams()) {
      return Local(
          random.OneOf({"0.39",  "0.40",   "0.54",   "0.55",   "0.69",  "0.70",  "0.99",   "1.00",
                        "1.15",  "1.16",   "1.89",   "1.90",   "0.395", "0.545", "0.5449", "0.695",
                        "0.995", "1.155",  "1.895",  "1.8949", "0.005", "0.004", "0.01",   "20",
                        "20.00", "20.004", "20.005", "0.325",  "0.65",  "2.50"}));
    }
    return Local(random.OneOf(
        {"1.00",  "1.01",   "1.02",   "1.40", "1.41",  "1.79",    "1.80",    "2.56",   "2.57",
         "2.58",  "2.59",   "2.97",   "2.98", "2.99",  "4.88",    "4.89",    "4.90",   "4.91",
         "1.4",   "1.8",    "2.6",    "3.0",  "4.9",   "1.419",   "1.4189",  "1.4319", "4.8891",
         "4.889", "0.0129", "0.0128", "51.6", "51.61", "51.6129", "51.6128", "1.0",    "4.900"}));
  }

  // Either side of each of Table 4's band edges.
  QString Table4Edge(MonkeyRandom& random) const {
    if (Grams()) {
      return Local(random.OneOf({"0.54", "0.55", "0.69", "0.70", "0.99", "1.00", "1.15", "1.16",
                                 "1.89", "1.90", "0.545", "1.155"}));
    }
    return Local(random.OneOf({"1.40", "1.41", "1.79", "1.80", "2.56", "2.57", "2.97", "2.98",
                               "4.88", "4.89", "4.90", "4.91"}));
  }

  QString LdlText(MonkeyRandom& random) const {
    if (random.Chance(45)) return EdgeLdl(random);
    return Grams() ? DecimalAround(random, 0.2, 2.6, 3) : DecimalAround(random, 0.5, 6.7, 3);
  }

  // Hundredths of g/L as typed in g/L, or as the switch writes them in mmol/L.
  QString LdlTyped(long long hundredths) const {
    const QString grams = lipids::Decimals(hundredths, 2);
    if (Grams()) return grams;
    return QString::fromStdString(
        *SwitchedUnitText(grams.toStdString(), lipids::kToMmol, lipids::kToGrams));
  }

  // Today's LDL-C whose expected level on a step lands at a goal, or a hundredth either side.
  void AimAtStep(MonkeyRun& run) {
    MonkeyRandom& random = run.Random();
    static const int goals[] = {40, 55, 70, 100, 116};
    const auto therapy = static_cast<lipids::Therapy>(o_.lists[kTherapy]);
    const lipids::Therapy step = lipids::kLadder[random.Below(4)];
    const int from = 100 - lipids::DrugsOf(therapy).reduction;
    const int to = 100 - lipids::DrugsOf(step).reduction;
    const int goal = goals[random.Below(5)];
    // The reading whose expected level is the goal, rounded either way, then a hundredth off.
    const long long reading =
        (goal * 2 * from + (random.Chance(50) ? to : 0)) / (2 * to) + random.Between(-1, 1);
    if (reading < 1) return;
    TypeText(run, edits_[kLdl], &o_.edits[kLdl], LdlTyped(reading), Typing::OverSelection);
  }

  // A measured untreated LDL-C, then today's at half of it, or a hundredth either side.
  void AimAtHalving(MonkeyRun& run) {
    MonkeyRandom& random = run.Random();
    const long long untreated = random.Between(60, 400);
    TypeText(run, edits_[kUntreated], &o_.edits[kUntreated], LdlTyped(untreated),
             Typing::OverSelection);
    TypeText(run, edits_[kLdl], &o_.edits[kLdl], LdlTyped(untreated / 2 + random.Between(-1, 1)),
             Typing::OverSelection);
  }

  QString UntreatedText(MonkeyRandom& random) const {
    if (random.Chance(40)) {
      return Local(
          Grams()
              ? random.OneOf({"1.89", "1.90", "1.895", "1.8949", "2.00", "1.00", "0.80", "1.60"})
              : random.OneOf({"4.88", "4.89", "4.90", "4.91", "4.8891", "4.889", "4.9", "5.16"}));
    }
    return Grams() ? DecimalAround(random, 0.3, 3.0, 2) : DecimalAround(random, 0.8, 7.7, 2);
  }

  static QString EgfrText(MonkeyRandom& random) {
    if (random.Chance(40)) {
      return Local(random.OneOf({"29.99", "30", "30.0", "59.99", "60", "60.0", "14.99", "15",
                                 "29.995", "59.999", "0.01", "45", "20"}));
    }
    return DecimalAround(random, 5, 120, 2);
  }

  static QString Score2Text(MonkeyRandom& random) {
    if (random.Chance(45)) {
      return Local(
          random.OneOf({"1.9",   "1.94",   "1.95",   "2",     "2.0", "9.9",  "9.94", "9.95",
                        "10",    "19.9",   "19.94",  "19.95", "20",  "0.04", "0.05", "100",
                        "100.0", "100.04", "100.05", "100.1", "12",  "22",   "25"}));
    }
    return DecimalAround(random, 0, 30, 2);
  }

  // ---- The copy ----

  // The summary of what the window shows: greyed fields left out, a stale result empty.
  std::optional<QString> Summary() const {
    auto item = [this](int list) { return lists_[list]->itemText(o_.lists[list]).toStdString(); };
    auto text = [this](int field) { return o_.edits[field].text.toStdString(); };
    TLipidSummaryFields f;
    f.ldl = text(kLdl);
    f.ldlUnit = item(kUnit);
    f.therapy = item(kTherapy);
    if (Treated()) f.untreatedLdl = text(kUntreated);
    f.diabetes = item(kDiabetes);
    if (o_.lists[kDiabetes] != 0) f.diabetesType = item(kType);
    f.egfr = text(kEgfr);
    f.familialHypercholesterolaemia = item(kFh);
    f.score2 = text(kScore2);
    f.boxes.statinIntolerance = o_.boxes[kIntolerance];
    f.boxes.ascvd = o_.boxes[kAscvd];
    f.boxes.recurrentEvent = o_.boxes[kRecurrent];
    f.boxes.polyvascularDisease = o_.boxes[kPolyvascular];
    f.boxes.dialysis = o_.boxes[kDialysis];
    f.boxes.markedlyElevatedRiskFactor = o_.boxes[kMarked];
    f.boxes.score2BeforeTherapy = Treated() && o_.boxes[kScore2Before];
    f.boxes.pregnancyPossible = o_.boxes[kPregnancy];
    f.score2BeforeTherapyInUse = Treated();
    std::string* shown[] = {&f.risk, &f.goal, &f.treatment};
    for (int r = 0; r < kResultCount; ++r) {
      const auto stale = Stale(r);
      if (!stale) return std::nullopt;
      if (!*stale) *shown[r] = results_[r]->toPlainText().toStdString();
    }
    return QString::fromStdString(BuildLipidSummary(f));
  }

  struct State {
    int lists[kListCount] = {kGrams, 0, 0, 0, 0};
    int unitTag = kGrams;
    QString namedUnit = QStringLiteral("g/L");
    ShadowEdit edits[kEditCount];
    bool boxes[kBoxCount] = {};
    Result results[kResultCount];
    lipids::Risk risk = lipids::Risk::Unknown;  // when the results were last written
    QString crossing;                           // a unit switch that moved a reading
    std::optional<QString> clipboard;
  } o_;

  char separator_ = '.';
  int calculations_ = 0;
  int unsure_ = 0;
  int advices_[10] = {};
  int borderline_ = 0;
  QStringList therapyNames_;
  Edit* edits_[kEditCount] = {};
  DropDownList* lists_[kListCount] = {};
  CheckBox* boxes_[kBoxCount] = {};
  QPlainTextEdit* results_[kResultCount] = {};
  QLabel* untreatedLabel_ = nullptr;
  QLabel* untreatedUnit_ = nullptr;
  QLabel* typeLabel_ = nullptr;
};

}  // namespace pulsaris::testing
