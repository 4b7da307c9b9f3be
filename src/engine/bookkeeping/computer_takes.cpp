/*
 * Decides when a computer-managed offence lets a pitch go by, either on a 3-0 count or as part of
 * a faked steal. The functions read the shared game state and answer through it: TakePitchOn set
 * to 1 orders the take, and the bluff also fixes the pitch's result. Chance enters through fresh
 * random draws, so asking twice can give two answers.
 */
#include "engine/bookkeeping/computer_takes.h"

#include "game/helpers/matchup_players.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

bool ComputerBats() {
  const game::GameState& g = game::Game();
  return g.SideManagerType[g.Counts.BattingSide] == game::ManagerType::Computer;
}

bool ThreeAndOh() {
  const game::GameCounts& c = game::Game().Counts;
  return c.Balls == 3 && c.Strikes == 0;
}

}  // namespace

bool TakesThreeBallShortcut() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (!ComputerBats() || g.PitchByPitchMode != 1 || !ThreeAndOh()) return false;
  const int batting = c.TeamRuns[c.BattingSide];
  const int fielding = c.TeamRuns[c.FieldingSide];
  // One draw in three is enough alone; a side that trails gets an extra even chance, and a large
  // deficit adds more. Trailing 2 to 6, the last test holds for draws below 4.
  return store::RandomInt(3) == 1 || (store::RandomInt(2) == 1 && batting < fielding) ||
         fielding > store::RandomInt(5) + batting;
}

bool StealBluffCalled() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::PitchCalls& calls = g.Play.Calls;
  if (!ComputerBats() || g.SideManagerType[c.FieldingSide] != game::ManagerType::Human) return false;
  if (!calls.RunnersGoing || c.RunnerOnBase[1] == 0 || store::RandomInt(10) != 1) return false;
  if (g.Records.StealBluffUsed || c.Balls != 0 || c.Strikes != 0 || calls.SqueezeOn || g.ChanceAnalysisOnly) {
    return false;
  }
  ComputerStealBluff();
  // The bluff can still be declined for a slow runner, so the answer is read back from the mark it
  // sets.
  return calls.TakePitchOn == 1;
}

void ComputerStealBluff() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::PitchCalls& calls = g.Play.Calls;
  // One strike short of a strikeout or one ball short of a walk, a forced ball or strike would end
  // the plate appearance, so nothing is changed.
  if (c.Strikes + 1 == c.StrikesForStrikeout || c.Balls + 1 == c.BallsForWalk) return;
  calls.TakePitchOn = 0;
  const store::PlayerRecord* runner = game::RunnerAt(1);
  const int steals = runner != nullptr ? runner->BattingExtra[1].SB : 0;
  // With 40 steals the second test's first half always holds, so he bluffs at least half the time;
  // with 4 he never does.
  const bool bluff = steals >= store::RandomInt(50) + 25 || (steals >= store::RandomInt(30) + 5 && store::RandomInt(2) == 1);
  if (!bluff) return;
  calls.TakePitchOn = 1;
  g.Records.StealBluffUsed = true;
  // The real running orders are withdrawn, or the runners would go on the pitch.
  calls.RunnersGoing = calls.HitAndRunOn = calls.RunAndHitOn = false;
  calls.RunnerGoing = {};
  if (calls.Strategy == game::PitchStrategy::Pitchout) {
    g.Play.Result = game::ResultCode::Ball;
  } else {
    g.Play.Result = store::RandomInt(2) == 1 ? game::ResultCode::Ball : game::ResultCode::Strike;
  }
}

void AutomaticThreeBallTake() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.PlayWithoutScreen || !ComputerBats() || g.PitchByPitchMode != 1 || !ThreeAndOh() || g.Play.Calls.RunnersGoing) {
    return;
  }
  // The second chance needs a modest score: level, behind or up to two runs ahead always
  // qualifies, a slightly larger lead only by the draw.
  if (store::RandomInt(10) <= 4 ||
      (store::RandomInt(10) <= 5 && c.TeamRuns[c.BattingSide] <= store::RandomInt(2) + c.TeamRuns[c.FieldingSide] + 2)) {
    g.Play.Calls.TakePitchOn = 1;
  }
}

}  // namespace zephra::engine
