#pragma once

#include <QClipboard>
#include <QLabel>
#include <optional>
#include <string>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "monkey/unit_switch_oracle.h"
#include "risk/score2_summary.h"
#include "risk/score2_window.h"
#include "support/exact_decimal.h"
#include "support/monkey.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/result_marks.h"
#include "widgets/controls/up_down.h"

namespace pulsaris::testing {

// The Score2 window against its oracle. The risk, model and category come from the oracle's own
// copy of the published equations (SCORE2, SCORE2-OP with its diabetes term, SCORE2-Diabetes)
// and of the guidelines' bands; the texts of both unit switches from exact decimal arithmetic.
// The change the patient may make from the trials' hazard ratios on those risks, its reduction and
// number to treat in whole tenths; stopping smoking only where the published smoking term is above
// 0, no result without a change, never a negative reduction. Also the greyed fields, the notes,
// the hints, the marks, the focus after typing and the copied summary.
class Score2Monkey final : public ModuleMonkey {
 public:
  explicit Score2Monkey(TForm1& form)
      : ModuleMonkey(form, {TModule::Score2, QStringLiteral("Score2 1.1\r\n")}) {}

  QString Name() const override { return QStringLiteral("score2Window"); }

 protected:
  void Bind(ModuleWindow* window) override {
    const char* lists[] = {"region", "sex", "smoker", "diabetes", "hba1cUnit", "unit"};
    for (int i = 0; i < kListCount; ++i) lists_[i] = Find<DropDownList>(window, lists[i]);
    const char* edits[] = {"age", "systolic",     "diagnosis",        "hba1c", "egfr", "total",
                           "hdl", "ldlReduction", "systolicReduction"};
    for (int i = 0; i < kEditCount; ++i) edits_[i] = Find<Edit>(window, edits[i]);
    const char* spins[] = {"ageUpDown", "systolicUpDown", "diagnosisUpDown"};
    for (int i = 0; i < kSpinCount; ++i) spins_[i] = Find<UpDown>(window, spins[i]);
    const char* results[] = {"risk",
                             "model",
                             "category",
                             "nonHdl",
                             "changedRisk",
                             "absoluteReduction",
                             "numberNeededToTreat"};
    for (int i = 0; i < kResultCount; ++i) results_[i] = Find<QLineEdit>(window, results[i]);
    stop_ = Find<CheckBox>(window, "stopSmoking");
    note_ = Find<QLabel>(window, "ldlNote");
    smokingNote_ = Find<QLabel>(window, "smokingNote");
    ldlUnit_ = Find<QLabel>(window, "ldlReductionUnit");
  }

  void StartOracle(MonkeyRun&) override {
    o_ = State{};
    const char* texts[] = {"50", "140", "50", "7.0", "90", "2.00", "0.50", "", ""};
    for (int i = 0; i < kEditCount; ++i) {
      o_.edits[i].text = QString::fromLatin1(texts[i]);
      o_.edits[i].onChange = [this] { Recalculate(); };
    }
    const int ranges[][3] = {{40, 89, 50}, {80, 250, 140}, {10, 89, 50}};
    for (int i = 0; i < kSpinCount; ++i)
      o_.spins[i].Initialize(&o_.edits[i], ranges[i][0], ranges[i][1], ranges[i][2]);
    // As the window becomes visible, age then pressure; the age at diagnosis is not written.
    o_.spins[kAge].WriteOnShow();
    o_.spins[kSystolic].WriteOnShow();
  }

  void ActOnWindow(MonkeyRun& run) override {
    MonkeyRandom& random = run.Random();
    o_.focus.clear();
    o_.clipboard.reset();
    const int roll = random.Below(46);
    if (roll < 6) {
      const int spin = random.Below(kSpinCount);
      if (random.Chance(50)) {
        TypeInto(run, spin, [spin](MonkeyRandom& r) { return TypicalWholeNumber(r, spin); });
      } else {
        StepSpinBox(run, spins_[spin], edits_[spin], o_.spins[spin]);
      }
    } else if (roll < 9) {
      TypeInto(run, kHba1c, [this](MonkeyRandom& r) {
        return o_.lists[kHba1cUnit] == kPercent ? DecimalAround(r, 4, 14, 2)
                                                : DecimalAround(r, 20, 130, 1);
      });
    } else if (roll < 11) {
      TypeInto(run, kEgfr, [](MonkeyRandom& r) {
        return r.Chance(40) ? r.OneOf({"44", "45", "44.9", "45.0"}) : DecimalAround(r, 10, 130, 1);
      });
    } else if (roll < 16) {
      const int field = random.Chance(50) ? kTotal : kHdl;
      const bool grams = o_.lists[kUnit] == kGrams;
      const double high = (field == kTotal ? 10.0 : 3.0) / (grams ? 2.58 : 1.0);
      TypeInto(run, field, [high](MonkeyRandom& r) { return DecimalAround(r, 0, high, 3); });
    } else if (roll < 30) {
      static const int weights[kListCount] = {2, 2, 2, 3, 2, 3};  // lists by how much they do
      int pick = random.Below(14);
      int list = 0;
      while (pick >= weights[list]) pick -= weights[list++];
      ChooseItem(run, lists_[list], o_.lists[list], ListHandler(list));
    } else if (roll < 33) {
      // The diabetes list from the keyboard: the focus stays on it, whatever it greys.
      static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
      PressListKey(run, lists_[kDiabetes], o_.lists[kDiabetes], keys[random.Below(4)],
                   ListHandler(kDiabetes));
      o_.focus = lists_[kDiabetes]->objectName();
    } else if (roll < 35) {
      // Across the models' edge, with and without diabetes.
      TypeInto(run, kAge, [](MonkeyRandom& r) {
        return r.OneOf({"69", "70", "49", "50", "87", "88"});
      });
    } else if (roll < 36) {
      PressArrowKey(run, edits_[random.Chance(50) ? kTotal : kEgfr], nullptr,
                    random.Chance(50) ? 1 : -1);
    } else if (roll < 38) {
      TriggerMenuEntry(run, Window(), QStringLiteral("&Copier les résultats"),
                       [this] { o_.clipboard = Summary(); });
    } else if (roll < 40) {
      // Most of what a user would lower it by, the non-HDL cholesterol's reach and beyond.
      const double high = o_.lists[kUnit] == kGrams ? 2.0 : 5.0;
      TypeInto(run, kLdlReduction,
               [high](MonkeyRandom& r) { return DecimalAround(r, 0, high, 2); });
    } else if (roll < 42) {
      TypeInto(run, kSystolicReduction, [](MonkeyRandom& r) {
        return r.Chance(70) ? WholeNumberAround(r, 0, 60) : DecimalAround(r, 0, 90, 1);
      });
    } else if (roll < 44) {
      ToggleCheckBox(run, stop_, o_.stop, random.Chance(50), [this] { Recalculate(); });
      if (stop_->isEnabled()) o_.focus = stop_->objectName();
    } else {
      EditText(run, results_[random.Below(kResultCount)], nullptr,
               [](MonkeyRandom& r) { return WholeNumberAround(r, 0, 9); });
    }
  }

  QStringList WindowDifferences() const override {
    Comparison d;
    d.Value(QStringLiteral("decimal separator"), DecimalSeparator(), '.');
    for (int i = 0; i < kListCount; ++i)
      d.Value(lists_[i]->objectName(), lists_[i]->ItemIndex(), o_.lists[i]);
    d.Value(QStringLiteral("hba1cUnit's Tag"), lists_[kHba1cUnit]->Tag, o_.hba1cTag);
    d.Value(QStringLiteral("unit's Tag"), lists_[kUnit]->Tag, o_.unitTag);
    for (int i = 0; i < kEditCount; ++i) {
      d.Text(edits_[i]->objectName(), edits_[i]->text(), o_.edits[i].text);
      d.Value(edits_[i]->objectName() + QStringLiteral(" enabled"), edits_[i]->isEnabled(),
              Enabled(i));
      d.Value(edits_[i]->objectName() + QStringLiteral(" marked as not taken"),
              IsInvalidInput(edits_[i]), !Taken(i));
    }
    d.Value(QStringLiteral("hba1cUnit enabled"), lists_[kHba1cUnit]->isEnabled(), Enabled(kHba1c));
    d.Text(QStringLiteral("region's hint"), lists_[kRegion]->statusTip(),
           QString::fromUtf8(kRegionHints[o_.lists[kRegion]]));
    d.Text(QStringLiteral("hba1c's hint"), edits_[kHba1c]->statusTip(), o_.hba1cHint);
    d.Text(QStringLiteral("total's hint"), edits_[kTotal]->statusTip(), o_.totalHint);
    d.Text(QStringLiteral("hdl's hint"), edits_[kHdl]->statusTip(), o_.hdlHint);
    d.Text(QStringLiteral("ldlReduction's hint"), edits_[kLdlReduction]->statusTip(), o_.ldlHint);
    d.Text(QStringLiteral("ldlReduction's unit"), ldlUnit_->text(), o_.ldlUnit);
    d.Value(QStringLiteral("stopSmoking checked"), stop_->isChecked(), o_.stop);
    d.Value(QStringLiteral("stopSmoking enabled"), stop_->isEnabled(), StopInUse());
    d.Value(QStringLiteral("stopSmoking marked as not taken"), IsInvalidInput(stop_), false);
    d.Text(QStringLiteral("ldlNote"), note_->text(), o_.note);
    d.Value(QStringLiteral("ldlNote marked stale"), IsStale(note_), NoteStale());
    d.Text(QStringLiteral("smokingNote"), smokingNote_->text(),
           Smoker() && !StopInUse() ? QString::fromUtf8(kStopSmokingNote) : QString());
    for (int i = 0; i < kResultCount; ++i) {
      d.Text(results_[i]->objectName(), results_[i]->text(), o_.results[i]);
      d.Value(results_[i]->objectName() + QStringLiteral(" marked stale"), IsStale(results_[i]),
              Stale(i));
    }
    d.Text(QStringLiteral("category's colour"), results_[kCategory]->styleSheet(), o_.colour);
    d.Pattern(QStringLiteral("risk"), results_[kRisk]->text(), ResultPattern("0|\\d+%sep\\d %"));
    d.Pattern(QStringLiteral("nonHdl"), results_[kNonHdl]->text(),
              ResultPattern("(-?\\d+%sep\\d\\d (g/L|mmol/L))?"));
    d.Pattern(QStringLiteral("changedRisk"), results_[kChangedRisk]->text(),
              ResultPattern("(\\d+%sep\\d %)?"));
    d.Pattern(QStringLiteral("absoluteReduction"), results_[kAbsoluteReduction]->text(),
              ResultPattern("(\\d+%sep\\d points)?"));
    d.Pattern(QStringLiteral("numberNeededToTreat"), results_[kNumberNeededToTreat]->text(),
              ResultPattern("([1-9]\\d*)?"));
    if (!o_.focus.isEmpty()) {
      d.Text(QStringLiteral("the focus"),
             Window()->focusWidget() ? Window()->focusWidget()->objectName() : QString(), o_.focus);
    }
    if (o_.clipboard) {
      d.Text(QStringLiteral("the clipboard"), QApplication::clipboard()->text(), *o_.clipboard);
    }
    return d.List();
  }

 private:
  enum { kRegion, kSex, kSmoker, kDiabetes, kHba1cUnit, kUnit, kListCount };
  enum {
    kAge,
    kSystolic,
    kDiagnosis,
    kHba1c,
    kEgfr,
    kTotal,
    kHdl,
    kLdlReduction,  // the change from here on
    kSystolicReduction,
    kEditCount
  };
  static constexpr int kSpinCount = 3;  // the first three edits
  enum {
    kRisk,
    kModel,
    kCategory,
    kNonHdl,
    kChangedRisk,  // the change's from here on
    kAbsoluteReduction,
    kNumberNeededToTreat,
    kResultCount
  };
  static constexpr int kGrams = 1;
  static constexpr int kPercent = 0;
  static constexpr int kYes = 1;

  static constexpr const char* kLdlTrialsNote =
      "Au-delà de 75 ans, peu d'essais de baisse du LDL-C sans maladie cardiovasculaire.";
  static constexpr const char* kStopSmokingNote =
      "Arrêt du tabac : bénéfice non estimable par SCORE2-OP à cet âge ; l'arrêt reste "
      "recommandé";
  static QString LdlHint(const QString& unit) {
    return QStringLiteral("Baisse du LDL-C en %1, au-dessous du non-HDL ; vide : aucune").arg(unit);
  }

  static constexpr const char* kRegionHints[] = {
      "Pays à risque faible : France, Belgique, Espagne, Royaume-Uni...",
      "Pays à risque modéré : Allemagne, Italie, Portugal, Suède...",
      "Pays à risque élevé : Pologne, Hongrie, République tchèque, Croatie...",
      "Pays à risque très élevé : Russie, Ukraine, Roumanie, Bulgarie...",
  };

  static QString TypicalWholeNumber(MonkeyRandom& random, int spin) {
    switch (spin) {
      case kAge:
        return WholeNumberAround(random, 40, 89);
      case kSystolic:
        return WholeNumberAround(random, 80, 250);
      default:
        return WholeNumberAround(random, 10, 89);
    }
  }

  // A keyboard edit of a field: the focus stays in it.
  void TypeInto(MonkeyRun& run, int field, const TextSource& typical) {
    EditText(run, edits_[field], &o_.edits[field], typical);
    if (edits_[field]->isEnabled()) o_.focus = edits_[field]->objectName();
  }

  std::function<void()> ListHandler(int list) {
    switch (list) {
      case kRegion:
      case kSex:
      case kSmoker:
      case kDiabetes:
        return [this] { Recalculate(); };
      case kHba1cUnit:
        return [this] { Hba1cUnitClick(); };
      default:
        return [this] { UnitClick(); };
    }
  }

  // ---- What the window shows: which fields are in use, and taken ----

  bool Diabetes() const { return o_.lists[kDiabetes] == kYes; }
  bool Smoker() const { return o_.lists[kSmoker] == kYes; }
  // Stopping smoking is for a smoker whose model has a smoking term above 0 at the age the arrows
  // read; the box is greyed, and not used, otherwise.
  bool StopInUse() const {
    return Smoker() && SmokingTerm(o_.lists[kSex], o_.spins[kAge].Reading(), Diabetes()) > 0;
  }
  // SCORE2-Diabetes' own variables count under 70; from 70 on, only the eGFR.
  bool Enabled(int field) const {
    if (field == kDiagnosis || field == kHba1c)
      return Diabetes() && o_.spins[kAge].Reading() < kOlderFrom;
    if (field == kEgfr) return Diabetes();
    return true;
  }

  std::optional<long double> Number(int field) const {
    return TryParseNumber(
        EitherSeparatorAs(o_.edits[field].text.toStdString(), DecimalSeparator()));
  }
  static bool Positive(std::optional<long double> value) { return value && *value > 0; }

  // HbA1c in mmol/mol, by the master equation for a text in per cent.
  std::optional<long double> HbA1cMmol() const {
    const auto value = Number(kHba1c);
    if (!value) return std::nullopt;
    return o_.lists[kHba1cUnit] == kPercent ? PercentToMmol(*value) : *value;
  }

  bool CholesterolTaken(int field) const {
    const auto own = Number(field);
    const auto other = Number(field == kTotal ? kHdl : kTotal);
    if (!Positive(own)) return false;
    if (!Positive(other)) return true;
    return field == kTotal ? *other < *own : *own < *other;
  }

  // Whether the calculation takes the text as shown; a greyed field is not used, so nothing in
  // it is wrong.
  bool Taken(int field) const {
    if (!Enabled(field)) return true;
    switch (field) {
      case kAge:
      case kSystolic:
        return o_.spins[field].TextIsPosition();
      case kDiagnosis:
        return o_.spins[kDiagnosis].TextIsPosition() &&
               o_.spins[kDiagnosis].Reading() <= o_.spins[kAge].Reading();
      case kHba1c:
        try {
          return Positive(HbA1cMmol());
        } catch (const FloatingPointError&) {
          return false;  // a per cent beyond any mmol/mol
        }
      case kEgfr:
        return Positive(Number(kEgfr));
      case kLdlReduction:
      case kSystolicReduction:
        return ChangeTaken(field);
      default:
        return CholesterolTaken(field);
    }
  }

  // An empty change is none. A reduction is 0 or more; of LDL-C, below the total minus HDL when
  // both can be taken; of systolic pressure, leaving 80 mmHg of the pressure the arrows read.
  bool ChangeTaken(int field) const {
    if (o_.edits[field].text.isEmpty()) return true;
    const auto reduction = Number(field);
    if (!reduction || *reduction < 0) return false;
    if (field == kSystolicReduction) return o_.spins[kSystolic].Reading() - *reduction >= 80;
    if (!CholesterolTaken(kTotal) || !CholesterolTaken(kHdl)) return true;
    return *reduction < *Number(kTotal) - *Number(kHdl);
  }

  // What each input showed: list items and texts, and the change when asked.
  QStringList Shown(bool withChange) const {
    QStringList shown;
    for (int list : o_.lists) shown << QString::number(list);
    for (int field = 0; field < kLdlReduction; ++field) shown << o_.edits[field].text;
    if (withChange) {
      shown << QString::number(o_.stop) << o_.edits[kLdlReduction].text
            << o_.edits[kSystolicReduction].text;
    }
    return shown;
  }
  // A written result goes stale when an input it comes from is not taken or shows otherwise;
  // the non-HDL comes from the cholesterols and their unit alone, the change's results from the
  // change too.
  bool Stale(int result) const {
    if (o_.results[result].isEmpty()) return false;
    if (result == kNonHdl) {
      const QStringList& from = o_.writtenFrom[1];
      return !Taken(kTotal) || !Taken(kHdl) || o_.edits[kTotal].text != from[0] ||
             o_.edits[kHdl].text != from[1] || o_.lists[kUnit] != from[2].toInt();
    }
    if (result >= kChangedRisk) return ChangeStale();
    for (int field = 0; field < kLdlReduction; ++field) {
      if (!Taken(field)) return true;
    }
    return Shown(false) != o_.writtenFrom[0];
  }
  bool ChangeStale() const {
    for (int field = 0; field < kEditCount; ++field) {
      if (!Taken(field)) return true;
    }
    return Shown(true) != o_.writtenFrom[2];
  }
  bool NoteStale() const { return !o_.note.isEmpty() && ChangeStale(); }

  // ---- The published equations ----

  static constexpr int kOlderFrom = 70;

  static long double PercentToMmol(long double percent) {
    return CheckedResult(CheckedResult(percent - 2.15L) * 10.929L);
  }
  static long double MmolToPercent(long double mmol) {
    return CheckedResult(CheckedDivide(mmol, 10.929L) + 2.15L);
  }

  struct TPerson {
    int sex, age, smoker, systolic, region;
    long double total, hdl;  // mmol/L
    bool diabetes;
    int diagnosis;
    long double hba1c, egfr;  // mmol/mol; mL/min/1.73 m²
  };

  // Coefficients, in the order the papers print them: age, smoking, systolic, diabetes, total,
  // HDL; then smoking, systolic, diabetes, total and HDL times age.
  struct TEquation {
    long double ageCentre, ageUnit, systolicCentre, systolicUnit, hdlCentre, hdlUnit;
    long double terms[11];
    long double meanPredictor, baselineSurvival;
    long double scales[4][2];  // low, moderate, high, very high: scale 1, scale 2
  };

  // SCORE2 (Eur Heart J 2021;42:2439-54) and SCORE2-OP (Eur Heart J 2021;42:2455-67), [sex];
  // SCORE2-Diabetes (Eur Heart J 2023;44:2544-56) keeps SCORE2's centring and calibration.
  // clang-format off
  static constexpr TEquation kScore2[2] = {
      {60, 5, 120, 20, 1.3L, 0.5L,
       {0.3742L, 0.6012L, 0.2777L, 0, 0.1458L, -0.2698L, -0.0755L, -0.0255L, 0, -0.0281L, 0.0426L},
       0, 0.9605L, {{-0.5699L, 0.7476L}, {-0.1565L, 0.8009L}, {0.3207L, 0.9360L}, {0.5836L, 0.8294L}}},
      {60, 5, 120, 20, 1.3L, 0.5L,
       {0.4648L, 0.7744L, 0.3131L, 0, 0.1002L, -0.2606L, -0.1088L, -0.0277L, 0, -0.0226L, 0.0613L},
       0, 0.9776L, {{-0.7380L, 0.7019L}, {-0.3143L, 0.7701L}, {0.5710L, 0.9369L}, {0.9412L, 0.8329L}}},
  };
  static constexpr TEquation kOlder[2] = {
      {73, 1, 150, 1, 1.4L, 1,
       {0.0634L, 0.3524L, 0.0094L, 0.4245L, 0.0850L, -0.3564L, -0.0247L, -0.0005L, -0.0174L, 0.0073L, 0.0091L},
       0.0929L, 0.7576L, {{-0.34L, 1.19L}, {0.01L, 1.25L}, {0.08L, 1.15L}, {0.05L, 0.70L}}},
      {73, 1, 150, 1, 1.4L, 1,
       {0.0789L, 0.4921L, 0.0102L, 0.6010L, 0.0605L, -0.3040L, -0.0255L, -0.0004L, -0.0107L, -0.0009L, 0.0154L},
       0.2290L, 0.8082L, {{-0.52L, 1.01L}, {-0.10L, 1.10L}, {0.38L, 1.09L}, {0.38L, 0.69L}}},
  };
  static constexpr long double kDiabetesTerms[2][11] = {
      {0.5368L, 0.4774L, 0.1322L, 0.6457L, 0.1102L, -0.1087L, -0.0672L, -0.0268L, -0.0983L, -0.0181L, 0.0095L},
      {0.6624L, 0.6139L, 0.1421L, 0.8096L, 0.1127L, -0.1568L, -0.1122L, -0.0167L, -0.1272L, -0.0200L, 0.0186L},
  };
  // Age at diagnosis, HbA1c, ln eGFR, its square; HbA1c and ln eGFR times age.
  static constexpr long double kDiabetesOwnTerms[2][6] = {
      {-0.0998L, 0.0955L, -0.0591L, 0.0058L, -0.0134L, 0.0115L},
      {-0.1180L, 0.1173L, -0.0640L, 0.0062L, -0.0196L, 0.0169L},
  };
  // clang-format on

  // The risk in per cent: 1 - S0^exp(x - mean) before, 1 - exp(-exp(s1 + s2 ln(-ln(1 - p))))
  // after the regional recalibration.
  static long double PublishedRisk(const TPerson& p) {
    const bool older = p.age >= kOlderFrom;
    const bool detailed = p.diabetes && !older;
    const TEquation& e = older ? kOlder[p.sex] : kScore2[p.sex];
    const long double* b = detailed ? kDiabetesTerms[p.sex] : e.terms;
    const long double age = CheckedDivide(p.age - e.ageCentre, e.ageUnit);
    const long double smoker = p.smoker;
    const long double diabetes = p.diabetes ? 1 : 0;
    const long double systolic = CheckedDivide(p.systolic - e.systolicCentre, e.systolicUnit);
    const long double total = CheckedResult(p.total - 6);
    const long double hdl = CheckedDivide(p.hdl - e.hdlCentre, e.hdlUnit);
    long double x = CheckedResult(b[0] * age + b[1] * smoker + b[2] * systolic + b[3] * diabetes +
                                  b[4] * total + b[5] * hdl + b[6] * age * smoker +
                                  b[7] * age * systolic + b[8] * age * diabetes +
                                  b[9] * age * total + b[10] * age * hdl - e.meanPredictor);
    if (detailed) {
      const long double* c = kDiabetesOwnTerms[p.sex];
      const long double diagnosis = CheckedDivide(p.diagnosis - 50.0L, 5.0L);
      const long double hba1c = CheckedDivide(p.hba1c - 31.0L, 9.34L);
      const long double egfr = CheckedDivide(CheckedLog(p.egfr) - 4.5L, 0.15L);
      x = CheckedResult(x +
                        CheckedResult(c[0] * diagnosis + c[1] * hba1c + c[2] * egfr +
                                      c[3] * egfr * egfr + c[4] * age * hba1c + c[5] * age * egfr));
    }
    const long double uncalibrated = 1 - CheckedPow(e.baselineSurvival, CheckedExp(x));
    const long double* scale = e.scales[p.region];
    const long double hazard = CheckedLog(-CheckedLog(1 - uncalibrated));
    return CheckedResult((1 - CheckedExp(-CheckedExp(scale[0] + scale[1] * hazard))) * 100);
  }

  // The smoking coefficient plus its product with the centred age, in the model for this sex, age
  // and diabetes: SCORE2-OP's for men, 0.3524 - 0.0247 (age - 73), is below 0 from 88.
  static long double SmokingTerm(int sex, int age, bool diabetes) {
    const bool older = age >= kOlderFrom;
    const TEquation& e = older ? kOlder[sex] : kScore2[sex];
    const long double* b = diabetes && !older ? kDiabetesTerms[sex] : e.terms;
    return b[1] + b[6] * (age - e.ageCentre) / e.ageUnit;
  }

  // The category off the risk as shown, in tenths of a per cent: with diabetes under 70 the 2023
  // bands (moderate from 5, high from 10, very high from 20 %), otherwise the 2021 ones by age;
  // a diabetic's eGFR below 45 is very high whatever the risk.
  enum class TBand { Low, LowToModerate, Moderate, High, VeryHigh };
  static TBand Band(const TPerson& p, long long tenths) {
    if (p.diabetes && p.egfr < 45) return TBand::VeryHigh;
    if (p.diabetes && p.age < kOlderFrom) {
      if (tenths >= 200) return TBand::VeryHigh;
      if (tenths >= 100) return TBand::High;
      return tenths >= 50 ? TBand::Moderate : TBand::Low;
    }
    // Under 50: high from 2.5 %, very high from 7.5 %; 50 to 69: 5 and 10 %; 70 on: 7.5 and 15 %.
    const long long high = p.age < 50 ? 25 : p.age < kOlderFrom ? 50 : 75;
    const long long veryHigh = p.age < 50 ? 75 : p.age < kOlderFrom ? 100 : 150;
    if (tenths >= veryHigh) return TBand::VeryHigh;
    return tenths >= high ? TBand::High : TBand::LowToModerate;
  }

  void ShowBand(TBand band, bool kidneys) {
    struct TLook {
      const char* text;
      const char* colour;
    };
    static const TLook looks[] = {{"Risque faible", "rgb(120, 200, 120)"},
                                  {"Risque faible à modéré", "rgb(120, 200, 120)"},
                                  {"Risque modéré", "rgb(250, 225, 80)"},
                                  {"Risque élevé", "rgb(255, 170, 60)"},
                                  {"Risque très élevé", "rgb(235, 90, 80)"}};
    const TLook& look = looks[static_cast<int>(band)];
    o_.results[kCategory] = QString::fromUtf8(look.text) +
                            (kidneys ? QString::fromUtf8(" (atteinte rénale sévère)") : QString());
    o_.colour = QStringLiteral("background-color: %1;").arg(QLatin1String(look.colour));
  }

  // ---- The handlers ----

  void Recalculate() {
    const auto total = Number(kTotal);
    const auto hdl = Number(kHdl);
    if (!Positive(total) || !Positive(hdl) || !(*hdl < *total)) return;
    const bool grams = o_.lists[kUnit] == kGrams;
    TPerson p{};
    p.region = o_.lists[kRegion];
    p.sex = o_.lists[kSex];
    p.age = o_.spins[kAge].Read();
    p.smoker = o_.lists[kSmoker];
    p.systolic = o_.spins[kSystolic].Read();
    p.total = grams ? CheckedResult(*total * 2.58L) : *total;
    p.hdl = grams ? CheckedResult(*hdl * 2.58L) : *hdl;
    p.diabetes = Diabetes();
    if (p.diabetes) {
      const auto egfr = Number(kEgfr);
      if (!Positive(egfr)) return;
      p.egfr = *egfr;
      if (p.age < kOlderFrom) {
        const auto hba1c = HbA1cMmol();
        p.diagnosis = o_.spins[kDiagnosis].Read();
        if (!Positive(hba1c) || p.diagnosis > p.age) return;
        p.hba1c = *hba1c;
      }
    }
    const long double published = PublishedRisk(p);
    const std::string risk = FormatNumber("0.0 %", published);
    const long long tenths = Tenths(risk);
    o_.results[kRisk] = QString::fromStdString(risk);
    o_.results[kModel] = QString::fromUtf8(p.age >= kOlderFrom ? "SCORE2-OP"
                                           : p.diabetes        ? "SCORE2-Diabète"
                                                               : "SCORE2");
    ShowBand(Band(p, tenths), p.diabetes && p.egfr < 45);
    o_.results[kNonHdl] = QString::fromStdString(FormatNumber("0.00", *total - *hdl)) +
                          (grams ? QStringLiteral(" g/L") : QStringLiteral(" mmol/L"));
    o_.writtenFrom[0] = Shown(false);
    o_.writtenFrom[1] = {o_.edits[kTotal].text, o_.edits[kHdl].text,
                         QString::number(o_.lists[kUnit])};
    if (ChangeTaken(kLdlReduction) && ChangeTaken(kSystolicReduction)) {
      ShowChange(p, published, tenths, grams);
    }
  }

  // The digits of a number written with one decimal, as a whole number of tenths.
  static long long Tenths(const std::string& text) {
    long long tenths = 0;
    for (char c : text) {
      if (c >= '0' && c <= '9') tenths = tenths * 10 + (c - '0');
    }
    return tenths;
  }

  // Stopping smoking: the same equations for a non-smoker, where that risk is the lower one. Then
  // HR = 0.78 per mmol/L of LDL-C and 0.80 per 10 mmHg, r' = 100 (1 - (1 - r / 100)^HR). The
  // reduction is that of the two risks as written, in tenths; the number to treat 1000 / tenths,
  // rounded up. Nothing that acts: no result at all.
  void ShowChange(const TPerson& person, long double published, long long tenths, bool grams) {
    long double changed = published;
    bool acts = false;
    if (o_.stop && Smoker()) {
      TPerson nonSmoker = person;
      nonSmoker.smoker = 0;
      const long double nonSmokerRisk = PublishedRisk(nonSmoker);
      if (nonSmokerRisk < published) {
        changed = nonSmokerRisk;
        acts = true;
      }
    }
    const auto ldl = Number(kLdlReduction);
    const auto systolic = Number(kSystolicReduction);
    const long double ldlMmol = ldl ? (grams ? CheckedResult(*ldl * 2.58L) : *ldl) : 0;
    const long double pressure = systolic ? *systolic : 0;
    if (!acts && ldlMmol == 0 && pressure == 0) {
      for (int r = kChangedRisk; r < kResultCount; ++r) o_.results[r].clear();
      o_.note.clear();
      o_.writtenFrom[2] = Shown(true);
      return;
    }
    if (ldlMmol != 0 || pressure != 0) {
      const long double ratio = CheckedPow(0.78L, ldlMmol) * CheckedPow(0.80L, pressure / 10);
      changed = CheckedResult(100 * (1 - CheckedPow(1 - changed / 100, ratio)));
    }
    const std::string changedText = FormatNumber("0.0 %", changed);
    const long long reduction = tenths - Tenths(changedText);
    const long long size = reduction < 0 ? -reduction : reduction;
    o_.results[kChangedRisk] = QString::fromStdString(changedText);
    o_.results[kAbsoluteReduction] = QStringLiteral("%1%2%3%4 points")
                                         .arg(reduction < 0 ? QStringLiteral("-") : QString())
                                         .arg(size / 10)
                                         .arg(QChar(DecimalSeparator()))
                                         .arg(size % 10);
    o_.results[kNumberNeededToTreat] =
        reduction > 0 ? QString::number((1000 + reduction - 1) / reduction) : QString();
    o_.note = ldlMmol > 0 && person.age > 75 ? QString::fromUtf8(kLdlTrialsNote) : QString();
    o_.writtenFrom[2] = Shown(true);
  }

  void UnitClick() {
    const bool grams = o_.lists[kUnit] == kGrams;
    // Two decimals either way, through the factor 2.58 mmol/L per g/L.
    const UnitSwitchWay toMmol{[](const Fraction& v) { return v * kMmolPerGram; },
                               &GramsToMmolExtended, 2, 2};
    const UnitSwitchWay toGrams{[](const Fraction& v) { return v / kMmolPerGram; },
                                &MmolToGramsExtended, 2, 2};
    SwitchShadowTexts(
        o_.lists[kUnit], o_.unitTag, {&o_.edits[kTotal], &o_.edits[kHdl], &o_.edits[kLdlReduction]},
        grams ? toGrams : toMmol, grams ? toMmol : toGrams, TDecimalReading::EitherSeparator);
    // Named once the texts are in it: a refused switch throws first.
    const QString unit = grams ? QStringLiteral("g/L") : QStringLiteral("mmol/L");
    o_.totalHint = QStringLiteral("Cholestérol total en ") + unit;
    o_.hdlHint = QStringLiteral("Cholestérol HDL en ") + unit;
    o_.ldlHint = LdlHint(unit);
    o_.ldlUnit = unit;
    Recalculate();
  }

  void Hba1cUnitClick() {
    const bool percent = o_.lists[kHba1cUnit] == kPercent;
    // Per cent with three decimals at least, mmol/mol with two, one more where the way back
    // needs it: 50 mmol/mol must stay 50 and keep its risk.
    const UnitSwitchWay toPercent{
        [](const Fraction& v) { return v / kMmolPerPercent + kNgspOffset; }, &MmolToPercent, 3, 4};
    const UnitSwitchWay toMmol{
        [](const Fraction& v) { return (v - kNgspOffset) * kMmolPerPercent; }, &PercentToMmol, 2,
        3};
    SwitchShadowTexts(o_.lists[kHba1cUnit], o_.hba1cTag, {&o_.edits[kHba1c]},
                      percent ? toPercent : toMmol, percent ? toMmol : toPercent,
                      TDecimalReading::EitherSeparator);
    o_.hba1cHint = percent ? QStringLiteral("HbA1c en %") : QStringLiteral("HbA1c en mmol/mol");
    Recalculate();
  }

  // ---- The unit switches ----

  static inline const Fraction kMmolPerGram = MakeFraction(258, 100);
  static inline const Fraction kMmolPerPercent = MakeFraction(10929, 1000);
  static inline const Fraction kNgspOffset = MakeFraction(215, 100);
  static long double GramsToMmolExtended(long double v) { return CheckedResult(v * 2.58L); }
  static long double MmolToGramsExtended(long double v) { return CheckedDivide(v, 2.58L); }

  // ---- The copy ----

  QString Summary() const {
    auto item = [this](int list) { return lists_[list]->itemText(o_.lists[list]).toStdString(); };
    auto text = [this](int field) { return o_.edits[field].text.toStdString(); };
    auto result = [this](int r) { return Stale(r) ? std::string() : o_.results[r].toStdString(); };
    TScore2SummaryFields f;
    f.region = item(kRegion);
    f.sex = item(kSex);
    f.age = text(kAge);
    f.smoker = item(kSmoker);
    f.systolic = text(kSystolic);
    f.total = text(kTotal);
    f.hdl = text(kHdl);
    f.cholesterolUnit = item(kUnit);
    f.diabetes = item(kDiabetes);
    if (Enabled(kDiagnosis)) f.diagnosis = text(kDiagnosis);
    if (Enabled(kHba1c)) f.hba1c = text(kHba1c);
    f.hba1cUnit = item(kHba1cUnit);
    if (Enabled(kEgfr)) f.egfr = text(kEgfr);
    f.model = result(kModel);
    f.risk = result(kRisk);
    f.category = result(kCategory);
    f.nonHdl = result(kNonHdl);
    f.stopSmoking = o_.stop && StopInUse();
    if (!o_.edits[kLdlReduction].text.isEmpty()) f.ldlReduction = text(kLdlReduction);
    if (!o_.edits[kSystolicReduction].text.isEmpty())
      f.systolicReduction = text(kSystolicReduction);
    f.changedRisk = result(kChangedRisk);
    f.absoluteReduction = result(kAbsoluteReduction);
    f.numberNeededToTreat = result(kNumberNeededToTreat);
    if (!NoteStale()) f.ldlNote = o_.note.toStdString();
    return QString::fromStdString(BuildScore2Summary(f));
  }

  struct State {
    int lists[kListCount] = {0, 0, 0, 0, kPercent, kGrams};
    int hba1cTag = kPercent, unitTag = kGrams;
    ShadowEdit edits[kEditCount];
    ShadowSpinBox spins[kSpinCount];
    QString hba1cHint = QStringLiteral("HbA1c en %");
    QString totalHint = QStringLiteral("Cholestérol total en g/L");
    QString hdlHint = QStringLiteral("Cholestérol HDL en g/L");
    QString ldlHint = LdlHint(QStringLiteral("g/L"));
    QString ldlUnit = QStringLiteral("g/L");
    bool stop = false;
    QString results[kResultCount] = {QStringLiteral("0")};
    QString colour;
    QString note;
    // Every input's shown state; the cholesterols' and their unit; every input's and the change's.
    QStringList writtenFrom[3];
    QString focus;  // the control that must have the focus, when the oracle knows it
    std::optional<QString> clipboard;
  } o_;

  DropDownList* lists_[kListCount] = {};
  Edit* edits_[kEditCount] = {};
  UpDown* spins_[kSpinCount] = {};
  QLineEdit* results_[kResultCount] = {};
  CheckBox* stop_ = nullptr;
  QLabel* note_ = nullptr;
  QLabel* smokingNote_ = nullptr;
  QLabel* ldlUnit_ = nullptr;
};

}  // namespace pulsaris::testing
