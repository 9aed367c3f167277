// The marks as the real screen shows them, after real typing and a real paste: an input not
// taken framed in red, a stale result washed out, both gone once a recalculation takes the text.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "risk/score_window.h"
#include "support/desktop_test_support.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/result_marks.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {

// What the X server shows of a control now.
QImage OnScreen(const QWidget* control) {
  // grabWindow(0, …) copies that area of the root window, so it captures whatever the X server
  // actually displays there. The conversion to RGB32 gives pixel() one format for the tests in
  // Count.
  const QPoint at = NativeGlobalPosition(control, QPoint(0, 0));
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, at.x(), at.y(), control->width(), control->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Calls the test on every pixel, row by row, and counts the hits; an empty image gives 0.
int Count(const QImage& image, bool (*test)(QRgb)) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += test(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

// Dark picks text strokes (grey under 120 of 255); StrongRed picks the red frame of an input that
// was not taken.
bool Dark(QRgb pixel) { return qGray(pixel) < 120; }
bool StrongRed(QRgb pixel) { return qRed(pixel) > 180 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }

}  // namespace

class TestDesktopMarks : public MainWindowTest {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareDesktopTest(); }
  void init() { QVERIFY(ShowMainWindow()); }
  void cleanup() { CloseMainWindow(); }

  void typedAndPastedCholesterolOnTheScreen() {
    auto* window = OpenModule<TFscore>(*form, &TForm1::Score1Click);
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    auto* cholesterol = Find<Edit>(window, "Edit3");
    auto* score = Find<QLineEdit>(window, "score");
    // More than 20 dark pixels means the result is drawn in full ink. QTRY waits for the window to
    // finish painting.
    QTRY_VERIFY(Count(OnScreen(score), Dark) > 20);  // the bold result as it reads
    QCOMPARE(Count(OnScreen(cholesterol), StrongRed), 0);
    const QRect place = score->geometry();

    RealClick(cholesterol, cholesterol->rect().center());
    QTRY_COMPARE(QApplication::focusWidget(), cholesterol);
    RealKeys(QStringLiteral("ctrl+a"));
    RealType(QStringLiteral("1,30"));
    QTRY_COMPARE(cholesterol->text(), QStringLiteral("1,30"));
    // The comma is not taken here, so the edit is marked and the score it feeds goes stale.
    QTRY_VERIFY(IsInvalidInput(cholesterol) && IsStale(score));
    // Width plus height is half the outline. A 100x20 edit needs at least 120 red pixels, against
    // 236 for a full one-pixel frame, so a few stray pixels do not pass.
    const int perimeter = cholesterol->width() + cholesterol->height();
    QTRY_VERIFY(Count(OnScreen(cholesterol), StrongRed) >= perimeter);
    // Washed out means no pixel stays darker than 120. The unchanged geometry shows the mark does
    // not move the layout.
    QTRY_COMPARE(Count(OnScreen(score), Dark), 0);
    QCOMPARE(score->geometry(), place);

    // A number with a dot is taken, so both marks must clear and full ink return.
    QApplication::clipboard()->setText(QStringLiteral("5.2"));
    RealKeys(QStringList{"ctrl+a", "ctrl+v"});
    QTRY_COMPARE(cholesterol->text(), QStringLiteral("5.2"));
    QVERIFY(!IsInvalidInput(cholesterol) && !IsStale(score));
    QTRY_COMPARE(Count(OnScreen(cholesterol), StrongRed), 0);
    QTRY_VERIFY(Count(OnScreen(score), Dark) > 20);
    QVERIFY(dialogs->errors.isEmpty());
  }
};

PULSARIS_DESKTOP_TEST_MAIN(TestDesktopMarks)

#include "tst_desktop_marks.moc"
