/*
 * Looks up a batted ball's text by its enumerator value.
 */
#include "game/parts/play/batted_ball.h"

#include <array>

namespace zephra::game {

std::string_view Text(BattedBall kind) {
  // Must keep the enumerators' order: OffWall is 8, so entry 8 is "OFF-WALL".
  static constexpr std::array<std::string_view, 10> kTexts = {
      "",    "LINER",    "BLOOP",    "GROUNDER", "GROUNDER-THROW-RARE",
      "POP", "HIGH-HOP", "HIGH-POP", "OFF-WALL", "IF-COLLISION"};
  return kTexts[static_cast<std::size_t>(kind)];
}

}  // namespace zephra::game
