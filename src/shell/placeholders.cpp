/*
 * Reads the league's players, turns those on no roster into free agents and rebuilds the data for
 * the combined lines.
 */
#include <vector>

#include "shell/database_load.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/stats/teams/combo_player_scan.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::shell {

namespace {
constexpr int kComboScanMaxPlayers = 5000;
}  // namespace

// Until the main-menu reports are built: the files, the free agents and the
// combined lines only.
void LoadDataBase() {
  store::ReadLeaguePlayers();
  store::ReadLeaguePlayers2();
  store::LeaguePlayerTables& tables = store::PlayerTables();
  const int count = tables.LeaguePlayerCount;
  // Marks by player number, which starts at 1; entry 0 stays unused.
  std::vector<std::uint8_t> onRoster(static_cast<std::size_t>(count) + 1, 0);
  for (const int team : store::kTeamNumbers)
    for (int slot = 1; slot <= 100; ++slot) {
      const int n = store::Teams(team).Roster[slot];
      if (n >= 1 && n <= count) onRoster[static_cast<std::size_t>(n)] = 1;
    }
  for (int n = 1; n <= count; ++n) {
    store::PlayerRecord& p = tables.LeaguePlayers(n);
    // The rosters decide: a player whose record names a team but who stands in none of the roster
    // slots is moved to the free agents.
    if (store::IsTeamNumber(p.Team) && onRoster[static_cast<std::size_t>(n)] == 0) p.Team = store::kFreeAgentTeam;
  }
  store::ComboTables& combos = store::Combos();
  combos.OnTeamRosterMarks = onRoster;
  combos.ComboPartMarks.clear();
  combos.ComboTeamTexts.clear();
  // With 5000 players or more the scan is left out, and the part marks and team texts stay empty.
  if (count < kComboScanMaxPlayers) store::ScanComboPlayers();
}

}  // namespace zephra::shell
