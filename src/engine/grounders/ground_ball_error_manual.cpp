#include <array>
#include <string_view>

#include "engine/frame/entered_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/ground_ball_error_steps.h"
#include "engine/state.h"

namespace zephra::engine {

namespace {

// Which runners the entered error made unearned, before anyone moves.
void UnearnEnteredRunners() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  CurrentPlay& play = g.Play;
  const BaseState bases = c.BaseSituation;
  const int fielder = play.FielderPosition;
  if (c.OutsAfterPlay > 2 || (c.RunnerChargedPitcher[1] != 0 && c.RunnerResponsiblePitcher[1] == 0)) {
    c.RunnerResponsiblePitcher[0] = 0;
  }
  if (c.RunnerOnBase[3] != 0) {
    c.RunnerResponsiblePitcher[3] = 0;
    if (bases == BaseState::Loaded && fielder == kPitcher) c.RunnerMisplayBases[3] = 0;
    if (play.Calls.Infield != InfieldAlignment::Normal && !play.Calls.BuntOn) ++c.RunnerMisplayBases[3];
    const InfieldAlignment a = play.Calls.Infield;
    const bool corner = fielder == kFirstBase || fielder == kThirdBase;
    if (a == InfieldAlignment::In || a == InfieldAlignment::InThird || (a == InfieldAlignment::Corners && corner)) {
      c.RunnerMisplayBases[3] = 0;
    }
  }
  if (c.RunnerOnBase[2] != 0) ++c.RunnerMisplayBases[2];
  int unearned = 0;
  if (play.GroundBall.WildThrowFlag || play.Throw.DoublePlayTried) unearned = 1;
  if (bases == BaseState::FirstSecond) unearned = 2;
  if (play.Calls.BuntOn) unearned = bases == BaseState::FirstSecond ? 2 : 1;
  play.GroundBall.UnearnedRunnerBase = unearned;
  c.RunnerResponsiblePitcher[unearned] = 0;
}

}  // namespace

void ResolveEnteredGroundBallError() {
  PutBatterInRunnerSlot();
  UnearnEnteredRunners();
  const std::array<EnteredRunner, 4> runners = EnteredRunners();
  DescribeReachedOnError(runners[0].Final);
  DescribeEnteredOuts(runners);
  PlayEnteredRunners(runners, [] { AppendNotation(",Out "); });
}

}  // namespace zephra::engine
