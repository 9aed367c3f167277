/*
 * Checks the anticoagulation model with Qt's data-driven tests: the CHA2DS2-VA and HAS-BLED
 * scores, the creatinine read for thresholds, the Cockcroft-Gault clearance, and dose advice for
 * four direct oral anticoagulants. Each `_data` slot fills a table of patient inputs and expected
 * results, and its paired slot fetches each row and compares what the model returns. Rows start
 * from a plain man of a given age and are changed by small helpers that copy the inputs and then
 * tick a box or apply a change, so a shared base such as HighClearance() is never altered. The
 * decimal separator is shared global state: init() resets it to '.' before each test, and only the
 * two reason tests switch it to ','. Expected edge values are worked out by hand from the formula,
 * with the creatinine rounded to one decimal in µmol/L.
 */
#include <QTest>
#include <cmath>
#include <limits>

#include "core/numeric_text.h"
#include "core/unit_text.h"
#include "rhythm/af_model.h"
#include "rhythm/creatinine_units.h"

using namespace pulsaris;

// Registers the model's input, dose and drug types with Qt's meta-type system, which
// QTest::addColumn and QFETCH need before they can use them as table columns.
Q_DECLARE_METATYPE(pulsaris::TAfInputs)
Q_DECLARE_METATYPE(pulsaris::TDoacDose)
Q_DECLARE_METATYPE(pulsaris::TDoac)

namespace {

constexpr auto kMicromol = TCreatinineUnit::MicromolPerLitre;
constexpr auto kMg = TCreatinineUnit::MilligramPerLitre;

// One- and two-letter aliases for the dose classes, so each row of the dose tables fits on one
// aligned line.
constexpr auto S = TDoacDose::Standard;
constexpr auto R = TDoacDose::Reduced;
constexpr auto C = TDoacDose::ReducedToConsider;
constexpr auto NR = TDoacDose::NotRecommended;
constexpr auto CI = TDoacDose::Contraindicated;
constexpr auto U = TDoacDose::Unknown;

// Every drug that the loops check. cautions() picks each drug's character by the drug's enum
// value, not by its place in this list.
constexpr TDoac kDrugs[] = {TDoac::Apixaban, TDoac::Rivaroxaban, TDoac::Edoxaban,
                            TDoac::Dabigatran};

// A typed number ("" when the field is empty), read with '.' as the tests' separator.
std::optional<long double> Typed(const char* text) {
  // An empty text gives no value without calling the parser. Any other text goes to
  // TryParseNumber, which the rows also rely on to read forms such as "1e4000" and "-5".
  return *text ? TryParseNumber(text) : std::nullopt;
}

// A man with nothing ticked.
TAfInputs Patient(int age, const char* weight = "", const char* creatinine = "",
                  TCreatinineUnit unit = kMicromol) {
  // Only these four fields are set, and the rows rely on every other field's default being the
  // unticked state, so each row differs from the base only in what its With calls name.
  TAfInputs inputs;
  inputs.age = age;
  inputs.weight = Typed(weight);
  inputs.creatinine = Typed(creatinine);
  inputs.creatinineUnit = unit;
  return inputs;
}

// Takes the inputs by value, so the change edits a copy and one base such as `man` or `high` can
// seed many rows. Change is any callable that takes a TAfInputs&: the generic lambdas in the
// tables, or Cirrhosis().
template <class Change>
TAfInputs With(TAfInputs inputs, Change change) {
  change(inputs);
  return inputs;
}

// Ticks one boolean box through a pointer to member, as in With(man, &TAfInputs::woman). As a
// non-template it is chosen over the template when both match, and nesting calls ticks several
// boxes.
TAfInputs With(TAfInputs inputs, bool TAfInputs::*box) {
  inputs.*box = true;
  return inputs;
}

// A change that declares a cirrhosis of the given class.
auto Cirrhosis(TChildPugh childPugh) {
  // Captures the class by value, so the returned lambda stays valid after the call and can be
  // handed to With.
  return [childPugh](TAfInputs& i) { i.childPugh = childPugh; };
}

// A man of 68 (140 - 68 = 72, so that Cockcroft-Gault is 88.4 x weight / creatinine in µmol/L) and
// 75 kg, creatinine 5 mg/L (44.2 µmol/L): a clearance of 150.0 mL/min, where no drug is reduced.
TAfInputs HighClearance() { return Patient(68, "75", "5", kMg); }

// Formats at one decimal with the current separator and gives an empty string when there is no
// value, so a row can expect "" for an absent result.
QString Shown(std::optional<long double> value) {
  return value ? QString::fromStdString(FormatNumber("0.0", *value)) : QString();
}

}  // namespace

// Each private slot is a test function run by QTest. A slot named x_data fills the rows that slot
// x then runs once each.
class TestAfModel : public QObject {
  Q_OBJECT

 private slots:
  // reasons() and reasonFollowsTheSeparator switch the shared separator to ','. Without this
  // reset, later tests would parse and format their numbers with a comma.
  void init() { SetDecimalSeparator('.'); }

  // Expected CHA2DS2-VA and CHA2DS2-VASc scores side by side. The two differ only by the woman
  // box, which adds one to VASc alone. Age steps up at 65 and at 75, a stroke or TIA counts two,
  // and the two hypertension boxes together still count once.
  void cha2ds2va_data() {
    QTest::addColumn<TAfInputs>("inputs");
    QTest::addColumn<int>("va");
    QTest::addColumn<int>("vasc");
    // A 50-year-old man scores zero on both, so each row's score is exactly that of the boxes it
    // ticks.
    const TAfInputs man = Patient(50);
    // clang-format off
    QTest::newRow("nothing")                    << man << 0 << 0;
    QTest::newRow("woman alone")                << With(man, &TAfInputs::woman) << 0 << 1;
    QTest::newRow("heart failure")              << With(man, &TAfInputs::heartFailure) << 1 << 1;
    QTest::newRow("hypertension")               << With(man, &TAfInputs::hypertension) << 1 << 1;
    QTest::newRow("uncontrolled hypertension")  << With(man, &TAfInputs::uncontrolledHypertension) << 1 << 1;
    QTest::newRow("both hypertension boxes")    << With(With(man, &TAfInputs::hypertension), &TAfInputs::uncontrolledHypertension) << 1 << 1;
    QTest::newRow("diabetes")                   << With(man, &TAfInputs::diabetes) << 1 << 1;
    QTest::newRow("vascular disease")           << With(man, &TAfInputs::vascularDisease) << 1 << 1;
    QTest::newRow("TIA or embolism")            << With(man, [](auto& i) { i.strokeHistory = TStrokeHistory::TiaOrEmbolism; }) << 2 << 2;
    QTest::newRow("stroke")                     << With(man, [](auto& i) { i.strokeHistory = TStrokeHistory::Stroke; }) << 2 << 2;
    QTest::newRow("age 64")                     << Patient(64) << 0 << 0;
    QTest::newRow("age 65")                     << Patient(65) << 1 << 1;
    QTest::newRow("age 74")                     << Patient(74) << 1 << 1;
    QTest::newRow("age 75")                     << Patient(75) << 2 << 2;
    QTest::newRow("age 90, woman")              << With(Patient(90), &TAfInputs::woman) << 2 << 3;
    QTest::newRow("HAS-BLED items do not count") << With(With(With(man, &TAfInputs::bleeding), &TAfInputs::alcohol), &TAfInputs::dialysis) << 0 << 0;
    // Worked total: age 80 gives 2; heart failure, hypertension, diabetes and vascular disease
    // give 1 each; stroke gives 2; that makes 8. The woman box brings VASc to 9.
    QTest::newRow("everything, woman")          << With(Patient(80), [](auto& i) {
        i.woman = i.heartFailure = i.hypertension = i.diabetes = i.vascularDisease = true;
        i.strokeHistory = TStrokeHistory::Stroke; }) << 8 << 9;
    // clang-format on
  }
  void cha2ds2va() {
    QFETCH(TAfInputs, inputs);
    QFETCH(int, va);
    QFETCH(int, vasc);
    QCOMPARE(Cha2ds2VaScore(inputs), va);
    QCOMPARE(Cha2ds2VascScore(inputs), vasc);
  }

  // The advice follows the VA score, not VASc, so a woman at VA 0 still gets no indication. VA 0
  // gives none, 1 a suggestion and 2 a recommendation. A mechanical valve or a mitral stenosis
  // gives vitamin K antagonist advice whatever the score.
  void cha2ds2vaAdvice_data() {
    QTest::addColumn<TAfInputs>("inputs");
    QTest::addColumn<QString>("advice");
    // clang-format off
    QTest::newRow("0")                      << Patient(50) << "Pas d'indication à l'anticoagulation sur ce score";
    QTest::newRow("0, woman (VASc 1)")      << With(Patient(50), &TAfInputs::woman) << "Pas d'indication à l'anticoagulation sur ce score";
    QTest::newRow("1")                      << Patient(65) << "Anticoagulation orale à envisager";
    QTest::newRow("2")                      << Patient(75) << "Anticoagulation orale recommandée";
    QTest::newRow("mechanical valve at 0")  << With(Patient(50), &TAfInputs::mechanicalValve) << "Anticoagulation par AVK";
    QTest::newRow("mitral stenosis at 2")   << With(Patient(75), &TAfInputs::mitralStenosis) << "Anticoagulation par AVK";
    // clang-format on
  }
  void cha2ds2vaAdvice() {
    QFETCH(TAfInputs, inputs);
    QFETCH(QString, advice);
    // The model returns UTF-8 bytes, and fromUtf8 keeps the accents so the text matches the French
    // literals.
    QCOMPARE(QString::fromUtf8(Cha2ds2VaAdvice(inputs)), advice);
  }

  // Each row checks the HAS-BLED score and which of the renal and liver items fired. The renal
  // item and the liver item each add at most one point, however many of their boxes are ticked.
  void hasBled_data() {
    QTest::addColumn<TAfInputs>("inputs");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("renal");
    QTest::addColumn<bool>("liver");
    const TAfInputs man = Patient(50);
    // clang-format off
    QTest::newRow("nothing")                     << man << 0 << false << false;
    QTest::newRow("uncontrolled hypertension")   << With(man, &TAfInputs::uncontrolledHypertension) << 1 << false << false;
    QTest::newRow("hypertension, controlled")    << With(man, &TAfInputs::hypertension) << 0 << false << false;
    QTest::newRow("dialysis")                    << With(man, &TAfInputs::dialysis) << 1 << true << false;
    QTest::newRow("kidney transplant")           << With(man, &TAfInputs::kidneyTransplant) << 1 << true << false;
    QTest::newRow("dialysis and transplant")     << With(With(man, &TAfInputs::dialysis), &TAfInputs::kidneyTransplant) << 1 << true << false;
    // The creatinine is read at one decimal in µmol/L before it meets the 200 threshold. 199.949
    // reads 199.9 and scores nothing, while 199.95 reads 200.0 and scores. In mg/L, 22.61 x 8.84 =
    // 199.87 reads 199.9, and 22.62 x 8.84 = 199.96 reads 200.0.
    QTest::newRow("creatinine 199.9 µmol/L")     << Patient(50, "", "199.9") << 0 << false << false;
    QTest::newRow("creatinine 200 µmol/L")       << Patient(50, "", "200") << 1 << true << false;
    QTest::newRow("creatinine 199.949 µmol/L")   << Patient(50, "", "199.949") << 0 << false << false;
    QTest::newRow("creatinine 199.95 µmol/L")    << Patient(50, "", "199.95") << 1 << true << false;
    QTest::newRow("creatinine 22.61 mg/L")       << Patient(50, "", "22.61", kMg) << 0 << false << false;
    QTest::newRow("creatinine 22.62 mg/L")       << Patient(50, "", "22.62", kMg) << 1 << true << false;
    QTest::newRow("liver disease")               << With(man, &TAfInputs::liverDisease) << 1 << false << true;
    QTest::newRow("liver coagulopathy")          << With(man, &TAfInputs::liverCoagulopathy) << 1 << false << true;
    QTest::newRow("both liver boxes")            << With(With(man, &TAfInputs::liverDisease), &TAfInputs::liverCoagulopathy) << 1 << false << true;
    QTest::newRow("cirrhosis Child-Pugh A")      << With(man, [](auto& i) { i.childPugh = TChildPugh::A; }) << 1 << false << true;
    QTest::newRow("cirrhosis Child-Pugh B")      << With(man, [](auto& i) { i.childPugh = TChildPugh::B; }) << 1 << false << true;
    QTest::newRow("cirrhosis Child-Pugh C")      << With(man, [](auto& i) { i.childPugh = TChildPugh::C; }) << 1 << false << true;
    QTest::newRow("the liver counts once")       << With(man, [](auto& i) {
        i.liverDisease = i.liverCoagulopathy = true; i.childPugh = TChildPugh::C; }) << 1 << false << true;
    // Only a stroke scores on HAS-BLED. A TIA or embolism counts two on CHA2DS2-VA but scores
    // nothing here.
    QTest::newRow("stroke")                      << With(man, [](auto& i) { i.strokeHistory = TStrokeHistory::Stroke; }) << 1 << false << false;
    QTest::newRow("TIA or embolism")             << With(man, [](auto& i) { i.strokeHistory = TStrokeHistory::TiaOrEmbolism; }) << 0 << false << false;
    QTest::newRow("bleeding")                    << With(man, &TAfInputs::bleeding) << 1 << false << false;
    QTest::newRow("labile INR")                  << With(man, &TAfInputs::labileInr) << 1 << false << false;
    // The age item starts above 65: 65 scores 0 and 66 scores 1.
    QTest::newRow("age 65")                      << Patient(65) << 0 << false << false;
    QTest::newRow("age 66")                      << Patient(66) << 1 << false << false;
    QTest::newRow("antiplatelet or NSAID")       << With(man, &TAfInputs::antiplateletOrNsaid) << 1 << false << false;
    QTest::newRow("alcohol")                     << With(man, &TAfInputs::alcohol) << 1 << false << false;
    QTest::newRow("CHA2DS2-VA items do not count") << With(With(man, &TAfInputs::heartFailure), &TAfInputs::diabetes) << 0 << false << false;
    // Worked total: age 70 gives 1 and 250 µmol/L gives the renal 1. Uncontrolled hypertension,
    // liver disease, bleeding, labile INR, antiplatelet or NSAID, alcohol and stroke add 1 each,
    // so the score is 9 with both organ flags set.
    QTest::newRow("everything")                  << With(Patient(70, "", "250"), [](auto& i) {
        i.uncontrolledHypertension = i.liverDisease = i.bleeding = i.labileInr = i.antiplateletOrNsaid = i.alcohol = true;
        i.strokeHistory = TStrokeHistory::Stroke; }) << 9 << true << true;
    // clang-format on
  }
  void hasBled() {
    QFETCH(TAfInputs, inputs);
    QFETCH(int, score);
    QFETCH(bool, renal);
    QFETCH(bool, liver);
    QCOMPARE(HasBledScore(inputs), score);
    QCOMPARE(AbnormalRenalFunction(inputs), renal);
    QCOMPARE(AbnormalLiverFunction(inputs), liver);
  }

  // The edge lies between 2 and 3: scores up to 2 get the not-high text, and 3 and above get the
  // high-risk text. The call with 9 checks the top of the scale.
  void hasBledText() {
    QCOMPARE(QString::fromUtf8(HasBledText(0)), QStringLiteral("Risque hémorragique non élevé"));
    QCOMPARE(QString::fromUtf8(HasBledText(2)), QStringLiteral("Risque hémorragique non élevé"));
    QCOMPARE(QString::fromUtf8(HasBledText(3)),
             QStringLiteral("Risque hémorragique élevé : corriger les facteurs modifiables"));
    QCOMPARE(QString::fromUtf8(HasBledText(9)),
             QStringLiteral("Risque hémorragique élevé : corriger les facteurs modifiables"));
  }

  // The creatinine the thresholds read: µmol/L at one decimal, half away from zero.
  void creatinineForThresholds_data() {
    // The expected column is compared with Shown's text, in which an empty string means the model
    // gave no value.
    QTest::addColumn<QString>("creatinine");
    QTest::addColumn<TCreatinineUnit>("unit");
    QTest::addColumn<QString>("micromol");
    // clang-format off
    QTest::newRow("µmol/L as typed")       << "88"       << kMicromol << "88.0";
    QTest::newRow("µmol/L at a half")      << "132.55"   << kMicromol << "132.6";
    QTest::newRow("µmol/L below a half")   << "132.549"  << kMicromol << "132.5";
    // 15 mg/L x 8.84 = 132.6 exactly, and 14.99 x 8.84 = 132.5116 reads 132.5. The mg/L rows
    // therefore land on the same one-decimal values as the µmol/L rows.
    QTest::newRow("15 mg/L")               << "15"       << kMg << "132.6";
    QTest::newRow("14.99 mg/L")            << "14.99"    << kMg << "132.5";
    QTest::newRow("22.62 mg/L")            << "22.62"    << kMg << "200.0";
    QTest::newRow("22.61 mg/L")            << "22.61"    << kMg << "199.9";
    QTest::newRow("none typed")            << ""         << kMicromol << "";
    // Zero, negative and out-of-range values give no creatinine at all rather than a rounded one.
    // measurementUsable shows that the accepted range ends at 1e1000 and at 1e-1000.
    QTest::newRow("zero")                  << "0"        << kMicromol << "";
    QTest::newRow("negative")              << "-5"       << kMg << "";
    QTest::newRow("beyond any laboratory") << "1e4000"   << kMg << "";
    QTest::newRow("tiny")                  << "1e-4000"  << kMicromol << "";
    // clang-format on
  }
  void creatinineForThresholds() {
    QFETCH(QString, creatinine);
    QFETCH(TCreatinineUnit, unit);
    QFETCH(QString, micromol);
    // Age and weight stay fixed and ordinary. Only the creatinine text and its unit vary, and the
    // text goes through the same Typed parsing as every other row.
    const TAfInputs inputs = Patient(70, "70", creatinine.toUtf8().constData(), unit);
    QCOMPARE(Shown(CreatinineMicromolForThresholds(inputs)), micromol);
  }

  // Expected values from the formula in exact fractions: (140 - age) x weight x (0.85) x 88.4
  // / (72 x µmol/L), the creatinine read at one decimal, a mg/L value times 8.84 first.
  void clearance_data() {
    // Each expected value is a fraction whose numerator and denominator are exact in double, so
    // clearance() can form the exact quotient in long double. Example: a man of 80, 60 kg, 100
    // µmol/L gives 60 x 60 x 88.4 / 7200 = 44.2 = 221/5.
    QTest::addColumn<TAfInputs>("inputs");
    QTest::addColumn<double>("numerator");
    QTest::addColumn<double>("denominator");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("man 80, 60 kg, 100 µmol/L")    << Patient(80, "60", "100") << 221.0 << 5.0 << "44.2";
    // The woman's value is the man's 44.2 times 0.85, which is 37.57 = 3757/100.
    QTest::newRow("woman 80, 60 kg, 100 µmol/L")  << With(Patient(80, "60", "100"), &TAfInputs::woman) << 3757.0 << 100.0 << "37.6";
    QTest::newRow("132.6 µmol/L")                 << Patient(68, "90", "132.6") << 60.0 << 1.0 << "60.0";
    QTest::newRow("the same 15 mg/L")             << Patient(68, "90", "15", kMg) << 60.0 << 1.0 << "60.0";
    // 74.75 kg over 442 µmol/L (50 mg/L x 8.84) gives 74.75 x 88.4 / 442 = 14.95 exactly, which
    // shows 15.0. 74.74 kg gives 14.948, which shows 14.9. The dose tables reuse both edges.
    QTest::newRow("14.95 exactly shows 15.0")     << Patient(68, "74.75", "50", kMg) << 299.0 << 20.0 << "15.0";
    QTest::newRow("14.948 shows 14.9")            << Patient(68, "74.74", "50", kMg) << 3737.0 << 250.0 << "14.9";
    QTest::newRow("29.95 exactly shows 30.0")     << Patient(68, "29.95", "88.4") << 599.0 << 20.0 << "30.0";
    QTest::newRow("29.9499 shows 29.9")           << Patient(68, "29.9499", "88.4") << 299499.0 << 10000.0 << "29.9";
    QTest::newRow("14.97 mg/L reads 132.3 µmol/L") << Patient(68, "75", "14.97", kMg) << 22100.0 << 441.0 << "50.1";
    QTest::newRow("175 µmol/L")                   << Patient(60, "89", "175") << 78676.0 << 1575.0 << "50.0";
    QTest::newRow("19.8 mg/L reads 175.0 µmol/L") << Patient(60, "89", "19.8", kMg) << 78676.0 << 1575.0 << "50.0";
    QTest::newRow("174.96 µmol/L reads 175.0")    << Patient(60, "89", "174.96") << 78676.0 << 1575.0 << "50.0";
    // 1 mg/L is 8.84 µmol/L, read as 8.8 before the division, and age 139 leaves a factor of 1. So
    // 72 x 88.4 / (72 x 8.8) = 221/22 = 10.045, shown as 10.0.
    QTest::newRow("age 139, 1 mg/L reads 8.8")    << Patient(139, "72", "1", kMg) << 221.0 << 22.0 << "10.0";
    // clang-format on
  }
  void clearance() {
    QFETCH(TAfInputs, inputs);
    QFETCH(double, numerator);
    QFETCH(double, denominator);
    QFETCH(QString, shown);
    const auto clearance = CreatinineClearance(inputs);
    QVERIFY(clearance);
    const long double exact =
        static_cast<long double>(numerator) / static_cast<long double>(denominator);
    // The relative bound of 1e-17 is far tighter than double's precision of about 2.2e-16. On
    // failure, the message prints the value obtained to 17 significant digits.
    QVERIFY2(std::fabs(*clearance - exact) <= 1e-17L * exact,
             qPrintable(QString::number(static_cast<double>(*clearance), 'g', 17)));
    QCOMPARE(Shown(ShownCreatinineClearance(inputs)), shown);
    // The value shown, not one a hair off it that a threshold could read on the other side.
    QVERIFY(*ShownCreatinineClearance(inputs) == TryParseNumber(shown.toStdString()).value());
  }

  // No clearance is ever guessed, and no arithmetic error escapes.
  void noClearance_data() {
    // Each row lacks a usable weight, creatinine or age factor. The cases are missing, zero or
    // negative values; ages of 140 or more, whose 140 - age factor is zero or below; values
    // outside the usable range; and a creatinine that rounds to 0.0. NaN and infinity are set
    // directly on the fields.
    QTest::addColumn<TAfInputs>("inputs");
    constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();
    constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
    // clang-format off
    QTest::newRow("no weight")              << Patient(70, "", "100");
    QTest::newRow("no creatinine")          << Patient(70, "70", "");
    QTest::newRow("dialysis")               << With(Patient(70, "70", "100"), &TAfInputs::dialysis);
    QTest::newRow("weight 0")               << Patient(70, "0", "100");
    QTest::newRow("negative weight")        << Patient(70, "-70", "100");
    QTest::newRow("creatinine 0")           << Patient(70, "70", "0", kMg);
    QTest::newRow("negative creatinine")    << Patient(70, "70", "-100");
    QTest::newRow("age 140")                << Patient(140, "70", "100");
    QTest::newRow("age 200")                << Patient(200, "70", "100");
    QTest::newRow("weight 1e4000")          << Patient(70, "1e4000", "100");
    QTest::newRow("weight 1e-4000")         << Patient(70, "1e-4000", "100");
    QTest::newRow("creatinine 1e4000 mg/L") << Patient(70, "70", "1e4000", kMg);
    QTest::newRow("creatinine 1e-4000")     << Patient(70, "70", "1e-4000");
    // 0.0499 µmol/L reads 0.0 at one decimal. 1e-1000 mg/L is a usable measurement, but it becomes
    // 8.84e-1000 µmol/L, which also reads 0.0. Neither can give a clearance.
    QTest::newRow("creatinine reads 0.0")   << Patient(70, "70", "0.0499");
    QTest::newRow("1e-1000 mg/L reads 0.0") << Patient(70, "70", "1e-1000", kMg);
    QTest::newRow("both 1e4900")            << Patient(70, "1e4900", "1e4900", kMg);
    // The lambda runs inside With on this same line, so capturing the constants by reference never
    // outlives them.
    QTest::newRow("weight NaN")             << With(Patient(70, "", "100"), [&](auto& i) { i.weight = kNan; });
    QTest::newRow("creatinine infinite")    << With(Patient(70, "70", ""), [&](auto& i) { i.creatinine = kInfinity; });
    // clang-format on
  }
  void noClearance() {
    QFETCH(TAfInputs, inputs);
    QCOMPARE(CreatinineClearance(inputs), std::nullopt);
    QCOMPARE(ShownCreatinineClearance(inputs), std::nullopt);
    // Dialysis still decides the advice without a clearance: the three factor Xa drugs are not
    // recommended and dabigatran is contraindicated. Every other row gives unknown for all four.
    const TDoacDose expected = inputs.dialysis ? NR : U;
    for (TDoac drug : {TDoac::Apixaban, TDoac::Rivaroxaban, TDoac::Edoxaban}) {
      QCOMPARE(DoacDose(drug, inputs), expected);
    }
    QCOMPARE(DoacDose(TDoac::Dabigatran, inputs), inputs.dialysis ? CI : U);
  }

  // The largest and smallest measurements taken still give a finite clearance, shown.
  void extremeMeasurementsTaken_data() {
    QTest::addColumn<TAfInputs>("inputs");
    // Ends of the usable range combined to push the clearance hardest: 1e1000 kg over 0.05 µmol/L,
    // and 1e-1000 kg over 1e1000 µmol/L at a factor of 1. Both must still give a finite positive
    // value.
    QTest::newRow("1e1000 kg, 0.05 µmol/L") << Patient(18, "1e1000", "0.05");
    QTest::newRow("1e-1000 kg, 1e1000 µmol/L") << Patient(139, "1e-1000", "1e1000");
    // 140 minus the lowest int does not fit in an int, so this row expects the model to form the
    // 140 - age factor without int arithmetic overflowing.
    QTest::newRow("lowest age of an int")
        << Patient(std::numeric_limits<int>::min(), "1e1000", "0.05");
  }
  void extremeMeasurementsTaken() {
    QFETCH(TAfInputs, inputs);
    QVERIFY(AfMeasurementUsable(*inputs.weight));
    QVERIFY(AfMeasurementUsable(*inputs.creatinine));
    const auto clearance = CreatinineClearance(inputs);
    QVERIFY(clearance && std::isfinite(*clearance) && *clearance > 0);
    QVERIFY(!Shown(ShownCreatinineClearance(inputs)).isEmpty());
    // Each drug must also come with a non-empty reason, so the clearance text has to be formatted
    // even at these magnitudes.
    for (TDoac drug : kDrugs) QVERIFY(!AdviseDoac(drug, inputs).reason.empty());
  }

  // Accepted values are positive, from 1e-1000 to 1e1000 inclusive. Zero, a negative value, or one
  // power of ten past either end is refused.
  void measurementUsable_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("usable");
    // clang-format off
    QTest::newRow("70")        << "70"       << true;
    QTest::newRow("0.001")     << "0.001"    << true;
    QTest::newRow("0")         << "0"        << false;
    QTest::newRow("-1")        << "-1"       << false;
    QTest::newRow("1e1000")    << "1e1000"   << true;
    QTest::newRow("1e1001")    << "1e1001"   << false;
    QTest::newRow("1e-1000")   << "1e-1000"  << true;
    QTest::newRow("1e-1001")   << "1e-1001"  << false;
    // clang-format on
  }
  void measurementUsable() {
    QFETCH(QString, text);
    QFETCH(bool, usable);
    QCOMPARE(AfMeasurementUsable(*TryParseNumber(text.toStdString())), usable);
    // NaN and infinity are refused whatever the row, so each row checks them again.
    QVERIFY(!AfMeasurementUsable(std::numeric_limits<long double>::quiet_NaN()));
    QVERIFY(!AfMeasurementUsable(std::numeric_limits<long double>::infinity()));
  }

  // Expected dose classes for the four drugs per row. The clearance edges use a man of 68, whose
  // 140 - age factor of 72 cancels the 72 in the formula.
  void doses_data() {
    QTest::addColumn<TAfInputs>("inputs");
    QTest::addColumn<TDoacDose>("apixaban");
    QTest::addColumn<TDoacDose>("rivaroxaban");
    QTest::addColumn<TDoacDose>("edoxaban");
    QTest::addColumn<TDoacDose>("dabigatran");
    const TAfInputs high = HighClearance();
    // clang-format off
    QTest::newRow("150.0 mL/min, nothing else")     << high << S << S << S << S;
    // A man of 68, 75 kg: clearance 6630 / creatinine in µmol/L (mg/L x 8.84, read at one decimal).
    QTest::newRow("clearance 14.9")                 << Patient(68, "75", "50.34", kMg) << NR << NR << NR << CI;
    // 50.34 mg/L x 8.84 = 445.0 µmol/L, and 6630 / 445 = 14.9. Below 15, the factor Xa drugs are
    // not recommended and dabigatran is contraindicated. 50 mg/L is 442.0 µmol/L, which gives
    // exactly 15.0.
    QTest::newRow("clearance 15.0")                 << Patient(68, "75", "50", kMg)    << R  << R  << R  << CI;
    QTest::newRow("clearance 14.948 shows 14.9")    << Patient(68, "74.74", "50", kMg) << NR << NR << NR << CI;
    QTest::newRow("clearance 14.95 shows 15.0")     << Patient(68, "74.75", "50", kMg) << R  << R  << R  << CI;
    QTest::newRow("clearance 29.9")                 << Patient(68, "75", "25.08", kMg) << R  << R  << R  << CI;
    // These rows set the renal edges. Apixaban returns to standard at 30.0, rivaroxaban at 50.0,
    // and edoxaban only above 50.0. Dabigatran is contraindicated below 30 and "to consider" from
    // 30.0 through 50.0.
    QTest::newRow("clearance 30.0")                 << Patient(68, "75", "25", kMg)    << S  << R  << R  << C;
    // Rounding decides the edge: 29.9499 x 88.4 / 88.4 shows 29.9 and counts as below 30, while
    // 29.95 shows 30.0 and counts as 30. The dose follows the shown clearance, not the raw one.
    QTest::newRow("clearance 29.9499 shows 29.9")   << Patient(68, "29.9499", "88.4")  << R  << R  << R  << CI;
    QTest::newRow("clearance 29.95 shows 30.0")     << Patient(68, "29.95", "88.4")    << S  << R  << R  << C;
    QTest::newRow("clearance 49.9")                 << Patient(68, "75", "15.03", kMg) << S  << R  << R  << C;
    QTest::newRow("clearance 50.0")                 << Patient(68, "75", "15", kMg)    << S  << S  << R  << C;
    QTest::newRow("clearance 50.1")                 << Patient(68, "75", "14.97", kMg) << S  << S  << S  << S;
    // Ages, at clearances above 120 mL/min (90 kg, 6 mg/L).
    QTest::newRow("age 74")                         << Patient(74, "90", "6", kMg) << S << S << S << S;
    QTest::newRow("age 75")                         << Patient(75, "90", "6", kMg) << S << S << S << C;
    QTest::newRow("age 79")                         << Patient(79, "90", "6", kMg) << S << S << S << C;
    QTest::newRow("age 80")                         << Patient(80, "90", "6", kMg) << S << S << S << R;
    // Weights, at 100.1 and 101.7 mL/min (6 mg/L reads 53.0 µmol/L).
    QTest::newRow("weight 60")                      << Patient(68, "60", "6", kMg) << S << S << R << S;
    QTest::newRow("weight 61")                      << Patient(68, "61", "6", kMg) << S << S << S << S;
    // Apixaban: two of age 80 or more, 60 kg or less, creatinine 132.6 µmol/L or more.
    QTest::newRow("apixaban: 80 and 60 kg (83.4)")        << Patient(80, "60", "6", kMg)    << R << S << R << R;
    // 132.6 µmol/L is exactly 15 mg/L and meets the creatinine criterion, but 132.5 does not. At
    // age 80, apixaban therefore hinges on that one decimal, in either unit.
    QTest::newRow("apixaban: 80 and 132.6 µmol/L (50.0)")  << Patient(80, "90", "132.6")     << R << S << R << R;
    QTest::newRow("apixaban: 80 and 132.5 µmol/L (50.0)")  << Patient(80, "90", "132.5")     << S << S << R << R;
    QTest::newRow("apixaban: 80 and 15 mg/L (50.0)")       << Patient(80, "90", "15", kMg)   << R << S << R << R;
    QTest::newRow("apixaban: 80 and 14.99 mg/L (50.0)")    << Patient(80, "90", "14.99", kMg) << S << S << R << R;
    // Age 68, 60 kg and 132.6 µmol/L give 72 x 60 x 88.4 / (72 x 132.6) = 40.0. Two criteria
    // reduce apixaban even though the clearance alone would not.
    QTest::newRow("apixaban: 60 kg and 132.6 µmol/L (40.0)") << Patient(68, "60", "132.6")   << R << R << R << C;
    QTest::newRow("apixaban: 60 kg and 132.5 µmol/L (40.0)") << Patient(68, "60", "132.5")   << S << R << R << C;
    QTest::newRow("apixaban: 61 kg and 132.6 µmol/L (40.7)") << Patient(68, "61", "132.6")   << S << R << R << C;
    // Each co-prescription and risk, at 150.0 mL/min.
    QTest::newRow("ketoconazole or itraconazole")   << With(high, &TAfInputs::ketoconazoleOrItraconazole) << NR << NR << R << CI;
    QTest::newRow("voriconazole or posaconazole")   << With(high, &TAfInputs::voriconazoleOrPosaconazole) << NR << NR << S << S;
    QTest::newRow("HIV protease inhibitor")         << With(high, &TAfInputs::hivProteaseInhibitor) << NR << NR << NR << NR;
    QTest::newRow("ciclosporin")                    << With(high, &TAfInputs::ciclosporin) << S << S << R << CI;
    QTest::newRow("dronedarone")                    << With(high, &TAfInputs::dronedarone) << S << NR << R << CI;
    QTest::newRow("erythromycin")                   << With(high, &TAfInputs::erythromycin) << S << S << R << S;
    QTest::newRow("verapamil")                      << With(high, &TAfInputs::verapamil) << S << S << S << R;
    QTest::newRow("gastro-oesophageal disease")     << With(high, &TAfInputs::gastroOesophagealDisease) << S << S << S << C;
    QTest::newRow("antiplatelet or NSAID")          << With(high, &TAfInputs::antiplateletOrNsaid) << S << S << S << C;
    QTest::newRow("bleeding")                       << With(high, &TAfInputs::bleeding) << S << S << S << C;
    QTest::newRow("labile INR")                     << With(high, &TAfInputs::labileInr) << S << S << S << S;
    // Liver disease without coagulopathy changes only dabigatran, which becomes not recommended.
    QTest::newRow("liver disease without coagulopathy") << With(high, &TAfInputs::liverDisease) << S << S << S << NR;
    QTest::newRow("kidney transplant")              << With(high, &TAfInputs::kidneyTransplant) << S << S << S << S;
    // At 75, dabigatran would be "to consider", but with verapamil it is reduced: the stronger
    // reduction wins.
    QTest::newRow("verapamil wins at 75")           << With(Patient(75, "90", "6", kMg), &TAfInputs::verapamil) << S << S << S << R;
    // Stops, and the strongest of them.
    QTest::newRow("mechanical valve")               << With(high, &TAfInputs::mechanicalValve) << NR << NR << NR << CI;
    QTest::newRow("mitral stenosis")                << With(high, &TAfInputs::mitralStenosis) << NR << NR << NR << NR;
    // A liver coagulopathy contraindicates every drug, and a stronger stop overrides a weaker one.
    // With mitral stenosis the coagulopathy's contraindication wins, and on dialysis dabigatran's
    // contraindication beats the stenosis's not recommended.
    QTest::newRow("liver coagulopathy")             << With(high, &TAfInputs::liverCoagulopathy) << CI << CI << CI << CI;
    QTest::newRow("dialysis")                       << With(high, &TAfInputs::dialysis) << NR << NR << NR << CI;
    QTest::newRow("mitral stenosis on dialysis")    << With(With(high, &TAfInputs::mitralStenosis), &TAfInputs::dialysis) << NR << NR << NR << CI;
    QTest::newRow("mitral stenosis, coagulopathy")  << With(With(high, &TAfInputs::mitralStenosis), &TAfInputs::liverCoagulopathy) << CI << CI << CI << CI;
    QTest::newRow("mitral stenosis at 14.9")        << With(Patient(68, "75", "50.34", kMg), &TAfInputs::mitralStenosis) << NR << NR << NR << CI;
    QTest::newRow("ketoconazole at 14.9")           << With(Patient(68, "75", "50.34", kMg), &TAfInputs::ketoconazoleOrItraconazole) << NR << NR << NR << CI;
    // Stops need no clearance: a valve or dialysis without a weight still gives its stop. A drug
    // left unstopped by the row stays unknown, as dronedarone shows for apixaban and edoxaban.
    QTest::newRow("valve, no weight")               << With(Patient(68, "", "100"), &TAfInputs::mechanicalValve) << NR << NR << NR << CI;
    QTest::newRow("dialysis, no weight")            << With(Patient(68, "", "100"), &TAfInputs::dialysis) << NR << NR << NR << CI;
    QTest::newRow("dronedarone, no weight")         << With(Patient(68, "", "100"), &TAfInputs::dronedarone) << U << NR << U << CI;
    QTest::newRow("ketoconazole, no creatinine")    << With(Patient(68, "50", ""), &TAfInputs::ketoconazoleOrItraconazole) << NR << NR << U << CI;
    // Verapamil only reduces doses, so without a clearance it leaves all four drugs unknown.
    QTest::newRow("verapamil, no weight")           << With(Patient(68, "", "100"), &TAfInputs::verapamil) << U << U << U << U;
    QTest::newRow("nothing typed")                  << Patient(68) << U << U << U << U;
    // clang-format on
  }
  void doses() {
    QFETCH(TAfInputs, inputs);
    QFETCH(TDoacDose, apixaban);
    QFETCH(TDoacDose, rivaroxaban);
    QFETCH(TDoacDose, edoxaban);
    QFETCH(TDoacDose, dabigatran);
    QCOMPARE(DoacDose(TDoac::Apixaban, inputs), apixaban);
    QCOMPARE(DoacDose(TDoac::Rivaroxaban, inputs), rivaroxaban);
    QCOMPARE(DoacDose(TDoac::Edoxaban, inputs), edoxaban);
    QCOMPARE(DoacDose(TDoac::Dabigatran, inputs), dabigatran);
  }

  // The new stops, each alone, and with the others: the strongest wins.
  void liverAndInteractionStops_data() {
    // Uses the same four column names as doses_data, so doses() can fetch these rows unchanged.
    QTest::addColumn<TAfInputs>("inputs");
    QTest::addColumn<TDoacDose>("apixaban");
    QTest::addColumn<TDoacDose>("rivaroxaban");
    QTest::addColumn<TDoacDose>("edoxaban");
    QTest::addColumn<TDoacDose>("dabigatran");
    const TAfInputs high = HighClearance();
    // clang-format off
    QTest::newRow("Child-Pugh A")                  << With(high, Cirrhosis(TChildPugh::A)) << S << S << S << S;
    QTest::newRow("Child-Pugh B")                  << With(high, Cirrhosis(TChildPugh::B)) << S << CI << S << S;
    QTest::newRow("Child-Pugh C")                  << With(high, Cirrhosis(TChildPugh::C)) << NR << CI << NR << CI;
    QTest::newRow("liver enzymes above 2 N")       << With(high, &TAfInputs::liverDisease) << S << S << S << NR;
    QTest::newRow("strong inducer")                << With(high, &TAfInputs::strongInducer) << S << NR << S << NR;
    QTest::newRow("HIV protease inhibitor")        << With(high, &TAfInputs::hivProteaseInhibitor) << NR << NR << NR << NR;
    QTest::newRow("tacrolimus")                    << With(high, &TAfInputs::tacrolimus) << S << S << S << NR;
    QTest::newRow("amiodarone")                    << With(high, &TAfInputs::amiodarone) << S << S << S << S;
    QTest::newRow("clarithromycin")                << With(high, &TAfInputs::clarithromycin) << S << S << S << S;
    QTest::newRow("SSRI or SNRI")                  << With(high, &TAfInputs::ssriOrSnri) << S << S << S << S;
    // Where two stops meet, the stronger wins. Child-Pugh B with a strong inducer gives
    // rivaroxaban contraindicated and dabigatran not recommended, and class C raises dabigatran to
    // contraindicated.
    QTest::newRow("Child-Pugh B and inducer")      << With(With(high, Cirrhosis(TChildPugh::B)), &TAfInputs::strongInducer) << S << CI << S << NR;
    QTest::newRow("Child-Pugh C and inducer")      << With(With(high, Cirrhosis(TChildPugh::C)), &TAfInputs::strongInducer) << NR << CI << NR << CI;
    QTest::newRow("enzymes and ciclosporin")       << With(With(high, &TAfInputs::liverDisease), &TAfInputs::ciclosporin) << S << S << R << CI;
    // Tacrolimus only stops dabigatran. At 29.9 mL/min, dabigatran shows the renal
    // contraindication and the factor Xa drugs keep their renal reduction.
    QTest::newRow("tacrolimus, clearance 29.9")    << With(Patient(68, "75", "25.08", kMg), &TAfInputs::tacrolimus) << R << R << R << CI;
    QTest::newRow("Child-Pugh C, no weight")       << With(Patient(68, "", "100"), Cirrhosis(TChildPugh::C)) << NR << CI << NR << CI;
    // An inducer's stops hold without a creatinine, while the drugs it leaves alone stay unknown.
    QTest::newRow("inducer, no creatinine")        << With(Patient(68, "70", ""), &TAfInputs::strongInducer) << U << NR << U << NR;
    // clang-format on
  }
  // QFETCH reads the current row by column name, so the checks in doses() apply to this table as
  // they stand.
  void liverAndInteractionStops() { doses(); }

  // A caution comes with a dose given, each cause alone and on both sides of its edge; never with
  // a stop or without a dose.
  void cautions_data() {
    QTest::addColumn<TAfInputs>("inputs");
    QTest::addColumn<QString>("cautions");   // apixaban, rivaroxaban, edoxaban, dabigatran: 1 or 0
    const TAfInputs high = HighClearance();  // 150.0 mL/min, 75 kg
    // 90 x 88.4 / 100 = 79.56 lies clear of every renal and caution edge, so only the ticked box
    // can bring a caution.
    const TAfInputs middle = Patient(68, "90", "100");  // 79.6 mL/min
    // clang-format off
    QTest::newRow("nothing, 79.6 mL/min")          << middle << "0000";
    // Each character is one drug's caution flag. Child-Pugh A cautions apixaban and edoxaban,
    // whereas class C stops those drugs and so gives no caution.
    QTest::newRow("Child-Pugh A")                  << With(middle, Cirrhosis(TChildPugh::A)) << "1010";
    QTest::newRow("Child-Pugh B")                  << With(middle, Cirrhosis(TChildPugh::B)) << "1011";
    QTest::newRow("Child-Pugh C (stops)")          << With(middle, Cirrhosis(TChildPugh::C)) << "0000";
    QTest::newRow("liver enzymes")                 << With(middle, &TAfInputs::liverDisease) << "1110";
    QTest::newRow("strong inducer")                << With(middle, &TAfInputs::strongInducer) << "1010";
    QTest::newRow("antiplatelet or NSAID")         << With(middle, &TAfInputs::antiplateletOrNsaid) << "1111";
    QTest::newRow("SSRI or SNRI")                  << With(middle, &TAfInputs::ssriOrSnri) << "1111";
    QTest::newRow("clarithromycin")                << With(middle, &TAfInputs::clarithromycin) << "0101";
    QTest::newRow("erythromycin")                  << With(middle, &TAfInputs::erythromycin) << "0100";
    QTest::newRow("verapamil")                     << With(middle, &TAfInputs::verapamil) << "0001";
    QTest::newRow("amiodarone")                    << With(middle, &TAfInputs::amiodarone) << "0001";
    QTest::newRow("voriconazole or posaconazole")  << With(middle, &TAfInputs::voriconazoleOrPosaconazole) << "0001";
    // Tacrolimus stops dabigatran and cautions nothing. Dronedarone with ciclosporin changes doses
    // but adds no caution either.
    QTest::newRow("tacrolimus (stops dabigatran)") << With(middle, &TAfInputs::tacrolimus) << "0000";
    QTest::newRow("dronedarone, ciclosporin")      << With(With(middle, &TAfInputs::dronedarone), &TAfInputs::ciclosporin) << "0000";
    // At 76 the clearance is 64 x 90 x 88.4 / (72 x 53.0) = 133.4. Dabigatran is "to consider",
    // yet gastritis and bleeding add no caution; only edoxaban's clearance above 95 does.
    QTest::newRow("gastritis, bleeding, age 76")   << With(With(Patient(76, "90", "6", kMg), &TAfInputs::bleeding), &TAfInputs::gastroOesophagealDisease) << "0010";
    // Weight cautions use strict edges. Above 120 kg all four drugs are cautioned, but 120 exactly
    // is not. Below 50 kg dabigatran alone is cautioned, but 50 exactly is not.
    QTest::newRow("weight 120 kg (81.6 mL/min)")   << Patient(68, "120", "130") << "0000";
    QTest::newRow("weight 120.01 kg")              << Patient(68, "120.01", "130") << "1111";
    QTest::newRow("weight 50 kg (63.1 mL/min)")    << Patient(68, "50", "70") << "0000";
    QTest::newRow("weight 49.99 kg")               << Patient(68, "49.99", "70") << "0001";
    // 95 kg over 88.4 µmol/L gives 95.0 and no caution. 95.1 kg gives 95.1, which is above 95, so
    // edoxaban is cautioned.
    QTest::newRow("clearance 95.0")                << Patient(68, "95", "10", kMg) << "0000";
    QTest::newRow("clearance 95.1")                << Patient(68, "95.1", "10", kMg) << "0010";
    QTest::newRow("clearance 150.0")               << high << "0010";
    // Rivaroxaban is cautioned below 30 while it is still given, from 29.9 down to 15.0. At 14.9
    // every drug stops, and the caution goes with the dose.
    QTest::newRow("clearance 30.0")                << Patient(68, "75", "25", kMg) << "0000";
    QTest::newRow("clearance 29.9")                << Patient(68, "75", "25.08", kMg) << "0100";
    QTest::newRow("clearance 15.0")                << Patient(68, "75", "50", kMg) << "0100";
    QTest::newRow("clearance 14.9 (stops)")        << Patient(68, "75", "50.34", kMg) << "0000";
    // A stop or a missing weight removes every caution, however many causes are ticked.
    QTest::newRow("a stop, with every cause")      << With(Patient(68, "130", "100"), [](auto& i) {
        i.mechanicalValve = i.liverDisease = i.strongInducer = i.antiplateletOrNsaid = i.ssriOrSnri = true; }) << "0000";
    QTest::newRow("no weight, every cause")        << With(Patient(68, "", "100"), [](auto& i) {
        i.liverDisease = i.antiplateletOrNsaid = i.ssriOrSnri = i.amiodarone = true; }) << "0000";
    // clang-format on
  }
  void cautions() {
    QFETCH(TAfInputs, inputs);
    QFETCH(QString, cautions);
    for (TDoac drug : kDrugs) {
      // Each drug's enum value picks its character from the expected string.
      const bool expected = cautions.at(static_cast<int>(drug)) == QLatin1Char('1');
      const TDoacAdvice advice = AdviseDoac(drug, inputs);
      // The caution must agree in four places: DoacCaution on its own, the advice flag, the " —
      // prudence" suffix on the dose text, and the "prudence : " part of the reason.
      QVERIFY2(DoacCaution(drug, inputs) == expected, DoacName(drug).data());
      QCOMPARE(advice.caution, expected);
      QCOMPARE(QString::fromStdString(advice.doseText).endsWith(QStringLiteral(" — prudence")),
               expected);
      QCOMPARE(QString::fromStdString(advice.reason).contains(QStringLiteral("prudence : ")),
               expected);
    }
  }

  // One evaluation gives what each function gives alone.
  void evaluation_data() { cautions_data(); }
  // Gets its rows from cautions_data; only the inputs column is fetched, and the cautions column
  // is ignored.
  void evaluation() {
    QFETCH(TAfInputs, inputs);
    // EvaluateAf gives every result in one call. Each field must equal what the function that
    // computes it alone returns, with the advice array indexed by the drug's enum value.
    const TAfResults results = EvaluateAf(inputs);
    QCOMPARE(results.cha2ds2va, Cha2ds2VaScore(inputs));
    QCOMPARE(results.cha2ds2vasc, Cha2ds2VascScore(inputs));
    QCOMPARE(results.hasBled, HasBledScore(inputs));
    QCOMPARE(results.clearance, ShownCreatinineClearance(inputs));
    for (TDoac drug : kDrugs) {
      const TDoacAdvice alone = AdviseDoac(drug, inputs);
      const TDoacAdvice& together = results.doacs[static_cast<std::size_t>(drug)];
      QCOMPARE(together.dose, alone.dose);
      QCOMPARE(together.doseText, alone.doseText);
      QCOMPARE(together.reason, alone.reason);
      QCOMPARE(together.caution, alone.caution);
    }
  }

  // Dose texts for each drug and class. Edoxaban's standard text carries the caution suffix at
  // 150.0 mL/min and appears bare at 79.6 mL/min.
  void doseTexts_data() {
    QTest::addColumn<TAfInputs>("inputs");
    QTest::addColumn<TDoac>("drug");
    QTest::addColumn<QString>("text");
    const TAfInputs high = HighClearance();
    const TAfInputs reduced = Patient(68, "75", "25", kMg);  // 30.0 mL/min
    // clang-format off
    QTest::newRow("apixaban standard")          << high << TDoac::Apixaban << "5 mg × 2/j";
    QTest::newRow("apixaban reduced")           << Patient(68, "75", "50", kMg) << TDoac::Apixaban << "2.5 mg × 2/j";
    QTest::newRow("rivaroxaban standard")       << high << TDoac::Rivaroxaban << "20 mg × 1/j";
    QTest::newRow("rivaroxaban reduced")        << reduced << TDoac::Rivaroxaban << "15 mg × 1/j";
    QTest::newRow("edoxaban standard")          << Patient(68, "90", "100") << TDoac::Edoxaban << "60 mg × 1/j";
    QTest::newRow("edoxaban with a caution")    << high << TDoac::Edoxaban << "60 mg × 1/j — prudence";
    QTest::newRow("edoxaban reduced")           << reduced << TDoac::Edoxaban << "30 mg × 1/j";
    QTest::newRow("dabigatran standard")        << high << TDoac::Dabigatran << "150 mg × 2/j";
    QTest::newRow("dabigatran reduced")         << Patient(80, "90", "6", kMg) << TDoac::Dabigatran << "110 mg × 2/j";
    // At 30.0 mL/min, dabigatran's "to consider" class shows the reduced 110 mg followed by "à
    // envisager".
    QTest::newRow("dabigatran to consider")     << reduced << TDoac::Dabigatran << "110 mg × 2/j à envisager";
    QTest::newRow("not recommended")            << With(high, &TAfInputs::mitralStenosis) << TDoac::Edoxaban << "Non recommandé";
    QTest::newRow("contraindicated")            << With(high, &TAfInputs::mechanicalValve) << TDoac::Dabigatran << "Contre-indiqué";
    QTest::newRow("unknown")                    << Patient(68) << TDoac::Apixaban << "Non calculable";
    // clang-format on
  }
  void doseTexts() {
    QFETCH(TAfInputs, inputs);
    QFETCH(TDoac, drug);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(AdviseDoac(drug, inputs).doseText), text);
  }

  // Whole reasons, with the decimal comma of a French system.
  void reasons_data() {
    // Reasons list each factor in a fixed order, joined by " ; ". reasons() switches the separator
    // to ',', so clearances and the 2,5 mg dose show a comma.
    QTest::addColumn<TAfInputs>("inputs");
    QTest::addColumn<TDoac>("drug");
    QTest::addColumn<QString>("doseText");
    QTest::addColumn<QString>("reason");
    // Age 80 and 60 kg meet two apixaban criteria, while 100 µmol/L stays below 132.6.
    const TAfInputs old = Patient(80, "60", "100");  // 44.2 mL/min
    // Three stops at once and no weight. The reason lists every stop in order, and each drug's
    // dose comes from the strongest stop for that drug.
    const TAfInputs stops = With(Patient(68, "", "100"), [](auto& i) {
      i.mechanicalValve = i.mitralStenosis = i.dialysis = true;
    });
    // clang-format off
    QTest::newRow("apixaban, age and weight") << old << TDoac::Apixaban << "2,5 mg × 2/j" << "âge ≥ 80 ans et poids ≤ 60 kg";
    QTest::newRow("rivaroxaban, clearance")   << old << TDoac::Rivaroxaban << "15 mg × 1/j" << "ClCr 44,2 mL/min";
    QTest::newRow("edoxaban, clearance and weight") << old << TDoac::Edoxaban << "30 mg × 1/j" << "ClCr 44,2 mL/min ; poids ≤ 60 kg";
    QTest::newRow("dabigatran, age")          << old << TDoac::Dabigatran << "110 mg × 2/j" << "âge ≥ 80 ans ; ClCr 44,2 mL/min";
    // 80 years, 50 kg and 15 mg/L give 60 x 50 x 88.4 / (72 x 132.6) = 27.8. The renal reduction
    // and all three criteria appear, with the creatinine criterion written in the unit typed.
    QTest::newRow("apixaban, all four")       << Patient(80, "50", "15", kMg) << TDoac::Apixaban << "2,5 mg × 2/j"
        << "ClCr 27,8 mL/min ; âge ≥ 80 ans, poids ≤ 60 kg et créatinine ≥ 15 mg/L";
    QTest::newRow("apixaban, weight and µmol/L") << Patient(68, "60", "132.6") << TDoac::Apixaban << "2,5 mg × 2/j"
        << "poids ≤ 60 kg et créatinine ≥ 132,6 µmol/L";
    QTest::newRow("apixaban standard")        << Patient(68, "61", "120") << TDoac::Apixaban << "5 mg × 2/j" << "ClCr 44,9 mL/min";
    // A single criterion is named but reduces nothing. The clearance is 61 x 88.4 / 132.6 = 40.7.
    QTest::newRow("apixaban, one criterion")  << Patient(68, "61", "132.6") << TDoac::Apixaban << "5 mg × 2/j"
        << "ClCr 40,7 mL/min ; 1 critère sur 3 (créatinine ≥ 132,6 µmol/L) : pas de réduction";
    QTest::newRow("apixaban, age alone")      << Patient(80, "90", "6", kMg) << TDoac::Apixaban << "5 mg × 2/j"
        << "ClCr 125,1 mL/min ; 1 critère sur 3 (âge ≥ 80 ans) : pas de réduction";
    // 40 kg over 120 µmol/L gives 40 x 88.4 / 120 = 29.5, which is below 30. The clearance reduces
    // apixaban, and the one weight criterion is listed without "pas de réduction".
    QTest::newRow("apixaban, clearance and one criterion") << Patient(68, "40", "120") << TDoac::Apixaban << "2,5 mg × 2/j"
        << "ClCr 29,5 mL/min ; 1 critère sur 3 (poids ≤ 60 kg)";
    QTest::newRow("edoxaban at 95.0")         << Patient(68, "95", "10", kMg) << TDoac::Edoxaban << "60 mg × 1/j" << "ClCr 95,0 mL/min";
    QTest::newRow("edoxaban at 95.1")         << Patient(68, "95.1", "10", kMg) << TDoac::Edoxaban << "60 mg × 1/j — prudence"
        << "ClCr 95,1 mL/min ; prudence : ClCr > 95 mL/min : efficacité moindre, à n'utiliser qu'après évaluation attentive (RCP)";
    // Each co-prescription is listed, and the caution part comes last, after every factor.
    QTest::newRow("edoxaban, co-prescriptions") << With(HighClearance(), [](auto& i) {
        i.ciclosporin = i.dronedarone = i.erythromycin = i.ketoconazoleOrItraconazole = true; })
        << TDoac::Edoxaban << "30 mg × 1/j — prudence" << "ciclosporine ; dronédarone ; érythromycine ; kétoconazole ou itraconazole ; "
           "prudence : ClCr > 95 mL/min : efficacité moindre, à n'utiliser qu'après évaluation attentive (RCP)";
    QTest::newRow("dabigatran, verapamil")    << With(HighClearance(), &TAfInputs::verapamil) << TDoac::Dabigatran << "110 mg × 2/j — prudence" << "vérapamil ; prudence : vérapamil";
    // 76 years, 75 kg and 15 mg/L give 64 x 75 x 88.4 / (72 x 132.6) = 44.4. Three risk factors
    // are listed, but only the antiplatelet or NSAID reappears as a caution.
    QTest::newRow("dabigatran to consider")   << With(Patient(76, "75", "15", kMg), [](auto& i) {
        i.gastroOesophagealDisease = i.antiplateletOrNsaid = i.bleeding = true; })
        << TDoac::Dabigatran << "110 mg × 2/j à envisager — prudence"
        << "âge de 75 à 79 ans ; ClCr 44,4 mL/min ; gastrite, œsophagite ou reflux ; antiagrégant plaquettaire ou AINS ; antécédent hémorragique ou prédisposition ; prudence : antiagrégant plaquettaire ou AINS";
    // At 80 with 15 mg/L, the clearance is 60 x 75 x 88.4 / (72 x 132.6) = 41.7. The age reduction
    // comes first, and verapamil is both a factor and the caution.
    QTest::newRow("dabigatran, every factor") << With(Patient(80, "75", "15", kMg), [](auto& i) {
        i.verapamil = i.gastroOesophagealDisease = i.bleeding = true; })
        << TDoac::Dabigatran << "110 mg × 2/j — prudence"
        << "âge ≥ 80 ans ; vérapamil ; ClCr 41,7 mL/min ; gastrite, œsophagite ou reflux ; antécédent hémorragique ou prédisposition ; prudence : vérapamil";
    // Cautions are listed in a fixed order that ends with the weight. Here the clearance is 120.01
    // x 88.4 / 130 = 81.6.
    QTest::newRow("apixaban, cautions")       << With(Patient(68, "120.01", "130"), [](auto& i) {
        i.childPugh = TChildPugh::A; i.ssriOrSnri = i.strongInducer = true; })
        << TDoac::Apixaban << "5 mg × 2/j — prudence"
        << "ClCr 81,6 mL/min ; prudence : cirrhose Child-Pugh A ; inducteur puissant ; ISRS ou IRSN ; poids > 120 kg";
    // At 29.9 mL/min rivaroxaban is reduced, and its renal caution is written as "ClCr < 30
    // mL/min" after the drug cautions.
    QTest::newRow("rivaroxaban, cautions")    << With(Patient(68, "75", "25.08", kMg), [](auto& i) {
        i.liverDisease = i.clarithromycin = i.erythromycin = true; })
        << TDoac::Rivaroxaban << "15 mg × 1/j — prudence"
        << "ClCr 29,9 mL/min ; prudence : hépatopathie ; clarithromycine ; érythromycine ; ClCr < 30 mL/min";
    // 49.99 kg over 70 µmol/L gives 63.1 mL/min, and the weight below 50 closes the caution list.
    QTest::newRow("dabigatran, cautions")     << With(Patient(68, "49.99", "70"), [](auto& i) {
        i.childPugh = TChildPugh::B; i.amiodarone = i.voriconazoleOrPosaconazole = true; })
        << TDoac::Dabigatran << "150 mg × 2/j — prudence"
        << "ClCr 63,1 mL/min ; prudence : cirrhose Child-Pugh B ; amiodarone ; voriconazole ou posaconazole ; poids < 50 kg";
    // For a stopped drug the reason lists only the stop causes. The clearance appears only when it
    // is itself a cause, as at 14.9 or, for dabigatran, at 29.9.
    QTest::newRow("liver stops")              << With(HighClearance(), [](auto& i) {
        i.childPugh = TChildPugh::C; i.liverDisease = true; })
        << TDoac::Dabigatran << "Contre-indiqué" << "cirrhose Child-Pugh C ; hépatopathie";
    QTest::newRow("rivaroxaban, Child-Pugh B") << With(HighClearance(), [](auto& i) { i.childPugh = TChildPugh::B; })
        << TDoac::Rivaroxaban << "Contre-indiqué" << "cirrhose Child-Pugh B";
    QTest::newRow("dabigatran, new interactions") << With(HighClearance(), [](auto& i) {
        i.hivProteaseInhibitor = i.strongInducer = i.tacrolimus = true; })
        << TDoac::Dabigatran << "Non recommandé" << "inhibiteur de protéase du VIH ou cobicistat ; inducteur puissant ; tacrolimus";
    QTest::newRow("dabigatran, stops")        << stops << TDoac::Dabigatran << "Contre-indiqué" << "valve mécanique : AVK ; RM modéré à serré : AVK ; dialyse";
    QTest::newRow("apixaban, stops")          << stops << TDoac::Apixaban << "Non recommandé" << "valve mécanique : AVK ; RM modéré à serré : AVK ; dialyse";
    QTest::newRow("rivaroxaban, interactions") << With(Patient(68, "75", "50.34", kMg), [](auto& i) {
        i.ketoconazoleOrItraconazole = i.voriconazoleOrPosaconazole = i.hivProteaseInhibitor = i.ciclosporin = i.dronedarone = true; })
        << TDoac::Rivaroxaban << "Non recommandé"
        << "kétoconazole ou itraconazole ; voriconazole ou posaconazole ; inhibiteur de protéase du VIH ou cobicistat ; dronédarone ; ClCr 14,9 mL/min";
    QTest::newRow("dabigatran, coagulopathy and interactions") << With(HighClearance(), [](auto& i) {
        i.liverCoagulopathy = i.ciclosporin = i.dronedarone = true; })
        << TDoac::Dabigatran << "Contre-indiqué" << "hépatopathie avec coagulopathie ; ciclosporine ; dronédarone";
    QTest::newRow("dabigatran below 30")      << Patient(68, "75", "25.08", kMg) << TDoac::Dabigatran << "Contre-indiqué" << "ClCr 29,9 mL/min";
    // Nothing missing is left unexplained.
    QTest::newRow("no creatinine")            << Patient(68, "70", "") << TDoac::Edoxaban << "Non calculable" << "créatinine manquante";
    QTest::newRow("no weight")                << Patient(68, "", "100") << TDoac::Apixaban << "Non calculable" << "poids manquant";
    QTest::newRow("neither")                  << Patient(68) << TDoac::Dabigatran << "Non calculable" << "poids et créatinine manquants";
    QTest::newRow("weight unusable")          << Patient(68, "1e-4000", "") << TDoac::Rivaroxaban << "Non calculable" << "poids non valide ; créatinine manquante";
    QTest::newRow("creatinine reads 0.0")     << Patient(68, "70", "0.04") << TDoac::Apixaban << "Non calculable" << "créatinine non valide";
    QTest::newRow("age 140")                  << Patient(140, "70", "100") << TDoac::Apixaban << "Non calculable" << "âge ≥ 140 ans";
    // clang-format on
  }
  void reasons() {
    QFETCH(TAfInputs, inputs);
    QFETCH(TDoac, drug);
    QFETCH(QString, doseText);
    QFETCH(QString, reason);
    // Set on every row after init's reset, so the next test function starts from '.' again.
    SetDecimalSeparator(',');
    const TDoacAdvice advice = AdviseDoac(drug, inputs);
    QCOMPARE(QString::fromStdString(advice.doseText), doseText);
    QCOMPARE(QString::fromStdString(advice.reason), reason);
    // The advice's dose class must match DoacDose for the same inputs.
    QCOMPARE(advice.dose, DoacDose(drug, inputs));
  }

  // The same clearance written again after the separator changed reads with the new one.
  void reasonFollowsTheSeparator() {
    // The same inputs asked twice give text in whichever separator is current at each call, so no
    // formatted text is kept between calls.
    const TAfInputs inputs = Patient(80, "60", "100");  // 44.2 mL/min
    QCOMPARE(AdviseDoac(TDoac::Rivaroxaban, inputs).reason, "ClCr 44.2 mL/min");
    SetDecimalSeparator(',');
    QCOMPARE(AdviseDoac(TDoac::Rivaroxaban, inputs).reason, "ClCr 44,2 mL/min");
    QCOMPARE(AdviseDoac(TDoac::Apixaban, inputs).doseText, "2,5 mg × 2/j");
  }

  // Names come back as UTF-8, and "Édoxaban" carries an accent that the comparison must keep.
  void names() {
    QCOMPARE(QString::fromUtf8(DoacName(TDoac::Apixaban)), QStringLiteral("Apixaban"));
    QCOMPARE(QString::fromUtf8(DoacName(TDoac::Rivaroxaban)), QStringLiteral("Rivaroxaban"));
    QCOMPARE(QString::fromUtf8(DoacName(TDoac::Edoxaban)), QStringLiteral("Édoxaban"));
    QCOMPARE(QString::fromUtf8(DoacName(TDoac::Dabigatran)), QStringLiteral("Dabigatran"));
  }

  void otherInteractionsNote() {
    QCOMPARE(QString::fromUtf8(kOtherInteractionsNote),
             QStringLiteral("Autres interactions : se reporter au RCP"));
  }

  // A creatinine switched to the other unit, as the window's switch writes it, moves no result on
  // the edges: HAS-BLED's 200 µmol/L, apixaban's 132.6 µmol/L, the clearances.
  void unitSwitch_data() {
    // Each row gives a creatinine as typed and the text the switch must write in the other unit.
    // unitSwitch checks that both texts lead to the same results.
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("creatinine");
    QTest::addColumn<TCreatinineUnit>("unit");
    QTest::addColumn<QString>("switched");
    // clang-format off
    QTest::newRow("132.5 µmol/L")  << 80 << "90" << "132.5" << kMicromol << "14.99";
    QTest::newRow("132.6 µmol/L")  << 80 << "90" << "132.6" << kMicromol << "15";
    QTest::newRow("199.9 µmol/L")  << 80 << "60" << "199.9" << kMicromol << "22.61";
    QTest::newRow("200 µmol/L")    << 80 << "60" << "200"   << kMicromol << "22.62";
    QTest::newRow("14.99 mg/L")    << 80 << "90" << "14.99" << kMg << "132.5";
    QTest::newRow("15 mg/L")       << 80 << "90" << "15"    << kMg << "132.6";
    QTest::newRow("22.61 mg/L")    << 80 << "60" << "22.61" << kMg << "199.9";
    QTest::newRow("22.62 mg/L")    << 80 << "60" << "22.62" << kMg << "200.0";
    // FA's switch declares the thresholds' decimal, whose rule the shared switch's tests cover:
    // 132.55 µmol/L written 14.994 mg/L would come back as 132.547, which reads 132.5.
    QTest::newRow("132.55 µmol/L") << 80 << "90" << "132.55" << kMicromol << "14.9944";
    // These rows convert mg/L edges to µmol/L at one decimal: 50.34 x 8.84 = 445.0056 is written
    // 445.0, and 25.08 x 8.84 = 221.7072 is written 221.7. The clearances stay at 14.9 and 29.9.
    QTest::newRow("clearance 14.9") << 68 << "75" << "50.34" << kMg << "445.0";
    QTest::newRow("clearance 15.0") << 68 << "75" << "50"    << kMg << "442.0";
    QTest::newRow("clearance 29.9") << 68 << "75" << "25.08" << kMg << "221.7";
    QTest::newRow("clearance 30.0") << 68 << "75" << "25"    << kMg << "221.0";
    QTest::newRow("clearance 49.9") << 68 << "75" << "15.03" << kMg << "132.9";
    QTest::newRow("clearance 50.0") << 68 << "75" << "15"    << kMg << "132.6";
    QTest::newRow("clearance 50.1") << 68 << "75" << "14.97" << kMg << "132.3";
    QTest::newRow("clearance 30.0 in µmol/L") << 68 << "75" << "221" << kMicromol << "25";
    // Where the clearance of the mg/L text as typed would round the other way: 25.23 mg/L would
    // read 29.9, 19.8 mg/L 49.9, and 20.02 mg/L 50.0 where 177.0 µmol/L reads 49.9.
    QTest::newRow("223 µmol/L, clearance 30.0") << 60 << "68" << "223" << kMicromol << "25.23";
    QTest::newRow("175 µmol/L, clearance 50.0") << 60 << "89" << "175" << kMicromol << "19.8";
    QTest::newRow("20.02 mg/L, clearance 49.9") << 60 << "90" << "20.02" << kMg << "177.0";
    // clang-format on
  }
  void unitSwitch() {
    QFETCH(int, age);
    QFETCH(QString, weight);
    QFETCH(QString, creatinine);
    QFETCH(TCreatinineUnit, unit);
    QFETCH(QString, switched);
    const bool fromMicromol = unit == kMicromol;
    // Conversions are taken from kCreatinineConversions by position. From µmol/L the row converts
    // with entry 1 and back with entry 0, and the reverse from mg/L, matching the unit the written
    // text is given in `after`.
    const TUnitConversion& to = kCreatinineConversions[fromMicromol ? 1 : 0];
    const TUnitConversion& back = kCreatinineConversions[fromMicromol ? 0 : 1];
    const auto written = ConvertUnitText(creatinine.toStdString(), to, back);
    QCOMPARE(QString::fromStdString(written.value()), switched);
    const TAfInputs before =
        Patient(age, weight.toUtf8().constData(), creatinine.toUtf8().constData(), unit);
    const TAfInputs after =
        Patient(age, weight.toUtf8().constData(), written->c_str(), fromMicromol ? kMg : kMicromol);
    // Every threshold-facing result is compared as shown, so texts that differ only beyond the
    // decimal read still count as equal.
    QCOMPARE(HasBledScore(after), HasBledScore(before));
    QCOMPARE(Shown(CreatinineMicromolForThresholds(after)),
             Shown(CreatinineMicromolForThresholds(before)));
    QCOMPARE(Shown(ShownCreatinineClearance(after)), Shown(ShownCreatinineClearance(before)));
    for (TDoac drug : kDrugs) QCOMPARE(DoacDose(drug, after), DoacDose(drug, before));
    // And back again: the value typed.
    const auto again = ConvertUnitText(*written, back, to);
    QCOMPARE(TryParseNumber(again.value()), TryParseNumber(creatinine.toStdString()));
  }

  void creatinineUnits() {
    // 15 x 8.84 = 132.6, and 200 / 8.84 = 22.624, shown as 22.62.
    QCOMPARE(FormatNumber("0.0", MgPerLitreToMicromol(15.0L)), "132.6");
    QCOMPARE(FormatNumber("0.00", MicromolToMgPerLitre(200.0L)), "22.62");
  }
};

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication. The moc include supplies the
// meta-object for the Q_OBJECT class defined here.
QTEST_APPLESS_MAIN(TestAfModel)
#include "tst_af_model.moc"
