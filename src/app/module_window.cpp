/*
 * A fixed-size child window for an MDI area, with its own menu of entries whose handlers run
 * through Dispatch. SetFrame and AddMenuEntry fill it in. OpenIn then places it in the area, trims
 * the system menu, and calls the FormCreate and FormShow hooks around showing it. Any close event
 * emits Closed through FormClose.
 */
#include "app/module_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "app/controls/dispatch.h"
#include "app/controls/up_down.h"
#include "app/dialogs.h"

namespace pulsaris {

namespace {

// The system menu of a fixed child: no size, no maximise, French captions.
void TrimSystemMenu(QMdiSubWindow* child) {
  QMenu* menu = child->systemMenu();
  if (!menu) return;
  const QList<QAction*> actions = menu->actions();
  // Only these four entries stay visible, each retitled from Qt's English caption to its French
  // one; every other action is hidden.
  const char* keep[][2] = {{"&Restore", "&Restaurer"},
                           {"&Move", "&Déplacer"},
                           {"Mi&nimize", "Réd&uire"},
                           {"&Close", "&Fermer"}};
  for (QAction* action : actions) {
    if (action->isSeparator()) continue;
    bool kept = false;
    for (const auto& [english, french] : keep) {
      if (action->text() == QLatin1String(english)) {
        action->setText(QString::fromUtf8(french));
        kept = true;
      }
    }
    action->setVisible(kept);
  }
}

}  // namespace

ModuleWindow::ModuleWindow(QWidget* parent) : QWidget(parent), menu_(new QMenu(this)) {}

void ModuleWindow::SetFrame(const QString& caption, const QSize& clientSize,
                            const QString& iconPath, const QString& menuTitle) {
  setWindowTitle(caption);
  setFixedSize(clientSize);
  setWindowIcon(QIcon(iconPath));
  menu_->setTitle(menuTitle);
}

QAction* ModuleWindow::AddMenuEntry(const QString& caption, const QString& hint,
                                    std::function<void()> handler) {
  QAction* action = menu_->addAction(caption);
  action->setStatusTip(hint);
  connect(action, &QAction::triggered, this, [handler = std::move(handler)] { Dispatch(handler); });
  return action;
}

void ModuleWindow::AddMenuSeparator() { menu_->addSeparator(); }

QMdiSubWindow* ModuleWindow::OpenIn(QMdiArea* area) {
  const Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                Qt::WindowCloseButtonHint;
  QMdiSubWindow* child = area->addSubWindow(this, flags);
  // Closing deletes the sub-window and with it this widget, which addSubWindow made its child.
  child->setAttribute(Qt::WA_DeleteOnClose);
  child->setWindowIcon(windowIcon());
  child->setOption(QMdiSubWindow::RubberBandResize, false);
  TrimSystemMenu(child);
  FormCreate();
  child->show();
  // Runs after show and before FormShow, so FormShow finds every spin box already written.
  for (UpDown* spinBox : SpinBoxesInShowOrder()) spinBox->WriteOnShow();
  FormShow();
  return child;
}

void ModuleWindow::Infos1Click() { Dialogs().ShowInformation(AboutText()); }

void ModuleWindow::FormClose() { emit Closed(); }

void ModuleWindow::closeEvent(QCloseEvent* event) {
  // Calls FormClose before the base handler accepts the event, so Closed is emitted on every close
  // event.
  FormClose();
  QWidget::closeEvent(event);
}

QString AboutWithCredits(const QStringList& lines, bool blankLineBeforeCredits) {
  QStringList text = lines;
  // The lines are joined with CRLF: {"A"} with the blank line gives "A", an empty line, then the
  // credit line, three lines in all.
  if (blankLineBeforeCredits) text << QString();
  text << QString::fromUtf8("Réalisation : l'équipe Pulsaris");
  return text.join(QStringLiteral("\r\n"));
}

}  // namespace pulsaris
