#pragma once

#include <QSize>
#include <cstddef>
#include <span>

namespace pulsaris {

class ModuleWindow;

// In the order of the Modules menu and the side bar.
enum class TModule { Rcv1, Rcv2, Score, Hfss, Walk, Score2, Fa, Lipids };
// Names the last module.
inline constexpr std::size_t kModuleCount = static_cast<std::size_t>(TModule::Lipids) + 1;

// Everything the shell knows of a module. Tests and tools find a module through its entry, so
// that a module is listed here and nowhere else.
struct TModuleEntry {
  TModule module;
  const char* caption;  // its window's title
  const char* menuName;
  const char* menuCaption;
  bool separatorBefore;  // in the Modules menu
  const char* buttonName;
  const char* buttonCaption;
  const char* hint;   // of its menu entry and its side-bar button
  const char* image;  // the side-bar button's picture
  ModuleWindow* (*create)();
  // The client size of the largest window it opens, a companion included: the main window
  // opens large enough for it.
  QSize (*largestClientSize)();
};

std::span<const TModuleEntry> Modules();
const TModuleEntry& ModuleEntry(TModule module);

}  // namespace pulsaris
