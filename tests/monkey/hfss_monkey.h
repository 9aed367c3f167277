/*
 * Checks the HFSS window against a shadow of what it should show. Bind looks up the window's
 * controls by object name, and StartOracle resets the shadow to the opening texts and runs the
 * show calculation. Each ActOnWindow step then does one random thing to the window and mirrors it
 * into the shadow through the matching handler. WindowDifferences compares every control with the
 * shadow and checks the format of each result's text. Recalculate, ListClick and RAZ1Click stand
 * for the window's handlers and share the State held in o_.
 */
#pragma once

#include <QLabel>
#include <array>
#include <utility>

#include "core/numeric_text.h"
#include "heart_failure/hfss_model.h"
#include "heart_failure/hfss_window.h"
#include "support/monkey.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/up_down.h"

namespace pulsaris::testing {

// The HFSS window against its oracle: an empty field marks its label bold, empties every result
// and shows "Données incomplètes"; otherwise each field is read as a whole number modulo 65536
// in the window's order, each result written as soon as it is known, and a field that does not
// read stops there with the conversion error. Digits-only fields refuse typed keys, not pastes.
// The walk runs under one of two regional settings, chosen at each opening: this window does not
// set the decimal separator.
class HfssMonkey final : public ModuleMonkey {
 public:
  explicit HfssMonkey(TForm1& form)
      : ModuleMonkey(form, {TModule::Hfss, QStringLiteral("HFSS 1.0\r\nHeart Failure Survival Score\r\n\r\n")}) {}

  QString Name() const override { return QStringLiteral("hfssWindow"); }

 protected:
  // Drawn before the window opens and compared in WindowDifferences, so the window must leave the
  // separator as the run set it.
  void BeforeOpening(MonkeyRun& run) override { separator_ = DrawRegionalSettings(run); }

  void Bind(ModuleWindow* window) override {
    for (int i = 0; i < 4; ++i) {
      lists_[i] = Find<DropDownList>(window, qPrintable(QStringLiteral("ComboBox%1").arg(i + 1)));
    }
    for (int i = 0; i < kFields; ++i) {
      fields_[i] = Find<Edit>(window, kFieldNames[i][0]);
      labels_[i] = Find<QLabel>(window, kFieldNames[i][1]);
    }
    upDown2_ = Find<UpDown>(window, "UpDown2");
    // The order follows kPam, kNonInvasive, kInvasive and kClass, which index o_.results.
    const char* results[] = {"pam", "Edit3", "Edit4", "Edit8"};
    for (int i = 0; i < 4; ++i) results_[i] = Find<QLineEdit>(window, results[i]);
    warning_ = Find<QWidget>(window, "Label12");
    incomplete_ = Find<QWidget>(window, "Label27");
    // Edit4, the invasive result, is also one of these controls, so its visibility follows the
    // fourth list too.
    const char* wedge[] = {"Label10", "Edit6", "Label16", "Label14", "Edit4"};
    for (int i = 0; i < 5; ++i) wedge_[i] = Find<QWidget>(window, wedge[i]);
  }

  void StartOracle(MonkeyRun&) override {
    o_ = State{};
    const char* texts[] = {"80", "60", "50", "20", "137", "12", "13"};
    for (int i = 0; i < kFields; ++i) {
      o_.fields[i].text = QString::fromLatin1(texts[i]);
      // Only the LVEF field takes any key, because its spin box writes into it.
      o_.fields[i].digitsOnly = i != kLvef;
      o_.fields[i].onChange = [this] { Recalculate(); };
    }
    // The spin box is bound to the LVEF field over 0..100, and it writes its position into the
    // field on show, before the show handler computes.
    o_.upDown2.Initialize(&o_.fields[kLvef], 0, 100, 20);
    o_.upDown2.WriteOnShow();
    Recalculate();  // the show handler
  }

  void ActOnWindow(MonkeyRun& run) override {
    MonkeyRandom& random = run.Random();
    // With 20 outcomes, a field edit has 10, the spin box 2, a list 4, RAZ 1, a result box 1 and
    // an arrow key 2.
    const int roll = random.Below(20);
    if (roll < 10) {
      const int field = random.Below(kFields);
      const int low = kTypical[field][0];
      const int high = kTypical[field][1];
      EditText(run, fields_[field], &o_.fields[field],
               [low, high](MonkeyRandom& r) { return WholeNumberAround(r, low, high); });
    } else if (roll < 12) {
      StepSpinBox(run, upDown2_, fields_[kLvef], o_.upDown2);
    } else if (roll < 16) {
      const int list = random.Below(4);
      ChooseItem(run, lists_[list], o_.lists[list], [this, list] { ListClick(list); });
    } else if (roll < 17) {
      TriggerMenuEntry(run, Window(), QStringLiteral("RAZ"), [this] { RAZ1Click(); });
    } else if (roll < 18) {
      // There is no shadow here, yet the result texts are still compared with the oracle's, so
      // typing must leave them as they were.
      EditText(run, results_[random.Below(4)], nullptr,
               [](MonkeyRandom& r) { return WholeNumberAround(r, 0, 9); });
    } else {
      const int field = random.Below(kFields);
      // Only the LVEF field has a spin box for the arrow key to step.
      PressArrowKey(run, fields_[field], field == kLvef ? &o_.upDown2 : nullptr,
                    random.Chance(50) ? 1 : -1);
    }
  }

  QStringList WindowDifferences() const override {
    Comparison d;
    d.Value(QStringLiteral("decimal separator"), DecimalSeparator(), separator_);
    for (int i = 0; i < 4; ++i)
      d.Value(lists_[i]->objectName(), lists_[i]->ItemIndex(), o_.lists[i]);
    for (int i = 0; i < kFields; ++i) {
      d.Text(fields_[i]->objectName(), fields_[i]->text(), o_.fields[i].text);
      d.Value(fields_[i]->objectName() + QStringLiteral(" digits only"), fields_[i]->DigitsOnly(),
              o_.fields[i].digitsOnly);
      d.Value(labels_[i]->objectName() + QStringLiteral(" bold"), labels_[i]->font().bold(),
              o_.bold[i]);
    }
    for (int i = 0; i < 4; ++i)
      d.Text(results_[i]->objectName(), results_[i]->text(), o_.results[i]);
    d.Value(QStringLiteral("Label12 shown"), !warning_->isHidden(), o_.warningShown);
    d.Value(QStringLiteral("Label27 shown"), !incomplete_->isHidden(), o_.incompleteShown);
    for (QWidget* control : wedge_) {
      d.Value(control->objectName() + QStringLiteral(" shown"), !control->isHidden(),
              o_.wedgeShown);
    }
    // Each group is optional, so an emptied result also matches.
    d.Pattern(QStringLiteral("pam"), results_[0]->text(), ResultPattern("(\\d+%sep\\d)?"));
    d.Pattern(QStringLiteral("Edit3"), results_[1]->text(), ResultPattern("(\\d+%sep\\d\\d)?"));
    d.Pattern(QStringLiteral("Edit4"), results_[2]->text(), ResultPattern("(\\d+%sep\\d\\d)?"));
    d.Pattern(QStringLiteral("Edit8"), results_[3]->text(),
              ResultPattern("(Risque faible|Risque moyen|Risque fort)?"));
    return d.List();
  }

 private:
  // The measurement fields in the order of the empty test, with the labels they mark.
  enum { kSystolic, kDiastolic, kHeartRate, kLvef, kSodium, kWedge, kPeakVO2, kFields };
  static constexpr const char* kFieldNames[kFields][2] = {
      {"pas", "Label5"},   {"pad", "Label6"},    {"Edit1", "Label3"}, {"Edit2", "Label4"},
      {"Edit5", "Label8"}, {"Edit6", "Label10"}, {"Edit7", "Label15"}};
  static constexpr int kTypical[kFields][2] = {{60, 200},  {30, 120}, {40, 140}, {5, 80},
                                               {120, 150}, {5, 40},   {5, 30}};
  enum { kPam, kNonInvasive, kInvasive, kClass };

  // For example, "65537" gives 65537 & 0xFFFF = 1, and "65536" gives 0.
  static std::uint16_t Measurement(const ShadowEdit& field) {
    // Reduced modulo 65536.
    return static_cast<std::uint16_t>(ParseWholeNumber(field.text.toStdString()) & 0xFFFF);
  }

  static QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }

  static QString Format(const char* pattern, long double value) {
    return QString::fromStdString(FormatNumber(pattern, value));
  }

  // First every label is unbolded, then each empty field is bolded, so several can be bold at
  // once. Any empty field clears all four results and stops before anything is parsed.
  void Recalculate() {
    bool complete = true;
    for (bool& bold : o_.bold) bold = false;
    for (int i = 0; i < kFields; ++i) {
      if (!o_.fields[i].text.isEmpty()) continue;
      o_.bold[i] = true;
      complete = false;
      for (QString& result : o_.results) result.clear();
    }
    o_.incompleteShown = !complete;
    if (!complete) return;

    THfssInput inputs;
    inputs.Systolic = Measurement(o_.fields[kSystolic]);
    inputs.Diastolic = Measurement(o_.fields[kDiastolic]);
    // Each result is stored before the next field is parsed. A field that fails later leaves the
    // earlier results new and the later ones as they were.
    const double mean = MeanArterialPressure(*inputs.Systolic, *inputs.Diastolic);
    o_.results[kPam] = Format("0.0", mean);
    // Only lists 1 and 2 feed the score; lists 0 and 3 change visibility alone.
    inputs.Ischaemic = o_.lists[1];
    inputs.ConductionDelay = o_.lists[2];
    inputs.HeartRate = Measurement(o_.fields[kHeartRate]);
    inputs.Lvef = Measurement(o_.fields[kLvef]);
    inputs.PeakVO2 = Measurement(o_.fields[kPeakVO2]);
    inputs.Sodium = Measurement(o_.fields[kSodium]);
    const double nonInvasive = HfssNonInvasive(inputs, mean);
    o_.results[kNonInvasive] = Format("0.00", nonInvasive);
    // The wedge pressure is read only after the non-invasive result is written, so it affects the
    // invasive score alone.
    inputs.WedgePressure = Measurement(o_.fields[kWedge]);
    o_.results[kInvasive] = Format("0.00", HfssInvasive(inputs, mean));
    // The risk class comes from the non-invasive score, not the invasive one.
    o_.results[kClass] = Utf8(MortalityRiskText(ClassifyRisk(nonInvasive)));
  }

  void ListClick(int list) {
    switch (list) {
      case 0:
        // Index 1 of the first list shows the warning, and the scores are recomputed as well.
        o_.warningShown = o_.lists[0] == 1;
        Recalculate();
        break;
      case 3:
        // The wedge controls show only at index 0, and this list does not recompute.
        o_.wedgeShown = o_.lists[3] == 0;
        break;
      default:
        Recalculate();
        break;
    }
  }

  // The fields are emptied in the window's own order. The lists go back to their defaults
  // directly, without ListClick, so the warning and wedge flags are set here by hand.
  void RAZ1Click() {
    for (int field : {kHeartRate, kLvef, kSystolic, kDiastolic, kSodium, kWedge, kPeakVO2}) {
      o_.fields[field].SetText(QString());
    }
    o_.lists = {0, 1, 1, 0};
    o_.warningShown = false;
    o_.wedgeShown = true;
  }

  // The defaults are the window's state before its show handler: lists at 0, 1, 1, 0, results "0"
  // with no class, and no label bold.
  struct State {
    std::array<int, 4> lists = {0, 1, 1, 0};
    ShadowEdit fields[kFields];
    ShadowSpinBox upDown2;
    bool bold[kFields] = {};
    QString results[4] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QString()};
    bool warningShown = false, incompleteShown = false, wedgeShown = true;
  } o_;

  // The separator the run drew for this opening; '.' until BeforeOpening runs.
  char separator_ = '.';
  DropDownList* lists_[4] = {};
  Edit* fields_[kFields] = {};
  QLabel* labels_[kFields] = {};
  UpDown* upDown2_ = nullptr;
  QLineEdit* results_[4] = {};
  QWidget *warning_ = nullptr, *incomplete_ = nullptr;
  QWidget* wedge_[5] = {};
};

}  // namespace pulsaris::testing
