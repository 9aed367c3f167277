#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <string>
#include <vector>

#include "walk_test/walk_print_layout.h"

class QPaintDevice;
class QPrinter;

namespace pulsaris {

// The printer canvas font: regular, 12 points, sans-serif where the face is missing.
QFont PrinterFont();

// Widths of the printer font on the device, for a page pageWidth wide. The layout tries the
// prefixes of a line from the longest down; shaping each of them would cost the square of the
// line's length, minutes for a long pasted text. So the prefixes that are surely wider than
// the page are found once per line and answered with pageWidth + 1; the others are measured.
// A line is recognised by its address: use one measurer for one layout.
class TPrinterTextMeasurer final : public TTextMeasurer {
 public:
  TPrinterTextMeasurer(const QFont& font, QPaintDevice* device, int pageWidth);
  int TextWidth(std::string_view utf8) const override;
  int LineHeight() const override;

 private:
  int ExactWidth(std::string_view utf8) const;
  // The byte length from which every prefix of the text is wider than the page.
  std::size_t TooWideFrom(std::string_view text) const;

  QFontMetrics metrics_;
  int pageWidth_;
  int slack_;
  mutable std::string_view line_;
  mutable std::size_t tooWideFrom_ = 0;
};

// Where "Print to File (PDF)" writes by default: the user's documents, else the temp folder.
QString DefaultPrintFileName();

// Before the print dialog: without an installed printer the dialog can only write a file,
// and it needs a name for it.
void PrepareWalkPrinter(QPrinter& printer);

// Prints the lines as one document with an empty title, in 12-point regular sans-serif,
// placed from the top-left corner of the printable area. The document, once opened, is
// always ended. Throws AppError when the printer cannot open, turn or end it.
void PrintWalkLines(QPrinter& printer, const std::vector<std::string>& lines);

}  // namespace pulsaris
