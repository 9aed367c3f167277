/*
 * ChdMonkey drives the RCV II window with random edits, spin clicks, list choices and check
 * toggles, and applies each one to the shadow State o_ that predicts what the window should show.
 * Bind finds the real widgets by object name. StartOracle resets the shadow and wires its change
 * handlers, so it has to run before any action reaches the shadow. ActOnWindow picks one action
 * per call, and WindowDifferences compares every widget with the shadow and checks the shape of
 * each result text. Recalculate turns the shadow inputs into a profile and the four results.
 */
#pragma once

#include <QProgressBar>
#include <cmath>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "monkey/unit_switch_oracle.h"
#include "risk/chd_model.h"
#include "risk/chd_window.h"
#include "support/exact_decimal.h"
#include "support/monkey.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/up_down.h"

namespace pulsaris::testing {

// The RCV II window against its oracle: the person's profile keeps a cholesterol whose text
// does not read; an implausible profile shows "Erreur" and keeps the other results; a
// cholesterol edit recalculates only for a number other than 0; the unit switch converts each
// text that reads, recalculating in between, before the Tag follows the selection, or, when a
// value has no equivalent in the other unit, converts none and puts the list back.
class ChdMonkey final : public ModuleMonkey {
 public:
  explicit ChdMonkey(TForm1& form)
      : ModuleMonkey(form, {TModule::Rcv2, QString::fromUtf8("RCV 1.3\r\nRisque Cardio Vasculaire\r\nCalculs "
                                              "basés sur les équations de Framingham\r\n")}) {}

  QString Name() const override { return QStringLiteral("rcv2Window"); }

 protected:
  // Each array keeps the order of its shadow counterpart, so edits_[i] pairs with o_.edits[i]
  // (Edit1 is kAge through Edit6 is kHorizon) and Edit7 to Edit10 pair with o_.results[0] to [3].
  void Bind(ModuleWindow* window) override {
    comboBox1_ = Find<DropDownList>(window, "ComboBox1");
    comboBox2_ = Find<DropDownList>(window, "ComboBox2");
    const char* edits[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
    for (int i = 0; i < 6; ++i) edits_[i] = Find<Edit>(window, edits[i]);
    const char* upDowns[] = {"UpDown1", "UpDown2", "UpDown3", "UpDown4"};
    for (int i = 0; i < 4; ++i) upDowns_[i] = Find<UpDown>(window, upDowns[i]);
    const char* boxes[] = {"CheckBox1", "CheckBox2", "CheckBox3"};
    for (int i = 0; i < 3; ++i) checkBoxes_[i] = Find<CheckBox>(window, boxes[i]);
    const char* results[] = {"Edit7", "Edit8", "Edit9", "Edit10"};
    for (int i = 0; i < 4; ++i) results_[i] = Find<QLineEdit>(window, results[i]);
    progress_ = Find<QProgressBar>(window, "ProgressBar1");
  }

  // The starting texts and spin ranges must match the window's own start, or the first comparison
  // already differs. Age, pressures and horizon recalculate on any change, while the cholesterol
  // edits go through CholesterolChange.
  void StartOracle(MonkeyRun&) override {
    o_ = State{};
    const char* texts[] = {"50", "150", "90", "2.30", "0.50", "10"};
    for (int i = 0; i < 6; ++i) o_.edits[i].text = QString::fromLatin1(texts[i]);
    auto recalculate = [this] { Recalculate(); };
    for (int i : {kAge, kSystolic, kDiastolic, kHorizon}) o_.edits[i].onChange = recalculate;
    o_.edits[kTotal].onChange = [this] { CholesterolChange(o_.edits[kTotal]); };
    o_.edits[kHdl].onChange = [this] { CholesterolChange(o_.edits[kHdl]); };
    o_.upDowns[0].Initialize(&o_.edits[kAge], 30, 74, 50);
    o_.upDowns[1].Initialize(&o_.edits[kSystolic], 80, 250, 150);
    o_.upDowns[2].Initialize(&o_.edits[kDiastolic], 30, 160, 90);
    o_.upDowns[3].Initialize(&o_.edits[kHorizon], 2, 10, 10);
    for (ShadowSpinBox& upDown : o_.upDowns) {
      upDown.onClick = recalculate;
      upDown.WriteOnShow();
    }
  }

  void ActOnWindow(MonkeyRun& run) override {
    MonkeyRandom& random = run.Random();
    auto recalculate = [this] { Recalculate(); };
    // Out of 16 rolls, 0-3 work a spin field, 4-6 the total cholesterol, 7-9 the HDL, 10 the sex
    // list, 11-12 the unit list, 13-14 a check box and 15 a result edit.
    const int roll = random.Below(16);
    if (roll < 4) {
      const int spin = random.Below(4);
      const int index[] = {kAge, kSystolic, kDiastolic, kHorizon};
      // These bounds repeat the ones given to the shadow spin boxes in StartOracle, in the same
      // order as index.
      const int ranges[][2] = {{30, 74}, {80, 250}, {30, 160}, {2, 10}};
      const int low = ranges[spin][0];
      const int high = ranges[spin][1];
      // Half the time the text is typed, which may fall outside the range, and otherwise the spin
      // box is stepped.
      if (random.Chance(50)) {
        EditText(run, edits_[index[spin]], &o_.edits[index[spin]],
                 [low, high](MonkeyRandom& r) { return WholeNumberAround(r, low, high); });
      } else {
        StepSpinBox(run, upDowns_[spin], edits_[index[spin]], o_.upDowns[spin]);
      }
    } else if (roll < 7) {
      // The bounds 0 and 13 reach past both unit hints, [0.78 - 4.68] g/L and [2 - 12] mmol/L, so
      // implausible values are also typed.
      EditText(run, edits_[kTotal], &o_.edits[kTotal],
               [](MonkeyRandom& r) { return DecimalAround(r, 0, 13, 2); });
    } else if (roll < 10) {
      EditText(run, edits_[kHdl], &o_.edits[kHdl],
               [](MonkeyRandom& r) { return DecimalAround(r, 0, 5, 2); });
    } else if (roll < 11) {
      ChooseItem(run, comboBox1_, o_.comboBox1, recalculate);
    } else if (roll < 13) {
      ChooseItem(run, comboBox2_, o_.comboBox2, [this] { ComboBox2Click(); });
    } else if (roll < 15) {
      const int box = random.Below(3);
      ToggleCheckBox(run, checkBoxes_[box], o_.checks[box], random.Chance(30), recalculate);
    } else {
      // No shadow edit is passed, so the oracle expects the typed text not to change what the
      // comparison finds in the result edit.
      EditText(run, results_[random.Below(4)], nullptr,
               [](MonkeyRandom& r) { return WholeNumberAround(r, 0, 9); });
    }
  }

  QStringList WindowDifferences() const override {
    Comparison d;
    // The formats and patterns below assume a '.' separator, so a different one is reported first.
    d.Value(QStringLiteral("decimal separator"), DecimalSeparator(), '.');
    d.Value(QStringLiteral("ComboBox1"), comboBox1_->ItemIndex(), o_.comboBox1);
    d.Value(QStringLiteral("ComboBox2"), comboBox2_->ItemIndex(), o_.comboBox2);
    d.Value(QStringLiteral("ComboBox2's Tag"), comboBox2_->Tag, o_.tag);
    for (int i = 0; i < 6; ++i)
      d.Text(edits_[i]->objectName(), edits_[i]->text(), o_.edits[i].text);
    d.Text(QStringLiteral("Edit4's hint"), edits_[kTotal]->statusTip(), o_.totalHint);
    d.Text(QStringLiteral("Edit5's hint"), edits_[kHdl]->statusTip(), o_.hdlHint);
    for (int i = 0; i < 3; ++i) {
      d.Value(checkBoxes_[i]->objectName(), checkBoxes_[i]->Checked(), o_.checks[i]);
    }
    for (int i = 0; i < 4; ++i)
      d.Text(results_[i]->objectName(), results_[i]->text(), o_.results[i]);
    d.Value(QStringLiteral("ProgressBar1"), progress_->value(), o_.progress);
    // Only Edit7 may read "Erreur", because an implausible profile replaces just that result.
    d.Pattern(QStringLiteral("Edit7"), results_[0]->text(), ResultPattern("\\d+%sep\\d %|Erreur"));
    d.Pattern(QStringLiteral("Edit8"), results_[1]->text(), ResultPattern("\\d+%sep\\d %"));
    d.Pattern(QStringLiteral("Edit9"), results_[2]->text(), ResultPattern("\\d+%sep\\d"));
    d.Pattern(QStringLiteral("Edit10"), results_[3]->text(), ResultPattern("-?\\d+%sep\\d%"));
    return d.List();
  }

 private:
  // Indexes into edits_ and o_.edits, in the order Edit1 to Edit6.
  enum { kAge, kSystolic, kDiastolic, kTotal, kHdl, kHorizon };
  // The ComboBox2 item for g/L, the unit the start hints name.
  static constexpr int kGrams = 1;

  // Age, pressures and horizon come from the spin boxes' Read, not from the edit texts.
  // Cholesterol typed in g/L is multiplied by 2.58 so the profile holds mmol/L; for example "1.00"
  // g/L gives 2.58.
  void Recalculate() {
    TChdProfile& profile = o_.profile;
    profile.sex = o_.comboBox1;
    profile.age = o_.upDowns[0].Read();
    profile.systolic = o_.upDowns[1].Read();
    profile.diastolic = o_.upDowns[2].Read();
    const bool grams = o_.comboBox2 == kGrams;
    // A text that is not a number leaves the value last read from it.
    if (const auto total = TryParseNumber(o_.edits[kTotal].text.toStdString())) {
      profile.total = ToDouble(grams ? *total * 2.58L : *total);
    }
    if (const auto hdl = TryParseNumber(o_.edits[kHdl].text.toStdString())) {
      profile.hdl = ToDouble(grams ? *hdl * 2.58L : *hdl);
    }
    profile.smoker = o_.checks[0] ? 1 : 0;
    profile.diabetes = o_.checks[1] ? 1 : 0;
    profile.lvh = o_.checks[2] ? 1 : 0;
    profile.horizon = o_.upDowns[3].Read();
    // On an implausible profile the progress bar and the other three results keep their last
    // values.
    if (!ProfilePlausible(profile)) {
      o_.results[0] = QStringLiteral("Erreur");
      return;
    }
    // The absolute risk, then the ideal one for the same sex, age and horizon.
    const double absolute = ChdRisk(profile);
    o_.results[0] = Format("0.0 %", absolute);
    // For example 12.5 gives 12 and 13.5 gives 14.
    o_.progress = static_cast<int>(std::nearbyint(absolute));  // a half to the even neighbour
    TChdProfile person = profile;
    person.sex = o_.comboBox1;
    person.age = o_.upDowns[0].Read();
    person.horizon = o_.upDowns[3].Read();
    const double ideal = ChdRisk(IdealProfile(person));
    o_.results[1] = Format("0.0 %", ideal);
    // For example an absolute risk of 12.0 and an ideal one of 4.0 give "3.0" here and "8.0%"
    // below.
    o_.results[2] = Format("0.0", CheckedDivide(absolute, ideal));
    // The difference is taken in long double before formatting.
    o_.results[3] = Format("0.0%", static_cast<long double>(absolute) - ideal);
  }

  // A text that does not read, or that reads as zero such as "0.00", leaves every result
  // unchanged.
  void CholesterolChange(const ShadowEdit& edit) {
    const auto value = TryParseNumber(edit.text.toStdString());
    if (value && *value != 0) Recalculate();
  }

  // The hints name the unit picked before any text is converted.
  void ComboBox2Click() {
    // comboBox2 already holds the new selection, so g/L here means the texts are still in mmol/L
    // and go through toGrams, with toMmol as the way back.
    const bool grams = o_.comboBox2 == kGrams;
    // Two decimals either way, through the factor 2.58 mmol/L per g/L.
    const UnitSwitchWay toMmol{[](const Fraction& v) { return v * MakeFraction(258, 100); },
                               &GramsToMmolExtended, 2, 2};
    const UnitSwitchWay toGrams{[](const Fraction& v) { return v / MakeFraction(258, 100); },
                                &MmolToGramsExtended, 2, 2};
    SwitchShadowTexts(o_.comboBox2, o_.tag, {&o_.edits[kTotal], &o_.edits[kHdl]},
                      grams ? toGrams : toMmol, grams ? toMmol : toGrams);
    // The ranges name the unit the texts are in after the switch, which a refusal leaves.
    const bool inGrams = o_.comboBox2 == kGrams;
    o_.totalHint =
        inGrams ? QStringLiteral("[0.78 - 4.68] g/L") : QStringLiteral("[2 - 12] mmol/L");
    o_.hdlHint = inGrams ? QStringLiteral("[0.12 - 1.95] g/L") : QStringLiteral("[0.3 - 5] mmol/L");
    // Runs even after a refusal, so the results follow whatever texts and unit remain.
    Recalculate();
  }

  // Long double versions of the two conversions, each passed through the library's checked
  // operation.
  static long double GramsToMmolExtended(long double v) { return CheckedResult(v * 2.58L); }
  static long double MmolToGramsExtended(long double v) { return CheckedDivide(v, 2.58L); }

  // Adapts FormatNumber's std::string to the QString the comparison uses.
  static QString Format(const char* pattern, long double value) {
    return QString::fromStdString(FormatNumber(pattern, value));
  }

  // The defaults mirror the window at start: sex item 1, g/L selected with a matching Tag, g/L
  // hints and zero results.
  struct State {
    int comboBox1 = 1, comboBox2 = kGrams, tag = kGrams;
    ShadowEdit edits[6];
    ShadowSpinBox upDowns[4];
    bool checks[3] = {false, false, false};
    QString totalHint = QStringLiteral("[0.78 - 4.68] g/L");
    QString hdlHint = QStringLiteral("[0.12 - 1.95] g/L");
    QString results[4] = {QStringLiteral("0 %"), QStringLiteral("0 %"), QStringLiteral("0"),
                          QStringLiteral("0 %")};
    int progress = 0;
    TChdProfile profile{};
  } o_;

  // Set by Bind and null until then.
  DropDownList *comboBox1_ = nullptr, *comboBox2_ = nullptr;
  Edit* edits_[6] = {};
  UpDown* upDowns_[4] = {};
  CheckBox* checkBoxes_[3] = {};
  QLineEdit* results_[4] = {};
  QProgressBar* progress_ = nullptr;
};

}  // namespace pulsaris::testing
