/*
 * Maps each Score2 category to a fixed colour, and to a background style sheet built from those
 * colours on first use.
 */
#include "risk/score2_colours.h"

#include <array>

namespace pulsaris {

namespace {

constexpr int kCategoryCount = 5;  // the values of TScore2Category

}  // namespace

QColor Score2CategoryColour(TScore2Category category) {
  switch (category) {
    case TScore2Category::Low:
    // Low and low-to-moderate share the green.
    case TScore2Category::LowToModerate:
      return {120, 200, 120};
    case TScore2Category::Moderate:
      return {250, 225, 80};
    case TScore2Category::High:
      return {255, 170, 60};
    case TScore2Category::VeryHigh:
      break;
  }
  // Very high, and any value the switch does not list, gives red.
  return {235, 90, 80};
}

const QString& Score2CategoryStyle(TScore2Category category) {
  // Built once: every recalculation asks for one.
  static const std::array<QString, kCategoryCount> styles = [] {
    std::array<QString, kCategoryCount> built;
    for (int i = 0; i < kCategoryCount; ++i) {
      const QColor colour = Score2CategoryColour(static_cast<TScore2Category>(i));
      built[static_cast<std::size_t>(i)] = QStringLiteral("background-color: rgb(%1, %2, %3);")
                                               .arg(colour.red())
                                               .arg(colour.green())
                                               .arg(colour.blue());
    }
    return built;
  }();
  return styles[static_cast<std::size_t>(category)];
}

}  // namespace pulsaris
