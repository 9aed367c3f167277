/*
 * Checks that the stale and invalid-input marks change a field's accessible description and its
 * look, and that clearing them restores both exactly. Null widgets are accepted without effect.
 * The look is judged by grabbing widgets and counting pixels that pass colour tests. ResultMarks
 * links results to inputs: once an input fails its check, every result written from it is drawn
 * stale unless that result is empty.
 */
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <functional>

#include "support/gui_test_support.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/result_marks.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {

// A field as the windows lay them out: navy text on a coloured ground, set by a style sheet.
struct Field {
  // The window owns the edit and the bar, so both are freed with the Field.
  QWidget window;
  QLineEdit* edit = new QLineEdit(QStringLiteral("88888"), &window);
  QProgressBar* bar = new QProgressBar(&window);

  Field() {
    window.resize(200, 80);
    edit->setGeometry(10, 10, 120, 24);
    // The text colour comes from a style sheet, so the marks are tested against a style-sheet
    // colour, and the field must grab the same once they are cleared.
    edit->setStyleSheet(
        QStringLiteral("color: rgb(0, 0, 128); background-color: palette(button);"));
    edit->setAccessibleDescription(QStringLiteral("Distance en mètres"));
    bar->setGeometry(10, 44, 120, 20);
    bar->setTextVisible(false);
    // At 100 with no text the bar is filled across, which yields the many coloured pixels the
    // picture test counts.
    bar->setValue(100);
  }
};

// Channels within 8 of each other count as grey: (120, 124, 130) passes with gaps of 4 and 6,
// while navy (0, 0, 128) fails.
bool IsGrey(QRgb pixel) {
  return std::abs(qRed(pixel) - qGreen(pixel)) < 8 && std::abs(qGreen(pixel) - qBlue(pixel)) < 8;
}

int CountPixels(const QImage& picture, const std::function<bool(QRgb)>& test) {
  // After conversion pixel() gives unpremultiplied values whatever format the grab had, so the
  // thresholds see true colours.
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);  // colours unpremultiplied
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += test(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

// Navy (0, 0, 128) passes, since 128 > 0 + 40 and green is 0; black fails because its blue is not
// above 40.
bool IsNavyText(QRgb pixel) { return qBlue(pixel) > qRed(pixel) + 40 && qGreen(pixel) < 90; }
bool IsStrongRed(QRgb pixel) {
  return qRed(pixel) > 180 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

}  // namespace

class TestResultMarks : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareGuiTest(); }

  void marksComeAndGoLeavingTheFieldAsItWas() {
    Field field;
    field.window.show();
    const QRect geometry = field.edit->geometry();
    // Reference picture of the unmarked field, compared pixel for pixel once every mark is
    // cleared.
    const QImage plain = field.edit->grab().toImage();

    MarkStale(field.edit, true);
    QVERIFY(IsStale(field.edit));
    QVERIFY(!IsInvalidInput(field.edit));
    QCOMPARE(field.edit->text(), QStringLiteral("88888"));
    QCOMPARE(field.edit->geometry(), geometry);
    // The stale mark appends to the existing description after a space instead of replacing it;
    // clearing it brings back the exact original text.
    QVERIFY(field.edit->accessibleDescription().startsWith(QStringLiteral("Distance en mètres ")));
    QVERIFY(field.edit->accessibleDescription().contains(QStringLiteral("périmé")));

    MarkInvalidInput(field.edit, true);
    QVERIFY(field.edit->accessibleDescription().contains(QStringLiteral("non prise en compte")));
    MarkInvalidInput(field.edit, false);
    QVERIFY(!field.edit->accessibleDescription().contains(QStringLiteral("non prise en compte")));

    MarkStale(field.edit, false);
    QVERIFY(!IsStale(field.edit));
    QCOMPARE(field.edit->accessibleDescription(), QStringLiteral("Distance en mètres"));
    QCOMPARE(field.edit->grab().toImage(), plain);
  }

  void marksNeedNoWidget() {
    // With a null widget the setters do nothing and the queries report no mark.
    MarkStale(nullptr, true);
    MarkInvalidInput(nullptr, true);
    QVERIFY(!IsStale(nullptr));
    QVERIFY(!IsInvalidInput(nullptr));
  }

  // What a glance at the screen tells: the stale text loses its colour, the stale bar its
  // colour, and an invalid input gets a red frame.
  void marksShowInThePicture() {
    Field field;
    field.window.show();
    QVERIFY(CountPixels(field.edit->grab().toImage(), IsNavyText) > 20);
    const int barColoured = CountPixels(field.bar->grab().toImage(), std::not_fn(IsGrey));
    QVERIFY(barColoured > 200);

    MarkStale(field.edit, true);
    MarkStale(field.bar, true);
    QCOMPARE(CountPixels(field.edit->grab().toImage(), IsNavyText), 0);
    QCOMPARE(CountPixels(field.bar->grab().toImage(), std::not_fn(IsGrey)), 0);
    // No opaque dark pixel either, so the stale text is not drawn black or dark grey instead of
    // navy.
    QCOMPARE(CountPixels(field.edit->grab().toImage(),
                         [](QRgb p) { return qAlpha(p) > 128 && qGray(p) < 120; }),
             0);

    MarkStale(field.edit, false);
    // Clearing the stale mark must not leave red behind, so the red counted below comes only from
    // the invalid mark.
    QCOMPARE(CountPixels(field.edit->grab().toImage(), IsStrongRed), 0);
    MarkInvalidInput(field.edit, true);
    const QImage invalid = field.edit->grab().toImage();
    // One pixel ring's worth: for the 120x24 field grabbed at scale 1 this is 2 * (120 + 24) = 288
    // red pixels.
    const int border = 2 * (invalid.width() + invalid.height());
    QVERIFY(CountPixels(invalid, IsStrongRed) >= border);
    QVERIFY(CountPixels(invalid, IsNavyText) > 20);  // the text still reads as it did
  }

  // A result left as it was while its input is not taken is drawn stale, unless it shows
  // nothing: an empty line, label or text field carries no mark.
  void emptyResultsCarryNoMark_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("stale");
    // clang-format off
    QTest::newRow("a line")              << "line"  << "12.5" << true;
    QTest::newRow("an empty line")       << "line"  << ""     << false;
    QTest::newRow("a label")             << "label" << "Note" << true;
    QTest::newRow("an empty label")      << "label" << ""     << false;
    QTest::newRow("a text field")        << "text"  << "Objectif\nConduite" << true;
    QTest::newRow("an empty text field") << "text"  << ""     << false;
    // clang-format on
  }
  void emptyResultsCarryNoMark() {
    QFETCH(QString, kind);
    QFETCH(QString, shown);
    QFETCH(bool, stale);
    QWidget window;
    auto* input = new Edit(&window);
    QWidget* result = nullptr;
    if (kind == u"line") result = new QLineEdit(shown, &window);
    if (kind == u"label") result = new QLabel(shown, &window);
    if (kind == u"text") result = new QPlainTextEdit(shown, &window);
    // AddText registers the input with a check that rejects only "abc"; Written records the result
    // as produced from its inputs, and Refresh re-evaluates the marks after the input changes.
    ResultMarks marks;
    marks.AddText(input, [](const std::string& text) { return text != "abc"; });
    marks.AddResult(result, {input});
    marks.Written({result});
    input->setText(QStringLiteral("abc"));
    marks.Refresh();
    QVERIFY(IsInvalidInput(input));
    // The result is marked stale only when it shows something, per the data rows.
    QCOMPARE(IsStale(result), stale);
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestResultMarks)
#include "tst_result_marks.moc"
