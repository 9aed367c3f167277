#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pulsaris {

// What the layout needs to know of the printer's font, in device units.
struct TTextMeasurer {
  virtual ~TTextMeasurer() = default;
  virtual int TextWidth(std::string_view utf8) const = 0;
  // The character cell height of the font.
  virtual int LineHeight() const = 0;
};

// A piece of text to draw with its top-left corner at (x, y) on page `page` (from 0).
struct TPlacedLine {
  int page;
  int x;
  int y;
  std::string text;
};

// Places the lines one under the other from the top of the printable area: a text
// line advances y by the line height plus 2, an empty line by the line height. A
// text wider than pageWidth continues on the next line, broken after the last UTF-8
// character that fits (at least one character per line). After a line, a y beyond
// pageHeight minus twice that line's advance (after an empty line: beyond pageHeight)
// starts a new page at y = 0. Empty lines place nothing: a page that holds only empty
// lines shows as a skipped page number, and a break after the last text adds no page.
std::vector<TPlacedLine> LayoutPrintLines(const std::vector<std::string>& lines,
                                          const TTextMeasurer& measurer, int pageWidth,
                                          int pageHeight);

}  // namespace pulsaris
