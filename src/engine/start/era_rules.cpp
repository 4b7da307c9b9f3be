/*
 * Sets the modern counts of 4 balls and 3 strikes, works out which season's rules apply, then
 * overwrites the counts if a row of kOldRules covers that season. It reads the league's rules and
 * both loaded teams, so these must be in place first.
 */
#include "engine/start/era_rules.h"

#include <array>

#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

struct OldRules {
  int FirstSeason;
  int LastSeason;
  int BallsForWalk;
  int StrikesForStrikeout;
};

constexpr std::array<OldRules, 6> kOldRules = {{
    {1880, 1880, 8, 3},
    {1881, 1883, 7, 3},
    {1884, 1885, 6, 3},
    {1886, 1886, 5, 3},
    {1887, 1887, 5, 4},
    {1888, 1888, 5, 3},
}};

constexpr int kFirstModernSeason = 1889;

}  // namespace

void ApplyEraRules() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  c.BallsForWalk = 4;
  c.StrikesForStrikeout = 3;
  g.GameEra = store::League().LeagueRules.RulesGameEra;
  // Stays 0 when no season applies; no row matches it and the modern counts stand.
  int season = 0;
  if (g.GameEra > 1) {
    // From 2 on, eras come in pairs, one season for two leagues: 2 and 3 are 1876 in leagues 1 and
    // 2, and 24 is 1887 in league 1, which gives 5 balls and 4 strikes.
    season = 1876 + (g.GameEra - 2) / 2;
    g.Outcome.GameEraSeason = season;
    g.Outcome.GameEraLeague = g.GameEra % 2 == 1 ? 2 : 1;
  } else if (g.GameEra == 0) {
    const int visitors = store::Teams(store::Sides().SideTeam[1]).Season;
    const int home = store::Teams(store::Sides().SideTeam[2]).Season;
    if (visitors == home && visitors < kFirstModernSeason) {
      season = visitors;
      g.Outcome.GameEraSeason = season;
    }
  }
  for (const OldRules& rules : kOldRules) {
    if (season < rules.FirstSeason || season > rules.LastSeason) continue;
    c.BallsForWalk = rules.BallsForWalk;
    c.StrikesForStrikeout = rules.StrikesForStrikeout;
  }
}

}  // namespace zephra::engine
