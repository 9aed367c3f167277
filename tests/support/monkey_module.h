#pragma once

#include <QString>
#include <QStringList>

#include "shell/main_window.h"
#include "support/monkey_run.h"

namespace pulsaris::testing {

// ---- What every module window shares: About, closing, opening again ----

// The module's menu entry and side-bar button come from its entry in the module table.
struct ModuleWays {
  TModule module;
  QString aboutBeginning;
};

class ModuleMonkey : public MonkeySubject {
 public:
  ModuleMonkey(TForm1& form, ModuleWays ways) : form_(form), ways_(std::move(ways)) {}

  void Open(MonkeyRun& run) final;
  void Act(MonkeyRun& run) final;
  QStringList Differences() const final;

 protected:
  ModuleWindow* Window() const { return window_; }
  // Before each opening: the regional settings of the walk, for windows that take them.
  virtual void BeforeOpening(MonkeyRun&) {}
  // Finds the controls of a freshly opened window.
  virtual void Bind(ModuleWindow* window) = 0;
  // The oracle's opening state, after the window's opening sequence.
  virtual void StartOracle(MonkeyRun& run) = 0;
  virtual void ActOnWindow(MonkeyRun& run) = 0;
  virtual QStringList WindowDifferences() const = 0;

 private:
  void Launch(MonkeyRun& run);
  void Close(MonkeyRun& run);

  TForm1& form_;
  ModuleWays ways_;
  ModuleWindow* window_ = nullptr;
};

// For windows that do not set the decimal separator: draws one of two regional settings
// ("." with "," grouping, or "," with no-break-space grouping) and returns the separator in force.
char DrawRegionalSettings(MonkeyRun& run);

}  // namespace pulsaris::testing
