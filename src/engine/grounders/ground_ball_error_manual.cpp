/*
 * Resolves a misplayed grounder whose final bases were typed in, using the flags SetUp has already
 * drawn. The batter takes his slot, the unearned runners are marked while all still stand on their
 * starting bases, and then the play is described and the runners are moved.
 */
#include <array>
#include <string_view>

#include "engine/frame/entered_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/ground_ball_error_steps.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

// Which runners the entered error made unearned, before anyone moves.
void UnearnEnteredRunners() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  const game::BaseState bases = c.BaseSituation;
  const int fielder = play.FielderPosition;
  // A charged pitcher with no responsible one marks a runner as unearned; the batter in slot 0
  // inherits that from the runner on first, or is unearned when the outs, his own included, exceed
  // two.
  if (c.OutsAfterPlay > 2 || (c.RunnerChargedPitcher[1] != 0 && c.RunnerResponsiblePitcher[1] == 0)) {
    c.RunnerResponsiblePitcher[0] = 0;
  }
  if (c.RunnerOnBase[3] != 0) {
    c.RunnerResponsiblePitcher[3] = 0;
    if (bases == game::BaseState::Loaded && fielder == kPitcher) c.RunnerMisplayBases[3] = 0;
    if (play.Calls.Infield != game::InfieldAlignment::Normal && !play.Calls.BuntOn) ++c.RunnerMisplayBases[3];
    const game::InfieldAlignment a = play.Calls.Infield;
    const bool corner = fielder == kFirstBase || fielder == kThirdBase;
    if (a == game::InfieldAlignment::In || a == game::InfieldAlignment::InThird || (a == game::InfieldAlignment::Corners && corner)) {
      c.RunnerMisplayBases[3] = 0;
    }
  }
  if (c.RunnerOnBase[2] != 0) ++c.RunnerMisplayBases[2];
  // Slots count from before the move: 1 is the runner still on first. UnearnedBase numbers him 2,
  // because there he has already moved up.
  int unearned = 0;
  if (play.GroundBall.WildThrowFlag || play.Throw.DoublePlayTried) unearned = 1;
  if (bases == game::BaseState::FirstSecond) unearned = 2;
  if (play.Calls.BuntOn) unearned = bases == game::BaseState::FirstSecond ? 2 : 1;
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
