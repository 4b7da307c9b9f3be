#pragma once

#include "store/state/sides.h"

namespace zephra::game {

// Each loaded player's condition in the game in progress.
struct SideGameTables {
  // Above 0 once the player has entered the game: his batting spot x 20 +
  // his place among the players of that spot.
  store::PerSlot<int> GameEntryCodes{};
  store::PerSlot<int> PlayingHurt{};       // 1 while he plays at reduced effectiveness
  store::PerSlot<int> PitcherRestMarks{};  // -2 tired .. 2 rested
  // How cold each side's newly brought-in pitcher is: 2 cold, 1 partly warm, 0 warm.
  store::Array1<int, 1, store::kSideCount> ColdRelieverLevel{};
  // 0 sitting in the bullpen, 1 warming up, 2 warm.
  store::PerSlot<int> BullpenStatus{};
  // Half innings and plays spent warming up in this game, and the times he
  // began to warm up from a count of 0.
  store::PerSlot<int> WarmUpCount{};
  store::PerSlot<int> WarmUpSessions{};
  store::PerSlot<int> LastAppearanceInning{};
  store::PerSlot<int> ConsecutiveStrikeouts{};  // a pitcher's strikeouts in a row
};

}  // namespace zephra::game
