#pragma once

class QWidget;

namespace pulsaris {

// Marks a window draws over its fields when what they show and what the calculation took
// part ways. Neither mark changes a text, a value, a size or a position: each is drawn over
// the field as it is, so it reads the same under any style, palette or style sheet.

// An input whose shown text is not the value the calculation uses: a red frame over a pink
// tint, and an accessible description saying the value is not taken into account.
void MarkInvalidInput(QWidget* input, bool invalid);
bool IsInvalidInput(const QWidget* input);

// A result that belongs to other inputs than those shown: drawn washed out and grey (text,
// frame and bar alike), and its accessible description says so.
void MarkStale(QWidget* result, bool stale);
bool IsStale(const QWidget* result);

}  // namespace pulsaris
