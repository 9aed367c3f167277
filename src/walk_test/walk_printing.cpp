#include "walk_test/walk_printing.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>

#include "core/float_checks.h"
#include "walk_test/walk_print_layout.h"
#include "widgets/qt_text.h"

namespace pulsaris {

namespace {

// Ends the document however the printing between begin and end leaves.
class TOpenDocument {
 public:
  explicit TOpenDocument(QPainter& painter) : painter_(painter) {}
  TOpenDocument(const TOpenDocument&) = delete;
  TOpenDocument& operator=(const TOpenDocument&) = delete;
  ~TOpenDocument() {
    if (painter_.isActive()) painter_.end();
  }
  void End() {
    if (!painter_.end()) throw AppError("Impossible de terminer l'impression");
  }

 private:
  QPainter& painter_;
};

}  // namespace

QFont PrinterFont() {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(12);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

TPrinterTextMeasurer::TPrinterTextMeasurer(const QFont& font, QPaintDevice* device, int pageWidth)
    : metrics_(font, device),
      pageWidth_(pageWidth),
      // More than kerning or shaping across a cut can take back.
      slack_(2 * metrics_.maxWidth()) {}

int TPrinterTextMeasurer::TextWidth(std::string_view utf8) const {
  if (utf8.data() != line_.data() || utf8.size() > line_.size()) {
    line_ = utf8;
    tooWideFrom_ = TooWideFrom(utf8);
  }
  if (utf8.size() >= tooWideFrom_) return pageWidth_ + 1;
  return ExactWidth(utf8);
}

int TPrinterTextMeasurer::LineHeight() const { return metrics_.height(); }

int TPrinterTextMeasurer::ExactWidth(std::string_view utf8) const {
  return metrics_.horizontalAdvance(Text(utf8));
}

// A prefix one slack wider than the page bounds every longer one: those only add advances.
// Found by doubling, then halving, so only about twice a page's width of text is shaped.
std::size_t TPrinterTextMeasurer::TooWideFrom(std::string_view text) const {
  if (text.empty()) return 1;
  std::vector<std::size_t> ends;  // byte length of the prefix of each character count
  for (std::size_t i = 1; i <= text.size(); ++i) {
    if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
  }
  const auto tooWide = [&](std::size_t characters) {
    return ExactWidth(text.substr(0, ends[characters - 1])) > pageWidth_ + slack_;
  };
  std::size_t within = 0;  // characters known to stay within the page and its slack
  std::size_t over = 16;
  for (;; over *= 2) {
    over = std::min(over, ends.size());
    if (tooWide(over)) break;
    within = over;
    if (over == ends.size()) return text.size() + 1;
  }
  while (over - within > 1) {
    const std::size_t middle = within + (over - within) / 2;
    (tooWide(middle) ? over : within) = middle;
  }
  return ends[over - 1];
}

QString DefaultPrintFileName() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
  }
  return QDir(folder).filePath(QStringLiteral("test_de_marche_6mn.pdf"));
}

void PrepareWalkPrinter(QPrinter& printer) {
  printer.setDocName(QString());
  // With a printer installed the dialog starts on it; a file name would make it start on
  // "Print to File (PDF)" instead.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    printer.setOutputFileName(DefaultPrintFileName());
  }
}

void PrintWalkLines(QPrinter& printer, const std::vector<std::string>& lines) {
  printer.setDocName(QString());
  QPainter painter;
  if (!painter.begin(&printer)) throw AppError("Impossible d'ouvrir le document d'impression");
  TOpenDocument document(painter);
  painter.setFont(PrinterFont());
  const QFontMetrics metrics = painter.fontMetrics();
  const TPrinterTextMeasurer measurer(painter.font(), &printer, printer.width());
  int page = 0;
  for (const TPlacedLine& line :
       LayoutPrintLines(lines, measurer, printer.width(), printer.height())) {
    for (; page < line.page; ++page) {
      if (!printer.newPage()) throw AppError("Impossible de passer à la page suivante");
    }
    painter.drawText(QPoint(line.x, line.y + metrics.ascent()), QString::fromStdString(line.text));
  }
  document.End();
}

}  // namespace pulsaris
