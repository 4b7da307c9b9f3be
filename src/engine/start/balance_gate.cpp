/*
 * Decides at game start whether the league-balance factors are measured, and from which league's
 * players. DecideLeagueBalance gets the league from ScanLeagueFor, leaves it in the game's
 * Balance.ScanLeague and calls CalcLeagueBalanceFactors afterwards, which reads it from there.
 * When the conditions fail, neither ScanLeague nor the factors are touched.
 */
#include "engine/start/balance_gate.h"

#include "engine/start/league_balance_factors.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "store/league/open/league_summary.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

int GamesPlayed(int team) {
  const store::TeamRecord& t = store::Teams(team);
  return t.Wins + t.Losses;
}

}  // namespace

int ScanLeagueFor(int visitors, int home) {
  const int league = store::TeamLeagueByNumber(visitors);
  return league == store::TeamLeagueByNumber(home) ? league : 0;
}

void DecideLeagueBalance() {
  game::GameState& g = game::Game();
  // Drawn before the conditions, whose && would otherwise skip a draw and shift the random numbers
  // that follow.
  const int a = store::RandomInt(2);
  const int b = store::RandomInt(2);
  const int visitors = store::Sides().SideTeam[1];
  const int home = store::Sides().SideTeam[2];
  const bool measured = g.GameType != game::GameKind::Exhibition && GamesPlayed(visitors) >= a && GamesPlayed(home) >= b &&
                        !game::ProjectionLeague() && store::Summary().RealSeasonReplayLeague;
  if (!measured) return;
  g.Balance.ScanLeague = ScanLeagueFor(visitors, home);
  if (g.Balance.ScanLeague != 0) CalcLeagueBalanceFactors();
}

}  // namespace zephra::engine
