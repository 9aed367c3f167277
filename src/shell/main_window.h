#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstddef>

#include "shell/module_table.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace pulsaris {

class ModuleWindow;
class SideBar;

// The MDI frame: menu bar, side bar of modules, status bar of hints, tiled client area.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  void RCV1Click() { OpenModule(TModule::Rcv1); }
  void RCV21Click() { OpenModule(TModule::Rcv2); }
  void Score1Click() { OpenModule(TModule::Score); }
  void HFSS1Click() { OpenModule(TModule::Hfss); }
  void estmarche1Click() { OpenModule(TModule::Walk); }
  void Score21Click() { OpenModule(TModule::Score2); }
  void FA1Click() { OpenModule(TModule::Fa); }
  void Quitter1Click();
  void Infos1Click();
  // Opens the module's window, or brings it back to the corner and to the front.
  void OpenModule(TModule module);

  QMdiArea* ClientArea() const { return mdiArea_; }
  // The module's reference: its open window, or null.
  QMdiSubWindow* ModuleReference(TModule module) const;
  QString StatusText(int panel) const;
  // Room beside the side bar for the largest window any module opens, with its frame.
  QSize StartSize() const;

 private:
  void FormCreate();
  void CreateActions();
  void CreateMenus();
  void CreateSideBar();
  void CreateStatusBar();
  void AdoptCompanion(ModuleWindow* companion);
  void UpdateMenus();
  void UpdateWindowMenu();
  void MergeModuleMenu(QMdiSubWindow* active);
  void TileChildren(Qt::Orientation orientation);
  void MinimizeAll();
  void ArrangeIcons();
  QList<QMdiSubWindow*> OpenChildren() const;

  QMdiArea* mdiArea_;
  SideBar* sideBar_ = nullptr;
  std::array<QLabel*, 3> panels_{};
  std::array<QPointer<QMdiSubWindow>, kModuleCount> references_{};
  // The windows the modules open of their own, listed, tiled and closed as the modules are.
  QList<QPointer<QMdiSubWindow>> companions_;
  QMenu* windowMenu_ = nullptr;
  QAction* mergedMenu_ = nullptr;
  QAction* WindowClose1 = nullptr;
  QAction* WindowArrange1 = nullptr;
  QAction* WindowCascade1 = nullptr;
  QAction* WindowMinimizeAll1 = nullptr;
  QAction* WindowTileHorizontal1 = nullptr;
  QAction* WindowTileVertical1 = nullptr;
};

}  // namespace pulsaris
