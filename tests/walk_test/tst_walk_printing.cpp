/*
 * Drives the walk window's print action from start to end and reads the written PDF back. PrintTo
 * gives RecordingDialogs a print callback that points the QPrinter at a PDF file and confirms or
 * cancels, then triggers the menu action named "Imprimer1". init builds a fresh form and walk
 * window for each test, and cleanup destroys them. Page counts come from the PDF's page tree;
 * where pdftotext is found, the words and their tops are read back and grouped into lines to check
 * text and spacing.
 */
#include <QAction>
#include <QDate>
#include <QFile>
#include <QFontMetrics>
#include <QLocale>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "core/float_checks.h"
#include "support/gui_test_support.h"
#include "support/marks_test_support.h"
#include "walk_test/walk6_window.h"
#include "walk_test/walk_printing.h"
#include "widgets/controls/edit.h"
#include "widgets/dialogs.h"
#include "widgets/platform_print.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {

// Runs a tool and returns its standard output. A failed start, a run longer than 30 s or a
// non-zero exit code gives an empty string and a warning carrying the tool's error output.
QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The pages of a PDF as its page tree counts them (Qt writes that dictionary uncompressed).
int PdfPageCount(const QString& pdf) {
  QFile file(pdf);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  // [^>]*? keeps the match inside one dictionary and takes the first /Count after /Type /Pages.
  // Returns -1 when the file cannot be opened or no such entry is found.
  static const QRegularExpression pages(
      QStringLiteral(R"re(/Type\s*/Pages\b[^>]*?/Count\s+(\d+))re"));
  // Latin-1 maps every byte to one character, so binary streams in the file still pass through the
  // expression.
  const QRegularExpressionMatch found = pages.match(QString::fromLatin1(file.readAll()));
  return found.hasMatch() ? found.captured(1).toInt() : -1;
}

// Where poppler's tools run: not from a Windows build under Wine, which reads back only the pages.
bool CanReadPdfText() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The words of the PDF with the top of each, in points, page by page.
struct TPdfWord {
  int page;
  double top;
  QString text;
};

// Reads the output of pdftotext -bbox. Each "<page " match moves the page index on, starting from
// -1 so that the first page is 0, and each word keeps its yMin as its top.
QList<TPdfWord> PdfWords(const QString& pdf) {
  const QString html = Run(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
  QList<TPdfWord> words;
  int page = -1;
  static const QRegularExpression pattern(
      QStringLiteral(R"re(<page |<word xMin="[^"]*" yMin="([^"]*)"[^>]*>([^<]*)</word>)re"));
  for (auto match = pattern.globalMatch(html); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    if (found.captured(0).startsWith(QStringLiteral("<page"))) {
      ++page;
    } else {
      QString text = found.captured(2);
      // Only &amp; is unescaped; any other entity stays in the text as written.
      text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
      words.append({page, found.captured(1).toDouble(), text});
    }
  }
  return words;
}

// The printed text lines: words of the same page and top joined by a blank.
QStringList PdfLines(const QList<TPdfWord>& words) {
  QStringList lines;
  int page = -1;
  double top = -1;
  for (const TPdfWord& word : words) {
    // Consecutive words join into one line when the page matches and the tops differ by less than
    // 0.01 pt; the -1 start makes the first word open a line.
    if (word.page == page && qAbs(word.top - top) < 0.01) {
      lines.last() += QLatin1Char(' ') + word.text;
    } else {
      lines << word.text;
      page = word.page;
      top = word.top;
    }
  }
  return lines;
}

// Every width shaped on its own, as the painter draws the piece.
class TExactMeasurer final : public TTextMeasurer {
 public:
  explicit TExactMeasurer(const QFontMetrics& metrics) : metrics_(metrics) {}
  // Each piece is measured whole, which gives the reference that the printer's measurer must agree
  // with.
  int TextWidth(std::string_view utf8) const override {
    return metrics_.horizontalAdvance(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
  }
  int LineHeight() const override { return metrics_.height(); }

 private:
  QFontMetrics metrics_;
};

}  // namespace

class TestWalkPrinting : public QObject {
  Q_OBJECT

 private:
  // Created again in init for each test; PrintTo sets its onPrint, and the tests read its errors.
  std::unique_ptr<RecordingDialogs> dialogs;
  std::unique_ptr<TForm1> form;
  TFwalk* window = nullptr;
  // One temporary folder for the whole run; each test writes a PDF named after its test function.
  QTemporaryDir folder;
  QString pdf;

  void Put(const char* edit, const QString& text) { PasteInto(Find<Edit>(window, edit), text); }
  void PrintTo(const QString& file, bool confirm) {
    // file and confirm are captured by value, because the callback runs later, while the action is
    // being triggered.
    dialogs->onPrint = [file, confirm](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(file);
      return confirm;
    };
    // Every action named "Imprimer1" in the module menu is triggered; the checks that follow read
    // the file as soon as this returns.
    for (QAction* action : window->ModuleMenu()->actions()) {
      if (action->objectName() == QLatin1String("Imprimer1")) action->trigger();
    }
  }
  static QString Today() {
    // The expected date line follows the system locale's short date format.
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
  }

 private slots:
  void initTestCase() {
    PrepareGuiTest();
    QVERIFY(folder.isValid());
  }
  void init() {
    // Every row of a data-driven test shares this name, so the file from the previous row is
    // removed first.
    pdf = folder.filePath(QStringLiteral("%1.pdf").arg(QTest::currentTestFunction()));
    QFile::remove(pdf);
    dialogs = std::make_unique<RecordingDialogs>();
    form = std::make_unique<TForm1>();
    form->show();
    window = OpenModule<TFwalk>(*form, &TForm1::estmarche1Click);
    QVERIFY(window);
  }
  void cleanup() {
    // The form is released before the dialogs, the reverse of the order in which init creates
    // them.
    form.reset();
    dialogs.reset();
  }

  void printsTheTestOnOnePage_data() {
    QTest::addColumn<bool>("man");
    QTest::addColumn<QStringList>("results");  // the sex's lines: patient, predicted, ratio
    QTest::newRow("man") << true
                         << QStringList{"Patient : homme / 50 ans / 160 cm / 60 kg",
                                        "Distance théorique : 545.60 m",
                                        "Mesuré/Théorique : 82.5%"};
    QTest::newRow("woman") << false
                           << QStringList{"Patient : femme / 50 ans / 160 cm / 60 kg",
                                          "Distance théorique : 578.20 m",
                                          "Mesuré/Théorique : 77.8%"};
  }
  void printsTheTestOnOnePage() {
    QFETCH(bool, man);
    QFETCH(QStringList, results);
    // pdftotext gives the words of a line back joined by one blank, and no empty line.
    const QStringList expected = {"Le " + Today(),
                                  "Test de marche 6 mn",
                                  results[0],
                                  results[1],
                                  "Distance mesurée : 450 m",
                                  results[2],
                                  "SpO2",
                                  "Repos : 98",
                                  "1 minute : 97",
                                  "2 minute : 96",
                                  "3 minute : 95",
                                  "4 minute : 95",
                                  "5 minute : 94",
                                  "6 minute : é"};
    // RadioButton2 selects the woman; the man rows keep the default.
    if (!man) QTest::mouseClick(Find<QWidget>(window, "RadioButton2"), Qt::LeftButton);
    Put("emesure", QStringLiteral("450"));
    const char* spo2[] = {"Edit7", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
    // The last value is not a number, which shows that a field's text goes to the page as typed.
    const QStringList values = {"98", "97", "96", "95", "95", "94", "é"};
    for (int i = 0; i < values.size(); ++i) Put(spo2[i], values[i]);
    PrintTo(pdf, true);
    QVERIFY(dialogs->errors.isEmpty());
    // Pages are counted from the PDF itself, so this check runs even where pdftotext is missing.
    QCOMPARE(PdfPageCount(pdf), 1);
    if (!CanReadPdfText()) QSKIP("no pdftotext here to read the page back");
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    // pdfinfo must show no non-blank Title line, so the document is written without a title.
    QVERIFY(!info.contains(
        QRegularExpression(QStringLiteral("^Title: +\\S"), QRegularExpression::MultilineOption)));
    const QList<TPdfWord> words = PdfWords(pdf);
    QCOMPARE(PdfLines(words), expected);

    // Text lines stand h + 2 device units apart, the title 2h + 2 below the date.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QFont font(QStringLiteral("MS Sans Serif"), 12);
    // h is the line height in printer device units, and unit turns device units into points at 72
    // per inch over the resolution: at 1200 dpi one unit is 0.06 pt.
    const int h = QFontMetrics(font, &printer).height();
    const double unit = 72.0 / printer.resolution();
    QList<double> tops;
    double top = -1;
    for (const TPdfWord& word : words) {
      // Keeps one top for each printed line, in order, so that tops lines up with expected.
      if (qAbs(word.top - top) > 0.01) tops << (top = word.top);
    }
    QCOMPARE(tops.size(), expected.size());
    // From date to title is one text line plus one empty line, (h + 2) + h. The indexes checked
    // next are runs of consecutive text lines, each h + 2 below the one before, within 0.2 pt.
    QVERIFY(qAbs(tops[1] - tops[0] - (2 * h + 2) * unit) < 0.2);
    for (int line : {3, 4, 5, 8, 9, 10, 11, 12, 13}) {
      QVERIFY2(qAbs(tops[line] - tops[line - 1] - (h + 2) * unit) < 0.2,
               qPrintable(QString::number(line)));
    }
  }

  void textWiderThanThePageContinuesBelow() {
    // As long as the field takes: printing it must not hang.
    auto* lastMinute = Find<Edit>(window, "Edit6");
    QString longText;
    // The digits cycle from 0 to 9 up to the field's maxLength, the longest text the field can
    // hold.
    for (int i = 0; i < lastMinute->maxLength(); ++i) longText += QString::number(i % 10);
    Put("Edit6", longText);
    PrintTo(pdf, true);
    QVERIFY(dialogs->errors.isEmpty());
    // More than one page shows that the text was wrapped and carried on, rather than cut off or
    // looping.
    QVERIFY2(PdfPageCount(pdf) > 1, qPrintable(QString::number(PdfPageCount(pdf))));
    if (!CanReadPdfText()) QSKIP("no pdftotext here to read the pages back");
    const QStringList lines = PdfLines(PdfWords(pdf));
    QCOMPARE(lines.first(), "Le " + Today());
    // The fifth minute line has no value here, so the sixth line and its wrapped pieces follow it.
    // indexOf giving -1 makes sixth 0, and joining the pieces without blanks must give back the
    // whole text.
    const qsizetype sixth = lines.indexOf(QStringLiteral("5 minute :")) + 1;
    QVERIFY(sixth > 0 && lines.size() > sixth + 2);
    QCOMPARE(lines.mid(sixth).join(QString()), "6 minute : " + longText);
  }

  // Where the print dialog takes printers only, a machine without one is told so, instead of a
  // dialog that would refuse the PDF file silently and print nothing.
  void noPrinterWhereTheDialogTakesPrintersOnly() {
    // Runs only where the dialog cannot write a PDF file and no printer is installed.
    if (PrintDialogTakesPdfFile()) QSKIP("this platform's dialog writes PDF files");
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed here");
    QPrinter printer(QPrinter::HighResolution);
    PrepareWalkPrinter(printer);
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    SetDialogs(nullptr);
    // ConfirmPrint must throw AppError with the French message instead of returning.
    try {
      Dialogs().ConfirmPrint(printer, window);
      QFAIL("no error raised");
    } catch (const AppError& error) {
      QCOMPARE(QString::fromUtf8(error.what()),
               QString::fromUtf8("Aucune imprimante n'est installée."));
    }
  }

  // The printer's measurer estimates long prefixes; the breaks must stay those of exact widths.
  void breaksFallWhereExactWidthsPutThem_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pageWidth");
    // The rows mix digits, kerned pairs, accents, blanks and characters outside the basic plane;
    // the last row is narrower than one letter.
    QTest::newRow("digits") << QString("0123456789").repeated(40) << 3000;
    QTest::newRow("kerned pairs") << QString("AVATAWAYLTToTyWaYo").repeated(25) << 2500;
    QTest::newRow("accents and blanks") << QString("é à ü ß œ — ").repeated(40) << 1777;
    QTest::newRow("outside the basic plane") << QString("98 😀 €").repeated(60) << 2222;
    QTest::newRow("narrower than a letter") << QStringLiteral("WWWiii") << 10;
  }
  void breaksFallWhereExactWidthsPutThem() {
    QFETCH(QString, text);
    QFETCH(int, pageWidth);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // An empty line and a short one between the two long texts bring the y after wrapping into the
    // comparison.
    const std::vector<std::string> lines = {"", text.toStdString(), "  SpO2", text.toStdString()};
    // TPrinterTextMeasurer is given the page width, and its layout must still match the exact one
    // piece for piece.
    const TPrinterTextMeasurer measurer(PrinterFont(), &printer, pageWidth);
    const TExactMeasurer exact(QFontMetrics(PrinterFont(), &printer));
    // A page height of 100000 keeps everything on one page, so only the wrapping is compared.
    const std::vector<TPlacedLine> expected = LayoutPrintLines(lines, exact, pageWidth, 100000);
    const std::vector<TPlacedLine> placed = LayoutPrintLines(lines, measurer, pageWidth, 100000);
    // Empty lines place nothing, so more than three placed pieces means that at least one text
    // wrapped.
    QVERIFY(expected.size() > 3);
    QCOMPARE(placed.size(), expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      QCOMPARE(QString::fromStdString(placed[i].text), QString::fromStdString(expected[i].text));
      QCOMPARE(placed[i].y, expected[i].y);
    }
  }

  void cancelPrintsNothing() {
    // The callback returns false, as if the dialog were cancelled: no file is written and no error
    // is shown.
    PrintTo(pdf, false);
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(dialogs->errors.isEmpty());
  }

  void documentThatCannotOpenShowsTheError() {
    // The folder "absent" does not exist, so the PDF cannot be opened. The error is recorded, and
    // the per cent field still shows "0.0%".
    PrintTo(folder.filePath(QStringLiteral("absent/walk.pdf")), true);
    QCOMPARE(dialogs->errors, QStringList{"Impossible d'ouvrir le document d'impression."});
    QCOMPARE(TextOf(window, "pcent"), QStringLiteral("0.0%"));
  }

  // Without a printer the dialog can only write a file; it starts with a name for it.
  void dialogStartsWithAFileNameWithoutPrinter() {
    QString offered;
    QString title = QStringLiteral("unset");
    // Records the printer's file name and document name as the dialog receives them, then cancels.
    dialogs->onPrint = [&](QPrinter& printer) {
      offered = printer.outputFileName();
      title = printer.docName();
      return false;
    };
    for (QAction* action : window->ModuleMenu()->actions()) {
      if (action->objectName() == QLatin1String("Imprimer1")) action->trigger();
    }
    QCOMPARE(title, QString());
    // Without a printer, the offered name is DefaultPrintFileName and ends in .pdf; with one, no
    // file name is offered.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
      QCOMPARE(offered, DefaultPrintFileName());
      QVERIFY(offered.endsWith(QStringLiteral(".pdf")));
    } else {
      QCOMPARE(offered, QString());
    }
  }

  // The page never pairs a result with inputs it did not come from.
  void printedReportCarriesTheValuesOfItsResults_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");  // the four lines after the title
    auto row = [](const char* name, QStringList steps, QStringList expected) {
      QTest::newRow(name) << steps << expected;
    };
    // clang-format off
    row("woman typed as 42", {"click RadioButton2", "type emesure 450", "type eage 42"},
        {"Patient : femme / 50 ans / 160 cm / 60 kg", "Distance théorique : m", "Distance mesurée : 450 m", "Mesuré/Théorique :"});
    // These rows yield no computed result: the patient line keeps 50 y, 160 cm and 60 kg, while
    // the predicted distance and the ratio print blank.
    row("height typed beyond the range", {"type emesure 450", "type etaille 250"},
        {"Patient : homme / 50 ans / 160 cm / 60 kg", "Distance théorique : m", "Distance mesurée : 450 m", "Mesuré/Théorique :"});
    // 100 cm, 72 kg and 64 y predict exactly 0.00 m; the ratio stays blank, as dividing by that
    // zero throws an error in the model.
    row("predicted distance of 0", {"type emesure 500", "type etaille 100", "type epoids 72", "type eage 64"},
        {"Patient : homme / 64 ans / 100 cm / 72 kg", "Distance théorique : 0.00 m", "Distance mesurée : 500 m", "Mesuré/Théorique :"});
    // clang-format on
  }
  void printedReportCarriesTheValuesOfItsResults() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    ActAll(window, steps);
    PrintTo(pdf, true);
    QCOMPARE(PdfPageCount(pdf), 1);
    if (!CanReadPdfText()) QSKIP("no pdftotext here to read the page back");
    const QStringList lines = PdfLines(PdfWords(pdf));
    // Fourteen lines, as in printsTheTestOnOnePage; the four after the title are compared.
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines[1], QStringLiteral("Test de marche 6 mn"));
    QCOMPARE(lines.mid(2, 4), expected);
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestWalkPrinting)

#include "tst_walk_printing.moc"
