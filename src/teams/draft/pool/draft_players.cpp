/*
 * Shows, returns and deletes pool players by their record number. A deletion changes only the team
 * number in the record, which keeps its place, so the numbers of the other players stay valid. The
 * bulk deletions change the loaded table first, collect the numbers and then write those records
 * together. Cancelling a pick works on the files instead and then reloads the pool from them, so
 * its writes must be done before the reload.
 */
#include "teams/draft/pool/draft_players.h"

#include <map>
#include <utility>
#include <vector>

#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "store/league/draft_log_file.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "teams/draft/pool/draft_pool.h"
#include "teams/draft/pool/pool_columns.h"
#include "teams/state.h"

namespace zephra::teams {

namespace {

void WriteRecords(const std::vector<int>& numbers) {
  // Without this return an empty deletion would still go to the player file.
  if (numbers.empty()) return;
  std::vector<std::pair<long, const store::PlayerRecord*>> records;
  records.reserve(numbers.size());
  // These are pointers into the loaded player table, so the table must not be resized before the
  // write below is done.
  for (int number : numbers) records.emplace_back(number, &store::PlayerTables().LeaguePlayers(number));
  store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength)
      .WriteEach(records);
}

int PoolCount() {
  const store::LeaguePlayerTables& tables = store::PlayerTables();
  // The stored count may exceed the records really loaded; the smaller of the two keeps every loop
  // over the pool inside the table.
  return std::min<int>(tables.LeaguePlayerCount, static_cast<int>(tables.Players.size()));
}

// At-bats of the record's four real-season lines, each read as 0 when out
// of 0..1500.
int PartialUsage(const store::PlayerRecord& p) {
  int usage = 0;
  for (int split = 1; split <= 2; ++split) {
    for (int atBats : {int{p.Batting(1, split).AB}, int{p.Against(1, split).AB}}) {
      // A value out of range counts as nothing instead of spoiling the sum: 400, -1, 380 and 2000
      // give 780.
      usage += atBats < 0 || atBats > 1500 ? 0 : atBats;
    }
  }
  return usage;
}

// One player's season: his stored names, hands, age and season.
std::string PartialKey(const store::PlayerRecord& p) {
  return std::string(p.FirstName.Raw()) + std::string(p.LastName.Raw()) + std::string(p.Bats.Raw()) +
         std::string(p.Throws.Raw()) + " " + std::to_string(p.Age) + "/" + std::to_string(p.Season);
}

}  // namespace

const store::PlayerRecord& PoolPlayer(int number) {
  // Static, so that the reference returned for a number outside the table stays valid after the
  // call.
  static const store::PlayerRecord kNone;
  store::LeaguePlayerTables& tables = store::PlayerTables();
  if (number < 1 || number > static_cast<int>(tables.Players.size())) return kNone;
  return tables.LeaguePlayers(number);
}

std::string GridPositionText(const store::PlayerRecord& p) {
  const int position = PoolPrimaryPosition(p);
  // Entry 10 of the abbreviations stands in for position 0, a player without fielding games.
  return std::string(narration::kPositionAbbreviations[static_cast<std::size_t>(position == 0 ? 10 : position)]);
}

void CancelDraftPick(int round, int position) {
  auto& picks = store::League().DraftPrefs.DraftPicks;
  // Copied, because the entry in the pick table is set to 0 before the roster search still needs
  // the number.
  const int player = picks(round, position);
  if (player <= 0) return;
  // Only his team and the pick change: the rest of his record, his home
  // park included, stays as the file holds it.
  store::PlayerRecord record = store::ReadPlayer(player);
  // His old team must be kept before the next line overwrites it; it decides whose roster is
  // searched.
  const int team = record.Team;
  record.Team = store::kFreeAgentTeam;
  store::WritePlayer(player, record);
  picks(round, position) = 0;
  store::WriteDraftLog();
  if (store::IsTeamNumber(team)) {
    // The roster is read again before it is changed, as the whole team record is written back
    // below.
    store::ReadTeamRecord(team);
    auto& roster = store::Teams(team).Roster;
    for (int slot = 1; slot <= 100; ++slot) {
      // The search goes on after a match, so a number held in two slots is cleared from both.
      if (roster[slot] == player) roster[slot] = 0;
    }
    store::WriteTeamRecord(team);
  }
  LeagueOps().DraftPoolLoaded = false;
  // Rebuilds the tables from the files, which by now hold the changed player, draft log and team.
  LoadAgents();
}

bool DeletePoolPlayer(int player) {
  if (player == 0 || player > PoolCount()) {
    platform::Tell("You must specify a player!");
    return false;
  }
  store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  if (!platform::Ask("Delete " + p.ShortName.Str() + "?")) return false;
  p.Team = store::kNoTeam;
  store::WritePlayer(player, p);
  return true;
}

bool DeleteAllFreeAgents() {
  // One refusal at either question ends the deletion before a record is touched.
  for (const char* question : {"Delete ALL Free Agents?", "Please confirm! Delete ALL Free Agents?"}) {
    if (!platform::Ask(question, question, platform::DialogIcon::Critical)) return false;
  }
  const int count = std::min(store::CountLeaguePlayers(), PoolCount());
  std::vector<int> deleted;
  for (int player = 1; player <= count; ++player) {
    store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
    if (p.Team != store::kFreeAgentTeam) continue;
    p.Team = store::kNoTeam;
    deleted.push_back(player);
  }
  WriteRecords(deleted);
  return true;
}

bool DeletePartialPlayers() {
  if (!platform::Ask("Delete all partial player data?")) return false;
  // Only free agents are compared: a rostered record is never deleted.
  const int count = PoolCount();
  std::map<std::string, int> fullest;
  for (int player = 1; player <= count; ++player) {
    const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
    if (p.Team != store::kFreeAgentTeam) continue;
    // A new key starts at 0, so the first record of a season sets the mark and later ones can only
    // raise it.
    int& most = fullest[PartialKey(p)];
    most = std::max(most, PartialUsage(p));
  }
  std::vector<int> deleted;
  for (int player = 1; player <= count; ++player) {
    store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
    // Only a record below the fullest of its key goes. Usages of 220, 310 and 530 leave the 530;
    // two records at 530 both stay. The marks were completed in the first pass, so deletions here
    // do not shift them.
    if (p.Team != store::kFreeAgentTeam || PartialUsage(p) >= fullest[PartialKey(p)]) continue;
    p.Team = store::kNoTeam;
    deleted.push_back(player);
  }
  WriteRecords(deleted);
  return !deleted.empty();
}

}  // namespace zephra::teams
