#pragma once

#include <cstdint>
#include <string_view>

namespace zephra::game {

// How a ball in play was hit, chosen by the hit resolvers and read by the
// phrase builders and the runner-advance phase.
enum class BattedBall : std::uint8_t {
  None,
  Liner,
  Bloop,
  Grounder,
  GrounderThrowRare,  // an outfield grounder thrown to a base
  Pop,
  HighHop,
  HighPop,
  OffWall,
  InfieldCollision,
};
std::string_view Text(BattedBall kind);

}  // namespace zephra::game
