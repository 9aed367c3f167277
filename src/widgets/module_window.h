#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace pulsaris {

class UpDown;

// The frame the calculator windows share: an MDI child of fixed size whose menu joins
// the main menu bar while it is active, with an About box and the opening sequence.
class ModuleWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ModuleWindow(QWidget* parent = nullptr);

  // The window's one top-level menu, shown after the main window's own while it is active.
  QMenu* ModuleMenu() const { return menu_; }

  // Builds the window's MDI child and runs the opening sequence: creation handler, the spin
  // boxes' writes as the window becomes visible, show handler.
  QMdiSubWindow* OpenIn(QMdiArea* area);

  void Infos1Click();
  void FormClose();
  // Every result from the inputs as they stand; every change of an input calls it.
  virtual void Recalculate() = 0;

  // The head of the window's keyboard order, which has the focus as the window opens. The tab
  // cycle alone does not tell where it starts: by default the first tab stop after the window
  // in the focus chain, which follows the order of creation.
  virtual QWidget* FirstControl();

 signals:
  // Emitted as the window closes, so the main window clears its reference at once.
  void Closed();
  // The window has opened a window of its own (see ShowCompanion).
  void CompanionOpened(ModuleWindow* companion);

 protected:
  virtual void FormCreate() {}
  virtual void FormShow() {}
  // The spin boxes in the order in which they write as the window becomes visible.
  virtual std::vector<UpDown*> SpinBoxesInShowOrder() { return {}; }
  virtual QString AboutText() const = 0;

  // The window's caption, fixed client size and icon, and its menu's title.
  void SetFrame(const QString& caption, const QSize& clientSize, const QString& iconPath,
                const QString& menuTitle);
  QAction* AddMenuEntry(const QString& caption, const QString& hint, std::function<void()> handler);
  // "Copier les résultats": puts the text that `summary` builds on the clipboard.
  QAction* AddCopyResultsEntry(std::function<std::string()> summary);
  void AddMenuSeparator();
  // Shows a window that belongs to this one, such as a chart of its patient: opened in the same
  // MDI area the first time (beside this window when there is room, whole in the view where the
  // view can hold it), brought to the front after.
  // It takes the companion, which closes with this window.
  void ShowCompanion(ModuleWindow* companion);

  void closeEvent(QCloseEvent* event) override;

 private:
  QMenu* menu_;
  std::vector<QPointer<ModuleWindow>> companions_;
};

// About texts: the module's own lines, then the credits (after an empty line unless told).
QString AboutWithCredits(const QStringList& lines, bool blankLineBeforeCredits = true);

}  // namespace pulsaris
