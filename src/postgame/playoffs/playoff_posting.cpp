/*
 * Posts a finished playoff game to the league's current bracket. Player lines are summed into the
 * club's totals first, then the game's facts are packed into a SeriesGame, the series is updated
 * in memory and the bracket is saved last, so the saved bracket holds this game.
 */
#include "postgame/playoffs/playoff_posting.h"

#include <algorithm>

#include "game/state.h"
#include "postgame/bookkeeping/game_parts.h"
#include "postgame/playoffs/playoff_series_update.h"
#include "postgame/playoffs/playoff_team_stats.h"
#include "postgame/state.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/playoffs.h"
#include "store/state/sides.h"

namespace zephra::postgame {

// A series won by n games lasts at most 2n - 1, which picks the pattern: 4 wins means best of
// seven, so TravelPattern7.
int PlayoffFormatOption(int winsNeeded) {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  switch (winsNeeded) {
    case 2:
      return rules.TravelPattern3;
    case 3:
      return rules.TravelPattern5;
    case 4:
      return rules.TravelPattern7;
    case 5:
      return rules.TravelPattern9;
    default:
      return 0;
  }
}

void PostPlayoffGame() {
  SumTeamPlayoffStats();
  const game::GameState& g = game::Game();
  store::LeagueTables& league = store::League();
  const int bracket = league.CurrentBracket;
  // The team totals have already been added here, so a bracket number out of range skips only the
  // series update and the save.
  if (bracket < 1 || bracket > store::kBracketCount) return;
  store::PlayoffsRecord& b = league.Playoffs[bracket];
  SeriesGame game;
  game.Series = g.PlayoffSeriesIndex;
  game.Round = g.PlayoffRound;
  game.WinnerTeam = store::Sides().SideTeam[WinningSideOfGame()];
  // Keeps the RoundWins lookup in range; game.Round goes on unclamped because UpdatePlayoffSeries
  // clamps it again.
  const int round = std::clamp(g.PlayoffRound, 1, 4);
  game.FormatOption = PlayoffFormatOption(b.RoundWins[round]);
  game.Month = g.CurrentMonth;
  game.Day = g.CurrentDay;
  game.VisitorsName = SideCity(1);
  game.VisitorsRuns = g.Counts.TeamRuns[1];
  game.HomeName = SideCity(2);
  game.HomeRuns = g.Counts.TeamRuns[2];
  game.BoxFileName = Box().BoxFileName;
  UpdatePlayoffSeries(b, game);
  store::SavePlayoffBracket(bracket);
}

}  // namespace zephra::postgame
