#pragma once

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "monkey/af_rules.h"
#include "monkey/unit_switch_oracle.h"
#include "support/exact_decimal.h"
#include "support/monkey.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/result_marks.h"
#include "widgets/controls/up_down.h"

namespace pulsaris::testing {

// The FA window against its oracle. CHA2DS2-VA, CHA2DS2-VASc, HAS-BLED, the clearance as shown
// and each DOAC's dose come from the oracle's own reading of the rules (af_rules.h); each reason
// must name the facts that decide, in order. Also the creatinine unit switch, which must leave
// the creatinine on the same side of 132.6 and 200 µmol/L, the marks (a weight or creatinine not
// taken, the results it feeds stale) and the copied results. The walk leans on the thresholds:
// ages 64 to 66, 74, 75, 79, 80, weights at 50, 60 and 120 kg, creatinines at 132.6 and 200 µmol/L,
// and clearances on each edge and on the halves between two tenths. The window follows the regional
// decimal separator, drawn at each opening.
class AfMonkey final : public ModuleMonkey {
 public:
  explicit AfMonkey(TForm1& form)
      : ModuleMonkey(form, {TModule::Fa, QStringLiteral("FA 1.0\r\n")}) {}
  ~AfMonkey() override {
    qInfo("faWindow: %d calculations, %d left unchecked within a hair of a rounding half",
          calculations_, unsure_);
  }

  QString Name() const override { return QStringLiteral("faWindow"); }

 protected:
  void BeforeOpening(MonkeyRun& run) override { separator_ = DrawRegionalSettings(run); }

  void Bind(ModuleWindow* window) override {
    const char* edits[] = {"age", "weight", "creatinine"};
    for (int i = 0; i < kEditCount; ++i) edits_[i] = Find<Edit>(window, edits[i]);
    ageUpDown_ = Find<UpDown>(window, "ageUpDown");
    const char* lists[] = {"sex", "creatinineUnit", "strokeHistory", "childPugh"};
    for (int i = 0; i < kListCount; ++i) lists_[i] = Find<DropDownList>(window, lists[i]);
    for (int i = 0; i < af::kBoxCount; ++i) boxes_[i] = Find<CheckBox>(window, kBoxNames[i]);
    const char* results[] = {"cha2ds2va", "cha2ds2vaAdvice", "cha2ds2vasc",
                             "hasBled",   "hasBledText",     "clearance"};
    for (int i = 0; i < kDoses; ++i) lines_[i] = Find<QLineEdit>(window, results[i]);
    for (int drug = 0; drug < af::kDrugCount; ++drug) {
      const QByteArray name = kDrugNames[drug];
      lines_[kDoses + drug] = Find<QLineEdit>(window, name + "Dose");
      reasons_[drug] = Find<QPlainTextEdit>(window, name + "Reason");
    }
    note_ = Find<QLabel>(window, "otherInteractions");
  }

  void StartOracle(MonkeyRun&) override {
    o_ = State{};
    o_.edits[kAge].text = QStringLiteral("70");
    for (ShadowEdit& edit : o_.edits) edit.onChange = [this] { Recalculate(); };
    o_.age.Initialize(&o_.edits[kAge], kYoungest, kOldest, 70);
    o_.age.WriteOnShow();
  }

  void ActOnWindow(MonkeyRun& run) override {
    MonkeyRandom& random = run.Random();
    o_.clipboardHas.reset();
    const int roll = random.Below(100);
    if (roll < 14) {
      EditText(run, edits_[kWeight], &o_.edits[kWeight],
               [this](MonkeyRandom& r) { return WeightText(r); });
    } else if (roll < 28) {
      EditText(run, edits_[kCreatinine], &o_.edits[kCreatinine],
               [this](MonkeyRandom& r) { return CreatinineText(r); });
    } else if (roll < 35) {
      AimAtClearance(run);
    } else if (roll < 43) {
      if (random.Chance(50)) {
        EditText(run, edits_[kAge], &o_.edits[kAge], [](MonkeyRandom& r) {
          return r.Chance(40) ? r.OneOf({"64", "65", "66", "74", "75", "79", "80", "18", "110"})
                              : WholeNumberAround(r, kYoungest, kOldest);
        });
      } else {
        StepSpinBox(run, ageUpDown_, edits_[kAge], o_.age);
      }
    } else if (roll < 49) {
      ChooseItem(run, lists_[kUnit], o_.lists[kUnit], [this] { UnitClick(); });
    } else if (roll < 52) {
      // A creatinine on an edge, then the other unit.
      TypeText(run, edits_[kCreatinine], &o_.edits[kCreatinine], EdgeCreatinine(random),
               Typing::OverSelection);
      PickItem(run, lists_[kUnit], o_.lists[kUnit], 1 - o_.lists[kUnit], [this] { UnitClick(); });
    } else if (roll < 56) {
      ChooseItem(run, lists_[kSex], o_.lists[kSex], [this] { Recalculate(); });
    } else if (roll < 59) {
      ChooseItem(run, lists_[kStroke], o_.lists[kStroke], [this] { Recalculate(); });
    } else if (roll < 61) {
      ChooseItem(run, lists_[kChildPugh], o_.lists[kChildPugh], [this] { Recalculate(); });
    } else if (roll < 90) {
      // Mostly a ticked box is unticked: a few boxes stand ticked at a time, so that the doses
      // also turn on the clearance and the patient, not only on the stops.
      QList<int> ticked, unticked;
      for (int i = 0; i < af::kBoxCount; ++i) (o_.boxes[i] ? ticked : unticked) << i;
      const QList<int>& from = !ticked.isEmpty() && random.Chance(60) ? ticked : unticked;
      const int box = from[random.Below(static_cast<int>(from.size()))];
      ToggleCheckBox(run, boxes_[box], o_.boxes[box], random.Chance(30), [this] { Recalculate(); });
    } else if (roll < 92) {
      TriggerMenuEntry(run, Window(), QStringLiteral("&Copier les résultats"),
                       [this] { o_.clipboardHas = CopiedTexts(); });
    } else if (roll < 96) {
      EditText(run, lines_[random.Below(kLineCount)], nullptr,
               [](MonkeyRandom& r) { return WholeNumberAround(r, 0, 9); });
    } else {
      PressArrowKey(run, edits_[random.Chance(50) ? kWeight : kCreatinine], nullptr,
                    random.Chance(50) ? 1 : -1);
    }
  }

  QStringList WindowDifferences() const override {
    Comparison d;
    d.Value(QStringLiteral("decimal separator"), DecimalSeparator(), separator_);
    for (int i = 0; i < kListCount; ++i)
      d.Value(lists_[i]->objectName(), lists_[i]->ItemIndex(), o_.lists[i]);
    d.Value(QStringLiteral("creatinineUnit's Tag"), lists_[kUnit]->Tag, o_.unitTag);
    for (int i = 0; i < kEditCount; ++i) {
      d.Text(edits_[i]->objectName(), edits_[i]->text(), o_.edits[i].text);
      d.Value(edits_[i]->objectName() + QStringLiteral(" marked as not taken"),
              IsInvalidInput(edits_[i]), !Taken(i));
    }
    for (int i = 0; i < af::kBoxCount; ++i)
      d.Value(boxes_[i]->objectName(), boxes_[i]->Checked(), o_.boxes[i]);
    d.Text(QStringLiteral("creatinine's hint"), edits_[kCreatinine]->statusTip(),
           o_.lists[kUnit] == kMilligrams ? QStringLiteral("Créatinine en mg/L")
                                          : QStringLiteral("Créatinine en µmol/L"));
    for (int r = 0; r < kResultCount; ++r) {
      const Result& expected = o_.results[r];
      QWidget* field = Field(r);
      const QString name = field->objectName();
      if (r < kLineCount) {
        if (expected.known) d.Text(name, lines_[r]->text(), expected.text);
      } else {
        const QString reason = reasons_[r - kReasons]->toPlainText();
        if (expected.known) {
          QStringList facts = af::FactsOf(reason);
          if (expected.facts.contains(af::kSomeClearanceFact)) {
            for (QString& fact : facts) {
              if (fact.startsWith(QStringLiteral("ClCr ")) && fact != af::kLowClearanceFact &&
                  fact != af::kHighClearanceFact)
                fact = af::kSomeClearanceFact;
            }
          }
          d.Text(name + QStringLiteral("'s facts"), facts.join(QStringLiteral(" | ")),
                 expected.facts.join(QStringLiteral(" | ")));
        }
        d.Value(name + QStringLiteral(" empty"), reason.isEmpty(), expected.empty);
        static const QRegularExpression nonFinite(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        d.Value(name + QStringLiteral(" shows a non-finite number"),
                nonFinite.match(reason).hasMatch(), false);
      }
      d.Value(name + QStringLiteral(" marked stale"), IsStale(field), Stale(r));
    }
    for (int r : {kVa, kVasc, kHasBled}) {
      d.Pattern(lines_[r]->objectName(), lines_[r]->text(), ResultPattern("\\d"));
    }
    d.Pattern(QStringLiteral("clearance"), lines_[kClearance]->text(),
              ResultPattern("(\\d+%sep\\d|\\d(%sep\\d+)?E\\d+)?"));
    d.Value(QStringLiteral("the note on other interactions shown"), note_->isVisible(), true);
    d.Text(QStringLiteral("the note on other interactions"), note_->text(),
           QStringLiteral("Autres interactions : se reporter au RCP"));
    if (!o_.crossing.isEmpty()) d.Text(QStringLiteral("the unit switch"), o_.crossing, QString());
    if (o_.clipboardHas) {
      const QString copied = QApplication::clipboard()->text();
      for (const QString& text : *o_.clipboardHas) {
        d.Value(QStringLiteral("the copy holds ") + text, copied.contains(text), true);
      }
    }
    return d.List();
  }

 private:
  static constexpr int kYoungest = 18;
  static constexpr int kOldest = 110;

  enum { kAge, kWeight, kCreatinine, kEditCount };
  enum { kSex, kUnit, kStroke, kChildPugh, kListCount };
  // The boxes, in the order of af::Box.
  // clang-format off
  static constexpr const char* kBoxNames[af::kBoxCount] = {
      "dialysis", "kidneyTransplant", "heartFailure", "hypertension", "diabetes",
      "vascularDisease", "uncontrolledHypertension", "liverDisease", "bleeding", "labileInr",
      "antiplateletOrNsaid", "alcohol", "mechanicalValve", "mitralStenosis", "liverCoagulopathy",
      "gastroOesophagealDisease", "verapamil", "dronedarone", "ciclosporin", "erythromycin",
      "ketoconazoleOrItraconazole", "voriconazoleOrPosaconazole", "hivProteaseInhibitor",
      "amiodarone", "clarithromycin", "tacrolimus", "ssriOrSnri", "strongInducer"};
  // clang-format on
  static constexpr const char* kDrugNames[af::kDrugCount] = {"apixaban", "rivaroxaban", "edoxaban",
                                                             "dabigatran"};
  // The one-line results, then the four doses' reasons.
  enum {
    kVa,
    kAdvice,
    kVasc,
    kHasBled,
    kHasBledText,
    kClearance,
    kDoses,
    kLineCount = kDoses + af::kDrugCount,
    kReasons = kLineCount,
    kResultCount = kReasons + af::kDrugCount
  };
  static constexpr int kMilligrams = 1;
  static constexpr int kWoman = 1;

  // Every input has a number: the edits, the lists, then the boxes.
  static constexpr int ListInput(int list) { return int{kEditCount} + list; }
  static constexpr int BoxInput(int box) { return int{kEditCount} + int{kListCount} + box; }

  QWidget* Field(int result) const {
    return result < kLineCount ? static_cast<QWidget*>(lines_[result])
                               : reasons_[result - kReasons];
  }

  // ---- What each result is computed from ----

  static std::vector<int> Inputs(int result) {
    const std::vector<int> va = {kAge,
                                 BoxInput(af::kHeartFailure),
                                 BoxInput(af::kHypertension),
                                 BoxInput(af::kUncontrolledHypertension),
                                 BoxInput(af::kDiabetes),
                                 BoxInput(af::kVascularDisease),
                                 ListInput(kStroke)};
    const std::vector<int> clearance = {
        ListInput(kSex), kAge, kWeight, kCreatinine, ListInput(kUnit), BoxInput(af::kDialysis)};
    std::vector<int> inputs;
    switch (result) {
      case kVa:
        return va;
      case kAdvice:
        inputs = va;
        inputs.insert(inputs.end(),
                      {BoxInput(af::kMechanicalValve), BoxInput(af::kMitralStenosis)});
        return inputs;
      case kVasc:
        inputs = va;
        inputs.push_back(ListInput(kSex));
        return inputs;
      case kHasBled:
      case kHasBledText:
        return {BoxInput(af::kUncontrolledHypertension),
                BoxInput(af::kDialysis),
                BoxInput(af::kKidneyTransplant),
                kCreatinine,
                ListInput(kUnit),
                BoxInput(af::kLiverDisease),
                BoxInput(af::kLiverCoagulopathy),
                ListInput(kChildPugh),
                ListInput(kStroke),
                BoxInput(af::kBleeding),
                BoxInput(af::kLabileInr),
                kAge,
                BoxInput(af::kAntiplateletOrNsaid),
                BoxInput(af::kAlcohol)};
      case kClearance:
        return clearance;
      default:
        inputs = clearance;
        inputs.push_back(ListInput(kChildPugh));
        for (int box :
             {af::kMechanicalValve, af::kMitralStenosis, af::kLiverDisease, af::kLiverCoagulopathy,
              af::kGastroOesophageal, af::kBleeding, af::kAntiplateletOrNsaid, af::kVerapamil,
              af::kAmiodarone, af::kDronedarone, af::kCiclosporin, af::kTacrolimus,
              af::kErythromycin, af::kClarithromycin, af::kKetoconazole, af::kVoriconazole,
              af::kHivProteaseInhibitor, af::kSsriOrSnri, af::kStrongInducer})
          inputs.push_back(BoxInput(box));
        return inputs;
    }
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

  // Whether the calculation takes the input as shown: lists and boxes always.
  bool Taken(int input) const {
    if (input == kAge) return o_.age.TextIsPosition();
    if (input == kWeight || input == kCreatinine) return Measure(input).taken;
    return true;
  }

  // A result goes stale when an input it comes from is not taken or shows otherwise than when it
  // was written; an empty one carries no mark.
  bool Stale(int result) const {
    if (o_.results[result].empty) return false;
    for (int input : Inputs(result)) {
      if (!Taken(input)) return true;
    }
    return ShownInputs(result) != o_.results[result].writtenFrom;
  }

  // ---- The handlers ----

  struct Result {
    bool known = true;  // false: only the program's own steps can tell (see af::Unsure)
    bool empty = true;
    QString text;       // a one-line result
    QStringList facts;  // a reason: the facts it must name
    QStringList writtenFrom;
  };

  void Write(int result, const QString& text) {
    Result& r = o_.results[result];
    r.known = true;
    r.text = text;
    r.empty = text.isEmpty();
    r.writtenFrom = ShownInputs(result);
  }

  // A reason is never empty; what it must say is the facts it names.
  void WriteReason(int result, const QStringList& facts) {
    Write(result, QStringLiteral("-"));
    o_.results[result].facts = facts;
  }

  // Written, but only the program's own steps can tell how.
  void WriteUnsure(int result) {
    Write(result, QStringLiteral("?"));
    o_.results[result].known = false;
    ++unsure_;
  }

  af::Measurement Measure(int field) const { return af::ReadMeasurement(o_.edits[field].text); }

  // Each result is written from the inputs as they stand when every measurement it comes from is
  // taken; otherwise it keeps what it showed, stale.
  void Recalculate() {
    ++calculations_;
    af::Patient p;
    p.age = o_.age.Read();
    p.woman = o_.lists[kSex] == kWoman;
    p.strokeHistory = o_.lists[kStroke];
    p.childPugh = o_.lists[kChildPugh];
    std::copy(std::begin(o_.boxes), std::end(o_.boxes), p.boxes.begin());
    p.weight = Measure(kWeight);
    p.creatinine = Measure(kCreatinine);
    p.milligrams = o_.lists[kUnit] == kMilligrams;
    Write(kVa, QString::number(af::Cha2ds2Va(p)));
    Write(kAdvice, af::Cha2ds2VaAdvice(p));
    Write(kVasc, QString::number(af::Cha2ds2Vasc(p)));
    if (!p.creatinine.taken) return;
    try {
      const int hasBled = af::HasBled(p);
      Write(kHasBled, QString::number(hasBled));
      Write(kHasBledText, af::HasBledText(hasBled));
    } catch (const af::Unsure&) {
      WriteUnsure(kHasBled);
      WriteUnsure(kHasBledText);
    }
    if (!p.weight.taken) return;
    const auto clearance = af::ShownClearance(p);
    if (!clearance) {
      Write(kClearance, QString());
    } else if (clearance->known) {
      Write(kClearance, clearance->text);
    } else {
      WriteUnsure(kClearance);
    }
    for (int i = 0; i < af::kDrugCount; ++i) {
      try {
        const af::Advice advice = af::AdviseDoac(static_cast<af::Drug>(i), p, clearance);
        Write(kDoses + i, af::DoseText(static_cast<af::Drug>(i), advice));
        WriteReason(kReasons + i, advice.facts);
      } catch (const af::Unsure&) {
        WriteUnsure(kDoses + i);
        WriteUnsure(kReasons + i);
      }
    }
  }

  static long double MilligramsToMicromol(long double v) { return CheckedResult(v * 8.84L); }
  static long double MicromolToMilligrams(long double v) { return CheckedDivide(v, 8.84L); }

  void UnitClick() {
    // At least the one decimal the thresholds are judged at in µmol/L, and on the same side of
    // each there; up to four decimals in mg/L.
    const UnitSwitchWay toMicromol{[](const Fraction& v) { return v * af::kMicromolPerMilligram; },
                                   &MilligramsToMicromol, 1, 3, 1};
    const UnitSwitchWay toMilligrams{
        [](const Fraction& v) { return v / af::kMicromolPerMilligram; }, &MicromolToMilligrams, 0,
        4};
    const bool milligrams = o_.lists[kUnit] == kMilligrams;
    const QString before = o_.edits[kCreatinine].text;
    const af::Measurement was = Measure(kCreatinine);
    SwitchShadowTexts(o_.lists[kUnit], o_.unitTag, {&o_.edits[kCreatinine]},
                      milligrams ? toMilligrams : toMicromol,
                      milligrams ? toMicromol : toMilligrams, TDecimalReading::EitherSeparator);
    const af::Measurement is = Measure(kCreatinine);
    if (o_.edits[kCreatinine].text != before && was.present && is.present) {
      const af::OneDecimal from = af::CreatinineMicromol(was, !milligrams);
      const af::OneDecimal to = af::CreatinineMicromol(is, milligrams);
      for (long long threshold : {1326LL, 2000LL}) {
        bool crossed = false;
        try {
          crossed = af::Below(from, threshold) != af::Below(to, threshold);
        } catch (const af::Unsure&) {
        }
        if (crossed && o_.crossing.isEmpty()) {
          o_.crossing = QStringLiteral("rewrote %1 as %2, across %3 µmol/L")
                            .arg(before, o_.edits[kCreatinine].text)
                            .arg(threshold / 10.0);
        }
      }
    }
    Recalculate();
  }

  // ---- Texts a user types ----

  static QString Local(QString text) {
    return text.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
  }

  static QString Written(long double value, int decimals) {
    return QString::fromStdString(FormatNumber(DecimalsPattern(decimals), value));
  }

  // The clearances the doses turn on, as shown, and halves between two tenths.
  static long double TargetClearance(MonkeyRandom& random) {
    static const long double targets[] = {14.9L,  15.0L,  29.9L,  30.0L,  49.9L,  50.0L,
                                          50.1L,  95.0L,  95.1L,  14.95L, 29.95L, 49.95L,
                                          50.05L, 95.05L, 15.05L, 30.05L, 45.0L,  120.0L};
    return targets[random.Below(static_cast<int>(std::size(targets)))];
  }

  long double CreatinineMgPerDl(long double value) const {
    return o_.lists[kUnit] == kMilligrams ? value / 10 : value / 88.4L;
  }

  long double ClearanceFactor() const {
    return (140 - o_.age.Reading()) * (o_.lists[kSex] == kWoman ? 0.85L : 1.0L) / 72;
  }

  // Apixaban's and edoxaban's 60 kg, and the cautions' 120 and 50 kg.
  static QString EdgeWeight(MonkeyRandom& random) {
    if (random.Chance(40)) {
      return Local(random.OneOf(
          {"120", "120.01", "119.99", "120.0", "121", "50", "49.99", "50.01", "50.0", "49"}));
    }
    return Local(
        random.OneOf({"60", "60", "61", "60.0", "59.9", "60.1", "60.01", "59.99", "61.0"}));
  }

  QString WeightText(MonkeyRandom& random) const {
    const af::Measurement creatinine = Measure(kCreatinine);
    const int roll = random.Below(100);
    if (roll < 40) return EdgeWeight(random);
    if (roll < 70 && creatinine.present) {
      const long double weight =
          TargetClearance(random) * CreatinineMgPerDl(creatinine.value) / ClearanceFactor();
      return Written(weight, random.Between(0, 3));
    }
    return DecimalAround(random, 40, 110, 1);
  }

  QString EdgeCreatinine(MonkeyRandom& random) const {
    if (o_.lists[kUnit] == kMilligrams) {
      return Local(
          random.OneOf({"15", "14.99", "14.995", "14.994", "14.9943", "14.9944", "15.0", "22.62",
                        "22.6", "22.61", "22.624", "22.6244", "22.63", "22.619"}));
    }
    return Local(random.OneOf({"132.5", "132.6", "132.55", "132.549", "133", "132", "199.9", "200",
                               "200.0", "199.95", "199.949", "199.96"}));
  }

  // A creatinine for the weight shown that puts the clearance near a threshold.
  QString AimedCreatinine(MonkeyRandom& random, long double weight) const {
    const long double mgPerDl = weight * ClearanceFactor() / TargetClearance(random);
    return Written(o_.lists[kUnit] == kMilligrams ? mgPerDl * 10 : mgPerDl * 88.4L,
                   random.Between(0, 3));
  }

  QString CreatinineText(MonkeyRandom& random) const {
    const af::Measurement weight = Measure(kWeight);
    const int roll = random.Below(100);
    if (roll < 35) return EdgeCreatinine(random);
    if (roll < 60 && weight.present) return AimedCreatinine(random, weight.value);
    return o_.lists[kUnit] == kMilligrams ? DecimalAround(random, 5, 25, 2)
                                          : DecimalAround(random, 45, 220, 1);
  }

  // A terminating decimal written out in full.
  static QString ExactText(const Fraction& value) {
    int decimals = 0;
    for (Fraction scaled = value; scaled.denominator != 1 && decimals < 12; ++decimals)
      scaled = scaled * MakeFraction(10, 1);
    return QString::fromStdString(*RoundedText(value, decimals, DecimalSeparator()));
  }

  // A creatinine and then a weight that give a chosen clearance exactly, a threshold or a half
  // between two tenths: with q a short decimal, the creatinine (140 - age) x sex x q mg/L and the
  // weight 7.2 x q x the clearance.
  void AimAtClearance(MonkeyRun& run) {
    MonkeyRandom& random = run.Random();
    if (random.Chance(30)) {
      // A weight on apixaban's and edoxaban's edge, and a clearance near a threshold.
      const QString weight = EdgeWeight(random);
      TypeText(run, edits_[kWeight], &o_.edits[kWeight], weight, Typing::OverSelection);
      TypeText(run, edits_[kCreatinine], &o_.edits[kCreatinine],
               AimedCreatinine(random, *TryParseNumber(weight.toStdString())),
               Typing::OverSelection);
      return;
    }
    static const int hundredths[] = {1490, 1500, 2990, 3000, 4990, 5000, 5010, 9500,
                                     9510, 1495, 2995, 4995, 5005, 9505, 1505, 3005};
    static const int quotients[][2] = {{1, 10}, {1, 8}, {3, 20}, {1, 5}, {1, 4}, {3, 10}};
    const int* q = quotients[random.Below(static_cast<int>(std::size(quotients)))];
    const Fraction quotient = MakeFraction(q[0], q[1]);
    const Fraction clearance =
        MakeFraction(hundredths[random.Below(static_cast<int>(std::size(hundredths)))], 100);
    const Fraction sex = o_.lists[kSex] == kWoman ? MakeFraction(85, 100) : MakeFraction(1, 1);
    const Fraction milligrams = MakeFraction(140 - o_.age.Reading(), 1) * sex * quotient;
    const Fraction creatinine =
        o_.lists[kUnit] == kMilligrams ? milligrams : milligrams * af::kMicromolPerMilligram;
    const Fraction weight = MakeFraction(72, 10) * quotient * clearance;
    TypeText(run, edits_[kCreatinine], &o_.edits[kCreatinine], ExactText(creatinine),
             Typing::OverSelection);
    TypeText(run, edits_[kWeight], &o_.edits[kWeight], ExactText(weight), Typing::OverSelection);
  }

  // ---- The copy ----

  // What the copied results must hold: every result line as shown, unless stale or empty.
  QStringList CopiedTexts() const {
    QStringList texts;
    for (int r = 0; r < kLineCount; ++r) {
      if (o_.results[r].known && !o_.results[r].empty && !Stale(r)) texts << o_.results[r].text;
    }
    return texts;
  }

  struct State {
    int lists[kListCount] = {0, 0, 0, 0};
    int unitTag = 0;
    ShadowEdit edits[kEditCount];
    ShadowSpinBox age;
    bool boxes[af::kBoxCount] = {};
    Result results[kResultCount];
    QString crossing;  // a unit switch that moved the creatinine across a threshold
    std::optional<QStringList> clipboardHas;
  } o_;

  char separator_ = '.';
  int calculations_ = 0;
  int unsure_ = 0;
  Edit* edits_[kEditCount] = {};
  UpDown* ageUpDown_ = nullptr;
  DropDownList* lists_[kListCount] = {};
  CheckBox* boxes_[af::kBoxCount] = {};
  QLineEdit* lines_[kLineCount] = {};
  QPlainTextEdit* reasons_[af::kDrugCount] = {};
  QLabel* note_ = nullptr;
};

}  // namespace pulsaris::testing
