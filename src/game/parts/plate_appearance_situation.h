#pragma once

#include "store/records/indexed_array.h"

namespace zephra::game {

// The situation when the current plate appearance began, set by the game
// step, and what has happened in it so far.
struct PlateAppearanceSituation {
  int PlateAppearanceBatter = 0;
  int PlateAppearanceSide = 0;
  bool PinchHitterIn = false;
  bool ScoringPositionFlag = false;        // a runner on second or third
  bool TwoOutScoringPositionFlag = false;  // two outs and a runner on second or third
  bool TwoOutRispFlag = false;             // the same, for the two-out split lines
  bool BasesLoadedFlag = false;
  store::Array1<int, 1, 2> RunsAtPlateAppearanceStart{};
  bool PlateAppearanceNoteOpen = false;  // all runs of the plate appearance share one note
  int PlateAppearanceRunnersScored = 0;  // runs by runners other than its batter
  bool DroppedFoulThisAtBat = false;     // a dropped foul fly extended the at-bat
  // The balk was called on a pickoff call past the league's throw limit.
  bool PickoffLimitBalk = false;
  int WildPitchLineIndex = 0;  // the line that ends the telling of a wild pitch, for the peer
};

}  // namespace zephra::game
