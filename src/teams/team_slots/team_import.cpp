/*
 * Copies teams from another league's files into this league's files and tables. ImportTeams checks
 * the choice, asks, picks a target slot for each source and reloads the teams at the end;
 * ImportTeam does one copy. That copy reads everything it needs from the source folder first, then
 * renumbers the players, and then writes the league's files. The player tables are extended last,
 * from the same records, so that table and file agree on the numbers.
 */
#include "teams/team_slots/team_import.h"

#include <limits>
#include <span>
#include <utility>

#include "platform/dialogs.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "store/team_load/repairs/player_record_repairs.h"
#include "teams/team_slots/division_slots.h"

namespace zephra::teams {

namespace {

namespace fs = std::filesystem;

// ImportTeam marks its target as in use in the table, so the next search moves on to the following
// open slot. The 0 for a full league is no team number, and ImportTeam refuses it.
int LowestOpenLeagueSlot() {
  for (int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague != 1) return t;
  }
  return 0;
}

}  // namespace

std::vector<ImportLine> ImportListLines(const fs::path& folder) {
  std::vector<ImportLine> lines;
  const store::RecordFile teams(folder / store::kTeamFile, store::kTeamRecordLength);
  if (!teams.Exists()) return lines;
  for (int t : store::kTeamNumbers) {
    const auto team = teams.Read<store::TeamRecord>(t);
    if (team.InLeague != 1) continue;
    std::string text(team.City.Raw());
    // A city that already starts with a number, such as "1975 Boston", stays as it is; plain
    // "Boston" with season 1975 becomes "1975 Boston".
    if (store::Val(text) == 0) text = std::to_string(team.Season) + " " + text;
    lines.push_back({text, t});
  }
  return lines;
}

std::string ImportLabelText(bool singleSlot) {
  if (singleSlot) return "Select One Team To Import";
  return "Select Teams To Import\nMaximum " + std::to_string(store::kTeamCount - TeamsInUse());
}

bool ImportTeams(const fs::path& folder, const std::vector<int>& sourceTeams, int toolSlot,
                 const platform::BusyPointer& busy) {
  const int selected = static_cast<int>(sourceTeams.size());
  if (toolSlot > 0 && selected > 1) {
    platform::Tell("Only one team may be selected!", "Import Teams");
    return false;
  }
  const int open = store::kTeamCount - TeamsInUse();
  if (selected > open) {
    platform::Tell("You may only import " + std::to_string(open) + " teams!");
    return false;
  }
  if (selected == 0) {
    platform::Tell("No teams have been selected!");
    return false;
  }
  if (!platform::Ask(selected == 1 ? "Import 1 team?" : "Import " + std::to_string(selected) + " teams?")) {
    return false;
  }
  platform::SetBusy(busy, true);
  bool imported = false;
  for (int source : sourceTeams) {
    const int target = toolSlot > 0 ? toolSlot : LowestOpenLeagueSlot();
    // The call stands to the left of the || on purpose: the other way round, the first success
    // would short-circuit the rest and later teams would not be copied.
    imported = ImportTeam(folder, source, target) || imported;
  }
  store::LoadLeagueTeams();
  platform::SetBusy(busy, false);
  return imported;
}

bool ImportTeam(const fs::path& folder, int source, int target) {
  if (!store::IsTeamNumber(source) || !store::IsTeamNumber(target) || store::Teams(target).InLeague == 1) {
    return false;
  }
  const fs::path league = store::Folders().LeagueFolder;
  const int count = store::CountLeaguePlayers();
  // The highest number that can be given out is the count plus kRosterSlots. It has to fit the
  // 16-bit PlayerId and roster entries, whose limit is 32767, so the test is made before anything
  // is written.
  if (count > std::numeric_limits<std::int16_t>::max() - store::kRosterSlots) {
    platform::Tell("The player file is full!");
    return false;
  }
  auto team = store::RecordFile(folder / store::kTeamFile, store::kTeamRecordLength).Read<store::TeamRecord>(source);
  const store::RecordFile sourceManagers(folder / store::kManagerFile, store::kManagerRecordLength);
  const auto manager = sourceManagers.Read<store::ManagerRecord>(source);
  // The manager file holds a team's lineups 80 records after its manager record: team 5 has
  // records 5 and 85.
  const auto lineups = sourceManagers.Read<store::TeamLineupRecord>(source + 80);

  // The roster's players, read in one pass per file.
  std::vector<store::PlayerRecord> players(store::kRosterSlots + 1);
  // Both lists have one element more than the roster, so that index k is roster slot k and index 0
  // stays unused. The reads below keep pointers into them, so they must not be resized.
  std::vector<store::PlayerRecord2> extended(store::kRosterSlots + 1);
  std::vector<std::pair<long, store::PlayerRecord*>> reads;
  std::vector<std::pair<long, store::PlayerRecord2*>> reads2;
  for (int k = 1; k <= store::kRosterSlots; ++k) {
    if (team.Roster[k] < 1) continue;
    reads.emplace_back(team.Roster[k], &players[static_cast<std::size_t>(k)]);
    reads2.emplace_back(team.Roster[k], &extended[static_cast<std::size_t>(k)]);
  }
  store::RecordFile(folder / store::kPlayerFile, store::kPlayerRecordLength).ReadEach(reads);
  store::RecordFile(folder / store::kPlayerFile2, store::kPlayerRecord2Length).ReadEach(reads2);

  // The league's players as they stand before the new ones join them.
  store::ReadLeaguePlayers();
  std::vector<std::pair<long, const store::PlayerRecord*>> writes;
  std::vector<std::pair<long, const store::PlayerRecord2*>> writes2;
  int lastSlot = 0;
  for (int k = 1; k <= store::kRosterSlots; ++k) {
    store::PlayerRecord& p = players[static_cast<std::size_t>(k)];
    // This runs before the comparison with the source number, which must see the player's team
    // number as migrated.
    store::MigrateTeamNumber(p);
    if (team.Roster[k] < 1 || p.Team != source) {
      // A dropped or empty entry is reset to a blank record, not removed, because the position in
      // the list decides the number of the players after it.
      team.Roster[k] = 0;
      p = store::PlayerRecord{};
      extended[static_cast<std::size_t>(k)] = store::PlayerRecord2{};
      continue;
    }
    // His own number is the record he now lives at: moves, cards and box
    // scores find him by it.
    const int number = count + k;
    p.Team = static_cast<std::int16_t>(target);
    p.PlayerId = static_cast<std::int16_t>(number);
    team.Roster[k] = static_cast<std::int16_t>(number);
    writes.emplace_back(number, &p);
    writes2.emplace_back(number, &extended[static_cast<std::size_t>(k)]);
    // With 1000 players in the league and slots 1 and 3 kept, the new numbers are 1001 and 1003
    // and lastSlot ends at 3. Slot 2 leaves 1002 as a blank record in between.
    lastSlot = k;
  }
  team.InLeague = 1;
  // Table and files get the same records. Setting the table here also closes the slot for the next
  // team of the same import.
  store::Teams(target) = team;
  store::Managers(target) = manager;
  store::TeamLineups(target) = lineups;
  store::RecordFile(league / store::kTeamFile, store::kTeamRecordLength).Write(target, team);
  store::RecordFile(league / store::kPlayerFile, store::kPlayerRecordLength).WriteEach(writes);
  store::RecordFile(league / store::kPlayerFile2, store::kPlayerRecord2Length).WriteEach(writes2);
  store::RecordFile managers(league / store::kManagerFile, store::kManagerRecordLength);
  managers.Write(target, manager);
  managers.Write(target + 80, lineups);
  // The tables take the new players at their numbers, the empty records
  // between them included, as the file now holds them.
  const auto appended = static_cast<std::size_t>(lastSlot);
  // Starting at index 1 skips the unused element, and stopping at lastSlot leaves out blanks after
  // the last kept player. When nobody was kept, both spans are empty.
  store::PlayerTables().AppendPlayers(std::span(players).subspan(1, appended),
                                      std::span(extended).subspan(1, appended));
  return true;
}

}  // namespace zephra::teams
