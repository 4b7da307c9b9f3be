/*
 * Reads the league's players and brings their team numbers, ratings and combined lines into the
 * state the player database lists. Roster marks are taken first, because they decide who becomes a
 * free agent. Some repairs go back to the file while others stay in memory, so the order of
 * changes and writes within the first loop matters.
 */
#include "shell/database_load.h"

#include <vector>

#include "shell/menu_reports/database_ratings.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/stats/teams/combo_player_scan.h"
#include "store/stats/teams/combo_tables.h"
#include "store/team_load/repairs/player_record_repairs.h"

namespace zephra::shell {

namespace {

constexpr int kComboScanMaxPlayers = 5000;
constexpr int kEarliestKeptSeason = 1880;

std::vector<std::uint8_t> RosterMarks(int count) {
  // One element more than the players, so that a player's number is his index and element 0 stays
  // unused.
  std::vector<std::uint8_t> onRoster(static_cast<std::size_t>(count) + 1, 0);
  for (const int team : store::kTeamNumbers)
    for (int slot = 1; slot <= 100; ++slot) {
      const int n = store::Teams(team).Roster[slot];
      if (n >= 1 && n <= count) onRoster[static_cast<std::size_t>(n)] = 1;
    }
  return onRoster;
}

// A season of the game's early years with no games at all belongs to no
// team: the file takes that, while the other repairs stay in memory.
bool Teamless(const store::PlayerRecord& p) {
  return p.Season <= kEarliestKeptSeason && p.BattingExtra[1].G == 0 && p.Pitching[1].G == 0;
}

}  // namespace

void LoadDataBase() {
  store::ReadLeaguePlayers();
  store::LeaguePlayerTables& tables = store::PlayerTables();
  const int count = tables.LeaguePlayerCount;
  const std::vector<std::uint8_t> onRoster = RosterMarks(count);
  store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  for (int n = 1; n <= count; ++n) {
    store::PlayerRecord& p = tables.LeaguePlayers(n);
    if (store::MigrateTeamNumber(p)) file.Write(n, p);
    // Taken after the migration, which has already written its own change, so that the later
    // comparison sees just what this loop alters.
    const int storedTeam = p.Team;
    const int storedSavedTeam = p.OldTeamNumber;
    if (p.Team <= 99) p.OldTeamNumber = static_cast<std::uint8_t>(p.Team);
    // Changed in memory; this step alone writes nothing to the file.
    if (store::IsTeamNumber(p.Team) && onRoster[static_cast<std::size_t>(n)] == 0) p.Team = store::kFreeAgentTeam;
    if (Teamless(p)) {
      p.Team = 0;
      // A season of 1875 without games, stored with team 12 and saved team 0, ends as team 0 and
      // saved team 12 and is written; one already stored as 0 and 0 is not.
      if (storedTeam != 0 || storedSavedTeam != p.OldTeamNumber) file.Write(n, p);
    }
  }
  store::ReadLeaguePlayers2();
  for (int n = 1; n <= count; ++n) {
    store::PlayerRecord& p = tables.LeaguePlayers(n);
    // More at-bats than the limit in either of the two batting lines keeps the stored ratings.
    if (p.Batting(1, 1).AB > kDatabaseRatingAtBatsAtMost || p.Batting(1, 2).AB > kDatabaseRatingAtBatsAtMost) continue;
    p.Durability = static_cast<std::uint8_t>(DatabaseDurability(p));
    p.ClutchPitching = static_cast<std::uint8_t>(DatabaseClutch(p));
  }
  store::ComboTables& combos = store::Combos();
  combos.OnTeamRosterMarks = onRoster;
  combos.ComboPartMarks.clear();
  combos.ComboTeamTexts.clear();
  // The earlier combined lines are already cleared, so a league of 5000 or more players ends with
  // none.
  if (count < kComboScanMaxPlayers) store::ScanComboPlayers();
}

}  // namespace zephra::shell
