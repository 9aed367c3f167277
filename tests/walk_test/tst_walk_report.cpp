/*
 * Checks the two renderings of a six-minute walk report built from one TWalkReportFields value:
 * BuildClipboardText returns a single string and BuildPrintLines returns a vector of lines for a
 * given date text. Each data-driven test feeds the same three field sets: a plain example, one
 * with a distinct text in every field, and one with empty texts. A field read into the wrong slot
 * or a dropped value therefore shows as a mismatch against the full expected output. Expected
 * print lines are kept as a QStringList and converted by ToLines before they are compared with the
 * std::string results.
 */
#include <QTest>

#include <string>
#include <vector>

#include "walk_test/walk_report.h"

using namespace pulsaris;

// Lets the struct serve as a QTest data column, since addColumn and QFETCH need a type registered
// with QMetaType.
Q_DECLARE_METATYPE(pulsaris::TWalkReportFields)

namespace {

// The expected texts below show the field order: sex, age, height, weight, theoretical distance,
// measured distance, ratio, rest SpO2, then six per-minute SpO2 values. This row repeats 95 and 94
// across minutes, so on its own it cannot catch two swapped minutes.
TWalkReportFields ExampleMan() {
  return {"homme", "50",     "160",
          "60",    "545.60", "450",
          "82.5%", "98",     {"97", "96", "95", "95", "94", "94"}};
}

// Distinct texts everywhere, so a field read into the wrong place shows.
TWalkReportFields DistinctWoman() {
  // Texts that are not numbers ("R", "M1") and a grouped "1 000" show that the builders place each
  // text as given, with no parsing or reformatting. A ratio above 100% is accepted too.
  return {"femme",  "45",     "171",
          "62",     "578.20", "1 000",
          "172.9%", "R",      {"M1", "M2", "M3", "M4", "M5", "M6"}};
}

TWalkReportFields EmptySpo2() {
  // Only the person's details and the measured distance are filled. The expected outputs keep
  // every label and unit, so a missing value leaves "Distance théorique en 6 mn :  m" with two
  // spaces rather than dropping the line.
  return {"femme", "45", "160", "60", "", "0", "", "", {"", "", "", "", "", ""}};
}

// QString::toStdString yields UTF-8, so accented expected texts compare byte for byte with the
// builders' std::string output.
std::vector<std::string> ToLines(const QStringList& list) {
  std::vector<std::string> lines;
  for (const QString& line : list) lines.push_back(line.toStdString());
  return lines;
}

}  // namespace

class TestWalkReport : public QObject {
  Q_OBJECT

 private slots:
  // Every clipboard line ends with CRLF, the last one included, and one blank CRLF line separates
  // the patient block from the SpO2 block. "Repos" is padded with spaces so its colon lines up
  // with the "1 minute" rows.
  void clipboardText_data() {
    QTest::addColumn<TWalkReportFields>("fields");
    QTest::addColumn<QString>("text");
    QTest::newRow("man example") << ExampleMan()
                                 << "Patient : homme / 50 ans / 160 cm / 60 kg\r\n"
                                    "Distance théorique en 6 mn : 545.60 m\r\n"
                                    "Distance mesurée : 450 m\r\n"
                                    "Mesuré/théorique : 82.5%\r\n"
                                    "\r\n"
                                    "SpO2 capillaire\r\n"
                                    "Repos    : 98\r\n"
                                    "1 minute : 97\r\n"
                                    "2 minute : 96\r\n"
                                    "3 minute : 95\r\n"
                                    "4 minute : 95\r\n"
                                    "5 minute : 94\r\n"
                                    "6 minute : 94\r\n";
    QTest::newRow("distinct texts") << DistinctWoman()
                                    << "Patient : femme / 45 ans / 171 cm / 62 kg\r\n"
                                       "Distance théorique en 6 mn : 578.20 m\r\n"
                                       "Distance mesurée : 1 000 m\r\n"
                                       "Mesuré/théorique : 172.9%\r\n"
                                       "\r\n"
                                       "SpO2 capillaire\r\n"
                                       "Repos    : R\r\n"
                                       "1 minute : M1\r\n"
                                       "2 minute : M2\r\n"
                                       "3 minute : M3\r\n"
                                       "4 minute : M4\r\n"
                                       "5 minute : M5\r\n"
                                       "6 minute : M6\r\n";
    QTest::newRow("empty fields") << EmptySpo2()
                                  << "Patient : femme / 45 ans / 160 cm / 60 kg\r\n"
                                     "Distance théorique en 6 mn :  m\r\n"
                                     "Distance mesurée : 0 m\r\n"
                                     "Mesuré/théorique : \r\n"
                                     "\r\n"
                                     "SpO2 capillaire\r\n"
                                     "Repos    : \r\n"
                                     "1 minute : \r\n"
                                     "2 minute : \r\n"
                                     "3 minute : \r\n"
                                     "4 minute : \r\n"
                                     "5 minute : \r\n"
                                     "6 minute : \r\n";
  }
  void clipboardText() {
    QFETCH(TWalkReportFields, fields);
    QFETCH(QString, text);
    // The expected QString is converted to UTF-8 so that its accented labels match the bytes the
    // builder writes.
    QCOMPARE(BuildClipboardText(fields), text.toStdString());
  }

  // Print lines differ from the clipboard text. There are two empty lines before and after, a
  // two-space indent on each content line, "Théorique" with a capital, no "en 6 mn", and two
  // spaces after "ans" and "cm". The layout always has 22 entries.
  void printLines_data() {
    QTest::addColumn<TWalkReportFields>("fields");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("man example") << ExampleMan() << "03/02/2025"
                                 << QStringList{"",
                                                "",
                                                "  Le 03/02/2025",
                                                "",
                                                "  Test de marche 6 mn",
                                                "",
                                                "  Patient : homme / 50 ans  / 160 cm  / 60 kg",
                                                "  Distance théorique : 545.60 m",
                                                "  Distance mesurée : 450 m",
                                                "  Mesuré/Théorique : 82.5%",
                                                "",
                                                "  SpO2",
                                                "",
                                                "  Repos    : 98",
                                                "  1 minute : 97",
                                                "  2 minute : 96",
                                                "  3 minute : 95",
                                                "  4 minute : 95",
                                                "  5 minute : 94",
                                                "  6 minute : 94",
                                                "",
                                                ""};
    // The date in a different format comes out unchanged after "Le ", so the builder does not
    // parse the date text.
    QTest::newRow("distinct texts") << DistinctWoman() << "2025-02-03"
                                    << QStringList{"",
                                                   "",
                                                   "  Le 2025-02-03",
                                                   "",
                                                   "  Test de marche 6 mn",
                                                   "",
                                                   "  Patient : femme / 45 ans  / 171 cm  / 62 kg",
                                                   "  Distance théorique : 578.20 m",
                                                   "  Distance mesurée : 1 000 m",
                                                   "  Mesuré/Théorique : 172.9%",
                                                   "",
                                                   "  SpO2",
                                                   "",
                                                   "  Repos    : R",
                                                   "  1 minute : M1",
                                                   "  2 minute : M2",
                                                   "  3 minute : M3",
                                                   "  4 minute : M4",
                                                   "  5 minute : M5",
                                                   "  6 minute : M6",
                                                   "",
                                                   ""};
    // An empty date still leaves the label with its trailing space, "  Le ".
    QTest::newRow("empty fields") << EmptySpo2() << ""
                                  << QStringList{"",
                                                 "",
                                                 "  Le ",
                                                 "",
                                                 "  Test de marche 6 mn",
                                                 "",
                                                 "  Patient : femme / 45 ans  / 160 cm  / 60 kg",
                                                 "  Distance théorique :  m",
                                                 "  Distance mesurée : 0 m",
                                                 "  Mesuré/Théorique : ",
                                                 "",
                                                 "  SpO2",
                                                 "",
                                                 "  Repos    : ",
                                                 "  1 minute : ",
                                                 "  2 minute : ",
                                                 "  3 minute : ",
                                                 "  4 minute : ",
                                                 "  5 minute : ",
                                                 "  6 minute : ",
                                                 "",
                                                 ""};
  }
  void printLines() {
    QFETCH(TWalkReportFields, fields);
    QFETCH(QString, date);
    QFETCH(QStringList, lines);
    // The whole vector is compared, so an extra or missing line fails as well as a wrong one.
    QCOMPARE(BuildPrintLines(fields, date.toStdString()), ToLines(lines));
  }

  // The accented letters go out as UTF-8, byte for byte.
  void accentsAreUtf8() {
    // Raw byte escapes are searched for, so the check is on the bytes in the std::string, not on
    // any QString decoding.
    const std::string text = BuildClipboardText(ExampleMan());
    QVERIFY(text.find("Distance th\xC3\xA9orique en 6 mn") != std::string::npos);
    // The literal is split because a hex escape takes every following hex digit, and an "e"
    // straight after "\xA9" would become part of the escape.
    QVERIFY(text.find("Distance mesur\xC3\xA9"
                      "e : ") != std::string::npos);
    // An empty date is enough here, because only index 9 is checked. In the 22-line layout that
    // index is the measured/theoretical line.
    const std::vector<std::string> lines = BuildPrintLines(ExampleMan(), "");
    QCOMPARE(lines[9], std::string("  Mesur\xC3\xA9/Th\xC3\xA9orique : 82.5%"));
  }
};

QTEST_APPLESS_MAIN(TestWalkReport)
#include "tst_walk_report.moc"
