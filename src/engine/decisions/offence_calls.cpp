/*
 * Makes the batting side's calls before a pitch in a fixed order: departed runners are replaced,
 * then a bunt play, a steal, a hit-and-run and a bunt for a hit are weighed. The calls share one
 * PitchCalls record, and a later call backs off when an earlier one has set BuntOn or, for the
 * hit-and-run, RunnersGoing. Changing the order therefore changes which play wins.
 */
#include <array>
#include <cstdlib>

#include "engine/decisions/offence_calls.h"
#include "engine/decisions/lineup_facts.h"
#include "engine/step/computer_decisions.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "manager/game_decisions.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kHitAndRunTendency = 5;
constexpr int kBuntForHitTendency = 6;

int BattingTendency(int item) {
  const int side = game::Game().Counts.BattingSide;
  return store::Managers(store::Sides().SideTeam[side]).Tendencies[item];
}

// The sign is dropped, so leading by 3 and trailing by 3 both give 3.
int Margin() {
  const game::GameCounts& c = game::Game().Counts;
  return std::abs(c.TeamRuns[c.BattingSide] - c.TeamRuns[c.FieldingSide]);
}

// Before the pitch: a runner who has left the game is replaced when the
// computer substitutes for the batting side.
void RunnersWhoLeft() {
  const game::GameState& g = game::Game();
  // HumanSubsOnly blocks this condition alone; zooming and play without a screen replace runners
  // regardless of it.
  const bool computerSubs = !HumanSubsOnly() && (g.Turns.BattingManagerType == game::ManagerType::Computer ||
                                                 (ComputerSide(g.Counts.BattingSide) &&
                                                  store::Setup().ComputerManagesBothOffenses != 0));
  if (computerSubs || Zooming() || g.PlayWithoutScreen) ReplaceRunnersWhoLeft();
}

// The chance in percent that a hit-and-run is considered on a count, by
// balls and strikes.
int HitAndRunCountChance(int balls, int strikes) {
  // Rows are balls and columns strikes: two balls and one strike give 50.
  constexpr std::array<std::array<int, 3>, 4> kByCount = {{{10, 30, 5}, {15, 15, 5}, {30, 50, 5}, {15, 15, 40}}};
  if (balls < 0 || balls > 3 || strikes < 0 || strikes > 2) return 25;
  return kByCount[static_cast<std::size_t>(balls)][static_cast<std::size_t>(strikes)];
}

}  // namespace

void ConsiderHitAndRun() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::PitchCalls& k = g.Play.Calls;
  // With three strikes for a strikeout, a count of two strikes already ends the matter here.
  if (!ComputerBatting() || k.BuntOn || c.Strikes >= c.StrikesForStrikeout - 1 || c.Outs >= 2 || k.RunnersGoing) {
    return;
  }
  // Cleared only once the guard above is passed, so an early return leaves both flags as they
  // were, while a later refusal leaves them off.
  k.HitAndRunOn = k.RunAndHitOn = false;
  if (g.PitchByPitchMode == 1 && RandomInt(100) > HitAndRunCountChance(c.Balls, c.Strikes)) return;
  // First must be occupied and second empty; a runner on third does not matter.
  if (c.RunnerOnBase[1] == 0 || c.RunnerOnBase[2] != 0) return;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  if (batter == nullptr || batter->HitAndRun < RandomInt(5) + 3) return;
  const int t = BattingTendency(kHitAndRunTendency);
  const int percent = g.Records.BasePercent[1];
  // A higher tendency lowers the bar: t = 1 doubles the sum in brackets, t = 3 takes it as it is,
  // and t = 7 halves it. The 4.0 keeps the division from being cut to a whole number.
  if (percent <= 4.0 / (t + 1) * (45 + RandomInt(12))) return;
  const bool slowRunner = percent < RandomInt(20) + 20;
  const int margin = Margin();
  const bool lateCoinFlip = c.Inning > 7 && RandomInt(2) == 1;
  // A margin of 3 stops the play in any inning, a margin of 2 only from the ninth. These innings
  // are fixed numbers and do not follow the scheduled length.
  if (slowRunner || t == 0 || margin > 2 || (c.Inning > 8 && margin > 1) || lateCoinFlip) return;
  k.RunnersGoing = true;
  k.RunnerGoing[1] = true;
  // ApplyStealJump leaves the runners alone while this flag is set.
  k.HitAndRunOn = true;
}

namespace {

bool InfieldDrawnIn() {
  const game::InfieldAlignment infield = game::Game().Play.Calls.Infield;
  // InThird does not count as drawn in here, although the bunt's outcome does weigh it.
  return infield == game::InfieldAlignment::Corners || infield == game::InfieldAlignment::In;
}

// Whether a bunt for a hit is tried, before the situation may drop it.
bool BuntForHitTried(const store::PlayerRecord& batter, double& s) {
  const bool early = batter.Season < 1900 + RandomInt(10);
  // The boost changes s itself, so it carries into all the skill tests below.
  if (RandomInt(100) <= 10 && early) s *= 1.3;
  const bool proposed = RandomInt(9) == 1;
  const bool skilled = s >= RandomInt(6) + 4;
  // Skill must pass two separate draws, which thins out middling bunters more than one draw would.
  const bool skilledAgain = s >= RandomInt(6) + 4;
  if (!proposed || !skilled || !skilledAgain) return false;
  if (!InfieldDrawnIn()) return true;
  if (RandomInt(10) <= 7) return false;
  if (s <= RandomInt(10) && RandomInt(10) <= 7) return false;
  return !(s <= RandomInt(10) && RandomInt(10) <= 9);
}

// A batter without season at-bats has no home-run rate: it counts as 0.
double HomeRunRate(const store::PlayerRecord& batter) {
  const store::BattingStatLine& season = batter.SeasonBatting;
  // Without the cast, 30 home runs in 500 at-bats would divide to 0 instead of 0.06.
  return season.AB > 0 ? static_cast<double>(season.HR) / season.AB : 0;
}

}  // namespace

void ConsiderBuntForHit() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::PitchCalls& k = g.Play.Calls;
  if (c.RunnerOnBase[1] != 0 || c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0) return;
  if (!ComputerBatting() || k.BuntOn) return;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  if (batter == nullptr) return;
  const int t = BattingTendency(kBuntForHitTendency);
  // The rating is stored plus 100, so 108 becomes 8.
  double s = batter->BuntHit - 100.0;
  if (!BuntForHitTried(*batter, s)) return;
  k.BuntOn = true;
  // The lead keeps its sign here, unlike Margin: a side trailing by 4 passes this test, while one
  // ahead by 4 may drop the bunt. A withdrawn bunt leaves the kind and the attempt counter
  // untouched.
  if (HomeRunRate(*batter) > 0.015 + store::NextRandom() * 0.08 || c.Inning >= c.ScheduledInnings ||
      c.TeamRuns[c.BattingSide] - c.TeamRuns[c.FieldingSide] >= 2 + RandomInt(2) || t == 0) {
    k.BuntOn = false;
    return;
  }
  k.Bunt = game::BuntKind::ForHit;
  ++g.Step.BuntForHitAttempts;
}

void MakeComputerCallsBeforePitch() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::PitchCalls& k = g.Play.Calls;
  RunnersWhoLeft();
  // Replacing runners moves the cursor only when a runner had left, so it is set here for the
  // manager calls in every case.
  WorkOnSide(c.BattingSide);
  if (ComputerBatting() && c.Outs < 2 && c.Strikes < c.StrikesForStrikeout - 1) manager::ChooseBuntPlay();
  const bool runnerOn = c.RunnerOnBase[1] != 0 || c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0;
  // The base-stealing setting opens steals even when the computer is not batting. BuntOn is read
  // after the bunt choice, so a bunt just called rules out a steal.
  if ((store::Setup().ComputerBaseStealing != 0 || ComputerBatting()) && !k.BuntOn && runnerOn) {
    manager::ChooseStealAttempt();
  }
  ConsiderHitAndRun();
  ConsiderBuntForHit();
}

}  // namespace zephra::engine
