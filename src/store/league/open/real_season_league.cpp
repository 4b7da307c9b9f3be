#include "store/league/open/real_season_league.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/open/league_summary.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/state/state.h"

namespace zephra::store {

namespace {

// Seasons farther than this from the first player's break the test.
constexpr int kSeasonSpread = 3;
// The one season whose players never break it.
constexpr int kExemptSeason = 1999;
// Team 1 before this season lets the roster test confirm the league.
constexpr int kRosterTestBefore = 2000;
constexpr int kRosterTestTeams = 5;

bool EveryPlayerFits(std::span<const PlayerRecord> players) {
  int first = 0;
  for (const PlayerRecord& p : players) {
    if (!IsTeamNumber(p.Team)) continue;
    if (first == 0) first = p.Season;
    if (p.Season == kExemptSeason) continue;
    if (std::abs(p.Season - first) > kSeasonSpread || p.HomePark != Teams(p.Team).HomePark) return false;
  }
  return true;
}

// The team's own players on its roster all share the first one's park.
bool RosterSharesPark(int team, std::span<const PlayerRecord> players) {
  int park = -1;
  for (int slot = 1; slot <= 100; ++slot) {
    const int number = Teams(team).Roster[slot];
    if (number < 1 || number > static_cast<int>(players.size())) continue;
    const PlayerRecord& p = players[static_cast<std::size_t>(number) - 1];
    if (p.Team != team) continue;
    if (park == -1) park = p.HomePark;
    if (p.HomePark != park) return false;
  }
  return true;
}

}  // namespace

bool IsRealSeasonLeague(std::span<const PlayerRecord> players) {
  if (EveryPlayerFits(players)) return true;
  if (Teams(1).Season >= kRosterTestBefore) return false;
  for (int team = 1; team <= kRosterTestTeams; ++team) {
    if (Teams(team).InLeague == 1 && !RosterSharesPark(team, players)) return false;
  }
  return true;
}

void DecideRealSeasonLeague() {
  const RecordFile file(Folders().LeagueFolder / kPlayerFile, kPlayerRecordLength);
  std::vector<PlayerRecord> players;
  file.ReadAll(std::min(CountLeaguePlayers(), kMaxLeaguePlayers), players);
  Summary().RealSeasonReplayLeague = IsRealSeasonLeague(players);
}

}  // namespace zephra::store
