/*
 * Builds the application's main frame: a three-panel status bar, a side bar and a Modules menu
 * both generated from the module table, a window menu, and an MDI area where module windows open.
 * OpenModule keeps at most one window per module in references_, and companions_ adds windows that
 * modules open themselves. OpenChildren lists only area children found in one of those two, and
 * the window list, tiling, minimising and action enabling all work from it. Each activation change
 * merges the active module's own menu into the menu bar and refreshes the actions.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QToolButton>

#include "widgets/artwork.h"
#include "widgets/controls/dispatch.h"
#include "widgets/dialogs.h"
#include "widgets/module_window.h"
#include "widgets/side_bar.h"
#include "widgets/status_hints.h"

namespace pulsaris {

namespace {

// A few pixels to spare for a taller menu bar: a window partly out of the area is not showing to
// a screen reader.
constexpr QSize kSpare(7, 9);

// Captions and hints in this file contain accented characters written as UTF-8 literals.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), mdiArea_(new QMdiArea) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Pulsaris"));
  setWindowIcon(PictureIcon(QStringLiteral(":/icons/pulsaris.svg")));

  // The side bar must exist before the layout adds it and StartSize reads its width; the actions
  // must exist before CreateMenus puts them into the window menu.
  CreateStatusBar();
  CreateSideBar();
  CreateActions();
  CreateMenus();

  auto* central = new QWidget(this);
  auto* layout = new QHBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(sideBar_);
  layout->addWidget(mdiArea_, 1);
  setCentralWidget(central);
  mdiArea_->setObjectName(QStringLiteral("ClientArea"));
  mdiArea_->setBackground(QBrush(BackgroundTile()));
  // Activation cycling then follows the order in which windows were opened.
  mdiArea_->setActivationOrder(QMdiArea::CreationOrder);
  // A window that extends beyond the area, after Cascade, a tiling or with a small main window,
  // stays within reach.
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A null argument, when no child is active, removes any merged module menu.
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
    MergeModuleMenu(active);
    UpdateMenus();
  });

  // StartSize depends on the side bar, menu bar and status bar already built above.
  resize(StartSize());
  FormCreate();
  UpdateMenus();
}

TForm1::~TForm1() {
  // The area signals activation changes while the base class destroys it.
  disconnect(mdiArea_, nullptr, this, nullptr);
}

void TForm1::FormCreate() {
  // Panel 1 shows today's date in the system locale's short format; panel 0 receives hints.
  panels_[1]->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
  // Installed on the application, the filter sees events of every widget, module windows included;
  // parenting it to the form ties its lifetime to the frame.
  auto* hints = new StatusHints([this](const QString& hint) { panels_[0]->setText(hint); }, this);
  qApp->installEventFilter(hints);
}

void TForm1::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setFixedHeight(20);
  // Widths in pixels: 400 for the hint panel, 80 for the date, 50 for the last panel.
  const int widths[] = {400, 80, 50};
  const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft};
  for (int i = 0; i < 3; ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QStringLiteral("Panel%1").arg(i));
    panel->setFixedWidth(widths[i]);
    panel->setAlignment(alignments[i] | Qt::AlignVCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(panel);
    // StatusText and FormCreate index panels_, so creation order is the panel number.
    panels_[static_cast<std::size_t>(i)] = panel;
  }
}

void TForm1::CreateSideBar() {
  sideBar_ = new SideBar(QStringLiteral("Modules"));
  for (const TModuleEntry& entry : Modules()) {
    QToolButton* button = sideBar_->AddButton(entry.buttonName, Utf8(entry.buttonCaption),
                                              Utf8(entry.hint), entry.image);
    // The module is captured by value so each button opens its own entry.
    connect(button, &QToolButton::clicked, this,
            [this, module = entry.module] { OpenModule(module); });
  }
}

void TForm1::CreateActions() {
  auto make = [this](const char* name, const char* caption, const char* hint, auto effect) {
    auto* action = new QAction(Utf8(caption), this);
    action->setObjectName(name);
    action->setStatusTip(Utf8(hint));
    // Every window action starts disabled; UpdateMenus enables them once a tracked window is open.
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, effect);
    return action;
  };
  WindowClose1 = make("WindowClose1", "&Fermer", "Fermer", [this] {
    // Does nothing when no child is active.
    if (QMdiSubWindow* active = mdiArea_->activeSubWindow()) active->close();
  });
  WindowArrange1 = make("WindowArrange1", "&Réorganiser", "", [this] { ArrangeIcons(); });
  WindowCascade1 =
      make("WindowCascade1", "&Cascade", "Cascade", [this] { mdiArea_->cascadeSubWindows(); });
  WindowMinimizeAll1 =
      make("WindowMinimizeAll1", "&Tout réduire", "Tout réduire", [this] { MinimizeAll(); });
  WindowTileHorizontal1 = make("WindowTileHorizontal1", "Mosaïque &horizontale",
                               "Mosaïque horizontale", [this] { TileChildren(Qt::Horizontal); });
  WindowTileVertical1 = make("WindowTileVertical1", "Mosaïque &verticale", "Mosaïque verticale",
                             [this] { TileChildren(Qt::Vertical); });
}

void TForm1::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));

  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("Options2"));
  QAction* infos = options->addAction(QStringLiteral("&Infos"));
  infos->setObjectName(QStringLiteral("Infos1"));
  infos->setStatusTip(QStringLiteral("Infos du programme"));
  connect(infos, &QAction::triggered, this, [this] { Dispatch([this] { Infos1Click(); }); });
  options->addSeparator()->setObjectName(QStringLiteral("N3"));
  QAction* quit = options->addAction(QStringLiteral("&Quitter"));
  quit->setObjectName(QStringLiteral("Quitter1"));
  quit->setStatusTip(QStringLiteral("Quitter l'application"));
  connect(quit, &QAction::triggered, this, [this] { Quitter1Click(); });

  QMenu* modules = bar->addMenu(QStringLiteral("&Modules"));
  modules->setObjectName(QStringLiteral("Options1"));
  for (const TModuleEntry& entry : Modules()) {
    // Entries flagged separatorBefore get a separator above them, so the table decides the
    // grouping.
    if (entry.separatorBefore) modules->addSeparator()->setObjectName(QStringLiteral("N2"));
    QAction* action = modules->addAction(Utf8(entry.menuCaption));
    action->setObjectName(entry.menuName);
    action->setStatusTip(Utf8(entry.hint));
    connect(action, &QAction::triggered, this,
            [this, module = entry.module] { OpenModule(module); });
  }

  windowMenu_ = bar->addMenu(Utf8("Fenêtre"));
  windowMenu_->setObjectName(QStringLiteral("Fentre1"));
  // The list is rebuilt each time the menu opens, so it reflects windows opened or closed since;
  // the direct call gives the menu content before its first opening.
  connect(windowMenu_, &QMenu::aboutToShow, this, &TForm1::UpdateWindowMenu);
  UpdateWindowMenu();
}

void TForm1::UpdateWindowMenu() {
  // clear deletes the numbered entries the menu created, but not the window actions, which the
  // form owns, so they can be added again.
  windowMenu_->clear();
  windowMenu_->addActions({WindowClose1, WindowArrange1, WindowCascade1, WindowMinimizeAll1,
                           WindowTileHorizontal1, WindowTileVertical1});
  windowMenu_->addSeparator()->setObjectName(QStringLiteral("N1"));
  const QList<QMdiSubWindow*> children = OpenChildren();
  for (qsizetype i = 0; i < children.size(); ++i) {
    QMdiSubWindow* child = children[i];
    QAction* entry =
        windowMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(child->windowTitle()));
    entry->setCheckable(true);
    entry->setChecked(child == mdiArea_->activeSubWindow());
    // The QPointer makes an entry for a window destroyed since the menu was built do nothing.
    connect(entry, &QAction::triggered, this, [this, target = QPointer<QMdiSubWindow>(child)] {
      if (target) mdiArea_->setActiveSubWindow(target);
    });
  }
}

QList<QMdiSubWindow*> TForm1::OpenChildren() const {
  QList<QMdiSubWindow*> open;
  // Area children in neither list are left out, so they appear in no window list and no
  // arrangement.
  for (QMdiSubWindow* child : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
    bool tracked = companions_.contains(child);
    for (const auto& reference : references_) tracked = tracked || reference == child;
    if (tracked) open << child;
  }
  return open;
}

QMdiSubWindow* TForm1::ModuleReference(TModule module) const {
  // Indexing by the enum value relies on every TModule being below kModuleCount.
  return references_[static_cast<std::size_t>(module)];
}

QSize TForm1::StartSize() const {
  QSize largest;
  for (const TModuleEntry& entry : Modules()) {
    // expandedTo keeps the larger width and the larger height separately, so the result may
    // combine dimensions from two different modules.
    largest = largest.expandedTo(entry.largestClientSize());
  }
  // The frame a child gets in the area, as the style draws it.
  QStyleOptionTitleBar titleBar;
  titleBar.initFrom(mdiArea_);
  titleBar.titleBarFlags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, mdiArea_);
  const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, &titleBar, mdiArea_);
  const int areaFrame = 2 * mdiArea_->frameWidth();
  // With assumed metrics of a 100-pixel side bar, a 1-pixel area frame per side, a 4-pixel border
  // and a largest client 496 wide, the width is 100 + 2 + 496 + 8 + 7 = 613. The height adds the
  // border once, below the title bar.
  return QSize(sideBar_->width() + areaFrame + largest.width() + 2 * border,
               menuBar()->sizeHint().height() + statusBar()->height() + areaFrame +
                   largest.height() + title + border) +
         kSpare;
}

QString TForm1::StatusText(int panel) const {
  return panels_[static_cast<std::size_t>(panel)]->text();
}

void TForm1::OpenModule(TModule module) {
  Dispatch([this, module] {
    QPointer<QMdiSubWindow>& reference = references_[static_cast<std::size_t>(module)];
    // A null QPointer means the window was never opened or has been destroyed, so a fresh one is
    // created and wired.
    if (!reference) {
      ModuleWindow* window = ModuleEntry(module).create();
      // Clearing the reference on Closed lets the next request create a new window.
      connect(window, &ModuleWindow::Closed, this, [this, module] {
        references_[static_cast<std::size_t>(module)] = nullptr;
        UpdateMenus();
      });
      connect(window, &ModuleWindow::CompanionOpened, this, &TForm1::AdoptCompanion);
      reference = window->OpenIn(mdiArea_);
    }
    // An existing window is brought back to the top-left corner and restored from minimised before
    // it is shown, raised and activated.
    reference->move(0, 0);
    if (reference->isMinimized()) reference->showNormal();
    reference->show();
    reference->raise();
    mdiArea_->setActiveSubWindow(reference);
    UpdateMenus();
  });
}

void TForm1::AdoptCompanion(ModuleWindow* companion) {
  // The list holds the sub-window around the companion, because OpenChildren compares area
  // children, not module widgets.
  QPointer<QMdiSubWindow> child = qobject_cast<QMdiSubWindow*>(companion->parentWidget());
  companions_ << child;
  connect(companion, &ModuleWindow::Closed, this, [this, child] {
    companions_.removeAll(child);
    UpdateMenus();
  });
  UpdateMenus();
}

void TForm1::MergeModuleMenu(QMdiSubWindow* active) {
  // The previous module's menu comes off first, so at most one module menu sits in the menu bar.
  if (mergedMenu_) menuBar()->removeAction(mergedMenu_);
  mergedMenu_ = nullptr;
  if (!active) return;
  // A child whose widget is not a ModuleWindow leaves no module menu.
  if (auto* window = qobject_cast<ModuleWindow*>(active->widget())) {
    mergedMenu_ = window->ModuleMenu()->menuAction();
    menuBar()->addAction(mergedMenu_);
  }
}

void TForm1::UpdateMenus() {
  const QList<QMdiSubWindow*> children = OpenChildren();
  const bool anyOpen = !children.isEmpty();
  QMdiSubWindow* active = mdiArea_->activeSubWindow();
  // Close needs an active child that is tracked; the arrangement actions need just one tracked
  // child, minimised or not.
  WindowClose1->setEnabled(active && children.contains(active));
  for (QAction* action : {WindowArrange1, WindowCascade1, WindowMinimizeAll1, WindowTileHorizontal1,
                          WindowTileVertical1}) {
    action->setEnabled(anyOpen);
  }
}

void TForm1::TileChildren(Qt::Orientation orientation) {
  QList<QMdiSubWindow*> children;
  for (QMdiSubWindow* child : OpenChildren()) {
    // Minimised children keep the places ArrangeIcons gave them.
    if (!child->isMinimized()) children << child;
  }
  if (children.isEmpty()) return;
  const QSize area = mdiArea_->viewport()->size();
  const int count = static_cast<int>(children.size());
  for (int i = 0; i < count; ++i) {
    // Children keep their fixed size; each takes the corner of its band.
    if (orientation == Qt::Horizontal) {
      // Integer arithmetic: with a viewport 600 high and three children, they go to y = 0, 200 and
      // 400.
      children[i]->move(0, area.height() * i / count);
    } else {
      children[i]->move(area.width() * i / count, 0);
    }
  }
}

void TForm1::MinimizeAll() {
  const QList<QMdiSubWindow*> children = OpenChildren();
  // Tracked children are minimised in reverse creation order, then laid out along the bottom.
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->showMinimized();
  ArrangeIcons();
}

void TForm1::ArrangeIcons() {
  int x = 0;
  const int bottom = mdiArea_->viewport()->height();
  for (QMdiSubWindow* child : OpenChildren()) {
    if (!child->isMinimized()) continue;
    // Each minimised child sits on the viewport's bottom edge, left to right in creation order,
    // starting where the previous one's width ends; visible children are skipped.
    child->move(x, bottom - child->height());
    x += child->width();
  }
}

void TForm1::Quitter1Click() { close(); }

void TForm1::Infos1Click() {
  Dialogs().ShowInformation(AboutWithCredits(
      {QStringLiteral("Pulsaris 1.2"), QStringLiteral("Modules de calcul cardio")}));
}

}  // namespace pulsaris
