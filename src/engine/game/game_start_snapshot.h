#pragma once

#include "store/records/indexed_array.h"
#include "store/sides.h"
#include "store/records/stat_lines.h"

namespace zephra::engine {

// Copies taken when a game is set up, so a playoff game's own line is the
// playoff record now minus the record then.
struct GameStartSnapshot {
  // Each loaded player's playoff batting lines (hand 1, hand 2), by side and slot.
  store::PerSlot<store::Array1<store::BattingStatLine, 1, 2>> PlayoffStatsAtGameStart;
  // Each loaded player's playoff pitching line, by side and slot.
  store::PerSlot<store::PitchingStatLine> PlayoffPitchingAtGameStart;
};

GameStartSnapshot& GameStart();

}  // namespace zephra::engine
