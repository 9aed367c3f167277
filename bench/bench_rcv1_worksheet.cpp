/*
 * Times EvaluateWorksheet on two patients, each worksheet seeded with its coefficients and filled
 * cell by cell, and compares the text it returns with the expected percentage.
 */
#include <QTest>

#include <optional>
#include <string>

#include "core/numeric_text.h"
#include "risk/rcv1_worksheet.h"

using namespace pulsaris;

class BenchRcv1Worksheet : public QObject {
  Q_OBJECT

 private slots:
  // Fixes '.' as the decimal separator, matching the cholesterol and HDL texts such as "1.30" in
  // the rows.
  void initTestCase() { SetDecimalSeparator('.'); }

  void evaluateWorksheet_data() {
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("cholesterol");
    QTest::addColumn<QString>("hdl");
    QTest::addColumn<int>("pressure");
    QTest::addColumn<int>("smoker");
    QTest::addColumn<QString>("expected");
    // Expected results are texts carrying their percent sign, as the worksheet returns them.
    QTest::newRow("window at opening") << 70 << "1.30"
                                       << "0.6" << 119 << 0 << "9%";
    QTest::newRow("smoker") << 56 << "1.89"
                            << "0.32" << 172 << 1 << "24%";
  }
  void evaluateWorksheet() {
    QFETCH(int, age);
    QFETCH(QString, cholesterol);
    QFETCH(QString, hdl);
    QFETCH(int, pressure);
    QFETCH(int, smoker);
    QFETCH(QString, expected);
    TRcv1Worksheet worksheet;
    worksheet.SeedCoefficients();
    worksheet.SetAgeCell(static_cast<std::int16_t>(age));
    worksheet.SetPressureCell(static_cast<std::int16_t>(pressure));
    worksheet.SetCholesterolCell(cholesterol.toStdString());
    worksheet.SetHdlCell(hdl.toStdString());
    worksheet.SetTreatmentCell(0);
    worksheet.SetSmokerCell(smoker);
    std::optional<std::string> result;
    // The result is optional; an empty one fails the check below instead of being dereferenced.
    QBENCHMARK { result = worksheet.EvaluateWorksheet(0, 1); }
    QVERIFY(result.has_value());
    QCOMPARE(QString::fromStdString(*result), expected);
  }
};

QTEST_APPLESS_MAIN(BenchRcv1Worksheet)
#include "bench_rcv1_worksheet.moc"
