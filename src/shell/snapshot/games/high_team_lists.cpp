/*
 * Collects the league's highest and lowest team games for a fixed set of lists. One pass over the
 * game scores offers each game to each list, which reads its value through its own function and
 * checks it against its range. The candidates are then sorted by their place in that range and cut
 * to the length the caller allows. The caller supplies both the team filter and the lengths.
 */
#include "shell/snapshot/games/high_team_lists.h"

#include <algorithm>

#include "store/league/league_tables.h"

namespace zephra::shell {

namespace {

using store::ScheduleRecord;

// Side 0 stands for both teams: runs of 4 and 7 give 11 for side 0, 4 for side 1 and 7 for side 2.
int Side(const store::Array1<std::uint8_t, 1, 2>& values, int side) {
  return side == 0 ? values[1] + values[2] : values[side];
}

// The two numbers after the function are the first and last value of the range. 59 and 1 put the
// highest values first, while 0 and 49 put the lowest first, so the same function serves high and
// low lists.
constexpr std::array<HighTeamList, kHighTeamLists> kLists{{
    {"Runs - One Team", 0, HighScope::OneTeam, [](const ScheduleRecord& g, int s) { return Side(g.Runs, s); }, 59, 1,
     10},
    {"Hits - One Team", 0, HighScope::OneTeam, [](const ScheduleRecord& g, int s) { return Side(g.Hits, s); }, 99, 1, 5},
    {"Home Runs - One Team", 0, HighScope::OneTeam,
     [](const ScheduleRecord& g, int s) { return Side(g.HomeRuns, s); }, 29, 1, 5},
    {"Errors - One Team", 0, HighScope::OneTeam, [](const ScheduleRecord& g, int s) { return Side(g.Errors, s); }, 29,
     1, 5},
    {"Runs - Both Teams", 1, HighScope::BothTeams, [](const ScheduleRecord& g, int s) { return Side(g.Runs, s); }, 69,
     1, 10},
    {"Hits - Both Teams", 1, HighScope::BothTeams, [](const ScheduleRecord& g, int s) { return Side(g.Hits, s); }, 99,
     1, 5},
    {"Home Runs - Both Teams", 1, HighScope::BothTeams,
     [](const ScheduleRecord& g, int s) { return Side(g.HomeRuns, s); }, 29, 1, 5},
    {"Errors - Both Teams", 1, HighScope::BothTeams, [](const ScheduleRecord& g, int s) { return Side(g.Errors, s); },
     29, 1, 5},
    {"Low Runs - Both Teams", 2, HighScope::BothTeams, [](const ScheduleRecord& g, int s) { return Side(g.Runs, s); },
     0, 49, 10},
    {"Low Hits - Both Teams", 2, HighScope::BothTeams, [](const ScheduleRecord& g, int s) { return Side(g.Hits, s); },
     0, 49, 5},
    {"Long Games", 2, HighScope::BothTeams,
     [](const ScheduleRecord& g, int) { return static_cast<int>(g.InningsPlayed); }, 49, 10, 10},
}};

// Where the value stands in the list's order of tried values; -1 outside it.
int Place(const HighTeamList& list, int value) {
  // In a range from 59 down to 1 the value 12 has place 47, while 60 and 0 lie outside and give
  // -1. In a range from 0 up to 49 the value 3 has place 3.
  if (list.First >= list.Last) return value <= list.First && value >= list.Last ? list.First - value : -1;
  return value >= list.First && value <= list.Last ? value - list.First : -1;
}

}  // namespace

const std::array<HighTeamList, kHighTeamLists>& HighTeamLists() { return kLists; }

// `maxEntries` must not return a negative number, since its result becomes a vector size.
std::array<std::vector<HighTeamCandidate>, kHighTeamLists> HighTeamCandidates(
    const std::function<bool(int team)>& keeps, const std::function<int(const HighTeamList&)>& maxEntries) {
  std::array<std::vector<HighTeamCandidate>, kHighTeamLists> found;
  const store::LeagueTables& league = store::League();
  // Bounded by the stored vector as well, so a count that is too high does not read past its end.
  const int count = std::min<int>(league.GameScoreCount, static_cast<int>(league.GameScores.size()));
  // Walking from the last game to the first puts later games ahead among equal values, and the
  // stable sort below keeps that order.
  for (int game = count; game >= 1; --game) {
    const ScheduleRecord& g = league.GameScores[static_cast<std::size_t>(game - 1)].Game;
    if (g.Month == 0) continue;
    const bool visitors = keeps(g.VisitorTeam);
    const bool home = keeps(g.HomeTeam);
    for (std::size_t l = 0; l < kLists.size(); ++l) {
      const HighTeamList& list = kLists[l];
      if (list.Of == HighScope::BothTeams) {
        const int value = list.Value(g, 0);
        // A game of both teams is kept when the filter accepts either one, and it is entered once,
        // with side 0.
        if ((visitors || home) && Place(list, value) >= 0) found[l].push_back({value, game, 0});
        continue;
      }
      for (int side = 1; side <= 2; ++side) {
        const int value = list.Value(g, side);
        // Here each side needs its own team accepted, so one game can enter the same list twice,
        // once per side.
        if ((side == 1 ? visitors : home) && Place(list, value) >= 0) found[l].push_back({value, game, side});
      }
    }
  }
  for (std::size_t l = 0; l < kLists.size(); ++l) {
    const HighTeamList& list = kLists[l];
    // An unstable sort would lose the order of games with equal values.
    std::stable_sort(found[l].begin(), found[l].end(), [&](const HighTeamCandidate& a, const HighTeamCandidate& b) {
      return Place(list, a.Value) < Place(list, b.Value);
    });
    const int most = maxEntries(list);
    // The cut comes after the sort, so the entries that fall away are those placed last.
    if (static_cast<int>(found[l].size()) > most) found[l].resize(static_cast<std::size_t>(most));
  }
  return found;
}

}  // namespace zephra::shell
