#pragma once

#include "engine/game/fixed_line.h"
#include "store/sides.h"

namespace zephra::engine {

// Each loaded player's condition in the game in progress.
struct SideGameTables {
  // Above 0 once the player has entered the game: his batting spot x 20 +
  // his place among the players of that spot.
  store::PerSlot<int> GameEntryCodes{};
  // How he entered: a starter's position abbreviation, or "PH", "PR", "PR-DH" ...
  store::PerSlot<FixedLine<6>> SubstituteCodes{};
  // (side, spot 1..9): the players who have held the batting spot.
  store::Array2<int, 1, store::kSideCount, 1, 9> SpotPlayerCount{};
  store::PerSlot<int> PlayingHurt{};       // 1 while he plays at reduced effectiveness
  store::PerSlot<int> PitcherRestMarks{};  // -2 tired .. 2 rested
  // How cold each side's newly brought-in pitcher is: 2 cold, 1 partly warm, 0 warm.
  store::Array1<int, 1, store::kSideCount> ColdRelieverLevel{};
  // 0 sitting in the bullpen, 1 warming up, 2 warm.
  store::PerSlot<int> BullpenStatus{};
  store::PerSlot<int> BullpenUseCount{};  // times he began warming up
  store::PerSlot<int> WarmUpCount{};      // times he got warm
  store::PerSlot<int> LastAppearanceInning{};
  store::PerSlot<int> ConsecutiveStrikeouts{};  // a pitcher's strikeouts in a row
};

}  // namespace zephra::engine
