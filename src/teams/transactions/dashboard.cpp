/*
 * Lists the league's teams with their roster counts and carries out league-wide changes to
 * managers, limits and rosters. Counting loads a team into side 1 as on its next game day and
 * keeps the result, so listing again needs no load until ForgetDashboardLoads clears it. The
 * roster tools take the admitted teams one by one through load, change and save on side 1, and
 * drop the kept counts afterwards. GameInProgress is shared with the loading code: it is raised
 * for a next-game load and must be down again before a save.
 */
#include "teams/transactions/dashboard.h"

#include <algorithm>

#include "manager/default_settings.h"
#include "manager/general_manager/gm_state.h"
#include "manager/general_manager/roster_trim.h"
#include "manager/gm_roster_moves.h"
#include "manager/roster_counts.h"
#include "manager/state.h"
#include "platform/dialogs.h"
#include "store/state/cursors.h"
#include "store/state/game_facts.h"
#include "store/league/draft_log_file.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/open/roster_limits.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_files.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "teams/draft/draft_order.h"
#include "teams/draft/general_managers.h"
#include "teams/player_moves/move_steps.h"
#include "teams/roster/info_row.h"
#include "teams/transactions/transaction_steps.h"
#include "teams/transactions/transactions_state.h"

namespace zephra::teams {

namespace {

constexpr int kSide = 1;
// October 1 stands in as the date of a team with no unplayed game.
constexpr int kNoGameMonth = 10;
constexpr int kNoGameDay = 1;
constexpr int kFewestFull = 10;
constexpr int kMostFull = 100;
// The active list runs from 15 to 45 players, which makes 31 rows after "No Limit".
constexpr int kFewestActive = 15;
constexpr int kMostActive = 45;
// Targets for games and starts are held in one byte, which ends at 255; the cap keeps scaled
// values below that.
constexpr int kTargetCap = 250;

const char* KindText(int flag) { return flag == 1 ? "Computer" : "Human"; }

// The two comparisons must agree: Computer admits flag 1, and Human admits any other flag. For
// Human with flag 1 it is false == true, so the team is left out.
bool Admitted(ApplyTo teams, int flag) {
  return teams == ApplyTo::All || (teams == ApplyTo::Computer) == (flag == 1);
}

// The team loaded into side 1 for the date of its next game, as a game day
// would see it.
void LoadForNextGame(int team) {
  // The date and the flag must be set before the load, which is meant to see them. GameInProgress
  // is left raised, and lowering it is the caller's task.
  const std::array<int, 2> date = NextGameDate(team);
  store::GameFacts& game = store::CurrentGameFacts();
  game.GameInProgress = true;
  game.CurrentMonth = date[0];
  game.CurrentDay = date[1];
  LoadSide(kSide, team);
}

// The answer is a reference into the shared table, filled on the first request for a team. A
// filling call replaces whatever side 1 held and lowers the game flag once the players are
// counted.
const DashboardLoad& Counts(int team) {
  DashboardLoad& load = DashboardTeamLoads()[team];
  if (load.Known) return load;
  LoadForNextGame(team);
  manager::CountRosterByGroup();
  store::CurrentGameFacts().GameInProgress = false;
  const std::array<int, 2> date = NextGameDate(team);
  load = {true, date[0], date[1], manager::Roster().TeamPlayerCount, manager::Roster().AvailablePlayerCount};
  return load;
}

void WriteManagerRecords(int team) {
  store::WriteManagerRecord(team);
  store::WriteTeamLineupRecord(team);
}

void SetCoachFlag(int team, RunBy kind) {
  store::Managers(team).ManagerControl = static_cast<std::uint8_t>(kind);
  WriteManagerRecords(team);
}

// Runs the step for the teams in use, in the order of kTeamNumbers. The test is made just before
// each step, so a step sees the changes of earlier ones.
template <class Step>
void ForEachLeagueTeam(Step step) {
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1) step(team);
  }
}

void ScaleTarget(std::int16_t& target, int actual, double share) {
  // Halves round to the even neighbour: 5 at 50 percent is 2.5 and gives 2, while 7 gives 3.5 and
  // so 4. The clamp then keeps the result within 16 bits.
  target = store::ClampToInt16(store::RoundHalfEven(actual * share));
}

void ScaleCappedTarget(std::uint8_t& target, int actual, double share) {
  // The cap applies before rounding and the cast: 200 at 150 percent would be 300, which a byte
  // can't hold, and becomes 250.
  target = static_cast<std::uint8_t>(store::RoundHalfEven(std::min(actual * share, double{kTargetCap})));
}

void ManagePlayers(const ManagementTools& tools, int team) {
  store::LoadedSides& sides = store::Sides();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = sides.SidePlayers(kSide, slot);
    if (p.Team != team) continue;
    store::PlayerRecord2& extended = sides.SidePlayers2(kSide, slot);
    // One flag is set per player: the innings flag for primary position 1, the at-bats flag for
    // the rest. If both tools are chosen, the unchecking below runs second and wins.
    if (tools.DeactivateAtTarget) {
      (PrimaryPosition(p) == 1 ? extended.DeactivateOverTargetIP : extended.DeactivateOverTargetAB) = 1;
    }
    if (tools.UncheckDeactivate) {
      extended.DeactivateOverTargetAB = 0;
      extended.DeactivateOverTargetIP = 0;
    }
  }
}

void ManageSlots(const ManagementTools& tools, int team) {
  store::LoadedSides& sides = store::Sides();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = sides.SidePlayers(kSide, slot);
    // Usage targets are limited to the team's own players. The active and date tools that follow
    // work on every slot of the side, whoever the player belongs to.
    if (tools.TargetUsage && p.Team == team) SetTargetUsage(kSide, slot, tools.UsagePercent);
    if (tools.AllActive) p.Inactive = 0;
    if (tools.AllAvailable) {
      p.AvailableFromMonth = 1;
      p.AvailableFromDay = 1;
      p.AvailableToMonth = 12;
      p.AvailableToDay = 31;
    }
    // Making everyone available also wipes the five inactive periods, so no dated absence is left
    // beside the window of January 1 to December 31.
    if (tools.AllAvailable || tools.ClearInactiveDates) {
      for (int period = 1; period <= 5; ++period) {
        p.InactiveFromMonth[period] = 0;
        p.InactiveFromDay[period] = 0;
        p.InactiveToMonth[period] = 0;
        p.InactiveToDay[period] = 0;
      }
    }
  }
}

// The steps share side 1, so the load comes first and the save last. The default profile is set
// before the depth charts and the manager tables after them. Saved lineups are erased before new
// ones are built, so choosing both leaves the rebuilt lineups in place.
void ManageTeam(const ManagementTools& tools, int team) {
  LoadSide(kSide, team);
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) store::Sides().UsedInGame(kSide, slot) = 0;
  ManagePlayers(tools, team);
  if (tools.DefaultPreferences) manager::SetDefaultManagerProfile();
  if (tools.PitchingDepthChart) manager::SetDefaultPitchingDepthChart();
  if (tools.PositionDepthChart) manager::SetDefaultPositionDepthCharts();
  if (tools.DefaultPreferences) manager::SetDefaultManagerTables();
  if (tools.PinchHittingDepthChart) manager::SetDefaultPinchHitLists();
  if (tools.EraseSavedLineups) manager::ClearSavedLineups();
  if (tools.CreateLineups) manager::RebuildTeamLineups();
  ManageSlots(tools, team);
  if (tools.ClearDailyLineups) ClearDailyLineups(team);
  SaveSide(kSide, team);
}

}  // namespace

std::array<int, 2> NextGameDate(int team) {
  const store::LeagueTables& league = store::League();
  for (int game = 1; game <= league.ScheduleCount; ++game) {
    const store::ScheduleRecord& g = league.Schedule[game];
    // The first unplayed game in schedule order decides; dates are not compared, so the result
    // rests on the order of the schedule.
    if (g.Status.Str() == "U" && (g.VisitorTeam == team || g.HomeTeam == team)) return {g.Month, g.Day};
  }
  return {kNoGameMonth, kNoGameDay};
}

std::vector<DashboardRow> DashboardRows() {
  std::vector<DashboardRow> rows;
  for (int team : LeagueTeamOrder()) {
    // On a first listing this loads team after team into side 1, so a caller can't count on what
    // the side held before.
    const DashboardLoad& load = Counts(team);
    const store::TeamRecord& record = store::Teams(team);
    const store::ManagerRecord& manager = store::Managers(team);
    DashboardRow row{team, {}};
    row.Cells[0] = platform::Padded(record.City.Str(), 15) + " ";
    row.Cells[1] = platform::Padded(record.ManagerName.Str(), 20) + " ";
    row.Cells[2] = MonthText(load.Month) + SignedText(load.Day);
    row.Cells[3] = std::to_string(load.Players);
    row.Cells[4] = std::to_string(load.Active);
    row.Cells[5] = KindText(manager.ComputerGM);
    row.Cells[6] = KindText(manager.ManagerControl);
    rows.push_back(std::move(row));
  }
  return rows;
}

// Needed after any change to rosters or availability, because Counts trusts a known entry without
// looking at the team again.
void ForgetDashboardLoads() {
  for (DashboardLoad& load : DashboardTeamLoads()) load = {};
}

void ToggleGeneralManager(int team) {
  store::ReadDraftLog();
  SetGeneralManagerKind(team, store::Managers(team).ComputerGM == 1 ? kHumanGeneralManager : kComputerGeneralManager);
}

void SetAllGeneralManagers(RunBy kind) {
  store::ReadDraftLog();
  ForEachLeagueTeam([kind](int team) { SetGeneralManagerKind(team, static_cast<int>(kind)); });
}

void ToggleCoach(int team) {
  const RunBy kind = store::Managers(team).ManagerControl == 1 ? RunBy::Human : RunBy::Computer;
  SetCoachFlag(team, kind);
  // The schedule is loaded before the letters are set and saved after the loop, so the new letters
  // go out with it.
  store::LoadSchedule();
  store::LeagueTables& league = store::League();
  const char* letter = kind == RunBy::Computer ? "C" : "H";
  for (int game = 1; game <= league.ScheduleCount; ++game) {
    store::ScheduleRecord& g = league.Schedule[game];
    // Letter 1 belongs to the visitor and letter 2 to the home team. Games are marked whatever
    // their status.
    if (g.VisitorTeam == team) g.ManagerType[1].Set(letter);
    if (g.HomeTeam == team) g.ManagerType[2].Set(letter);
  }
  store::SaveScheduleRecord();
}

void SetAllCoaches(RunBy kind) {
  ForEachLeagueTeam([kind](int team) { SetCoachFlag(team, kind); });
}

std::vector<std::string> FullLimitEntries() {
  std::vector<std::string> entries{"No Limit"};
  for (int players = kFewestFull; players <= kMostFull; ++players) entries.push_back(std::to_string(players) + " Players");
  return entries;
}

std::vector<std::string> ActiveLimitEntries() {
  std::vector<std::string> entries{"No Limit"};
  for (int players = kFewestActive; players <= kMostActive; ++players) {
    entries.push_back(std::to_string(players) + " players");
  }
  return entries;
}

int FullLimitRow() {
  const int limit = store::League().LeagueRules.FullRosterLimit;
  // Row 0 is "No Limit" and row 1 is 10 players, so a limit of 25 is row 25 - 9 = 16.
  return limit < kFewestFull || limit >= kMostFull ? 0 : limit - (kFewestFull - 1);
}

// A choice past the list's last row shows as "No Limit".
int ActiveLimitRow() {
  // The rule stores the row itself, not a number of players: choice 11 is the row for 25 players.
  const int choice = store::League().LeagueRules.RosterLimitChoice;
  return choice > kMostActive - kFewestActive + 1 ? 0 : choice;
}

void ChooseFullLimitRow(int row) {
  // The reverse of FullLimitRow: row 16 stores 16 + 10 - 1 = 25, and row 0 stores 0.
  store::League().LeagueRules.FullRosterLimit = static_cast<std::uint8_t>(row == 0 ? 0 : row + kFewestFull - 1);
  store::SaveLeagueRules();
}

void ChooseActiveLimitRow(int row) {
  store::League().LeagueRules.RosterLimitChoice = static_cast<std::uint8_t>(row);
  store::SaveLeagueRules();
}

void StoreReduceToFullLimit(bool checked) {
  store::League().LeagueRules.RequireRosterLimit = checked ? 1 : 0;
  store::SaveLeagueRules();
}

bool ExecuteRosterLimitTools(const LimitTools& tools) {
  if (!tools.SetActiveToLimit && !tools.ReduceToFullLimit) {
    platform::Tell("No Roster Tools Selected!");
    return false;
  }
  // Only the releasing tool asks, since setting active players gives nobody away. A No ends the
  // call before any team is loaded.
  if (tools.ReduceToFullLimit &&
      !platform::Ask("Reduce rosters to the league limit by releasing players to the free agent pool? This can't be "
                     "reversed.\n\nPlease confirm!",
                     "Please Confirm!")) {
    return false;
  }
  ForEachLeagueTeam([&tools](int team) {
    // Teams are chosen here by who runs the general manager, while ExecuteRosterManagerTools goes
    // by who runs the coach.
    if (!Admitted(tools.Teams, store::Managers(team).ComputerGM)) return;
    LoadForNextGame(team);
    // Trimming comes first, so the moves that follow work on the roster that is left.
    if (tools.ReduceToFullLimit) manager::TrimComputerRoster();
    if (tools.SetActiveToLimit) {
      // The flag is up just for this team's moves and lowered straight after, so other roster
      // moves don't run under it.
      manager::GM().ApplyRosterLimits = true;
      store::SetRosterLimits();
      manager::ComputerGMRosterMoves();
      manager::GM().ApplyRosterLimits = false;
    }
    // The save runs outside the game day: a game in progress would be posted.
    store::CurrentGameFacts().GameInProgress = false;
    SaveSide(kSide, team);
  });
  // The kept counts describe the rosters before the changes, so they are dropped before the league
  // is opened again.
  ForgetDashboardLoads();
  store::OpenLeague();
  platform::Tell("Rosters Updated!");
  return true;
}

void ExecuteRosterManagerTools(const ManagementTools& tools) {
  // Lowered once for the whole run, as ManageTeam loads and saves without touching the flag.
  store::CurrentGameFacts().GameInProgress = false;
  ForEachLeagueTeam([&tools](int team) {
    if (Admitted(tools.Teams, store::Managers(team).ManagerControl)) ManageTeam(tools, team);
  });
  ForgetDashboardLoads();
  platform::Tell("Complete!", "");
}

void SetTargetUsage(int side, int slot, int percent) {
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const double share = percent / 100.0;
  ScaleTarget(p.TargetAtBats, p.SeasonBatting.AB, share);
  // Outs become whole innings before scaling: 200 outs are 66 innings, and 90 percent of that is
  // 59.4, stored as 59.
  ScaleTarget(p.TargetInnings, p.Pitching[1].Outs / 3, share);
  ScaleCappedTarget(p.TargetGames, p.Pitching[1].G, share);
  ScaleCappedTarget(p.TargetStarts, p.Pitching[1].GS, share);
}

}  // namespace zephra::teams
