/*
 * Copies text or a picture to the system clipboard, then reads the clipboard back to tell whether
 * the copy took; when it did not, it throws AppError with a fixed message. It also reads a field's
 * shown text for copying. A result carrying the stale mark yields an empty string, so a stale
 * result is never copied.
 */
#include "widgets/clipboard_text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/float_checks.h"
#include "widgets/controls/result_marks.h"

namespace pulsaris {

namespace {

constexpr char kClipboardRefused[] = "Impossible d'ouvrir le Presse-papiers";

}  // namespace

void CopyToClipboard(const std::string& text) {
  const QString copied = QString::fromStdString(text);
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->setText(copied);
  // Qt reports no failure: a clipboard another program holds shows as text that did not take.
  if (clipboard->text() != copied) throw AppError(kClipboardRefused);
}

void CopyToClipboard(const QImage& picture) {
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->setImage(picture);
  // Only the size is compared, so a picture that comes back with the same dimensions counts as
  // taken.
  if (clipboard->image().size() != picture.size()) throw AppError(kClipboardRefused);
}

std::string ShownText(const QLineEdit& field) { return field.text().toStdString(); }

std::string ShownText(const QComboBox& list) { return list.currentText().toStdString(); }

std::string ShownResult(const QLineEdit& result) {
  return IsStale(&result) ? std::string() : ShownText(result);
}

std::string ShownResult(const QPlainTextEdit& result) {
  return IsStale(&result) ? std::string() : result.toPlainText().toStdString();
}

}  // namespace pulsaris
