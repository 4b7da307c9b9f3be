/*
 * Chooses which marked game a run plays next and names games for messages. NextMarkedGame finds
 * the earliest marked date, works out start values for that date's games, then searches computer
 * games before human ones. It only reads the schedule, so the caller must change the chosen game's
 * status or the same game comes back.
 */
#include "season/game_selection.h"

#include <vector>

#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"

namespace zephra::season {

namespace {

// With time zones 0 to 3 the highest start value is 3 + 1 + 6 + 3 = 13, well within this limit.
constexpr int kLastStartValue = 20;

bool Marked(const store::ScheduleRecord& g) { return store::HasStatus(g, 'N'); }
char ManagerLetter(const store::ScheduleRecord& g, int side) { return g.ManagerType[side].bytes[0]; }

bool ComputerGame(const store::ScheduleRecord& g) { return ManagerLetter(g, 1) == 'C' && ManagerLetter(g, 2) == 'C'; }
bool HumanGame(const store::ScheduleRecord& g) { return ManagerLetter(g, 1) == 'H' || ManagerLetter(g, 2) == 'H'; }

int HomeTimeZone(const store::ScheduleRecord& g) {
  return store::IsTeamNumber(g.HomeTeam) ? store::Managers(g.HomeTeam).TimeZone : 0;
}

// The start value of game among the games of its date `sameDate` (all
// games may be given; only those of the date count).
int StartValueAmong(int game, const std::vector<int>& sameDate) {
  const store::LeagueTables& league = store::League();
  const store::ScheduleRecord& g = league.Schedule[game];
  // A night doubleheader in time zone 2: the later game gets 2 + 1 + 6 + 3 = 12, the first 2 + 1 +
  // 6 - 1 = 8.
  int value = HomeTimeZone(g) + 1;
  if (store::DayNight(g) == 'N') value += 6;
  if (g.GameOfDay > 1) value += 3;
  if (g.GameOfDay != 1) return value;
  for (int other : sameDate) {
    const store::ScheduleRecord& o = league.Schedule[other];
    if (other != game && o.GameOfDay > 1 && o.Month == g.Month && o.Day == g.Day && o.VisitorTeam == g.VisitorTeam &&
        o.HomeTeam == g.HomeTeam) {
      --value;
    }
  }
  return value;
}

}  // namespace

std::string ScheduledGameName(int game) {
  const store::ScheduleRecord& g = store::League().Schedule[game];
  const auto city = [](int team) {
    return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : "team " + std::to_string(team);
  };
  return "Game " + std::to_string(game) + " (" + std::to_string(g.Month) + "/" + std::to_string(g.Day) + ", " +
         city(g.VisitorTeam) + " at " + city(g.HomeTeam) + ")";
}

bool AnyGameMarked() {
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    if (Marked(league.Schedule[n])) return true;
  }
  return false;
}

int StartValue(int game) {
  std::vector<int> all;
  for (int n = 1; n <= store::League().ScheduleCount; ++n) all.push_back(n);
  return StartValueAmong(game, all);
}

int NextMarkedGame() {
  const store::LeagueTables& league = store::League();
  const int count = league.ScheduleCount;
  int bestKey = 1231;
  int fallback = 0;
  for (int n = 1; n <= count; ++n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    // The strict comparison keeps the lowest-numbered game of the earliest date as the fallback.
    if (Marked(g) && DateKey(g) < bestKey) {
      fallback = n;
      bestKey = DateKey(g);
    }
  }
  // The best date's games and their start values, worked out once.
  std::vector<int> sameDate;
  // Unmarked games of the date are gathered too, because a later game of the same pair lowers the
  // first game's value whether or not it is marked.
  for (int n = 1; n <= count; ++n) {
    if (DateKey(league.Schedule[n]) == bestKey) sameDate.push_back(n);
  }
  // Indexed by game number, so slot 0 is unused; -1 matches no start value searched below.
  std::vector<int> values(static_cast<std::size_t>(count) + 1, -1);
  for (int n : sameDate) {
    if (Marked(league.Schedule[n])) values[static_cast<std::size_t>(n)] = StartValueAmong(n, sameDate);
  }
  auto takes = [&](int n, int s) { return Marked(league.Schedule[n]) && DateKey(league.Schedule[n]) == bestKey && values[static_cast<std::size_t>(n)] == s; };
  // Counting down makes the higher game number win a tie; the human search below counts up, so
  // there the lower one wins.
  for (int s = 0; s <= kLastStartValue; ++s) {
    for (int n = count; n >= 1; --n) {
      if (takes(n, s) && ComputerGame(league.Schedule[n])) return n;
    }
  }
  for (int s = 0; s <= kLastStartValue; ++s) {
    for (int n = 1; n <= count; ++n) {
      if (takes(n, s) && HumanGame(league.Schedule[n])) return n;
    }
  }
  // Reached when the date's marked games are neither all-computer nor with a human side, or when
  // nothing is marked, which leaves 0.
  return fallback;
}

}  // namespace zephra::season
