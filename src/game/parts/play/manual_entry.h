#pragma once

#include "game/parts/fixed_line.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// A play entered by hand on the game window instead of drawn.
struct ManualEntryState {
  bool ManualEntryOn = false;
  FixedLine<20> ManualEntryResult;  // the chosen entry in capitals, such as "GB-DP"
  // Per runner 0..3 (0 the batter): 0 not on base, 1..3 a base, 4 scores,
  // -1..-4 put out at first, second, third, home.
  store::Array1<int, 0, 3> ManualRunnerFinalBase{};
  int ManualEntryFielder = 0;
  int ManualEntryLocation = 0;
  int ManualBatterMinBase = 0;
  bool ManualDoublePlay = false;
  bool ManualTriplePlay = false;
  bool ManualErrorChosen = false;
  store::Array1<int, 1, 9> ManualFielderCredits{};  // errors charged per position
  int ManualErrorTotal = 0;
  int ManualOutCount = 0;
  // Per runner 0..3: the assist and the putout position typed in his
  // fielding box ("U" second for unassisted).
  store::Array1<FixedLine<2>, 0, 3> MePutoutList{};
  int ManualResultListIndex = 0;
  int CatcherPickoffBase = 0;
};

}  // namespace zephra::game
