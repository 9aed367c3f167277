/*
 * Supplies the modal implementation of DialogService and the switch that lets another
 * implementation answer in its place. Dialogs() returns the installed replacement while one is
 * set, else one function-local ModalDialogs built on first use. SetDialogs only stores the pointer
 * and never deletes it, so a replacement has to stay alive while it is installed.
 */
#include "widgets/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "core/float_checks.h"
#include "widgets/platform_print.h"

namespace pulsaris {

namespace {

class ModalDialogs final : public DialogService {
 public:
  void ShowError(const QString& message) override {
    Show(QMessageBox::Critical, QStringLiteral("Pulsaris"), message, QApplication::activeWindow());
  }
  void ShowInformation(const QString& text) override {
    // No parent: the About box stands centred on the screen.
    Show(QMessageBox::Information, QStringLiteral("Information"), text, nullptr);
  }
  bool ConfirmPrint(QPrinter& printer, QWidget* parent) override {
    if (printer.outputFormat() != QPrinter::NativeFormat && !PrintDialogTakesPdfFile()) {
      // The dialog would refuse such a printer without a word, and nothing would print.
      throw AppError("Aucune imprimante n'est installée.");
    }
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  }

 private:
  static void Show(QMessageBox::Icon icon, const QString& caption, const QString& text,
                   QWidget* parent) {
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    // The one button is added by hand and made the default, so Enter closes the box.
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    box.exec();
  }
};

DialogService* g_replacement = nullptr;

}  // namespace

DialogService& Dialogs() {
  static ModalDialogs modal;
  // A null replacement falls back to the modal boxes.
  return g_replacement ? *g_replacement : modal;
}

void SetDialogs(DialogService* service) { g_replacement = service; }

}  // namespace pulsaris
