#pragma once

#include "core/numeric_text.h"
#include "risk/rcv1_worksheet.h"
#include "risk/rcva1_window.h"
#include "support/monkey.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/up_down.h"

namespace pulsaris::testing {

// The RCV I window against its oracle: a worksheet of its own, fed by the handlers as the
// window feeds its one, so every cell and the result text must agree; a cholesterol or HDL text
// that does not convert, or gives 0, changes nothing; a negative one or one beyond a float is an
// error box and no evaluation; the treatment list counts from 120 mmHg only.
class Rcva1Monkey final : public ModuleMonkey {
 public:
  explicit Rcva1Monkey(TForm1& form)
      : ModuleMonkey(form, {TModule::Rcv1, QStringLiteral("RCV 1.0\r\nRisque Cardio Vasculaire Absolu\r\n\r\n")}) {
  }

  QString Name() const override { return QStringLiteral("rcv1Window"); }

 protected:
  // Bind must run before ActOnWindow and WindowDifferences, which use these pointers with no null
  // checks.
  void Bind(ModuleWindow* window) override {
    window_ = qobject_cast<Tfrcva1*>(window);
    sexe_ = Find<DropDownList>(window, "sexe");
    duree_ = Find<DropDownList>(window, "duree");
    comboBox2_ = Find<DropDownList>(window, "ComboBox2");
    comboBox3_ = Find<DropDownList>(window, "ComboBox3");
    edit1_ = Find<Edit>(window, "Edit1");
    edit2_ = Find<Edit>(window, "Edit2");
    edit3_ = Find<Edit>(window, "Edit3");
    edit4_ = Find<Edit>(window, "Edit4");
    upDown1_ = Find<UpDown>(window, "UpDown1");
    upDown2_ = Find<UpDown>(window, "UpDown2");
    risk_ = Find<QLineEdit>(window, "risk");
  }

  // The onChange hooks are attached before Initialize and WriteOnShow, so those steps run with the
  // handlers in place. The spin ranges are age 30 to 79 from 70, and pressure 90 to 200 from 119.
  void StartOracle(MonkeyRun&) override {
    o_ = State{};
    o_.edit1.text = QStringLiteral("70");
    o_.edit2.text = QStringLiteral("1.30");
    o_.edit3.text = QStringLiteral("0.6");
    o_.edit4.text = QStringLiteral("119");
    o_.edit1.onChange = [this] { Edit1Change(); };
    o_.edit2.onChange = [this] { Edit2Change(); };
    o_.edit3.onChange = [this] { Edit3Change(); };
    o_.edit4.onChange = [this] { Edit4Change(); };
    o_.upDown1.Initialize(&o_.edit1, 30, 79, 70);
    // A pressure of 119, one below kTreatedFrom, keeps the treatment list disabled at index 0
    // after startup.
    o_.upDown2.Initialize(&o_.edit4, 90, 200, 119);
    // Creation, then the spin boxes' writes as the window becomes visible, then the show handler.
    o_.grid.SeedCoefficients();
    o_.upDown1.WriteOnShow();
    o_.upDown2.WriteOnShow();
    // Each handler already recalculates, so o_.risk ends as the text from the last evaluation that
    // returned a value.
    Edit2Change();
    Edit3Change();
    ComboBox2Change();
    ComboBox3Change();
    Recalculate();
  }

  // Below(14) yields 0 to 13. Cases 1–2 and 3–4 double the odds for the cholesterol and HDL edits,
  // and 13 falls to the default arrow-key action.
  void ActOnWindow(MonkeyRun& run) override {
    auto recalculate = [this] { Recalculate(); };
    switch (run.Random().Below(14)) {
      case 0:
        EditText(run, edit1_, &o_.edit1,
                 [](MonkeyRandom& r) { return WholeNumberAround(r, 30, 79); });
        break;
      case 1:
      case 2:
        EditText(run, edit2_, &o_.edit2, [](MonkeyRandom& r) { return DecimalAround(r, 0, 4, 2); });
        break;
      case 3:
      case 4:
        EditText(run, edit3_, &o_.edit3, [](MonkeyRandom& r) { return DecimalAround(r, 0, 2, 2); });
        break;
      case 5:
        EditText(run, edit4_, &o_.edit4,
                 [](MonkeyRandom& r) { return WholeNumberAround(r, 90, 200); });
        break;
      case 6:
        StepSpinBox(run, upDown1_, edit1_, o_.upDown1);
        break;
      case 7:
        StepSpinBox(run, upDown2_, edit4_, o_.upDown2);
        break;
      case 8:
        // The sex and duration lists have no handler of their own; the evaluation reads them as
        // arguments, so a choice only re-evaluates.
        ChooseItem(run, sexe_, o_.sexe, recalculate);
        break;
      case 9:
        ChooseItem(run, duree_, o_.duree, recalculate);
        break;
      case 10:
        ChooseItem(run, comboBox3_, o_.comboBox3, [this] { ComboBox3Change(); });
        break;
      case 11:
        // The user cannot reach a disabled list.
        if (o_.comboBox2Enabled) {
          ChooseItem(run, comboBox2_, o_.comboBox2, [this] { ComboBox2Change(); });
        } else {
          // A pressure step stands in for the disabled list and may raise the pressure to 120,
          // which enables it.
          StepSpinBox(run, upDown2_, edit4_, o_.upDown2);
        }
        break;
      case 12:
        // With no shadow, o_.risk stays unchanged, so the risk comparison fails if the typed text
        // survives in the window.
        EditText(run, risk_, nullptr, [](MonkeyRandom& r) { return WholeNumberAround(r, 0, 9); });
        break;
      default:
        // Arrow keys have no shadow either; Edit2 and Edit3 keep matching only if the window
        // leaves their text unchanged.
        PressArrowKey(run, run.Random().Chance(50) ? edit2_ : edit3_, nullptr,
                      run.Random().Chance(50) ? 1 : -1);
        break;
    }
  }

  // The decimal separator must be '.', the separator the shadow's texts are written with. The risk
  // text is checked both for equality with the shadow and against the allowed forms: 1% to 30%, or
  // the two bound phrases.
  QStringList WindowDifferences() const override {
    Comparison d;
    d.Value(QStringLiteral("decimal separator"), DecimalSeparator(), '.');
    d.Value(QStringLiteral("sexe"), sexe_->ItemIndex(), o_.sexe);
    d.Value(QStringLiteral("duree"), duree_->ItemIndex(), o_.duree);
    d.Value(QStringLiteral("ComboBox2"), comboBox2_->ItemIndex(), o_.comboBox2);
    d.Value(QStringLiteral("ComboBox2 enabled"), comboBox2_->isEnabled(), o_.comboBox2Enabled);
    d.Value(QStringLiteral("ComboBox3"), comboBox3_->ItemIndex(), o_.comboBox3);
    d.Text(QStringLiteral("Edit1"), edit1_->text(), o_.edit1.text);
    d.Text(QStringLiteral("Edit2"), edit2_->text(), o_.edit2.text);
    d.Text(QStringLiteral("Edit3"), edit3_->text(), o_.edit3.text);
    d.Text(QStringLiteral("Edit4"), edit4_->text(), o_.edit4.text);
    d.Text(QStringLiteral("risk"), risk_->text(), o_.risk);
    d.Pattern(
        QStringLiteral("risk"), risk_->text(),
        ResultPattern(QString::fromUtf8("([1-9]|[12][0-9]|30)%|inférieur à 1%|supérieur à 30%")));
    const TRcv1Worksheet& grid = window_->Worksheet();
    for (int column = 0; column < TRcv1Worksheet::kColumns; ++column) {
      for (int row = 0; row < TRcv1Worksheet::kRows; ++row) {
        d.Text(QStringLiteral("cell (%1,%2)").arg(column).arg(row),
               QString::fromStdString(grid.Cell(column, row)),
               QString::fromStdString(o_.grid.Cell(column, row)));
      }
    }
    return d.List();
  }

 private:
  static constexpr int kTreatedFrom = 120;

  // When the evaluation returns no value, the previous risk text stays in place.
  void Recalculate() {
    const auto result = o_.grid.EvaluateWorksheet(o_.sexe, o_.duree);
    if (result) o_.risk = QString::fromStdString(*result);
  }

  void Edit1Change() {
    // The age comes from the spin box's reading, not from parsing the edit text.
    o_.grid.SetAgeCell(static_cast<std::int16_t>(o_.upDown1.Read()));
    Recalculate();
  }

  void Edit2Change() {
    // The raw text is passed on unparsed; the worksheet decides whether it converts.
    o_.grid.SetCholesterolCell(o_.edit2.text.toStdString());
    Recalculate();
  }

  void Edit3Change() {
    o_.grid.SetHdlCell(o_.edit3.text.toStdString());
    Recalculate();
  }

  void Edit4Change() {
    const int pressure = o_.upDown2.Read();
    o_.grid.SetPressureCell(static_cast<std::int16_t>(pressure));
    // At 119 the list is disabled and the treatment resets to 0 in both the list and its cell. At
    // 120 the list is enabled, but its cell changes only on a later ComboBox2Change.
    o_.comboBox2Enabled = pressure >= kTreatedFrom;
    if (!o_.comboBox2Enabled) {
      o_.comboBox2 = 0;
      o_.grid.SetTreatmentCell(0);
    }
    Recalculate();
  }

  void ComboBox2Change() {
    o_.grid.SetTreatmentCell(o_.comboBox2);
    Recalculate();
  }

  void ComboBox3Change() {
    o_.grid.SetSmokerCell(o_.comboBox3);
    Recalculate();
  }

  // Mirrors what the window shows, plus a worksheet of its own. duree starts at 1, and StartOracle
  // replaces the whole state.
  struct State {
    int sexe = 0, duree = 1, comboBox2 = 0, comboBox3 = 0;
    bool comboBox2Enabled = false;
    ShadowEdit edit1, edit2, edit3, edit4;
    ShadowSpinBox upDown1, upDown2;
    QString risk;
    TRcv1Worksheet grid;
  } o_;

  // Non-owning pointers into the window under test, set by Bind.
  Tfrcva1* window_ = nullptr;
  DropDownList *sexe_ = nullptr, *duree_ = nullptr, *comboBox2_ = nullptr, *comboBox3_ = nullptr;
  Edit *edit1_ = nullptr, *edit2_ = nullptr, *edit3_ = nullptr, *edit4_ = nullptr;
  UpDown *upDown1_ = nullptr, *upDown2_ = nullptr;
  QLineEdit* risk_ = nullptr;
};

}  // namespace pulsaris::testing
