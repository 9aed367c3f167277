/*
 * Supplies the frame shared by the calculator windows and the helpers they build on. OpenIn wraps
 * the window in a fixed-size MDI child and trims its system menu. It then calls FormCreate, shows
 * the child, lets each spin box write in SpinBoxesInShowOrder's order, calls FormShow and focuses
 * FirstControl; subclasses fill in these hooks. Menu entries run their handlers through Dispatch.
 * Companion windows are held as guarded pointers, dropped when they emit Closed, and closed in
 * turn by FormClose, which closeEvent calls.
 */
#include "widgets/module_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <algorithm>
#include <string_view>
#include <utility>

#include "widgets/artwork.h"
#include "widgets/clipboard_text.h"
#include "widgets/controls/dispatch.h"
#include "widgets/controls/up_down.h"
#include "widgets/dialogs.h"

namespace pulsaris {

namespace {

// The system menu of a fixed child: no size, no maximise, French captions, and Ctrl+F4 to
// close on every platform (X11's own close key is Ctrl+W, which would throw the inputs away).
void TrimSystemMenu(QMdiSubWindow* child) {
  QMenu* menu = child->systemMenu();
  if (!menu) return;
  struct Entry {
    const char* english;
    const char* french;
  };
  constexpr Entry kKept[] = {{"&Restore", "&Restaurer"},
                             {"&Move", "&Déplacer"},
                             {"Mi&nimize", "Réd&uire"},
                             {"&Close", "&Fermer"}};
  // Entries that match nothing in kKept are hidden, not removed; matched ones take their French
  // caption.
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    const Entry* kept = nullptr;
    for (const Entry& entry : kKept) {
      // Qt names the entries through its own translation, when one is loaded.
      if (action->text() == QCoreApplication::translate("QMdiSubWindow", entry.english)) {
        kept = &entry;
      }
    }
    action->setVisible(kept != nullptr);
    if (!kept) continue;
    action->setText(QString::fromUtf8(kept->french));
    // Only Close gets Ctrl+F4. Adding the action to the child makes the shortcut work while the
    // focus is anywhere inside that child.
    if (std::string_view(kept->english) == "&Close") {
      action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
      action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      child->addAction(action);
    }
  }
}

// The first control that Tab reaches from the window's own place in the focus chain.
QWidget* FirstTabStop(QWidget* window) {
  // The walk ends at nullptr when the chain returns to the window or breaks off. Controls outside
  // the window, hidden, disabled or without Tab focus are passed over.
  for (QWidget* control = window->nextInFocusChain(); control && control != window;
       control = control->nextInFocusChain()) {
    if (window->isAncestorOf(control) && (control->focusPolicy() & Qt::TabFocus) &&
        control->isVisibleTo(window) && control->isEnabled()) {
      return control;
    }
  }
  return nullptr;
}

}  // namespace

ModuleWindow::ModuleWindow(QWidget* parent) : QWidget(parent), menu_(new QMenu(this)) {}

void ModuleWindow::SetFrame(const QString& caption, const QSize& clientSize,
                            const QString& iconPath, const QString& menuTitle) {
  setWindowTitle(caption);
  setFixedSize(clientSize);
  setWindowIcon(ModuleWindowIcon(iconPath));
  menu_->setTitle(menuTitle);
}

QAction* ModuleWindow::AddMenuEntry(const QString& caption, const QString& hint,
                                    std::function<void()> handler) {
  QAction* action = menu_->addAction(caption);
  action->setStatusTip(hint);
  // The handler is moved into the lambda, and each trigger runs it through Dispatch.
  connect(action, &QAction::triggered, this, [handler = std::move(handler)] { Dispatch(handler); });
  return action;
}

QAction* ModuleWindow::AddCopyResultsEntry(std::function<std::string()> summary) {
  QAction* action = AddMenuEntry(QString::fromUtf8("&Copier les résultats"),
                                 QString::fromUtf8("Copier les résultats dans le presse papier"),
                                 [summary = std::move(summary)] { CopyToClipboard(summary()); });
  action->setObjectName(QStringLiteral("CopierResultats1"));
  return action;
}

void ModuleWindow::AddMenuSeparator() { menu_->addSeparator(); }

QMdiSubWindow* ModuleWindow::OpenIn(QMdiArea* area) {
  const Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
  // The flags leave out maximise and resizing, and RubberBandResize is turned off below, so the
  // child keeps the size SetFrame fixed.
  QMdiSubWindow* child = area->addSubWindow(this, flags);
  // Deleting the closed child also deletes this window, which is its widget.
  child->setAttribute(Qt::WA_DeleteOnClose);
  child->setWindowIcon(windowIcon());
  child->setOption(QMdiSubWindow::RubberBandResize, false);
  TrimSystemMenu(child);
  // FormCreate runs before the child is shown, and the spin boxes write only after it is shown. So
  // whatever the creation handler sets is already in place when those writes raise the edits'
  // change events.
  FormCreate();
  child->show();
  for (UpDown* spinBox : SpinBoxesInShowOrder()) spinBox->WriteOnShow();
  FormShow();
  // The focus is set last, after FormShow, so the show handler cannot leave it elsewhere.
  if (QWidget* first = FirstControl()) first->setFocus();
  return child;
}

QWidget* ModuleWindow::FirstControl() { return FirstTabStop(this); }

void ModuleWindow::Infos1Click() { Dialogs().ShowInformation(AboutText()); }

void ModuleWindow::ShowCompanion(ModuleWindow* companion) {
  auto* own = qobject_cast<QMdiSubWindow*>(parentWidget());
  QMdiArea* area = own ? own->mdiArea() : nullptr;
  auto* child = qobject_cast<QMdiSubWindow*>(companion->parentWidget());
  // A companion without an MDI child as its parent has not been opened yet. Later calls skip
  // straight to restoring and raising it.
  if (!child) {
    // With no MDI area to open it in, the companion is deleted, since this window owns it. When
    // area is set, own is set as well, so it is safe to use below.
    if (!area) {
      delete companion;
      return;
    }
    companions_.emplace_back(companion);
    connect(companion, &ModuleWindow::Closed, this,
            [this, companion] { std::erase(companions_, companion); });
    child = companion->OpenIn(area);
    // Whole in the view where it can be: Qt tells a screen reader that a child partly out of the
    // view is not showing.
    const QSize view = area->viewport()->size();
    // Example: own at x 10, y 500, width 300; view 800×600; child 400×200. Then beside = (310,
    // clamp(500, 0, 400) = 400), and 310 + 400 ≤ 800, so the child goes there. In a view 700 wide
    // it goes to (0, 0).
    const QPoint beside(own->x() + own->width(),
                        std::clamp(own->y(), 0, std::max(0, view.height() - child->height())));
    const bool room = beside.x() + child->width() <= view.width();
    child->move(room ? beside : QPoint(0, 0));
    emit CompanionOpened(companion);
  }
  // A minimised companion is restored before it is raised and made the active child.
  if (child->isMinimized()) child->showNormal();
  child->show();
  child->raise();
  if (QMdiArea* shownIn = child->mdiArea()) shownIn->setActiveSubWindow(child);
}

void ModuleWindow::FormClose() {
  // A companion has nothing to show without this window.
  for (const QPointer<ModuleWindow>& companion : std::exchange(companions_, {})) {
    // The QPointer is null for a companion already destroyed. Closing its MDI child closes the
    // companion.
    if (companion && companion->parentWidget()) companion->parentWidget()->close();
  }
  emit Closed();
}

void ModuleWindow::closeEvent(QCloseEvent* event) {
  // FormClose runs before the base handler.
  FormClose();
  QWidget::closeEvent(event);
}

// Example: {"A", "B"} gives "A\r\nB\r\n\r\nRéalisation : l'équipe Pulsaris", and the same without
// the empty line when blankLineBeforeCredits is false.
QString AboutWithCredits(const QStringList& lines, bool blankLineBeforeCredits) {
  QStringList text = lines;
  if (blankLineBeforeCredits) text << QString();
  text << QString::fromUtf8("Réalisation : l'équipe Pulsaris");
  return text.join(QStringLiteral("\r\n"));
}

}  // namespace pulsaris
