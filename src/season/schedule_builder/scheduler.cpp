/*
 * Plans a season as series placed in numbered slots, where a slot has one series length and takes
 * a team at most once. ActivateScheduler counts teams and divisions and fills the league lists;
 * BuildSeason needs those, shuffles them, has PrepareSlots set targets and clear the tables, then
 * runs the building steps in turn. AddSeries records a series and keeps the counters in step, and
 * FreeCommonSlots tells how much room two teams share. SchedulerState carries the plan between the
 * calls.
 */
#include "season/schedule_builder/scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/text_helpers.h"
#include "season/schedule_builder/in_league_team_count.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"

namespace zephra::season {

namespace {

// League 1's divisions, then league 2's, in the order the lists visit them.
constexpr std::array<std::array<int, 6>, 3> kLeagueDivisions = {{{0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 9, 10}, {5, 6, 7, 8, 11, 12}}};

// Team number at position i (1..10) of division d.
int DivisionPositionTeam(int d, int i) {
  // Divisions 1 to 8 hold teams 1 to 80 in tens, 9 and 10 hold 201 to 220, 11 and 12 hold 221 to
  // 240. Division 6, position 3 is 3 + 10 + 40 = 53.
  if (d <= 4) return i + 10 * (d - 1);
  if (d <= 8) return i + 10 * (d - 5) + 40;
  if (d <= 10) return i + 10 * (d - 9) + 200;
  return i + 10 * (d - 11) + 220;
}

void CountStructure(SchedulerState& state, const SchedulingTeams& teams) {
  // Cleared first because ActivateScheduler and BuildSeason both count into the same state.
  state.TeamInSchedule.fill(0);
  state.Division.fill(0);
  state.DivisionTeamCount.fill(0);
  state.DivisionInUse.fill(false);
  state.TeamsTakingPart = 0;
  for (int t : store::kTeamNumbers) {
    if (!teams[t].InLeague) continue;
    ++state.TeamsTakingPart;
    state.TeamInSchedule[t] = store::TeamLeagueByNumber(t);
    const int d = SchedulingDivision(t);
    state.Division[t] = d;
    state.DivisionInUse[d] = true;
    ++state.DivisionTeamCount[d];
  }
  state.DivisionsInUse = static_cast<int>(std::count(state.DivisionInUse.begin() + 1, state.DivisionInUse.end(), true));
}

void MarkOddLeagueSize(SchedulerState& state) {
  state.OddLeagueSize = state.LeagueTeamCount[1] % 2 == 1 || state.LeagueTeamCount[2] % 2 == 1;
}

}  // namespace

int SchedulingDivision(int team) { return store::TeamDivision(team); }
int SchedulingDivisionLeague(int division) { return store::DivisionLeague(division); }

int SeasonLength(const SchedulerPreferences& prefs) {
  // Preferences count home series, and a team plays as many on the road, so each length counts
  // twice: 27 three-game series give 6 * 27 = 162 games.
  return 4 * prefs.TotalHome[2] + 6 * prefs.TotalHome[3] + 8 * prefs.TotalHome[4];
}

std::string PreferenceWarning(const SchedulerPreferences& prefs, const SchedulerState& state) {
  std::string text;
  if (SeasonLength(prefs) >= 200) text += "A maximum 200 games may be scheduled.";
  const auto& t = prefs.TotalHome;
  const auto& d = prefs.DivisionHome;
  const auto& i = prefs.InterleagueHome;
  // PrepareSlots puts four-game series in odd slots only. With 5, 10 and 15 home series of two,
  // three and four games there are 60 slots, and the 30 odd ones just hold the 30 four-game
  // series.
  if (t[4] > t[2] + t[3]) {
    text += " Four game series may not exceed the total of two and three game series.";
  } else {
    for (int length = 2; length <= 4; ++length) {
      if (t[length] < d[length] + i[length]) {
        text += " The total of division and interleague series may not exceed the total number of series.";
        break;
      }
    }
  }
  bool allDivisional = false;
  for (int length = 2; length <= 4; ++length) allDivisional = allDivisional || (t[length] > 0 && t[length] == d[length]);
  bool oddDivision = false;
  for (int division = 1; division <= 12; ++division) oddDivision = oddDivision || state.DivisionTeamCount[division] % 2 == 1;
  if (allDivisional && oddDivision && !prefs.SameLeagueAsDivision) {
    text += "You will need extra series to accommodate divisons with an odd number of teams.";
  }
  text = std::string(platform::Trimmed(text));
  return text.size() > 2 ? text : std::string{};
}

void ActivateScheduler(SchedulerState& state, const SchedulingTeams& teams, SchedulerPreferences& prefs,
                       bool applyDefaults) {
  CountInLeagueTeams();
  CountStructure(state, teams);

  for (auto& row : state.LeagueList) row.fill(0);
  state.LeagueTeamCount.fill(0);
  // One draw sets the direction for both leagues: downwards, step 1 takes position 10 of a
  // division and step 10 takes position 1.
  const bool downwards = store::RandomInt(2) == 1;
  for (int league = 1; league <= 2; ++league) {
    for (int d : kLeagueDivisions[league]) {
      if (!state.DivisionInUse[d]) continue;
      for (int step = 1; step <= 10; ++step) {
        const int t = DivisionPositionTeam(d, downwards ? 11 - step : step);
        if (teams[t].InLeague) state.LeagueList[++state.LeagueTeamCount[league]][league] = t;
      }
    }
  }
  MarkOddLeagueSize(state);

  int league1 = 0;
  int league2 = 0;
  for (int t : store::kTeamNumbers) {
    if (!teams[t].InLeague) continue;
    if (store::TeamLeagueByNumber(t) == 1) ++league1;
  }
  if (league1 > 0) {
    for (int t : store::kTeamNumbers) {
      if (teams[t].InLeague && store::TeamLeagueByNumber(t) == 2) ++league2;
    }
  }
  state.InterleagueAvailable = league1 == league2 && league1 > 0;

  if (applyDefaults) {
    const int n = state.DivisionTeamCount[1];
    prefs.TotalHome[3] = 27;
    prefs.InterleagueHome[3] = 3;
    // Division 1 stands for the rest: 5 teams give 3 * 4 = 12 home series, 6 teams give 2 * 5 =
    // 10.
    if (n != 0) prefs.DivisionHome[3] = n <= 5 ? 3 * (n - 1) : 2 * (n - 1);
    if (state.DivisionsInUse <= 2 && n <= 6) prefs.DivisionHome[3] += n - 1;
    // Comes after the general rule so that it wins: with 15 teams in three divisions, 8 and 4
    // replace 12 and 3.
    if (state.DivisionsInUse == 3 && n == 5 && state.LeagueTeamCount[1] == 15) {
      prefs.DivisionHome[3] = 8;
      prefs.InterleagueHome[3] = 4;
    }
  }
  // Runs after the defaults, which set interleague series without asking whether they are
  // possible.
  LimitInterleague(state, prefs);
}

void LimitInterleague(const SchedulerState& state, SchedulerPreferences& prefs) {
  if (!state.InterleagueAvailable) prefs.InterleagueHome.fill(0);
}

void BuildSeason(SchedulerState& state, const SchedulingTeams& teams, SchedulerPreferences& prefs) {
  CountInLeagueTeams();
  state.LeagueDivisionCount.fill(0);
  for (int d = 1; d <= 12; ++d) {
    if (state.DivisionInUse[d]) ++state.LeagueDivisionCount[SchedulingDivisionLeague(d)];
  }

  for (auto& row : state.DivisionList) row.fill(0);
  std::array<int, 13> filled{};
  for (int t : store::kTeamNumbers) {
    if (!teams[t].InLeague) continue;
    const int d = SchedulingDivision(t);
    // Positions count from 1, and filled[d] ends as the division's team count, the bound for the
    // draws below.
    state.DivisionList[++filled[d]][d] = t;
  }
  for (int draw = 0; draw < 100; ++draw) {
    const int d = store::RandomInt(12);
    if (filled[d] < 2) continue;
    const int k = store::RandomInt(filled[d]);
    std::swap(state.DivisionList[k][d], state.DivisionList[1][d]);
  }
  MarkOddLeagueSize(state);
  // Reorders the league lists made by ActivateScheduler; they are not rebuilt here, so that call
  // must come first.
  for (int draw = 0; draw < 100; ++draw) {
    const int league = store::RandomInt(2);
    const int count = state.LeagueTeamCount[league];
    if (count < 2) continue;
    const int a = store::RandomInt(count);
    const int b = store::RandomInt(count);
    std::swap(state.LeagueList[a][league], state.LeagueList[b][league]);
  }
  CountStructure(state, teams);

  const int largest = *std::max_element(state.DivisionTeamCount.begin() + 1, state.DivisionTeamCount.end());
  for (int length = 2; length <= 4; ++length) {
    // Raises the division series to one per opponent when the total leaves room. With a largest
    // division of 5, 27 in all and 3 interleague, 27 >= 3 + 4 lifts a 2 to 4. The caller's
    // preferences change too.
    if (prefs.DivisionHome[length] < largest - 1 &&
        prefs.TotalHome[length] >= prefs.InterleagueHome[length] + largest - 1) {
      prefs.DivisionHome[length] = largest - 1;
    }
  }

  // Must precede the building steps, as it wipes the tables and sets the targets AddSeries checks.
  PrepareSlots(state, prefs);
  BuildInterLeague(state);
  MainDivisionalRoutine(state);
  BuildExtraDivisionalGames(state);
  BuildIntra(state);
  BuildMissingGames(state);
}

void PrepareSlots(SchedulerState& state, const SchedulerPreferences& prefs) {
  state.SameLeagueAsDivision = prefs.SameLeagueAsDivision;
  for (int length = 0; length <= 4; ++length) {
    state.TotalHomeTarget[length] = prefs.TotalHome[length];
    state.DivisionHomeTarget[length] = prefs.DivisionHome[length];
    state.InterleagueHomeTarget[length] = prefs.InterleagueHome[length];
    // What remains goes to other divisions of the same league: 27 - 12 - 3 = 12.
    state.OtherDivisionHomeTarget[length] = prefs.TotalHome[length] - prefs.DivisionHome[length] - prefs.InterleagueHome[length];
  }
  state.SlotLength.fill(0);
  state.SlotFill.fill(0);
  for (auto& busy : state.SlotBusy) busy.fill(false);
  // Entry 0 is a placeholder, so the four parallel lists number series from 1.
  state.SeriesHome.assign(1, 0);
  state.SeriesVisitor.assign(1, 0);
  state.SeriesSlot.assign(1, 0);
  state.SeriesLength.assign(1, 0);
  for (auto* table : {&state.HomeSeries, &state.RoadSeries, &state.OtherDivisionHome, &state.OtherDivisionRoad,
                      &state.InterleagueHome, &state.InterleagueRoad}) {
    for (auto& row : *table) row.fill(0);
  }
  for (auto* table : {&state.HomeVsDivision, &state.RoadVsDivision}) {
    for (auto& byDivision : *table) {
      for (auto& row : byDivision) row.fill(0);
    }
  }
  std::fill(state.HomeVsTeamTable.begin(), state.HomeVsTeamTable.end(), 0);
  std::fill(state.RoadVsTeamTable.begin(), state.RoadVsTeamTable.end(), 0);
  for (auto& row : state.LeagueRoundRobins) row.fill(0);

  state.AllStarSlot = 0;
  state.SlotCount = 2 * (prefs.TotalHome[2] + prefs.TotalHome[3] + prefs.TotalHome[4]) + (prefs.AllStarBreak ? 1 : 0);
  // Accepted preferences need at most 87 slots; the table leaves room for the
  // six the last building step may append.
  state.SlotCount = std::min(state.SlotCount, kMaxSlots - 6);
  // The formula gives an odd slot just past the middle: 27 home series make 54 + 1 = 55 slots, and
  // the break falls on 2 * 13 + 3 = 29.
  if (prefs.AllStarBreak) state.AllStarSlot = 2 * (state.SlotCount / 4) + 3;

  const auto assign = [&state](int count, int length, bool oddOnly) {
    for (int placed = 0; placed < count; ++placed) {
      int s = 1;
      while (s <= state.SlotCount &&
             (state.SlotLength[s] != 0 || s == state.AllStarSlot || (oddOnly && s % 2 == 0))) {
        ++s;
      }
      if (s > state.SlotCount) return;
      state.SlotLength[s] = length;
    }
  };
  // Four-game series are placed first because they may use only odd slots, which the shorter ones
  // would otherwise fill.
  assign(2 * prefs.TotalHome[4], 4, true);
  assign(2 * prefs.TotalHome[3], 3, false);
  assign(2 * prefs.TotalHome[2], 2, false);
}

// Applies the same slot tests as AddSeries but not its targets, so AddSeries may still refuse a
// pair that has free slots.
int FreeCommonSlots(const SchedulerState& state, int length, int home, int visitor) {
  int free = 0;
  for (int s = 1; s <= state.SlotCount; ++s) {
    if (state.SlotLength[s] == length && !state.SlotBusy[s][home] && !state.SlotBusy[s][visitor] &&
        s != state.AllStarSlot) {
      ++free;
    }
  }
  return free;
}

void AddSeries(SchedulerState& state, int length, int home, int visitor) {
  // A refusal returns silently with nothing changed, so a caller that must know has to compare the
  // counters.
  if (state.HomeSeries[length][home] >= state.TotalHomeTarget[length] ||
      state.RoadSeries[length][visitor] >= state.TotalHomeTarget[length]) {
    return;
  }
  if (home == 0 || visitor == 0) return;
  int slot = 0;
  int best = -1;
  for (int s = state.SlotCount; s >= 1; --s) {
    if (state.SlotLength[s] != length || state.SlotBusy[s][home] || state.SlotBusy[s][visitor] ||
        s == state.AllStarSlot) {
      continue;
    }
    // Picks the fullest open slot. Walking down with >= gives ties to the lowest number: fills of
    // 3, 5 and 5 in slots 1 to 3 choose slot 2.
    if (state.SlotFill[s] >= best) {
      best = state.SlotFill[s];
      slot = s;
    }
  }
  if (slot == 0) return;

  ++state.SlotFill[slot];
  state.SeriesHome.push_back(home);
  state.SeriesVisitor.push_back(visitor);
  state.SeriesSlot.push_back(slot);
  state.SeriesLength.push_back(length);
  state.SlotBusy[slot][home] = true;
  state.SlotBusy[slot][visitor] = true;
  ++state.HomeSeries[length][home];
  ++state.RoadSeries[length][visitor];
  const int homeDivision = SchedulingDivision(home);
  const int visitorDivision = SchedulingDivision(visitor);
  // The middle index is the opponent's division, the last the team being counted.
  ++state.HomeVsDivision[length][visitorDivision][home];
  ++state.RoadVsDivision[length][homeDivision][visitor];
  ++state.HomeVsTeam(length, visitor, home);
  ++state.RoadVsTeam(length, home, visitor);
  const bool sameLeague = store::TeamLeagueByNumber(home) == store::TeamLeagueByNumber(visitor);
  // A series within one division adds to neither pair of tables below; it shows up in the general
  // and by-division counts.
  if (sameLeague && homeDivision != visitorDivision) {
    ++state.OtherDivisionHome[length][home];
    ++state.OtherDivisionRoad[length][visitor];
  } else if (!sameLeague) {
    ++state.InterleagueHome[length][home];
    ++state.InterleagueRoad[length][visitor];
  }
}

}  // namespace zephra::season
