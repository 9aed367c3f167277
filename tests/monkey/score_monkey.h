#pragma once

#include "app/controls/choice_controls.h"
#include "app/controls/edit.h"
#include "app/controls/up_down.h"
#include "app/float_checks.h"
#include "app/numeric_text.h"
#include "risk/score_model.h"
#include "risk/score_window.h"
#include "support/monkey.h"

namespace pulsaris::testing {

// The Score window against its oracle: one result, kept while the cholesterol text is not a
// number, an error box only where the conversion to double or the model fails; the unit
// switch converts only when the selection differs from the recorded unit.
class ScoreMonkey final : public ModuleMonkey {
 public:
  explicit ScoreMonkey(TForm1& form)
      : ModuleMonkey(form, {TModule::Score, &TForm1::Score1Click, "Score1", "Button3",
                            QString::fromUtf8("Score 1.0\r\nRisque Cardio Vasculaire à 10 ans en "
                                              "Europe.\r\n\r\n")}) {}

  QString Name() const override { return QStringLiteral("scoreWindow"); }

 protected:
  void Bind(ModuleWindow* window) override {
    sexe_ = Find<DropDownList>(window, "sexe");
    syst_ = Find<DropDownList>(window, "syst");
    fumeur_ = Find<DropDownList>(window, "fumeur");
    risque_ = Find<DropDownList>(window, "risque");
    edit1_ = Find<Edit>(window, "Edit1");
    edit2_ = Find<Edit>(window, "Edit2");
    edit3_ = Find<Edit>(window, "Edit3");
    upDown1_ = Find<UpDown>(window, "UpDown1");
    upDown2_ = Find<UpDown>(window, "UpDown2");
    score_ = Find<QLineEdit>(window, "score");
  }

  void StartOracle(MonkeyRun&) override {
    o_ = State{};
    o_.edit1.text = QStringLiteral("40");
    o_.edit2.text = QStringLiteral("120");
    o_.edit3.text = QStringLiteral("5");
    o_.edit1.onChange = [this] { Recalculate(); };
    o_.edit2.onChange = [this] { Recalculate(); };
    o_.edit3.onChange = [this] { Recalculate(); };
    o_.upDown1.Initialize(&o_.edit1, 40, 65, 40);
    o_.upDown2.Initialize(&o_.edit2, 120, 180, 120);
    // As the window becomes visible; there is no show handler.
    o_.upDown1.WriteOnShow();
    o_.upDown2.WriteOnShow();
  }

  void ActOnWindow(MonkeyRun& run) override {
    auto recalculate = [this] { Recalculate(); };
    switch (run.Random().Below(13)) {
      case 0:
        EditText(run, edit1_, &o_.edit1,
                 [](MonkeyRandom& r) { return WholeNumberAround(r, 40, 65); });
        break;
      case 1:
        EditText(run, edit2_, &o_.edit2,
                 [](MonkeyRandom& r) { return WholeNumberAround(r, 120, 180); });
        break;
      case 2:
      case 3:
        EditText(run, edit3_, &o_.edit3, [](MonkeyRandom& r) {
          return r.Chance(85) ? DecimalAround(r, 1, 10, 2) : DecimalAround(r, 10, 400, 1);
        });
        break;
      case 4:
        StepSpinBox(run, upDown1_, edit1_, o_.upDown1);
        break;
      case 5:
        StepSpinBox(run, upDown2_, edit2_, o_.upDown2);
        break;
      case 6:
        ChooseItem(run, sexe_, o_.sexe, recalculate);
        break;
      case 7:
        ChooseItem(run, fumeur_, o_.fumeur, recalculate);
        break;
      case 8:
        ChooseItem(run, risque_, o_.risque, [this] { risqueClick(); });
        break;
      case 9:
      case 10:
        ChooseItem(run, syst_, o_.syst, [this] { systChange(); });
        break;
      case 11:
        EditText(run, score_, nullptr, [](MonkeyRandom& r) { return WholeNumberAround(r, 0, 9); });
        break;
      default:
        PressArrowKey(run, edit3_, nullptr, run.Random().Chance(50) ? 1 : -1);
        break;
    }
  }

  QStringList WindowDifferences() const override {
    Comparison d;
    d.Value(QStringLiteral("decimal separator"), DecimalSeparator(), '.');
    d.Value(QStringLiteral("sexe"), sexe_->ItemIndex(), o_.sexe);
    d.Value(QStringLiteral("syst"), syst_->ItemIndex(), o_.syst);
    d.Value(QStringLiteral("syst's Tag"), syst_->Tag, o_.systTag);
    d.Value(QStringLiteral("fumeur"), fumeur_->ItemIndex(), o_.fumeur);
    d.Value(QStringLiteral("risque"), risque_->ItemIndex(), o_.risque);
    d.Text(QStringLiteral("Edit1"), edit1_->text(), o_.edit1.text);
    d.Text(QStringLiteral("Edit2"), edit2_->text(), o_.edit2.text);
    d.Text(QStringLiteral("Edit3"), edit3_->text(), o_.edit3.text);
    d.Text(QStringLiteral("Edit3's hint"), edit3_->statusTip(), o_.edit3Hint);
    d.Text(QStringLiteral("risque's hint"), risque_->statusTip(), o_.risqueHint);
    d.Text(QStringLiteral("score"), score_->text(), o_.score);
    d.Pattern(QStringLiteral("score"), score_->text(),
              ResultPattern(QStringLiteral("\\d+%sep\\d %")));
    return d.List();
  }

 private:
  static constexpr int kGrams = 1;

  void Recalculate() {
    TScoreInputs inputs{};
    inputs.region = o_.risque;
    inputs.sex = o_.sexe;
    inputs.age = o_.upDown1.Read();
    const auto number = TryParseNumber(o_.edit3.text.toStdString());
    if (!number) return;
    // The model's cholesterol is a double in mmol/L.
    inputs.cholesterol = ToDouble(o_.syst == kGrams ? *number * 2.58L : *number);
    inputs.smoker = o_.fumeur;
    inputs.systolic = o_.upDown2.Read();
    o_.score = QString::fromStdString(FormatNumber("0.0 %", ScoreRisk(inputs)));
  }

  void systChange() {
    const auto parsed = TryParseNumber(o_.edit3.text.toStdString());
    if (!parsed) return;
    double number = ToDouble(*parsed);
    if (o_.syst == 0 && o_.systTag == kGrams) {
      o_.edit3Hint = QStringLiteral("[4-8] mmol/L");
      number = ToDouble(number * 2.58L);
      o_.systTag = 0;
    } else if (o_.syst == kGrams && o_.systTag == 0) {
      o_.edit3Hint = QStringLiteral("[1.55-3.10] g/L");
      number = ToDouble(number / 2.58L);
      o_.systTag = kGrams;
    }
    o_.edit3.SetText(QString::fromStdString(FormatNumber("0.00", number)));
    Recalculate();
  }

  void risqueClick() {
    o_.risqueHint =
        QString::fromUtf8(o_.risque == 0 ? "Patient sans pathologie cardio vasculaire connue"
                                         : "Patient ayant une pathologie cardio vasculaire");
    Recalculate();
  }

  struct State {
    int sexe = 0, syst = 0, systTag = 0, fumeur = 0, risque = 0;
    ShadowEdit edit1, edit2, edit3;
    ShadowSpinBox upDown1, upDown2;
    QString edit3Hint = QStringLiteral("[4-8] mmol/L");
    QString risqueHint = QStringLiteral("Patient sans pathologie cardio vasculaire connue");
    QString score = QStringLiteral("0");
  } o_;

  DropDownList *sexe_ = nullptr, *syst_ = nullptr, *fumeur_ = nullptr, *risque_ = nullptr;
  Edit *edit1_ = nullptr, *edit2_ = nullptr, *edit3_ = nullptr;
  UpDown *upDown1_ = nullptr, *upDown2_ = nullptr;
  QLineEdit* score_ = nullptr;
};

}  // namespace pulsaris::testing
