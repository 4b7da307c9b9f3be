#pragma once

#include <cstdint>

#include "store/records/indexed_array.h"
#include "store/records/players/stat_lines.h"
#include "store/state/sides.h"

namespace zephra::game {

// Copies taken when a game is set up, so a playoff game's own line is the
// playoff record now minus the record then.
struct GameStartSnapshot {
  // Each loaded player's playoff batting lines (hand 1, hand 2), by side and slot.
  store::PerSlot<store::Array1<store::BattingStatLine, 1, 2>> PlayoffStatsAtGameStart;
  // Each loaded player's playoff pitching line, by side and slot.
  store::PerSlot<store::PitchingStatLine> PlayoffPitchingAtGameStart;
  // The lines against him as pitcher (batter's hand 1, 2), his extra batting
  // line, his nine fielding lines and defensive outs, runners left on base,
  // passed balls and poor plays by position.
  store::PerSlot<store::Array1<store::BattingStatLine, 1, 2>> PlayoffAgainstAtGameStart;
  store::PerSlot<store::BattingExtraLine> PlayoffExtraAtGameStart;
  store::PerSlot<store::Array1<store::FieldingStatLine, 1, 9>> PlayoffFieldingAtGameStart;
  store::PerSlot<store::Array1<std::int16_t, 1, 9>> PlayoffOutsAtPositionAtGameStart;
  store::PerSlot<std::uint8_t> PlayoffLeftOnBaseAtGameStart;
  store::PerSlot<std::uint8_t> PlayoffPassedBallsAtGameStart;
  store::PerSlot<store::Array1<std::uint8_t, 1, 9>> PlayoffPoorPlaysAtGameStart;
};

GameStartSnapshot& GameStart();

}  // namespace zephra::game
