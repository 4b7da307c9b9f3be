/*
 * Turns the listed players into deleted players or free agents after two confirmations.
 * `ApplyFoundPlayersTool` changes each player's team code first, then uses the old code to decide
 * whether the player is written to file and whether a team still has to let him go. `LeaveTeam`
 * does the latter, on the team's roster and then on its daily lineups.
 */
#include "reports/database/found_player_tools.h"

#include "platform/dialogs.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/teams/daily_lineup_entries.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::reports {

namespace {

bool Combined(int code) {
  return code == store::kComboLeagueOneTeam || code == store::kComboLeagueTwoTeam ||
         code == store::kComboBothLeaguesTeam;
}

// Empties the last roster slot holding `player` and every daily lineup
// entry of that slot, with its position.
void LeaveTeam(int team, int player) {
  store::ReadTeamRecord(team);
  store::TeamRecord& record = store::Teams(team);
  int slot = 0;
  for (int s = 1; s <= 100; ++s)
    if (record.Roster[s] == player) slot = s;
  // A player missing from the roster leaves both the team record and the lineups unwritten.
  if (slot == 0) return;
  record.Roster[slot] = 0;
  store::WriteTeamRecord(team);
  store::LoadManagerRecords(team);
  // Lineup entries hold roster slots, not player numbers. If slot 7 were emptied and an entry
  // still said 7, that entry would point at nobody, or at whoever takes the slot next.
  store::ForEachDailyEntry(store::Managers(team), store::TeamLineups(team),
                           [slot](std::uint8_t& entry, std::uint8_t& position) {
                             if (entry != slot) return;
                             entry = 0;
                             position = 0;
                           });
  store::SaveManagerRecords(team);
}

}  // namespace

std::string FoundPlayersQuestion(FoundPlayersTool tool, int count) {
  const std::string n = " " + std::to_string(count);
  if (tool == FoundPlayersTool::Delete) return "Delete" + n + " players?";
  return "Release" + n + (count == 1 ? " player to the free agent pool?" : " players to the free agent pool?");
}

bool ConfirmFoundPlayersTool(FoundPlayersTool tool, int count) {
  if (count <= 0) {
    platform::Tell(kNoPlayersFound);
    return false;
  }
  // Both questions carry the error icon: there is no undo.
  const std::string question = FoundPlayersQuestion(tool, count);
  // A no to the first question ends it; the second is asked only after a yes.
  if (!platform::Ask(question, question, platform::DialogIcon::Critical)) return false;
  const std::string confirm = "Confirm. " + question;
  return platform::Ask(confirm, confirm, platform::DialogIcon::Critical);
}

void ApplyFoundPlayersTool(FoundPlayersTool tool, const std::vector<int>& players) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  const int newCode = tool == FoundPlayersTool::Delete ? store::kNoTeam : store::kFreeAgentTeam;
  for (const int player : players) {
    // Player numbers start at 1; one outside the table is skipped and the rest still go through.
    if (player < 1 || player > static_cast<int>(tables.Players.size())) continue;
    store::PlayerRecord& p = tables.LeaguePlayers(player);
    // The old team is kept because the next line overwrites it, and both tests below depend on it.
    const int team = p.Team;
    p.Team = static_cast<decltype(p.Team)>(newCode);
    if (!Combined(team)) store::WritePlayer(player, p);
    if (store::IsTeamNumber(team)) LeaveTeam(team, player);
  }
}

}  // namespace zephra::reports
