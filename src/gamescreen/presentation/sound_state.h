#pragma once

#include <array>
#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"
#include "store/state/sides.h"

// What the game window's sounds keep between calls: the variant and players
// of the play being shown, the crowd loop's files and carrier, the vendor's
// count and the walk-up music's seconds.
namespace zephra::gamescreen {

// Walk-up music is marked per scoresheet column 0..20.
inline constexpr int kWalkUpColumns = 20;

struct SoundState {
  int SoundVariant = 0;  // 0..9, drawn once for all the sounds of a line
  int SoundSlot = 0;
  // The player each family of a line's sounds went to; 0 at each shown play.
  int EffectPlayerNumber = 0;
  int UmpirePlayerNumber = 0;
  int CrowdPlayerNumber = 0;
  // The crowd loop: four files drawn when it starts, and which of players 0
  // and 1 carries it and which one fades in next.
  std::array<store::FixedText<40>, 4> CrowdLoopFiles{};
  int CrowdLoopCurrent = 0;
  int CrowdLoopNext = 1;
  int VendorTickCount = 0;
  int PlateMusicElapsed = 0;  // whole seconds the walk-up music has played
  // (side, scoresheet column) -> roster slot: 1 once the batter's walk-up
  // music, or the road boo, started in that column.
  store::Array2<store::Array1<std::uint8_t, 1, store::kRosterSlots>, 1, 2, 0, kWalkUpColumns> WalkUpPlayed{};
};

SoundState& Sound();

// A new game: no batter has heard his music yet, a rally sound is due, and
// the narrator has announced nobody.
void ResetGameSounds();

}  // namespace zephra::gamescreen
