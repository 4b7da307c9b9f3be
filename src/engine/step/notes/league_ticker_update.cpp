#include "engine/step/play_notes.h"
#include "game/state.h"
#include "narration/ticker/league_ticker.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

bool BasesEmpty(const game::GameCounts& c) { return c.RunnerOnBase[1] == 0 && c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0; }

// At a new plate appearance: a snapshot one time in four, at the game's
// first batter, at the start of a half inning and whenever the score moved.
void ConsiderSnapshot() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.Balls != 0 || c.Strikes != 0 || g.ChanceAnalysisOnly) return;
  const bool drawn = store::RandomInt(4) == 1;
  const int total = c.TeamRuns[1] + c.TeamRuns[2];
  const bool gameStart = c.Inning == 1 && c.BattingSide == 1 && c.Outs == 0 && BasesEmpty(c) && c.TeamRuns[1] == 0;
  const bool halfStart =
      c.Outs == 0 && BasesEmpty(c) && c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) == 0;
  if (drawn || gameStart || halfStart || total != g.Rules.TickerRunsTotal) narration::RecordTickerSnapshot();
  g.Rules.TickerRunsTotal = total;
}

}  // namespace

void UpdateLeagueTicker() {
  const game::GameState& g = game::Game();
  if (store::League().LeagueRules.TenMinuteTicker != 1 || g.GameType == game::GameKind::Exhibition) return;
  ConsiderSnapshot();
  if (!g.PlayWithoutScreen) narration::ShowLeagueScoreLine();
}

}  // namespace zephra::engine
