/*
 * Turns the series and slots of a scheduler state into dated games in the league's schedule.
 * BuildSchedule first notes which 4-game series must fit into three days, then shuffles slots,
 * then exchanges teams within divisions, and finally writes one record per game. Two slots make a
 * seven-day week, the odd one at its start and the even one at its end. The shuffles change the
 * caller's state, so it afterwards matches the stored games.
 */
#include <algorithm>
#include <cstdint>
#include <numeric>

#include "season/schedule_builder/scheduler.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::season {

namespace {

// Home and visitor may be reversed: a return series between the same two teams counts as the same
// pair.
bool SameTeams(const SchedulerState& state, int a, int b) {
  return (state.SeriesHome[a] == state.SeriesHome[b] && state.SeriesVisitor[a] == state.SeriesVisitor[b]) ||
         (state.SeriesHome[a] == state.SeriesVisitor[b] && state.SeriesVisitor[a] == state.SeriesHome[b]);
}

// Any series of slot `a` between the same two teams as a series of slot `b`.
bool SlotsShareAPair(const SchedulerState& state, int a, int b) {
  for (int x = 1; x <= state.SeriesCount(); ++x) {
    if (state.SeriesSlot[x] != a) continue;
    for (int y = 1; y <= state.SeriesCount(); ++y) {
      if (state.SeriesSlot[y] == b && SameTeams(state, x, y)) return true;
    }
  }
  return false;
}

// The 2 and 3 case is accepted in one order only; the draw with a and b reversed is refused. Two
// 4-game slots must both be even and alike in what precedes them, as that decides whether four
// days are free or only three.
bool SwapAllowed(const SchedulerState& state, const std::array<bool, kMaxSlots + 2>& sunday, int a, int b) {
  const auto& len = state.SlotLength;
  if (len[a] == 2 && len[b] == 3) return true;
  if (len[a] == 3 && len[b] == 3) return true;
  if (len[a] == 4 && len[b] == 4 && a % 2 == 0 && b % 2 == 0) {
    return (len[a - 1] == 3 && len[b - 1] == 3) || (sunday[a] && sunday[b]);
  }
  return false;
}

}  // namespace

// Index 0 stays unused, so days[k] is the k-th day of the season. February counts 28 days, and
// December runs on into January.
std::array<CalendarDate, kCalendarDays + 1> SeasonCalendar(int startMonth, int startDay) {
  std::array<CalendarDate, kCalendarDays + 1> days{};
  days[1] = {startMonth, startDay};
  for (int k = 2; k <= kCalendarDays; ++k) {
    int month = days[k - 1].Month;
    int day = days[k - 1].Day + 1;
    const bool thirty = month == 4 || month == 6 || month == 9 || month == 11;
    const int monthLength = month == 2 ? 28 : thirty ? 30 : 31;
    // Past the month's end rather than on the day after it: a start on a
    // leap year's 29 February runs on to 1 March, never to "30 February".
    if (day > monthLength) {
      day = 1;
      month = month == 12 ? 1 : month + 1;
    }
    days[k] = {month, day};
  }
  return days;
}

bool BuildSchedule(SchedulerState& state, int startMonth, int startDay) {
  const int games = std::accumulate(state.SeriesLength.begin() + 1, state.SeriesLength.end(), 0);
  // Checked before anything is changed, so a refusal leaves both the state and the stored schedule
  // as they were.
  if (games > store::kScheduleCapacity) return false;

  const std::array<CalendarDate, kCalendarDays + 1> calendar = SeasonCalendar(startMonth, startDay);
  const int series = state.SeriesCount();

  std::array<bool, kMaxSlots + 2> sunday{};
  std::vector<bool> doubleheader(series + 1, false);
  for (int x = 1; x <= series; ++x) {
    const int s = state.SeriesSlot[x];
    // A 4-game series in the odd slot takes days 1 to 4 of the week, which leaves only days 5 to 7
    // for the four games that follow.
    if (state.SeriesLength[x] == 4 && s > 1 && s % 2 == 0 && state.SlotLength[s - 1] == 4) {
      doubleheader[x] = true;
      sunday[s] = true;
    }
  }

  for (int draw = 0; draw < 1000; ++draw) {
    const int a = store::RandomInt(state.SlotCount - 1);
    const int b = store::RandomInt(state.SlotCount - 1);
    if (a == b || !SwapAllowed(state, sunday, a, b)) continue;
    // Each slot is tested against the neighbours it would get, so that no pair of teams meets in
    // two slots running. Adjacent slots that hold series are refused too: with b = a + 1 the first
    // test compares slot a with itself.
    if (SlotsShareAPair(state, a, b - 1) || SlotsShareAPair(state, a, b + 1) || SlotsShareAPair(state, b, a - 1) ||
        SlotsShareAPair(state, b, a + 1)) {
      continue;
    }
    // The flag moves with the series, since the layout below looks it up by the new slot.
    std::swap(sunday[a], sunday[b]);
    for (int x = 1; x <= series; ++x) {
      if (state.SeriesSlot[x] == a) {
        state.SeriesSlot[x] = b;
      } else if (state.SeriesSlot[x] == b) {
        state.SeriesSlot[x] = a;
      }
    }
  }

  for (int draw = 0; draw < 1000; ++draw) {
    const int a = store::RandomInt(240);
    const int b = store::RandomInt(240);
    if (state.TeamInSchedule[a] == 0 || state.TeamInSchedule[b] == 0 || state.Division[a] != state.Division[b]) continue;
    // Renaming both teams through the whole season hands each the other's full set of series, so
    // no team ends up twice in a slot and division games stay division games.
    for (int x = 1; x <= series; ++x) {
      for (int* side : {&state.SeriesHome[x], &state.SeriesVisitor[x]}) {
        if (*side == a) {
          *side = b;
        } else if (*side == b) {
          *side = a;
        }
      }
    }
  }

  store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) league.Schedule[n] = store::ScheduleRecord{};
  int count = 0;
  for (int x = 1; x <= series; ++x) {
    const int s = state.SeriesSlot[x];
    const int week = (s - 1) / 2;
    int offset = 7 * week;
    // In week 0, a 4-game series in slot 2 normally gets offset 3 and days 4 to 7. A flagged one
    // gets offset 4, as a 3-game series does.
    if (s % 2 == 0) offset += state.SeriesLength[x] == 4 && !sunday[s] ? 3 : 4;
    int day = offset;
    for (int g = 1; g <= state.SeriesLength[x]; ++g) {
      // The last game of a doubleheader series keeps the previous day: with offset 4 the four
      // games fall on days 5, 6, 7 and 7.
      if (!(doubleheader[x] && g == state.SeriesLength[x])) day = offset + g;
      store::ScheduleRecord& game = league.Schedule[++count];
      game = store::ScheduleRecord{};
      game.VisitorTeam = static_cast<std::uint8_t>(state.SeriesVisitor[x]);
      game.HomeTeam = static_cast<std::uint8_t>(state.SeriesHome[x]);
      game.GameOfDay = 1;
      game.Month = static_cast<std::uint8_t>(calendar[day].Month);
      game.Day = static_cast<std::uint8_t>(calendar[day].Day);
      store::SetDayNight(game, 'N');
      game.ManagerType[1].Set("C");
      game.ManagerType[2].Set("C");
      store::SetStatus(game, 'U');
      game.Park = 9999;
    }
  }
  league.ScheduleCount = count;
  return true;
}

}  // namespace zephra::season
