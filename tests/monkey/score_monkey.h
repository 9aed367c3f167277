#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "risk/score_model.h"
#include "risk/score_window.h"
#include "support/monkey.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/up_down.h"

namespace pulsaris::testing {

// The Score window against its oracle: one result, kept while the cholesterol text is not a
// number, an error box only where the conversion to double or the model fails; the unit
// switch converts only when the selection differs from the recorded unit, in extended precision,
// its texts worked out in exact decimal arithmetic wherever they are plain decimals.
class ScoreMonkey final : public ModuleMonkey {
 public:
  explicit ScoreMonkey(TForm1& form)
      : ModuleMonkey(form, {TModule::Score, QString::fromUtf8("Score 1.0\r\nRisque Cardio Vasculaire à 10 ans en "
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
    // The model takes a double in mmol/L: the extended value, or its product by 2.58, narrowed.
    inputs.cholesterol = ToDouble(o_.syst == kGrams ? *number * 2.58L : *number);
    inputs.smoker = o_.fumeur;
    inputs.systolic = o_.upDown2.Read();
    o_.score = QString::fromStdString(FormatNumber("0.0 %", ScoreRisk(inputs)));
  }

  enum class TConversion { None, ToMmol, ToGrams };

  // The unit switch by its rule: the number in extended precision through x 2.58 or / 2.58 and
  // the "0.00" pattern. A plain decimal text is worked out apart from the program's arithmetic.
  void systChange() {
    const std::string text = o_.edit3.text.toStdString();
    const std::optional<TPlainDecimal> plain = PlainDecimal(text);
    long double parsed = 0.0L;
    if (!plain) {
      const std::optional<long double> reading = TryParseNumber(text);
      if (!reading) return;
      parsed = *reading;
    }
    TConversion conversion = TConversion::None;
    if (o_.syst == 0 && o_.systTag == kGrams) {
      o_.edit3Hint = QStringLiteral("[4-8] mmol/L");
      conversion = TConversion::ToMmol;
    } else if (o_.syst == kGrams && o_.systTag == 0) {
      o_.edit3Hint = QStringLiteral("[1.55-3.10] g/L");
      conversion = TConversion::ToGrams;
    }
    const QString converted =
        plain ? ExactSwitchText(*plain, conversion) : ExtendedSwitchText(parsed, conversion);
    if (conversion == TConversion::ToMmol) o_.systTag = 0;
    if (conversion == TConversion::ToGrams) o_.systTag = kGrams;
    o_.edit3.SetText(converted);
    Recalculate();
  }

  // A decimal text without exponent, as digits n and a count of decimals k: n / 10^k.
  struct TPlainDecimal {
    bool negative = false;
    std::int64_t digits = 0;
    int decimals = 0;
  };

  // Spaces, a sign, digits with the separator in force, spaces; at most 11 significant digits,
  // so that the exact result below is the extended one's: the extended error, a few units of
  // 2^-64 relative, stays below half a unit of the 18th significant digit (which FormatNumber
  // rounds to first) and, for a quotient, below its distance to a half of the second decimal,
  // at least 1 / (20000 n) relative. Any other text gets nullopt.
  static std::optional<TPlainDecimal> PlainDecimal(std::string_view text) {
    constexpr std::size_t kMostDigits = 11;
    constexpr std::size_t kMostDecimals = 12;  // keeps 258 x 10^k within 64 bits
    std::size_t at = 0;
    auto skipSpaces = [&] {
      while (at < text.size() && text[at] == ' ') ++at;
    };
    skipSpaces();
    TPlainDecimal number;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
      number.negative = text[at++] == '-';
    std::string whole, fraction;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
      whole += text[at++];
    const bool separator = at < text.size() && text[at] == DecimalSeparator();
    if (separator) {
      ++at;
      while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        fraction += text[at++];
    }
    skipSpaces();
    if (at != text.size() || (whole.empty() && !separator)) return std::nullopt;
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string significant = whole + fraction;
    significant.erase(0, std::min(significant.find_first_not_of('0'), significant.size()));
    if (significant.size() > kMostDigits || fraction.size() > kMostDecimals) return std::nullopt;
    for (char digit : significant) number.digits = number.digits * 10 + (digit - '0');
    number.decimals = static_cast<int>(fraction.size());
    return number;
  }

  // In hundredths, with whole numbers only: n / 10^k itself (x 100), its product by 2.58
  // (x 258) or its quotient by 2.58 (x 10000 / 258), rounded half away from zero.
  static QString ExactSwitchText(const TPlainDecimal& number, TConversion conversion) {
    std::int64_t power = 1;
    for (int i = 0; i < number.decimals; ++i) power *= 10;
    std::int64_t numerator = number.digits * 100;
    std::int64_t denominator = power;
    if (conversion == TConversion::ToMmol) numerator = number.digits * 258;
    if (conversion == TConversion::ToGrams) {
      numerator = number.digits * 10000;
      denominator = power * 258;
    }
    std::int64_t hundredths = numerator / denominator;
    if (2 * (numerator % denominator) >= denominator) ++hundredths;
    const QString sign = number.negative && hundredths != 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(hundredths / 100) + QLatin1Char(DecimalSeparator()) +
           QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
  }

  // Exponents, long digit strings, the limits of the range: the rule in extended arithmetic.
  static QString ExtendedSwitchText(long double number, TConversion conversion) {
    if (conversion == TConversion::ToMmol) number = CheckedResult(number * 2.58L);
    if (conversion == TConversion::ToGrams) number = CheckedDivide(number, 2.58L);
    return QString::fromStdString(FormatNumber("0.00", number));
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
