#include "walk_test/walk_print_layout.h"

namespace pulsaris {

namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Byte length of the first character of the text.
std::size_t FirstCharacterLength(std::string_view text) {
  std::size_t length = 1;
  while (length < text.size() && IsContinuationByte(text[length])) ++length;
  return length;
}

// Byte length of the longest prefix, cut between characters, that fits the width.
// Searched from the whole text down, so a kerned prefix never ends the piece early.
// At least one character, so a page narrower than a character still makes progress.
std::size_t FittingPrefixLength(std::string_view text, const TTextMeasurer& measurer, int width) {
  std::size_t length = text.size();
  const std::size_t minimum = FirstCharacterLength(text);
  while (length > minimum && measurer.TextWidth(text.substr(0, length)) > width) {
    --length;
    while (length > minimum && IsContinuationByte(text[length])) --length;
  }
  return length;
}

class TPageCursor {
 public:
  TPageCursor(int lineHeight, int pageHeight) : lineHeight_(lineHeight), pageHeight_(pageHeight) {}

  int Page() const { return page_; }
  int Y() const { return y_; }

  void AdvanceAfterText() { Advance(lineHeight_ + 2, pageHeight_ - 2 * (lineHeight_ + 2)); }
  void AdvanceAfterEmpty() { Advance(lineHeight_, pageHeight_); }

 private:
  void Advance(int advance, int limit) {
    y_ += advance;
    if (y_ > limit) {
      ++page_;
      y_ = 0;
    }
  }

  int lineHeight_;
  int pageHeight_;
  int page_ = 0;
  int y_ = 0;
};

}  // namespace

std::vector<TPlacedLine> LayoutPrintLines(const std::vector<std::string>& lines,
                                          const TTextMeasurer& measurer, int pageWidth,
                                          int pageHeight) {
  std::vector<TPlacedLine> placed;
  TPageCursor cursor(measurer.LineHeight(), pageHeight);
  for (const std::string& line : lines) {
    if (line.empty()) {
      cursor.AdvanceAfterEmpty();
      continue;
    }
    std::string_view rest = line;
    while (!rest.empty()) {
      const std::size_t length = FittingPrefixLength(rest, measurer, pageWidth);
      placed.push_back({cursor.Page(), 0, cursor.Y(), std::string(rest.substr(0, length))});
      rest.remove_prefix(length);
      cursor.AdvanceAfterText();
    }
  }
  return placed;
}

}  // namespace pulsaris
