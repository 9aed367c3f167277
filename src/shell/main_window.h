#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstddef>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace pulsaris {

class ModuleWindow;
class SideBar;

enum class TModule { Rcv1, Rcv2, Score, Hfss, Walk, Score2, Fa };
inline constexpr std::size_t kModuleCount = static_cast<std::size_t>(TModule::Fa) + 1;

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

  QMdiArea* ClientArea() const { return mdiArea_; }
  // The module's reference: its open window, or null.
  QMdiSubWindow* ModuleReference(TModule module) const;
  QString StatusText(int panel) const;

 private:
  void FormCreate();
  void CreateActions();
  void CreateMenus();
  void CreateSideBar();
  void CreateStatusBar();
  void OpenModule(TModule module);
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

// The module window of a module, or null while that module is not part of the build.
ModuleWindow* CreateModuleWindow(TModule module);

}  // namespace pulsaris
