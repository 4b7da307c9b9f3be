/*
 * Takes teams out of the league and opens their slots. EmptyTeam does the work for one team
 * through side 1: it loads the team, frees its players, blanks and zeroes its records and saves
 * it. The callers then save the team record and strike the teams' games from the schedule, which
 * is done once for a whole list. Both ways of deleting ask two questions before anything changes.
 */
#include "teams/team_slots/team_deletion.h"

#include <utility>

#include "loading/team_load.h"
#include "platform/dialogs.h"
#include "store/league/teams/team_reset.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/records/record_file.h"
#include "teams/stat_resets.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"

namespace zephra::teams {

namespace {

// The team's own players become free agents, written at once because the
// emptied roster no longer lists them for the team save.
void FreeTeamPlayers(int team) {
  store::TeamRecord& record = store::Teams(team);
  std::vector<std::pair<long, const store::PlayerRecord*>> freed;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    const int number = record.Roster[slot];
    // Just the players who name this team are freed. Someone listed here who belongs elsewhere
    // keeps his record, though the roster entry is cleared for him too.
    if (number > 0 && p.Team == team) {
      p.Team = store::kFreeAgentTeam;
      freed.emplace_back(number, &p);
    }
    record.Roster[slot] = 0;
  }
  store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength)
      .WriteEachChanged(freed);
}

// The order matters: the load must come first because FreeTeamPlayers reads the players from side
// 1, and the save last so that it stores the emptied record. InLeague at 0 is what makes the slot
// count as open elsewhere.
void EmptyTeam(int team) {
  loading::LoadTeam(team, 1);
  // Its emptying works on side 1, with the replay statistics.
  store::Cursor().StatSet = 2;
  FreeTeamPlayers(team);
  store::TeamRecord& record = store::Teams(team);
  record.InLeague = 0;
  record.City.Set("");
  record.Nickname.Set("");
  record.Abbreviation.Set("");
  record.ManagerName.Set("");
  store::ZeroTeamRecords(record, store::TeamLineups(team));
  loading::SaveTeam(1);
}

// Every scheduled game of the teams is marked deleted and the schedule
// saved without them.
void DropScheduledGames(const std::vector<int>& teams) {
  // The schedule is read in before the marking, so the statuses are set on the loaded games that
  // the save below then works from.
  store::LoadSchedule();
  store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    store::ScheduleRecord& g = league.Schedule[n];
    for (int team : teams) {
      if (g.VisitorTeam == team || g.HomeTeam == team) store::SetStatus(g, 'D');
    }
  }
  store::SaveScheduleRecord();
}

// A deletion cannot be undone: its questions carry the stop sign.
bool AskCritical(const std::string& question) {
  return platform::Ask(question, question, platform::DialogIcon::Critical);
}

}  // namespace

std::vector<DeletableTeam> DeletableTeams() {
  std::vector<DeletableTeam> teams;
  for (int t : store::kTeamNumbers) {
    const store::TeamRecord& team = store::Teams(t);
    // Wins and losses adding up to 0 stand for a season without a decided game.
    if (team.InLeague == 1 && team.Wins + team.Losses == 0) teams.push_back({t, team.City.Str()});
  }
  // An exchange sort: after pass i the smallest remaining city stands at i. C, A, B becomes A, C,
  // B in the first pass and A, B, C in the second. Comparison is by character code, so capitals
  // come before small letters.
  for (std::size_t i = 0; i < teams.size(); ++i) {
    for (std::size_t j = i + 1; j < teams.size(); ++j) {
      if (teams[j].City < teams[i].City) std::swap(teams[i], teams[j]);
    }
  }
  return teams;
}

bool DeleteTeamOfTile(int team) {
  if (!store::IsTeamNumber(team) || store::Teams(team).InLeague != 1) {
    platform::Tell("You must right-click a team to delete!");
    return false;
  }
  const std::string city = store::Teams(team).City.Str();
  if (!AskCritical("Delete " + city + "?")) return false;
  if (!AskCritical("Please Confirm! Delete " + city + "?")) return false;
  EmptyTeam(team);
  store::SaveTeamRecord();
  DropScheduledGames({team});
  store::Cursor().CurrentTeam = 0;
  return true;
}

bool DeleteTeams(const std::vector<int>& teams, const platform::BusyPointer& busy) {
  if (teams.empty()) {
    platform::Tell("No teams selected!");
    return false;
  }
  const std::string count = " " + std::to_string(teams.size());
  if (!AskCritical("Teams to delete:" + count + "?")) return false;
  if (!AskCritical("Please confirm. Teams to delete:" + count + "?")) return false;
  platform::SetBusy(busy, true);
  for (int team : teams) {
    // The slot is checked again for each number, so a team listed twice is emptied once: the first
    // time round sets InLeague to 0.
    if (store::IsTeamNumber(team) && store::Teams(team).InLeague == 1) EmptyTeam(team);
  }
  DropScheduledGames(teams);
  store::SaveTeamRecord();
  // The tables are read again after both saves, so they reflect what the files now hold.
  store::LoadLeagueTeams();
  platform::SetBusy(busy, false);
  platform::Tell("Teams Deleted:" + count);
  return true;
}

}  // namespace zephra::teams
