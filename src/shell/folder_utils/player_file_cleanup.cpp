/*
 * Cleans the open league's player file in bulk, either by blanking records nobody owns or by
 * clearing fields in each record. Blanking happens in place, so the remaining players keep the
 * numbers that rosters refer to. The two field clearings share one routine that reads, changes and
 * writes back a counted range of players, replacing the player table in memory as it goes.
 */
#include "shell/folder_utils/player_file_cleanup.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

namespace {

constexpr int kFreeAgent = 99;
constexpr int kMostOriginalTeamClears = 32000;

store::RecordFile PlayerFile() {
  return store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
}

// Rounds to the nearest whole record: a file of 10.5 record lengths counts as 11, one of 10.4 as
// 10.
int RoundedCount(const store::RecordFile& file) {
  return static_cast<int>(static_cast<double>(file.ByteLength()) / store::kPlayerRecordLength + 0.5);
}

std::vector<bool> RosteredPlayers(int count) {
  std::vector<bool> rostered(static_cast<std::size_t>(count) + 1, false);
  for (const int team : store::kTeamNumbers) {
    // Rosters of teams outside the league do not count, so a player held by such a team alone is
    // not marked.
    if (store::Teams(team).InLeague != 1) continue;
    for (int slot = 1; slot <= 100; ++slot) {
      const int player = store::Teams(team).Roster[slot];
      if (player >= 1 && player <= count) rostered[static_cast<std::size_t>(player)] = true;
    }
  }
  return rostered;
}

// Reads players 1..count into LeaguePlayers, changes each and writes it back.
void RewriteEach(int count, const std::function<void(store::PlayerRecord&)>& change) {
  store::RecordFile file = PlayerFile();
  store::LeaguePlayerTables& all = store::PlayerTables();
  // Sized once before the loop, because the list below keeps pointers into this table; growing it
  // later would leave them dangling.
  all.Players.assign(static_cast<std::size_t>(count), store::PlayerRecord{});
  all.LeaguePlayerCount = count;
  std::vector<std::pair<long, const store::PlayerRecord*>> changed;
  for (int n = 1; n <= count; ++n) {
    store::PlayerRecord& p = all.LeaguePlayers(n);
    file.Read(n, p);
    change(p);
    changed.emplace_back(n, &p);
  }
  file.WriteEachChanged(changed);
}

}  // namespace

int CleanLeagueFolder() {
  store::ReadLeaguePlayers();
  const store::LeaguePlayerTables& all = store::PlayerTables();
  const int count = all.LeaguePlayerCount;
  const std::vector<bool> rostered = RosteredPlayers(count);
  const std::vector<std::uint8_t> empty(store::kPlayerRecordLength, 0);
  store::RecordFile file = PlayerFile();
  int blanked = 0;
  for (int n = 1; n <= count; ++n) {
    const store::PlayerRecord& p = all.Players[static_cast<std::size_t>(n) - 1];
    const bool owned = p.Team == kFreeAgent || rostered[static_cast<std::size_t>(n)];
    // Both conditions must hold: a free agent with league 0 is blanked, while a rostered player
    // with league 2 stays, whatever team his own record names.
    if (owned && p.League >= 1 && p.League <= 5) continue;
    // The zeros go to the file; the player table in memory keeps the record as it was read.
    file.WriteBytes(n, empty);
    ++blanked;
  }
  return blanked;
}

void ClearPreviousTeamReferences() {
  // The count comes from the file's length and not from the table in memory, which this call
  // replaces.
  RewriteEach(RoundedCount(PlayerFile()), [](store::PlayerRecord& p) {
    p.OriginalTeam.Set("");
    p.OriginalTeamMarker = 99;
    p.DraftRound = 0;
    p.PreviousTeam.Set("");
    p.TradedFlag = 0;
  });
}

void ClearOriginalTeamAbbreviations() {
  // At most 32000 players are rewritten, and the table in memory then holds just that range. The
  // original-team mark is left alone here.
  const int count = std::min(RoundedCount(PlayerFile()), kMostOriginalTeamClears);
  RewriteEach(count, [](store::PlayerRecord& p) { p.OriginalTeam.Set(""); });
}

}  // namespace zephra::shell
