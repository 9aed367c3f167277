/*
 * Holds the static table that describes each module to the shell: captions, object names, hints,
 * side-bar icon, a factory and a function giving the client size to reserve. Two static_asserts
 * pin the table to one entry per TModule in enum order, which lets ModuleEntry index it directly
 * by the enum value. Modules exposes the whole table to the side bar, the Modules menu and the
 * frame's start size.
 */
#include "shell/module_table.h"

#include "heart_failure/hfss_window.h"
#include "lipids/lipid_window.h"
#include "rhythm/af_window.h"
#include "risk/chd_window.h"
#include "risk/rcva1_window.h"
#include "risk/score2_chart_painting.h"
#include "risk/score2_window.h"
#include "risk/score_window.h"
#include "walk_test/walk6_window.h"

namespace pulsaris {

namespace {

// Each window class gets its own instantiation, usable as the factory of its entry.
template <class Window>
ModuleWindow* Create() {
  return new Window;
}

template <class Window>
QSize ClientSize() {
  return Window::kClientSize;
}

// Score2 opens its risk chart beside it.
QSize Score2Windows() { return TFscore2::kClientSize.expandedTo(ChartPictureSize()); }

// Score2 reserves the per-dimension maximum of its window and the chart picture: if the chart were
// 600 by 400, its entry would reserve 600 by 552.
constexpr TModuleEntry kModules[] = {
    {TModule::Rcv1, "RCV I", "RCV1", "RCV", false, "Button1", "RCV I",
     "Risque cardio vasculaire I - Framingham", ":/sidebar/rcv1.svg", Create<Tfrcva1>,
     ClientSize<Tfrcva1>},
    {TModule::Rcv2, "RCV II", "RCV21", "RCV2", false, "Button2", "RCV II",
     "Risque cardio vasculaire II - Framingham", ":/sidebar/rcv2.svg", Create<Tfchd>,
     ClientSize<Tfchd>},
    {TModule::Score, "Score", "Score1", "Score", false, "Button3", "Score",
     "Risque cardio vasculaire - Europe", ":/sidebar/score.svg", Create<TFscore>,
     ClientSize<TFscore>},
    {TModule::Hfss, "HFSS", "HFSS1", "HFSS", false, "Button4", "HFSS",
     "Heart failure survival score", ":/sidebar/hfss.svg", Create<TFhfss>, ClientSize<TFhfss>},
    {TModule::Walk, "Test de marche 6mn", "estmarche1", "Test marche", true, "Button5", "Marche",
     "Test de marche 6 minutes", ":/sidebar/marche.svg", Create<TFwalk>, ClientSize<TFwalk>},
    {TModule::Score2, "Score2", "Score21", "Score2", false, "Button6", "Score2",
     "Risque cardio vasculaire - Europe 2021", ":/sidebar/score2.svg", Create<TFscore2>,
     Score2Windows},
    {TModule::Fa, "Fibrillation atriale", "FA1", "FA", false, "Button7", "FA",
     "Fibrillation atriale - anticoagulation", ":/sidebar/fa.svg", Create<TFaf>, ClientSize<TFaf>},
    {TModule::Lipids, "Lipides", "Lipides1", "Lipides", false, "Button8", "Lipides",
     "Lipides - objectif de LDL-C et traitement", ":/sidebar/lipides.svg", Create<TFlipid>,
     ClientSize<TFlipid>},
};
// Fails the build when an entry is missing or added without a matching enum value.
static_assert(std::size(kModules) == kModuleCount, "one entry per module");

// Entry i must describe module i, since ModuleEntry looks entries up by the enum value.
constexpr bool InModuleOrder() {
  for (std::size_t i = 0; i < kModuleCount; ++i) {
    if (kModules[i].module != static_cast<TModule>(i)) return false;
  }
  return true;
}
static_assert(InModuleOrder(), "entries in the order of TModule");

}  // namespace

// The span refers to the constexpr array, which lives for the whole program.
std::span<const TModuleEntry> Modules() { return kModules; }

const TModuleEntry& ModuleEntry(TModule module) {
  return kModules[static_cast<std::size_t>(module)];
}

}  // namespace pulsaris
