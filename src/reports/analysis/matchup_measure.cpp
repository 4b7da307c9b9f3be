/*
 * Runs the outcome model once for a chosen batter and pitcher and turns the resulting chances into
 * cell text. The measurement borrows the live game state: it saves what it will touch, sets the
 * analysis fields, calls the pitch service, copies the chances out and then puts the saved values
 * back. The cell formatter works only from the table it is handed, so it can run at any time after
 * the measurement.
 */
#include "reports/analysis/matchup_measure.h"

#include <algorithm>

#include "game/services.h"
#include "game/state.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::reports {

game::ChanceTable MeasureMatchup(bool inGame, int batterSide, int batterSlot, int pitcherSide, int pitcherSlot) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  store::Cursors& cursor = store::Cursor();
  const int battingSide = c.BattingSide, fieldingSide = c.FieldingSide;
  const int currentSide = cursor.CurrentSide, playerSlot = cursor.PlayerSlot;
  const int loopIndex = cursor.LoopIndex, currentTeam = cursor.CurrentTeam;
  const int matchup = g.ChanceAnalysisMatchup;
  const int park = store::Ballparks().CurrentPark;
  // The game's own analysis (its chances and run values) stays what the
  // game screen showed.
  const game::OutcomeState kept = g.Outcome;

  g.AnalysisBatterSlot = batterSlot;
  g.AnalysisBattingSide = batterSide;
  g.AnalysisPitcherSlot = pitcherSlot;
  g.AnalysisFieldingSide = pitcherSide;
  g.ChanceAnalysisOnly = true;
  g.ChanceAnalysisMatchup = 1;
  // In a game the batting and fielding sides stay as play has them; only outside one are they set
  // to the pair, along with the home team's park.
  if (!inGame) {
    c.BattingSide = batterSide;
    c.FieldingSide = pitcherSide;
    g.AnalysisOutsideGame = 1;
    const int home = store::Sides().SideTeam[4];
    if (store::IsTeamNumber(home)) store::Ballparks().CurrentPark = store::Teams(home).HomePark;
  }
  // Emptied first, so that chances left by an earlier analysis are not carried into this one.
  g.Outcome.AnalysisChances = {};
  game::Services().FindPitchResult();
  // Copied before the kept outcome goes back, since that assignment overwrites these chances.
  const game::ChanceTable measured = g.Outcome.AnalysisChances;

  g.ChanceAnalysisOnly = false;
  g.AnalysisOutsideGame = 0;
  g.AnalysisBatterSlot = g.AnalysisBattingSide = g.AnalysisPitcherSlot = g.AnalysisFieldingSide = 0;
  g.ChanceAnalysisMatchup = matchup;
  g.Outcome = kept;
  store::Ballparks().CurrentPark = park;
  c.BattingSide = battingSide;
  c.FieldingSide = fieldingSide;
  cursor.CurrentSide = currentSide;
  cursor.PlayerSlot = playerSlot;
  cursor.LoopIndex = loopIndex;
  cursor.CurrentTeam = currentTeam;
  return measured;
}

void MatchupRateCells(const game::ChanceTable& t, int displayType, std::string* cells) {
  if (displayType == 0) {
    // The chances are per 1000, so a tenth of each is a percentage: 85 shows as 8.5.
    const double rates[6] = {t.HitChance, t.DoubleChance, t.TripleChance, t.HomeRunChance, t.WalkChance,
                             t.StrikeoutChance};
    for (int i = 0; i < 6; ++i) cells[i] = store::FormatNumber(rates[i] / 10, "##0.0");
    return;
  }
  // At-bats of the 1000 plate appearances; the on-base value is divided by
  // them too, as the game screen's matchup box does.
  const double atBats = std::max(1.0, 1000 - t.WalkChance - t.HitByPitchChance);
  const double onBase = (t.HitChance + t.WalkChance + t.HitByPitchChance) / atBats;
  // HitChance already counts each hit once, so extra-base hits add only their further bases. With
  // 230 hits, 45 doubles, 5 triples, 30 home runs, 80 walks and 10 hit batsmen, at-bats are 910
  // and total bases 375: slugging .412.
  const double slugging = (t.HitChance + t.DoubleChance + 2 * t.TripleChance + 3 * t.HomeRunChance) / atBats;
  const double values[4] = {t.HitChance / atBats, onBase, slugging, slugging + onBase};
  for (int i = 0; i < 4; ++i) cells[i] = store::FormatNumber(values[i], "#.000") + " ";
}

}  // namespace zephra::reports
