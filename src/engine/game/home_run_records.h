#pragma once

#include <cstdint>

#include "engine/game/fixed_line.h"
#include "store/records/indexed_array.h"
#include "store/sides.h"

namespace zephra::engine {

// How a home run is told: an ordinary fly ball, a ball that bounced over
// the fence, or the home-team announcer's call.
enum class HomeRunKind : std::uint8_t { FlyBall, Bounce, HomeTeam };

// The box score keeps this many home-run entries per side; later ones are
// counted but not written.
inline constexpr int kHomeRunBoxNoteCapacity = 40;
using HomeRunBoxNote = FixedLine<100>;

// The game's home runs: the last one's kind and carry (saved with a game in
// progress), the box score's entries and the cycles announced.
struct HomeRunRecords {
  HomeRunKind Kind = HomeRunKind::FlyBall;
  int BlastLevel = 0;  // 0..3, how far beyond the ordinary the ball carried
  store::Array1<int, 1, 2> BoxNoteCount{};
  store::Array2<HomeRunBoxNote, 1, 2, 1, kHomeRunBoxNoteCapacity> BoxNotes{};
  store::PerSlot<bool> CycleAnnounced{};
};

}  // namespace zephra::engine
