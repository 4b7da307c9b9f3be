#pragma once

#include "store/records/indexed_array.h"
#include "store/sides.h"

namespace zephra::engine {

// What the commentary before the pitch keeps for the whole game.
struct PitchCommentary {
  // A pitcher has thrown at a batter in this game.
  bool PurposePitch = false;
  // Each side's current pitcher's last five fastball speeds, 1 the latest;
  // cleared at every pitching change.
  store::Array2<int, 1, store::kSideCount, 1, 5> RecentFastballSpeeds{};
  // The catcher has been out to talk with that pitcher.
  store::PerSlot<bool> MoundVisitMade{};
  // The inning-start remarks have been made for that side's half-inning.
  store::Array2<bool, 1, store::kSideCount, 0, 99> InningStartCommentsDone{};
};

}  // namespace zephra::engine
