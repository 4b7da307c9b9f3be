#pragma once

#include "game/parts/fixed_line.h"
#include "game/parts/game_counts.h"
#include "game/parts/box_score/game_stat_tables.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// What walks, strikeouts and their disputes leave for the rest of the game:
// the strikeouts of the half inning, the ejections and the pitcher's
// strikeout line for the ticker.
struct PlateAppearanceEndings {
  // A pitcher's strikeouts in the current half inning.
  PerGameSlot<int> StrikeoutsThisInning{};
  int GameEjections = 0;
  int GamePitcherEjections = 0;
  bool EjectedBatterPending = false;  // the ejected batter's spot is still to be refilled
  bool LineupChangedFlag = false;
  FixedLine<30> TickerPitcherText;
};

}  // namespace zephra::game
