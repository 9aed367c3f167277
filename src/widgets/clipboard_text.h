#pragma once

#include <string>

class QComboBox;
class QImage;
class QLineEdit;
class QPlainTextEdit;

namespace pulsaris {

// Replaces the whole content of the clipboard with plain text (UTF-8); throws AppError when
// the clipboard did not take it.
void CopyToClipboard(const std::string& text);
// The same with a picture.
void CopyToClipboard(const QImage& picture);

// What a copy takes from a field: its text as shown; nothing from a result marked stale.
std::string ShownText(const QLineEdit& field);
std::string ShownText(const QComboBox& list);
std::string ShownResult(const QLineEdit& result);
std::string ShownResult(const QPlainTextEdit& result);

}  // namespace pulsaris
