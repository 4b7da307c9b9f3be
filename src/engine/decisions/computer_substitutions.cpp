/*
 * Decides when the computer changes players, and leaves the choice of player to the manager code.
 * MakeComputerSubstitutions repairs what a play left behind: departed runners, gaps in the
 * defence, an empty mound and a pitcher cooled by rain. ConsiderDefensiveReplacements is a
 * separate entry that protects a small lead. Each step tests who manages the side, then puts the
 * cursors on it with WorkOnSide before handing over.
 */
#include "engine/decisions/defence_completion.h"
#include "engine/decisions/late_defence.h"
#include "engine/decisions/lineup_facts.h"
#include "engine/step/computer_decisions.h"
#include "game/state.h"
#include "manager/game_decisions.h"
#include "store/state/cursors.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::engine {

namespace {

constexpr int kLateDefenceTendency = 17;

// After the play: the runner who has left the game.
void RunnersWhoLeft() {
  const game::GameState& g = game::Game();
  const bool computerSubs = ComputerSide(g.Counts.BattingSide) && !HumanSubsOnly();
  if (computerSubs || Zooming() || g.PlayWithoutScreen) ReplaceRunnersWhoLeft();
}

void RepairFieldingLineup() {
  const game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  if (!ComputerSide(side)) return;
  if (HumanSubsOnly() && !g.PlayWithoutScreen) return;
  // The pitcher's position counts as a gap here, and a pinch hitter in the designated hitter's
  // spot is not converted but reported as a gap.
  if (!DefenceHasGap(side, true, false)) return;
  WorkOnSide(side);
  CompleteDefence(side, true);
}

void FillEmptyMound() {
  const game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  // Runs after the lineup repair, so a pitcher placed there already makes this step return.
  if (g.Counts.Fielders(side, 1) != 0) return;
  if (!((ComputerSide(side) && !HumanSubsOnly()) || g.PlayWithoutScreen || Zooming())) return;
  WorkOnSide(side);
  manager::ChooseReliefPitcher();
}

// A long rain delay may end the pitcher's day.
void ReliefAfterRainDelay() {
  const game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  if (g.Play.Result != game::ResultCode::RainDelay || !ComputerSide(side)) return;
  // The limit is drawn anew for each delay. A draw of 7 sets it at 12 minutes: a delay of 11 keeps
  // the pitcher, one of 12 calls for relief.
  if (g.Records.DelayMinutes < store::RandomInt(15) + 5) return;
  store::Cursors& cursor = store::Cursor();
  // The cursors are copied before WorkOnSide moves them and put back afterwards, so the caller
  // finds them where they were.
  const store::Cursors kept = cursor;
  WorkOnSide(side);
  manager::ChooseReliefPitcher();
  cursor = kept;
}

}  // namespace

void MakeComputerSubstitutions() {
  RunnersWhoLeft();
  RepairFieldingLineup();
  FillEmptyMound();
  ReliefAfterRainDelay();
}

void ConsiderDefensiveReplacements() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.FieldingSide;
  const bool computerDefence = g.SideManagerType[side] != game::ManagerType::Human && !HumanSubsOnly();
  if (!(Zooming() || g.PlayWithoutScreen || computerDefence)) return;
  // This test draws random numbers, so moving it before or after the others changes the random
  // sequence of the game.
  if (!FielderWorthReplacing(side)) return;
  const int setting = store::Managers(store::Sides().SideTeam[side]).Tendencies[kLateDefenceTendency];
  if (!InningSettingAllows(setting, c.Inning, c.ScheduledInnings)) return;
  const int lead = c.TeamRuns[side] - c.TeamRuns[c.BattingSide];
  const bool empty = c.RunnerOnBase[1] == 0 && c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0;
  // A new half inning is recognised by no outs, empty bases and no runs yet in this inning's
  // column. After a leadoff home run the bases are empty with no outs, but the run rules it out.
  // The lead must also be 1 to 4 runs: 5-2 qualifies, 7-2 does not.
  const bool inningStart = c.Outs == 0 && empty && c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) == 0;
  if (lead < 1 || lead > 4 || !inningStart) return;
  WorkOnSide(side);
  manager::ManageDefensiveReplacements();
}

}  // namespace zephra::engine
