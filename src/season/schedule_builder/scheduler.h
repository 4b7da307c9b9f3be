#pragma once

#include <array>
#include <string>
#include <vector>

#include "season/schedule_builder/scheduling_teams.h"

// The computer scheduler: a season built as series placed in numbered
// series slots, two slots a week, from a few preferences per series length
// (2, 3 or 4 games). Every index below is the number it stands for (team
// 1..240, division 1..12, league 1..2, length 2..4, slot 1..); entry 0 is
// unused.
namespace zephra::season {

inline constexpr int kMaxSlots = 128;
inline constexpr int kTeamSlots = 241;

// The choices of the scheduler window; the list index is the count (0 none).
struct SchedulerPreferences {
  std::array<int, 5> TotalHome{};       // T(L)
  std::array<int, 5> DivisionHome{};    // D(L)
  std::array<int, 5> InterleagueHome{}; // I(L)
  bool AllStarBreak = false;
  bool SameLeagueAsDivision = false;  // "Consider teams in the same league as divisional opponents..."
  int StartMonth = 4;
  int StartDay = 1;
};

struct SchedulerState {
  // League structure, rebuilt on every activation.
  std::array<int, kTeamSlots> TeamInSchedule{};  // league of a team taking part, else 0
  std::array<int, kTeamSlots> Division{};
  std::array<int, 13> DivisionTeamCount{};
  std::array<bool, 13> DivisionInUse{};
  int DivisionsInUse = 0;
  int TeamsTakingPart = 0;
  std::array<std::array<int, 13>, 12> DivisionList{};  // [position 1..11][division]
  std::array<std::array<int, 3>, 62> LeagueList{};     // [position 1..61][league]
  std::array<int, 3> LeagueTeamCount{};
  std::array<int, 3> LeagueDivisionCount{};
  bool OddLeagueSize = false;
  bool InterleagueAvailable = false;

  // Targets per length.
  std::array<int, 5> TotalHomeTarget{}, DivisionHomeTarget{}, InterleagueHomeTarget{}, OtherDivisionHomeTarget{};
  bool SameLeagueAsDivision = false;

  // The slot table.
  int SlotCount = 0;
  int AllStarSlot = 0;
  std::array<int, kMaxSlots + 1> SlotLength{};
  std::array<int, kMaxSlots + 1> SlotFill{};
  std::vector<std::array<bool, kTeamSlots>> SlotBusy = std::vector<std::array<bool, kTeamSlots>>(kMaxSlots + 1);

  // The series built, in the order added (index 0 unused).
  std::vector<int> SeriesHome{0}, SeriesVisitor{0}, SeriesSlot{0}, SeriesLength{0};
  int SeriesCount() const { return static_cast<int>(SeriesHome.size()) - 1; }

  // Counters per length and team.
  std::array<std::array<int, kTeamSlots>, 5> HomeSeries{}, RoadSeries{}, OtherDivisionHome{}, OtherDivisionRoad{},
      InterleagueHome{}, InterleagueRoad{};
  // [length][opponent division][team]
  std::array<std::array<std::array<int, kTeamSlots>, 13>, 5> HomeVsDivision{}, RoadVsDivision{};
  // [length][opponent][team], flat.
  std::vector<int> HomeVsTeamTable = std::vector<int>(5 * kTeamSlots * kTeamSlots);
  std::vector<int> RoadVsTeamTable = std::vector<int>(5 * kTeamSlots * kTeamSlots);
  int& HomeVsTeam(int length, int opponent, int team) { return HomeVsTeamTable[(length * kTeamSlots + opponent) * kTeamSlots + team]; }
  int& RoadVsTeam(int length, int opponent, int team) { return RoadVsTeamTable[(length * kTeamSlots + opponent) * kTeamSlots + team]; }

  std::array<std::array<int, 3>, 5> LeagueRoundRobins{};  // [length][league]
};

// Division 1..12 of a team number, 0 for none.
int SchedulingDivision(int team);
// League 1..2 that owns a division.
int SchedulingDivisionLeague(int division);

// 4 x T(2) + 6 x T(3) + 8 x T(4).
int SeasonLength(const SchedulerPreferences& prefs);

// The warning text of the preferences, empty when they are acceptable.
std::string PreferenceWarning(const SchedulerPreferences& prefs, const SchedulerState& state);

// The window's activation: league structure and lists (one draw orders the
// teams within divisions), the odd-size and interleague flags. When
// `applyDefaults` is set the default preferences are put in `prefs`.
void ActivateScheduler(SchedulerState& state, const SchedulingTeams& teams, SchedulerPreferences& prefs,
                       bool applyDefaults);

// Interleague lists forced to none when interleague play is not offered.
void LimitInterleague(const SchedulerState& state, SchedulerPreferences& prefs);

// Steps 2..13 of "Create Schedule" after the preferences were accepted:
// division lists and their shuffles, raised divisional preferences (written
// back to `prefs`), the slot table and the five building steps.
void BuildSeason(SchedulerState& state, const SchedulingTeams& teams, SchedulerPreferences& prefs);

// Erases the building state and lays out the slot table for `prefs`.
void PrepareSlots(SchedulerState& state, const SchedulerPreferences& prefs);

// Adds at most one series of `length` games: `home` hosting `visitor`.
void AddSeries(SchedulerState& state, int length, int home, int visitor);

// Slots of `length` free for both teams (not the All-Star slot).
int FreeCommonSlots(const SchedulerState& state, int length, int home, int visitor);

// The building steps, in the build's order.
void BuildInterLeague(SchedulerState& state);
void MainDivisionalRoutine(SchedulerState& state);
void BuildExtraDivisionalGames(SchedulerState& state);
void BuildIntra(SchedulerState& state);
void BuildMissingGames(SchedulerState& state);

// List rotations and round robins, exposed for their own checks.
void ShiftDivision(SchedulerState& state, int division);
void ShiftLeague(SchedulerState& state, int league);
void DivisionRoundRobin(SchedulerState& state, int division, int length, int rounds);
void LeagueRoundRobin(SchedulerState& state, int league, int length, int rounds);
void PartialLeagueRoundRobin(SchedulerState& state, int league, int length, int partialRounds);

// Lays the season on the calendar from the start date and replaces the
// schedule in memory. Refuses (false, nothing changed) a season with more
// games than the schedule holds.
bool BuildSchedule(SchedulerState& state, int startMonth, int startDay);

// Season day k from a start date; February has 28 days. Room for the
// longest slot table, beyond the 330 days accepted preferences need.
inline constexpr int kCalendarDays = 460;
struct CalendarDate {
  int Month = 0;
  int Day = 0;
};
std::array<CalendarDate, kCalendarDays + 1> SeasonCalendar(int startMonth, int startDay);

}  // namespace zephra::season
