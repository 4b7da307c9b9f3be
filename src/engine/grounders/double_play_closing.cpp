#include <string_view>

#include "engine/events/ejections.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/double_play_steps.h"
#include "engine/grounders/grounder_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// The runners still on base move up behind the double play; a runner
// blocked by one held ahead of him stays.
void RunnersUp() {
  const game::GameCounts& c = game::Game().Counts;
  if (c.RunnerOnBase[2] != 0 && c.RunnerOnBase[3] == 0) {
    game::AddPlayLine({game::RunnerName(2), " goes to third"});
    NoteRunnerMove('2', '3');
    AdvanceWhenFree(2);
  }
  if (c.RunnerOnBase[1] != 0 && c.RunnerOnBase[2] == 0) {
    game::AddPlayLine({game::RunnerName(1), " goes to 2nd"});
    NoteRunnerMove('1', '2');
    AdvanceWhenFree(1);
  }
}

// The batting spot the player bats in, 0 none.
int SpotOf(int side, int slot) {
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= game::kLineupSpots; ++spot) {
    if (c.BattingOrder(side, spot) == slot) return spot;
  }
  return 0;
}

// Modern umpires throw out a runner for an illegal slide now and then; a
// designated hitter or a player without a place in the field never.
bool EjectedForTheSlide(int side, int slot) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord* runner = game::PlayerAt(side, slot);
  if (store::League().LeagueRules.Ejections != 1 || !g.Play.GroundBall.HardSlideFlag || runner == nullptr ||
      store::RandomInt(50) != 1) {
    return false;
  }
  const int spot = SpotOf(side, slot);
  const int position = spot != 0 ? g.Counts.BattingOrderPosition(side, spot) : 0;
  if (position < 1 || position > 9) return false;
  if (runner->Season <= 1990 + store::RandomInt(20) && store::RandomInt(10) <= 9) return false;
  return !(runner->Season <= 1950 + store::RandomInt(40) && store::RandomInt(10) <= 9);
}

// The ejected player leaves the game: his spot and his place in the field
// stay empty until the game step fills them.
void Eject(int side, int slot) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const store::PlayerRecord& runner = store::Sides().SidePlayers(side, slot);
  const std::string_view name = game::TrimmedText(runner.ShortName.Raw());
  g.Play.EjectionOnPlay = true;
  g.Play.SlideEjection = true;
  // The slide's ejection is told in the play and the injury notes only.
  EjectPlayer(side, slot, game::TrimmedText(runner.LastName.Raw()), name, false);
  g.Lists.InjuryEjectionNotes += ", ";
  game::AddPlayLine({name, " has been ejected for an illegal slide!"});
  const int spot = SpotOf(side, slot);
  if (spot != 0) {
    c.BattingOrder(side, spot) = 0;
    c.BattingOrderPosition(side, spot) = 0;
  }
  for (int position = 1; position <= game::kLineupSpots; ++position) {
    if (c.Fielders(side, position) == slot) c.Fielders(side, position) = 0;
  }
}

}  // namespace

void CloseDoublePlay(const DoublePlayTurn& turn) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.Outs < 3) {
    if (g.Scoring.ThirdRunnerHeldFlag && c.RunnerOnBase[3] != 0) {
      game::AddPlayLine({game::RunnerName(3), store::RandomInt(10) == 1 ? " is napping  on third!" : " is still on third!"});
    }
    if (RunnerReachedHomeOnPlay() && !ScoreRunnerFromHome("", true)) return;
    RunnersUp();
  }
  if (g.Play.GroundBall.HardSlideFlag && game::OneIn(3)) {
    game::AddPlayLine({turn.SlideRunner, " took ", turn.SlidePivot, " out"});
    game::AddPlayLine({"but ", turn.SlidePivot, " made the relay!"});
  }
  if (c.Outs < 3 && g.Play.BasesBeforePlay == game::BaseState::FirstThird && c.RunnerOnBase[3] != 0 && turn.Base == 2 &&
      !ScoreOrHoldAtThird()) {
    return;
  }
  const int side = c.BattingSide;
  const int runner = g.Scoring.RunnerPlayerSlots[1];
  if (runner != 0 && EjectedForTheSlide(side, runner)) Eject(side, runner);
}

}  // namespace zephra::engine
