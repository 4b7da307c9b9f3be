/*
 * Works out the games count that leader minimums scale with.
 */
#include "reports/leader_boards/team_games.h"

#include <algorithm>

#include "store/eras_parks/era_tables.h"
#include "store/league/teams/league_teams.h"

namespace zephra::reports {

double LeaderTeamGames(const store::PlayerRecord& p, int statSet, std::string_view comboText) {
  double games = 0;
  if (statSet == 1) {
    games = store::EraRowClamped(p.League, p.Season).SeasonGames * store::LeagueTeamTables().SeasonLengthFactor;
  } else {
    const int team = comboText.size() > 2 ? 1 : p.Team;
    // An out-of-range team number leaves games at 0, which the floor below raises to 1, so the
    // result can serve as a divisor.
    if (team >= 1 && team <= store::kMaxTeamNumber) games = store::Teams(team).Wins + store::Teams(team).Losses;
  }
  return std::max(games, 1.0);
}

}  // namespace zephra::reports
