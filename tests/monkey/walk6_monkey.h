#pragma once

#include <QClipboard>
#include <optional>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "support/monkey.h"
#include "walk_test/walk6_window.h"
#include "walk_test/walk_model.h"
#include "walk_test/walk_report.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/result_marks.h"
#include "widgets/controls/up_down.h"

namespace pulsaris::testing {

// The walk test window against its oracle: both predicted distances on every recalculation,
// the per cent against the distance shown for the chosen sex, the division error for a man's
// distance of "0.00"; the woman's minimum age and the rewrite of the age text; the reset; the
// SpO2 fields as free text; the marks of inputs not taken and of results of other inputs; the
// clipboard text with the values the results come from. The walk runs under one of two regional
// settings, chosen at each opening: this window does not set the decimal separator.
class Walk6Monkey final : public ModuleMonkey {
 public:
  explicit Walk6Monkey(TForm1& form)
      : ModuleMonkey(form, {TModule::Walk, QStringLiteral("Test de marche 6mn 1.1\r\n")}) {}

  QString Name() const override { return QStringLiteral("walkWindow"); }

 protected:
  void BeforeOpening(MonkeyRun& run) override { separator_ = DrawRegionalSettings(run); }

  void Bind(ModuleWindow* window) override {
    man_ = Find<RadioButton>(window, "RadioButton1");
    woman_ = Find<RadioButton>(window, "RadioButton2");
    const char* edits[] = {"eage", "etaille", "epoids", "emesure"};
    const char* upDowns[] = {"age", "taille", "poids", "mesure"};
    for (int i = 0; i < 4; ++i) {
      edits_[i] = Find<Edit>(window, edits[i]);
      upDowns_[i] = Find<UpDown>(window, upDowns[i]);
    }
    dtheoh_ = Find<Edit>(window, "dtheoh");
    dtheof_ = Find<Edit>(window, "dtheof");
    pcent_ = Find<QLineEdit>(window, "pcent");
    label14_ = Find<QWidget>(window, "Label14");
    label13_ = Find<QWidget>(window, "Label13");
    const char* spo2[] = {"Edit7", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
    for (int i = 0; i < 7; ++i) spo2_[i] = Find<Edit>(window, spo2[i]);
  }

  void StartOracle(MonkeyRun&) override {
    o_ = State{};
    const char* texts[] = {"50", "160", "60", "0"};
    const int ranges[][3] = {{40, 80, 50}, {100, 200, 160}, {30, 180, 60}, {0, 10000, 0}};
    for (int i = 0; i < 4; ++i) {
      o_.edits[i].text = QString::fromLatin1(texts[i]);
      o_.edits[i].onChange = [this] { Recalculate(); };
      o_.upDowns[i].Initialize(&o_.edits[i], ranges[i][0], ranges[i][1], ranges[i][2]);
      o_.upDowns[i].onClick = [this] { Recalculate(); };
    }
    for (ShadowSpinBox& upDown : o_.upDowns) upDown.WriteOnShow();
  }

  void ActOnWindow(MonkeyRun& run) override {
    MonkeyRandom& random = run.Random();
    o_.focus.clear();
    o_.clipboard.reset();
    const int roll = random.Below(44);
    if (roll < 16) {
      const int field = random.Below(4);
      const int low = kTypical[field][0];
      const int high = kTypical[field][1];
      EditText(run, edits_[field], &o_.edits[field],
               [low, high](MonkeyRandom& r) { return WholeNumberAround(r, low, high); });
    } else if (roll < 24) {
      const int field = random.Below(4);
      StepSpinBox(run, upDowns_[field], edits_[field], o_.upDowns[field]);
    } else if (roll < 32) {
      RadioButton* clicked = roll < 28 ? man_ : woman_;
      ClickRadioButton(run, clicked, [this, clicked] { ClickSex(clicked == woman_); });
    } else if (roll < 36) {
      // An arrow goes round the group, here to the other button, and clicks it; Space clicks the
      // button with the focus.
      static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                                     Qt::Key_Space};
      RadioButton* focused = random.Chance(50) ? man_ : woman_;
      const Qt::Key key = keys[random.Below(5)];
      const bool woman = (focused == woman_) == (key == Qt::Key_Space);
      PressKeyOnRadioButton(run, focused, key, [this, woman] { ClickSex(woman); });
    } else if (roll < 37) {
      EnterZeroDistance(run);
    } else if (roll < 39) {
      const int field = random.Below(7);
      EditText(run, spo2_[field], &o_.spo2[field],
               [](MonkeyRandom& r) { return WholeNumberAround(r, 80, 100); });
    } else if (roll < 40) {
      TriggerMenuEntry(run, Window(), QStringLiteral("RAZ"), [this] { RAZ1Click(); });
    } else if (roll < 41) {
      TriggerMenuEntry(run, Window(), QStringLiteral("Copier"),
                       [this] { o_.clipboard = ClipboardText(); });
    } else if (roll < 42) {
      TriggerMenuEntry(run, Window(), QStringLiteral("Imprimer"), [] {});
    } else {
      QLineEdit* results[] = {dtheoh_, dtheof_, pcent_};
      EditText(run, results[random.Below(3)], nullptr,
               [](MonkeyRandom& r) { return WholeNumberAround(r, 0, 9); });
    }
  }

  QStringList WindowDifferences() const override {
    Comparison d;
    d.Value(QStringLiteral("decimal separator"), DecimalSeparator(), separator_);
    d.Value(QStringLiteral("RadioButton1"), man_->Checked(), o_.man);
    d.Value(QStringLiteral("RadioButton2"), woman_->Checked(), !o_.man);
    for (int i = 0; i < 4; ++i)
      d.Text(edits_[i]->objectName(), edits_[i]->text(), o_.edits[i].text);
    d.Value(QStringLiteral("age's minimum"), upDowns_[0]->Min(), o_.upDowns[0].Min());
    d.Text(QStringLiteral("dtheoh"), dtheoh_->text(), o_.dtheoh.text);
    d.Text(QStringLiteral("dtheof"), dtheof_->text(), o_.dtheof.text);
    d.Text(QStringLiteral("pcent"), pcent_->text(), o_.pcent);
    for (int i = 0; i < 7; ++i) d.Text(spo2_[i]->objectName(), spo2_[i]->text(), o_.spo2[i].text);
    d.Value(QStringLiteral("dtheoh shown"), !dtheoh_->isHidden(), o_.man);
    d.Value(QStringLiteral("Label14 shown"), !label14_->isHidden(), o_.man);
    d.Value(QStringLiteral("dtheof shown"), !dtheof_->isHidden(), !o_.man);
    d.Value(QStringLiteral("Label13 shown"), !label13_->isHidden(), !o_.man);
    if (!o_.focus.isEmpty()) {
      d.Text(QStringLiteral("the focus"),
             Window()->focusWidget() ? Window()->focusWidget()->objectName() : QString(), o_.focus);
    }
    for (int i = 0; i < 4; ++i) {
      d.Value(edits_[i]->objectName() + QStringLiteral(" marked as not taken"),
              IsInvalidInput(edits_[i]), !o_.upDowns[i].TextIsPosition());
    }
    d.Value(QStringLiteral("dtheoh marked stale"), IsStale(dtheoh_), DistanceStale(o_.dtheoh));
    d.Value(QStringLiteral("dtheof marked stale"), IsStale(dtheof_), DistanceStale(o_.dtheof));
    d.Value(QStringLiteral("pcent marked stale"), IsStale(pcent_), PercentStale());
    if (o_.clipboard) {
      d.Text(QStringLiteral("the clipboard"), QApplication::clipboard()->text(), *o_.clipboard);
    }
    d.Pattern(QStringLiteral("dtheoh"), dtheoh_->text(), ResultPattern("(-?\\d+%sep\\d\\d)?"));
    d.Pattern(QStringLiteral("dtheof"), dtheof_->text(), ResultPattern("(-?\\d+%sep\\d\\d)?"));
    d.Pattern(QStringLiteral("pcent"), pcent_->text(), ResultPattern("(-?\\d+%sep\\d%)?"));
    return d.List();
  }

 private:
  enum { kAge, kHeight, kWeight, kMeasured };
  static constexpr int kTypical[4][2] = {{40, 80}, {100, 200}, {30, 180}, {0, 1200}};
  static constexpr int kManMinimumAge = 40;
  static constexpr int kWomanMinimumAge = 45;

  static QString Format(const char* pattern, long double value) {
    return QString::fromStdString(FormatNumber(pattern, value));
  }

  void Recalculate() {
    const int height = o_.upDowns[kHeight].Read();
    const int weight = o_.upDowns[kWeight].Read();
    const int age = o_.upDowns[kAge].Read();
    o_.dtheof.SetText(Format("0.00", PredictedWalkDistance(TSex::Woman, height, weight, age)));
    o_.dtheofFrom = Inputs();
    o_.dtheoh.SetText(Format("0.00", PredictedWalkDistance(TSex::Man, height, weight, age)));
    o_.dtheohFrom = Inputs();
    // The per cent is taken against the distance as shown.
    const long double predicted = ParseNumber((o_.man ? o_.dtheoh : o_.dtheof).text.toStdString());
    const int measured = o_.upDowns[kMeasured].Read();
    o_.pcent = Format("0.0%", WalkPercentOfPredicted(measured, predicted));
    o_.pcentFrom = Inputs();
  }

  // What a result is computed from: the sex and the texts of the four spin boxes.
  struct TInputs {
    bool man = true;
    QString texts[4];
  };
  TInputs Inputs() const {
    TInputs inputs{o_.man, {}};
    for (int i = 0; i < 4; ++i) inputs.texts[i] = o_.edits[i].text;
    return inputs;
  }
  // A result shown beside a spin box text that is not taken, or beside other texts than those
  // it came from; the first `count` spin boxes feed it.
  bool Stale(const QString& result, const TInputs& from, int count, bool bySex) const {
    if (result.isEmpty()) return false;
    for (int i = 0; i < count; ++i) {
      if (!o_.upDowns[i].TextIsPosition() || o_.edits[i].text != from.texts[i]) return true;
    }
    return bySex && from.man != o_.man;
  }
  bool DistanceStale(const ShadowEdit& distance) const {
    return Stale(distance.text, &distance == &o_.dtheoh ? o_.dtheohFrom : o_.dtheofFrom, 3, false);
  }
  bool PercentStale() const { return Stale(o_.pcent, o_.pcentFrom, 4, true); }

  // A click on a sex button, by the mouse or the keyboard: the focus goes to the button, and
  // the click event, when the button was not checked yet, moves it on.
  void ClickSex(bool woman) {
    o_.focus = (woman ? woman_ : man_)->objectName();
    if (o_.man != woman) return;
    o_.man = !woman;
    if (woman) {
      RadioButton2Click();
    } else {
      RadioButton1Click();
    }
  }

  void RadioButton1Click() {
    o_.upDowns[kAge].SetMin(kManMinimumAge);
    o_.focus = QStringLiteral("eage");
    Recalculate();
  }

  void RadioButton2Click() {
    o_.upDowns[kAge].SetMin(kWomanMinimumAge);
    const int position = o_.upDowns[kAge].Read();
    bool showsPosition = false;
    try {
      showsPosition = ParseWholeNumber(o_.edits[kAge].text.toStdString()) == position;
    } catch (const ConversionError&) {
    }
    if (!showsPosition) o_.edits[kAge].SetText(QString::number(position));
    o_.focus = QStringLiteral("eage");
    Recalculate();
  }

  void RAZ1Click() {
    if (!o_.man) {
      o_.man = true;
      RadioButton1Click();
    }
    for (ShadowSpinBox& upDown : o_.upDowns) upDown.SetPosition(0);
    o_.dtheoh.SetText(QString());
    o_.dtheof.SetText(QString());
    o_.pcent.clear();
    for (ShadowEdit& spo2 : o_.spo2) spo2.SetText(QString());
  }

  // Heights, weights and ages that give a man a predicted distance of exactly 0.
  void EnterZeroDistance(MonkeyRun& run) {
    static const int kZeros[][3] = {{100, 72, 64},  {106, 152, 45}, {108, 95, 68}, {114, 175, 49},
                                    {116, 118, 72}, {124, 141, 76}, {132, 164, 80}};
    const auto& zero = kZeros[run.Random().Below(7)];
    const int fields[] = {kHeight, kWeight, kAge};
    for (int i = 0; i < 3; ++i) {
      TypeText(run, edits_[fields[i]], &o_.edits[fields[i]], QString::number(zero[i]),
               Typing::OverSelection);
    }
  }

  QString ClipboardText() const {
    TWalkReportFields fields;
    fields.sex = o_.man ? "homme" : "femme";
    fields.age = o_.upDowns[kAge].TakenText().toStdString();
    fields.height = o_.upDowns[kHeight].TakenText().toStdString();
    fields.weight = o_.upDowns[kWeight].TakenText().toStdString();
    const ShadowEdit& predicted = o_.man ? o_.dtheoh : o_.dtheof;
    if (!DistanceStale(predicted)) fields.predicted = predicted.text.toStdString();
    fields.measured = o_.upDowns[kMeasured].TakenText().toStdString();
    if (!PercentStale()) fields.ratio = o_.pcent.toStdString();
    fields.spo2Rest = o_.spo2[0].text.toStdString();
    for (int i = 0; i < 6; ++i) fields.spo2Minutes[i] = o_.spo2[i + 1].text.toStdString();
    return QString::fromStdString(BuildClipboardText(fields));
  }

  struct State {
    bool man = true;
    ShadowEdit edits[4];
    ShadowSpinBox upDowns[4];
    ShadowEdit dtheoh, dtheof;
    QString pcent;
    TInputs dtheohFrom, dtheofFrom, pcentFrom;
    ShadowEdit spo2[7];
    QString focus;  // the control that must have the focus, when the oracle knows it
    std::optional<QString> clipboard;
  } o_;

  char separator_ = '.';
  RadioButton *man_ = nullptr, *woman_ = nullptr;
  Edit* edits_[4] = {};
  UpDown* upDowns_[4] = {};
  Edit *dtheoh_ = nullptr, *dtheof_ = nullptr;
  QLineEdit* pcent_ = nullptr;
  QWidget *label14_ = nullptr, *label13_ = nullptr;
  Edit* spo2_[7] = {};
};

}  // namespace pulsaris::testing
