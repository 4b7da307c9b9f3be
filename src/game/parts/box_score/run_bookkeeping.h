#pragma once

#include "game/parts/fixed_line.h"
#include "store/records/indexed_array.h"
#include "store/state/sides.h"

namespace zephra::game {

// What the run bookkeeping keeps from play to play while a game runs.
struct RunBookkeeping {
  // Per roster slot of the batting side: he has scored on the current pitch.
  store::Array1<bool, 0, store::kRosterSlots> ScoredThisPitch{};
  // Per pitcher slot: runs scored while he pitched in this half inning.
  store::Array1<int, 0, store::kSpareSlot> PitcherRunsThisInning{};
  // (side, pitcher slot): Outs and OutsAfterPlay when he was replaced; the
  // difference is the outs his defence lost to misplays.
  store::PerSlot<int> PitcherExitOuts{};
  store::PerSlot<int> PitcherExitReconstructedOuts{};
  // (side, pitcher slot): he entered in relief and his inherited runners are counted.
  store::PerSlot<bool> InheritedRunnersNoted{};
  FixedLine<40> WalkOffOutsNote;  // "1 out when winning run scored"
  FixedLine<60> TickerBatterText;
};

}  // namespace zephra::game
