#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace pulsaris {

// Every modal box of the program goes through here, so tests can answer them without blocking.
class DialogService {
 public:
  virtual ~DialogService() = default;
  // Error icon, caption "Pulsaris", one "OK" button.
  virtual void ShowError(const QString& message) = 0;
  // Caption "Information", information icon, one "OK" button.
  virtual void ShowInformation(const QString& text) = 0;
  // True when the user confirmed printing on the printer the dialog configured.
  virtual bool ConfirmPrint(QPrinter& printer, QWidget* parent) = 0;
};

DialogService& Dialogs();
// Installs a replacement (tests); nullptr restores the real boxes.
void SetDialogs(DialogService* service);

}  // namespace pulsaris
