#pragma once

#include <cstdint>

#include "store/records/indexed_array.h"
#include "store/state/sides.h"

namespace zephra::game {

// How a home run is told: an ordinary fly ball, a ball that bounced over
// the fence, or the home-team announcer's call.
enum class HomeRunKind : std::uint8_t { FlyBall, Bounce, HomeTeam };

// The game's home runs: the last one's kind and carry (saved with a game in
// progress) and the cycles announced.
struct HomeRunRecords {
  HomeRunKind Kind = HomeRunKind::FlyBall;
  int BlastLevel = 0;  // 0..3, how far beyond the ordinary the ball carried
  store::PerSlot<bool> CycleAnnounced{};
};

}  // namespace zephra::game
