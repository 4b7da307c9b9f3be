#pragma once

#include <array>
#include <string>
#include <vector>

// The coach and general manager dashboard: one row per league team with its
// next game, roster counts and who runs it, the toggles of its general
// manager and coach, the league's two roster limits and the two batches of
// roster tools.
namespace zephra::teams {

enum class RunBy { Human = 0, Computer = 1 };

struct DashboardRow {
  int Team = 0;
  // Team, coach, next game, roster, active, general manager, coach kind.
  std::array<std::string, 7> Cells;
};

// The league's teams by city. A team is loaded for its counts only when
// they are not known yet; ForgetDashboardLoads() makes every team load again.
std::vector<DashboardRow> DashboardRows();
void ForgetDashboardLoads();
// The month and day of the team's first unplayed game, October 1 without one.
std::array<int, 2> NextGameDate(int team);

// The general manager kind is kept the same in "DRAFTLOG" and "BBManager".
void ToggleGeneralManager(int team);
void SetAllGeneralManagers(RunBy kind);
// A coach toggled in the grid rewrites the team's letters throughout the
// schedule; the all-team setting leaves the schedule alone.
void ToggleCoach(int team);
void SetAllCoaches(RunBy kind);

// The two roster limit lists, their rows for the rules, and a chosen row
// stored in the rules and saved.
std::vector<std::string> FullLimitEntries();
std::vector<std::string> ActiveLimitEntries();
int FullLimitRow();
int ActiveLimitRow();
void ChooseFullLimitRow(int row);
void ChooseActiveLimitRow(int row);
void StoreReduceToFullLimit(bool checked);

// Which teams a batch works on: all, the computer-run ones, the human-run ones.
enum class ApplyTo { All = 0, Computer = 1, Human = 2 };

struct LimitTools {
  bool SetActiveToLimit = false;
  bool ReduceToFullLimit = false;
  ApplyTo Teams = ApplyTo::Computer;
};
// "Execute Roster Limit Tools"; false when nothing was chosen or the user
// did not confirm.
bool ExecuteRosterLimitTools(const LimitTools& tools);

struct ManagementTools {
  ApplyTo Teams = ApplyTo::Computer;
  bool DeactivateAtTarget = false;
  bool UncheckDeactivate = false;
  bool DefaultPreferences = false;
  bool PitchingDepthChart = false;
  bool PositionDepthChart = false;
  bool TargetUsage = false;
  int UsagePercent = 100;
  bool PinchHittingDepthChart = false;
  bool EraseSavedLineups = false;
  bool CreateLineups = false;
  bool AllActive = false;
  bool AllAvailable = false;
  bool ClearInactiveDates = false;
  bool ClearDailyLineups = false;
};
void ExecuteRosterManagerTools(const ManagementTools& tools);

// The usage targets of the loaded player at `percent` of his real season.
void SetTargetUsage(int side, int slot, int percent);

}  // namespace zephra::teams
