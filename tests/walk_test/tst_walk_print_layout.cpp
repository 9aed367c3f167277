/*
 * Tests where LayoutPrintLines places each piece of text, by page and y. TFixedMeasurer gives
 * every whole UTF-8 character the same width, so the expected breaks follow from counting
 * characters. Describe turns the placed pieces into "page:y:text" strings for comparison. The
 * tests cover the vertical spacing of a built report, wrapping on character boundaries and page
 * breaks.
 */
#include <QTest>

#include <string>
#include <vector>

#include "walk_test/walk_print_layout.h"
#include "walk_test/walk_report.h"

using namespace pulsaris;

namespace {

// A fixed width per whole character (not per byte), as a monospaced printer font;
// an incomplete character at the end takes no room, as a font would drop it.
class TFixedMeasurer : public TTextMeasurer {
 public:
  TFixedMeasurer(int characterWidth, int lineHeight)
      : characterWidth_(characterWidth), lineHeight_(lineHeight) {}
  // Counts lead bytes only. Continuation bytes (10xxxxxx) are skipped, and a lead byte counts only
  // if its whole sequence lies inside the view, so a piece cut after the first byte of "é"
  // measures 0.
  int TextWidth(std::string_view utf8) const override {
    int characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      const auto byte = static_cast<unsigned char>(utf8[i]);
      if ((byte & 0xC0) == 0x80) continue;
      // The sequence length comes from the lead byte: below 0x80 one byte, up to 0xDF two, up to
      // 0xEF three, otherwise four.
      const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
      if (i + length <= utf8.size()) ++characters;
    }
    return characters * characterWidth_;
  }
  int LineHeight() const override { return lineHeight_; }

 private:
  int characterWidth_;
  int lineHeight_;
};

// "page:y:text" for each placed piece; x is checked to be 0 on the way.
QStringList Describe(const std::vector<TPlacedLine>& placed) {
  QStringList described;
  for (const TPlacedLine& line : placed) {
    // A non-zero x becomes an entry of its own, so the comparison fails and shows the value.
    if (line.x != 0) described << QString("x=%1").arg(line.x);
    described
        << QString("%1:%2:%3").arg(line.page).arg(line.y).arg(QString::fromStdString(line.text));
  }
  return described;
}

// Turns the data column into the std::string lines that LayoutPrintLines takes.
std::vector<std::string> ToLines(const QStringList& list) {
  std::vector<std::string> lines;
  for (const QString& line : list) lines.push_back(line.toStdString());
  return lines;
}

}  // namespace

class TestWalkPrintLayout : public QObject {
  Q_OBJECT

 private slots:
  // The printed page on a large sheet: every text at x = 0, h + 2 below a text line,
  // h below an empty one.
  void printedPagePositions_data() {
    QTest::addColumn<int>("h");
    QTest::newRow("h 20") << 20;
    QTest::newRow("h 53") << 53;
  }
  void printedPagePositions() {
    QFETCH(int, h);
    TWalkReportFields fields{"homme", "50",     "160",
                             "60",    "545.60", "450",
                             "82.5%", "98",     {"97", "96", "95", "95", "94", "94"}};
    const std::vector<std::string> lines = BuildPrintLines(fields, "03/02/2025");
    const std::vector<TPlacedLine> placed =
        LayoutPrintLines(lines, TFixedMeasurer(10, h), 10000, 10000);
    // The two leading empty lines put the date at 2h, and the date plus an empty line adds 2h + 2.
    // The lines from 6h + 4 to 9h + 10 follow at h + 2 each. The six minute lines end at 13h + 14
    // + 6(h + 2) = 19h + 26, which is 406 for h = 20.
    QList<int> expectedY = {2 * h,     4 * h + 2,  6 * h + 4,   7 * h + 6,
                            8 * h + 8, 9 * h + 10, 11 * h + 12, 13 * h + 14};
    for (int minute = 1; minute <= 6; ++minute) expectedY << 13 * h + 14 + minute * (h + 2);
    // Checks the expected list's own arithmetic before it is compared with the layout.
    QCOMPARE(expectedY.last(), 19 * h + 26);
    QList<int> y;
    QStringList texts;
    for (const TPlacedLine& line : placed) {
      QCOMPARE(line.page, 0);
      QCOMPARE(line.x, 0);
      y << line.y;
      texts << QString::fromStdString(line.text);
    }
    QCOMPARE(y, expectedY);
    QCOMPARE(texts.first(), QString("  Le 03/02/2025"));
    QCOMPARE(texts.last(), QString("  6 minute : 94"));
  }

  // Characters 10 wide, lines 20 high, so a text line advances 22.
  void wrapping_data() {
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("placed");
    // A width of 50 holds five characters 10 wide; 59 still holds only five, since six need 60.
    QTest::newRow("fits exactly") << 50 << "abcde" << QStringList{"0:0:abcde"};
    QTest::newRow("one character over") << 50 << "abcdef" << QStringList{"0:0:abcde", "0:22:f"};
    QTest::newRow("last character just fits")
        << 59 << "abcdef" << QStringList{"0:0:abcde", "0:22:f"};
    QTest::newRow("three pieces") << 50 << "abcdefghijkl"
                                  << QStringList{"0:0:abcde", "0:22:fghij", "0:44:kl"};
    // Blanks take width like any other character and are kept at the start of the next piece.
    QTest::newRow("blanks are characters") << 30 << "  a b" << QStringList{"0:0:  a", "0:22: b"};
    // "é" is two bytes but one character, so seven of them split 5 + 2 and no piece cuts a byte
    // sequence.
    QTest::newRow("accents stay whole") << 50 << "ééééééé" << QStringList{"0:0:ééééé", "0:22:éé"};
    QTest::newRow("four-byte character at the break")
        << 30 << "ab😀cd" << QStringList{"0:0:ab😀", "0:22:cd"};
    // At width 20 only "ab" fits, so the emoji starts the second piece.
    QTest::newRow("four-byte character just past the break")
        << 20 << "ab😀cd" << QStringList{"0:0:ab", "0:22:😀c", "0:44:d"};
    // A width of 5 is narrower than any character, yet each piece still takes one, so the layout
    // moves on instead of looping.
    QTest::newRow("narrower than one character")
        << 5 << "aéb" << QStringList{"0:0:a", "0:22:é", "0:44:b"};
  }
  void wrapping() {
    QFETCH(int, pageWidth);
    QFETCH(QString, text);
    QFETCH(QStringList, placed);
    QCOMPARE(
        Describe(LayoutPrintLines({text.toStdString()}, TFixedMeasurer(10, 20), pageWidth, 1000)),
        placed);
  }

  // Lines 20 high on a page 88 high: after a text line (advance 22) a new page
  // begins once y exceeds 88 - 44; after an empty line once y exceeds 88.
  void pageBreak_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("placed");
    // a, b and c land at 0, 22 and 44; after c, y is 66, which is beyond 44, so d starts page 1.
    QTest::newRow("text lines up to the limit")
        << QStringList{"a", "b", "c", "d"} << QStringList{"0:0:a", "0:22:b", "0:44:c", "1:0:d"};
    // Empty lines add 20 each, reaching 42, 62 and 82; 82 does not exceed 88, so b stays on page
    // 0, while a fourth empty line reaches 102 and pushes b to the next page.
    QTest::newRow("empty lines use the page height")
        << QStringList{"a", "", "", "", "b"} << QStringList{"0:0:a", "0:82:b"};
    QTest::newRow("empty line beyond the page height")
        << QStringList{"a", "", "", "", "", "b"} << QStringList{"0:0:a", "1:0:b"};
    QTest::newRow("wrapped pieces run onto the next page")
        << QStringList{"abcdefghijklmnop"}
        << QStringList{"0:0:abcde", "0:22:fghij", "0:44:klmno", "1:0:p"};
    QTest::newRow("second page breaks alike")
        << QStringList{"a", "b", "c", "d", "e", "f", "g"}
        << QStringList{"0:0:a", "0:22:b", "0:44:c", "1:0:d", "1:22:e", "1:44:f", "2:0:g"};
    // After c a new page starts; five empty lines reach 100 on it, beyond 88, so page 1 shows
    // nothing and d lands on page 2.
    QTest::newRow("empty page between texts") << QStringList{"a", "b", "c", "", "", "", "", "", "d"}
                                              << QStringList{"0:0:a", "0:22:b", "0:44:c", "2:0:d"};
  }
  void pageBreak() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, placed);
    QCOMPARE(Describe(LayoutPrintLines(ToLines(lines), TFixedMeasurer(10, 20), 50, 88)), placed);
  }
};

QTEST_APPLESS_MAIN(TestWalkPrintLayout)
#include "tst_walk_print_layout.moc"
