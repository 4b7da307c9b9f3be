#pragma once

#include "game/parts/fixed_line.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// What the resolvers of the current play leave for the run and statistics
// bookkeeping: how the play went, what the defence did and misplayed.
// Every field starts each play at its neutral value.
struct PlayScoring {
  FixedLine<120> PlayDescription;
  // Positions, as digits, of the fielders charged with errors in this plate appearance.
  FixedLine<10> ErrorNotationText;
  int HitDistance = 0;  // feet of a home run
  bool InsideParkHomeRun = false;
  bool DeepDouble = false;  // a long double into the corner
  bool PlayFinished = false;
  bool DoublePlayRecorded = false;
  bool DoublePlayFrontOut = false;  // the first out of the double-play attempt was made
  bool ThrowToFirstWild = false;    // the throw to first was wild and the batter is safe
  bool ThrowingErrorCharged = false;  // at most one throwing error is charged per play
  bool ReceiverErrorOnPlay = false;
  int ThrowPulledFlag = 0;  // 2 when the fielder was pulled off the bag
  bool ThirdRunnerHeldFlag = false;
  bool ScoredWhileThrowElsewhere = false;
  // A grounder that should have been a double play was misplayed.
  bool BotchedDoublePlayFlag = false;
  bool RbiOnErrorFlag = false;  // a run scoring on the current misplay counts as batted in
  bool RunBattedInFlag = false;  // the decision for the run being scored
  bool SacrificePending = false;
  bool WalkOffFlag = false;
  // The runners on each base when the plate appearance began (4 home).
  store::Array1<int, 1, 4> RunnerPlayerSlots{};
  // Fielders who handled the ball, by position, and the positions the
  // resolver wants credited with a putout and an assist (0 none).
  store::Array1<bool, 1, 9> FieldersInPlay{};
  int PutoutPosition = 0;
  int AssistPosition = 0;
};

}  // namespace zephra::game
