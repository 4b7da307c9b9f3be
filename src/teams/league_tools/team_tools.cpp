/*
 * Runs the whole-league edits a user picks on one screen: changing who manages the teams,
 * releasing players and emptying team slots. ExecuteTeamTools asks once, then runs the chosen
 * edits one after another on the shared store tables, with ReleaseAllPlayersToPool and
 * DeleteAllTeams also callable on their own. Releasing rewrites the draft log, then the player
 * records, then the rosters. Deleting empties the team slots first and the schedule last, and does
 * not touch player records, so a release must come before it.
 */
#include "teams/league_tools/team_tools.h"

#include <string>

#include "loading/team_load.h"
#include "platform/dialogs.h"
#include "store/league/draft_log_file.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_numbers.h"
#include "store/league/teams/team_reset.h"
#include "store/records/teams/manager_record.h"
#include "store/state/sides.h"
#include "teams/empty_league_file.h"
#include "teams/league_tools/league_passes.h"
#include "teams/stat_resets.h"

namespace zephra::teams {

namespace {

constexpr std::uint8_t kTagSet = 99;
// Colours are packed with red in the low byte: 255 is full red and 16777215 (0xFFFFFF) is white.
constexpr std::int32_t kWhite = 16777215;
constexpr std::int32_t kRed = 255;
constexpr std::uint8_t kNotInLeague = 99;

void SetGeneralManagers(std::uint8_t computer) {
  ForEachLeagueTeamLoaded([computer](int team) { store::Managers(team).ComputerGM = computer; });
}

void ClearDailyLineupsOf(int team) { ClearDailyLineupEntries(store::Managers(team), store::TeamLineups(team)); }

void ForgetDraftPicks() {
  store::ReadDraftLog();
  store::LeagueTables& league = store::League();
  const int rounds = league.DraftLog.Rounds;
  // Rounds comes from the log just read, and the cap of 40 bounds the walk whatever it holds.
  for (int round = 1; round <= rounds && round <= 40; ++round) {
    for (int position = 1; position <= 240; ++position) league.DraftPrefs.DraftPicks(round, position) = 0;
  }
  store::WriteDraftLog();
}

// The player's team ties and every place the manager pages gave him.
void Release(store::PlayerRecord& p) {
  p.Team = store::kFreeAgentTeam;
  p.OldTeamNumber = store::kFreeAgentTeam;
  // January 1 to December 31, so he counts as available all year.
  p.AvailableFromMonth = 1;
  p.AvailableFromDay = 1;
  p.AvailableToMonth = 12;
  p.AvailableToDay = 31;
  p.InactiveFromMonth = {};
  p.InactiveFromDay = {};
  p.InactiveToMonth = {};
  p.InactiveToDay = {};
  p.DraftRound = 0;
  p.Field1164 = 0;  // the draft pick
  p.BullpenSpot = 0;
  p.MopUp = 0;
  p.LongRelief = 0;
  p.SetupRank = {};
  p.CloserRank = {};
  p.PinchHitRank = {};
  p.StarterDontPitchPast = {};
  p.DepthRank = {};
  p.Field1001 = {};  // the preferred positions
  p.SavedLineupSpot = {};
  p.SavedLineupPosition = {};
}

// The number test comes first and short-circuits, so Teams is not indexed with the free-agent
// value or another non-team number.
bool PlaysInLeague(int team) { return store::IsTeamNumber(team) && store::Teams(team).InLeague == 1; }

}  // namespace

void ReleaseAllPlayersToPool() {
  ForgetDraftPicks();
  // Only released players are written, so only they keep the team they came from.
  ForEachPlayerRecord([](int, store::PlayerRecord& p) {
    if (!PlaysInLeague(p.Team)) return;
    // A tag that is already set and not blank is kept, so a second release does not replace the
    // first origin. This must run before Release, which overwrites p.Team.
    if (p.OriginalTeamMarker != kTagSet || p.OriginalTeam.Str().empty()) {
      p.OriginalTeamMarker = kTagSet;
      if (p.Team <= 80) p.OriginalTeam.Set(store::Teams(p.Team).Abbreviation.Str());
    }
    Release(p);
  });
  ForEachLeagueTeamLoaded([](int team) {
    store::Teams(team).Roster = {};
    ClearDailyLineupsOf(team);
  });
}

void DeleteAllTeams() {
  {
    const CursorsKept cursors;
    for (int team : store::kTeamNumbers) {
      // Each slot is worked on as side one and must be saved from there before the next load takes
      // its place.
      LoadTeamIntoSideOne(team);
      store::TeamRecord& t = store::Teams(team);
      t.InLeague = kNotInLeague;
      t.City.Set("");
      t.Nickname.Set("");
      t.Abbreviation.Set("");
      t.ManagerName.Set("");
      t.RealWins = 0;
      t.RealLosses = 0;
      t.HomePark = 0;
      t.HomeBackColor = kRed;
      t.HomeForeColor = kWhite;
      store::ZeroTeamRecords(t, store::TeamLineups(team));
      store::Managers(team).CurrentMonth = 0;
      store::Managers(team).CurrentDay = 0;
      ClearDailyLineupsOf(team);
      loading::SaveTeam(1);
    }
  }
  store::SaveTeamRecord();
  store::LoadLeagueTeams();
  EmptyLeagueFile(store::kManagerFile);
  store::LoadSchedule();
  store::League().ScheduleCount = 0;
  EmptyLeagueFile(store::League().ScheduleFileName);
  store::SaveScheduleRecord();
}

bool ExecuteTeamTools(const TeamToolChoices& choices, const platform::BusyPointer& busy) {
  if (!platform::Ask("Execute Team Tools?", "Execute Team Tools?", platform::DialogIcon::Critical)) return false;
  platform::SetBusy(busy, true);
  if (choices.HumanGM) SetGeneralManagers(0);
  if (choices.ComputerGM) SetGeneralManagers(1);
  // Release has to precede delete: it picks players by InLeague == 1 and copies team
  // abbreviations, and DeleteAllTeams sets InLeague to 99 and blanks the names. In the other order
  // no player would pass PlaysInLeague.
  if (choices.ReleaseAll) ReleaseAllPlayersToPool();
  if (choices.DeleteAll) DeleteAllTeams();
  return true;
}

}  // namespace zephra::teams
