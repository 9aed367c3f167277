/*
 * Maps a module value to a newly allocated window of its class, created without a parent.
 */
#include "heart_failure/hfss_window.h"
#include "rhythm/af_window.h"
#include "risk/chd_window.h"
#include "risk/rcva1_window.h"
#include "risk/score2_window.h"
#include "risk/score_window.h"
#include "shell/main_window.h"
#include "walk_test/walk6_window.h"

namespace pulsaris {

ModuleWindow* CreateModuleWindow(TModule module) {
  switch (module) {
    case TModule::Score:
      return new TFscore;
    case TModule::Hfss:
      return new TFhfss;
    case TModule::Rcv1:
      return new Tfrcva1;
    case TModule::Rcv2:
      return new Tfchd;
    case TModule::Walk:
      return new TFwalk;
    case TModule::Score2:
      return new TFscore2;
    case TModule::Fa:
      return new TFaf;
  }
  // Reached only by a value that has no case above.
  return nullptr;
}

}  // namespace pulsaris
