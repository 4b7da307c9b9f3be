/*
 * Places the series of a season by turning home-series targets per length into AddSeries calls.
 * Full blocks come from round robins over the division and league lists; other pairings come from
 * lining up two lists by position and rotating one of them between rounds. The building steps
 * share the counters and the current list order in the state, so running them in a different
 * sequence gives a different season. BuildMissingGames closes the work with a greedy search for
 * teams still short of home series.
 */
#include <algorithm>
#include <array>

#include "season/schedule_builder/scheduler.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"

namespace zephra::season {

namespace {

int DivisionAt(const SchedulerState& state, int division, int p) {
  return p >= 1 && p <= state.DivisionTeamCount[division] ? state.DivisionList[p][division] : 0;
}

// A position past the end reads as team 0. BuildInterLeague depends on this when the leagues
// differ in size, because TryInterleague drops a pairing with a 0 in it.
int LeagueAt(const SchedulerState& state, int league, int p) {
  return p >= 1 && p <= state.LeagueTeamCount[league] ? state.LeagueList[p][league] : 0;
}

// Both series of a pair: a's team hosts first.
template <class At>
void AddPair(SchedulerState& state, int length, At at, int a, int b) {
  AddSeries(state, length, at(a), at(b));
  AddSeries(state, length, at(b), at(a));
}

// Positions of pair i in round r of an even list of n.
std::pair<int, int> EvenPair(int n, int r, int i) {
  // Position n stays fixed while the others turn on a ring of n - 1, which is why a wrap subtracts
  // n - 1. For n = 4 the rounds are (1,4) (2,3), then (2,4) (3,1), then (3,4) (1,2).
  int a = r + i - 1;
  if (a >= n) a = a - n + 1;
  int b = n;
  if (i != 1) {
    b = r + n - i;
    if (b >= n) b = b - n + 1;
  }
  return {a, b};
}

// Positions of pair i in round r of an odd list of n; the team at r rests.
std::pair<int, int> OddPair(int n, int r, int i) {
  // Partners sit i steps on either side of r. For n = 5, round 1 gives (2,5) and (3,4) while 1
  // rests.
  int b = r - i;
  if (b <= 0) b += n;
  int a = r + i;
  if (a > n) a -= n;
  return {a, b};
}

// Two teams form a pair once and AddPair asks for both directions, so one call asks for n - 1 home
// series per team: six teams give 5 rounds of 3 pairs, 30 series. Lists of 0 or 1 teams yield no
// pairs.
template <class At>
void FullRoundRobin(SchedulerState& state, int length, int n, At at) {
  if (n % 2 == 0) {
    for (int r = 1; r <= n - 1; ++r) {
      for (int i = 1; i <= n / 2; ++i) {
        const auto [a, b] = EvenPair(n, r, i);
        AddPair(state, length, at, a, b);
      }
    }
  } else {
    for (int r = 1; r <= n; ++r) {
      for (int i = 1; i <= n / 2; ++i) {
        const auto [a, b] = OddPair(n, r, i);
        AddPair(state, length, at, a, b);
      }
    }
  }
}

// In an even division a round asks for one home and one road series per team. In an odd one the
// resting team gets none: after 2 rounds with five teams, positions 1 and 2 have one home series
// and the rest two.
void PartialDivisionRoundRobin(SchedulerState& state, int division, int length, int partialRounds) {
  const int n = state.DivisionTeamCount[division];
  const auto at = [&state, division](int p) { return DivisionAt(state, division, p); };
  for (int r = 1; r <= partialRounds; ++r) {
    for (int i = 1; i <= n / 2; ++i) {
      const auto [a, b] = n % 2 == 0 ? EvenPair(n, r, i) : OddPair(n, r, i);
      AddPair(state, length, at, a, b);
    }
  }
}

int LeagueDivisionLargest(const SchedulerState& state, int league) {
  int largest = 0;
  for (int d = 1; d <= 12; ++d) {
    if (SchedulingDivisionLeague(d) == league) largest = std::max(largest, state.DivisionTeamCount[d]);
  }
  return largest;
}

void TryInterleague(SchedulerState& state, int length, int home, int visitor) {
  const int cap = state.InterleagueHomeTarget[length];
  if (home == 0 || visitor == 0 || FreeCommonSlots(state, length, home, visitor) == 0) return;
  if (state.InterleagueHome[length][home] < cap && state.InterleagueRoad[length][visitor] < cap) {
    AddSeries(state, length, home, visitor);
  }
}

// Gatekeeper for the pattern builders: zero teams, reached caps and pairs without a free slot are
// dropped here. That is why BuildIntra4 and BuildIntra6 can repeat their patterns for ten passes
// and add just what is still lacking.
void TryIntra(SchedulerState& state, int length, int home, int visitor) {
  const int cap = state.OtherDivisionHomeTarget[length];
  if (home == 0 || visitor == 0 || FreeCommonSlots(state, length, home, visitor) == 0) return;
  if (state.OtherDivisionHome[length][home] < cap && state.OtherDivisionRoad[length][visitor] < cap) {
    AddSeries(state, length, home, visitor);
  }
}

void IntraLeagueBuildLoop(SchedulerState& state, int length, int a, int b) {
  for (int p = 1; p <= state.DivisionTeamCount[a]; ++p) {
    // When b is shorter, the team of a without a counterpart is offered b's first team. An empty b
    // yields 0, which TryIntra skips.
    const int visitor = state.DivisionList[p][b] != 0 ? state.DivisionList[p][b] : state.DivisionList[1][b];
    TryIntra(state, length, state.DivisionList[p][a], visitor);
  }
  for (int p = 1; p <= state.DivisionTeamCount[b]; ++p) {
    // Reading one position further avoids repeating the pairs offered above: with three teams a
    // side, b's teams 1, 2, 3 host a's 2, 3, 1. The last step relies on ShiftDivision leaving a 0
    // behind the final team.
    const int visitor = state.DivisionList[p + 1][a] != 0 ? state.DivisionList[p + 1][a] : state.DivisionList[1][a];
    TryIntra(state, length, state.DivisionList[p][b], visitor);
  }
  ShiftDivision(state, a);
}

void BuildIntra2(SchedulerState& state, int base) {
  const int x = base + 1;
  const int y = base + 2;
  for (int length = 2; length <= 4; ++length) {
    for (int k = 1; k <= state.OtherDivisionHomeTarget[length]; ++k) {
      if (k >= 2) ShiftDivision(state, x);
      for (int p = 1; p <= state.DivisionTeamCount[x]; ++p) {
        TryIntra(state, length, state.DivisionList[p][x], state.DivisionList[p][y]);
      }
    }
  }
  for (int length = 2; length <= 4; ++length) {
    for (int k = 1; k <= state.OtherDivisionHomeTarget[length]; ++k) {
      // Unlike the loop above, this one shifts before its first round as well, so the return
      // series start from an alignment other than the last one used.
      ShiftDivision(state, x);
      for (int p = 1; p <= state.DivisionTeamCount[y]; ++p) {
        TryIntra(state, length, state.DivisionList[p][y], state.DivisionList[p][x]);
      }
    }
  }
}

// Greedy search instead of a fixed pattern: for each ordered pair of divisions it picks the host
// with the fewest home series against the other division, then the visitor with the lowest score.
// Ties go to the later list position because of the <= test.
void BuildIntra3(SchedulerState& state, int base) {
  constexpr std::array<std::pair<int, int>, 6> kOrder = {{{1, 2}, {2, 3}, {3, 1}, {1, 3}, {2, 1}, {3, 2}}};
  for (int length = 2; length <= 4; ++length) {
    const int cap = state.OtherDivisionHomeTarget[length];
    if (cap < 1) continue;
    for (int round = 0; round < 1000; ++round) {
      for (const auto& [hx, vy] : kOrder) {
        const int x = base + hx;
        const int y = base + vy;
        int home = 0;
        int best = 0;
        for (int p = 1; p <= state.DivisionTeamCount[x]; ++p) {
          const int t = state.DivisionList[p][x];
          if (t == 0 || state.OtherDivisionHome[length][t] >= cap) continue;
          const int score = 1000 * state.HomeVsDivision[length][y][t];
          if (home == 0 || score <= best) {
            home = t;
            best = score;
          }
        }
        if (home == 0) continue;
        int visitor = 0;
        for (int p = 1; p <= state.DivisionTeamCount[y]; ++p) {
          const int t = state.DivisionList[p][y];
          if (t == 0 || state.OtherDivisionRoad[length][t] >= cap) continue;
          const int free = FreeCommonSlots(state, length, home, t);
          const int hosted = state.HomeVsTeam(length, home, t);
          const int visited = state.RoadVsTeam(length, home, t);
          if (free < 1 || hosted > visited) continue;
          // Road series already played in the host's division dominate. A team with none and 12
          // free slots scores 12 and beats one with a single such series and 5 free slots, at
          // least 1005. Among equals, fewer free slots wins, so the harder team to place goes
          // first.
          const int score = 1000 * state.RoadVsDivision[length][x][t] + 100 * visited + 10 * hosted + free;
          if (visitor == 0 || score <= best) {
            visitor = t;
            best = score;
          }
        }
        if (visitor != 0) AddSeries(state, length, home, visitor);
      }
      // Division 1 of the league stays put while the second turns by one and the third by two,
      // which changes who wins ties in the next round.
      ShiftDivision(state, base + 2);
      ShiftDivision(state, base + 3);
      ShiftDivision(state, base + 3);
    }
  }
}

void BuildIntra4(SchedulerState& state, int base) {
  for (int pass = 0; pass < 10; ++pass) {
    for (int length = 2; length <= 4; ++length) {
      const int rounds = state.OtherDivisionHomeTarget[length];
      for (int k = 1; k <= rounds; ++k) {
        // Splits the rounds over the three ways to pair four divisions. With 3 rounds the limits
        // are 1.02 and 2.01, giving one round to each pairing; with a single round, 1 exceeds both
        // 0.34 and 0.67, so the last pairing is used.
        if (k <= 0.34 * rounds) {
          IntraLeagueBuildLoop(state, length, base + 1, base + 2);
          IntraLeagueBuildLoop(state, length, base + 3, base + 4);
        } else if (k <= 0.67 * rounds) {
          IntraLeagueBuildLoop(state, length, base + 1, base + 3);
          IntraLeagueBuildLoop(state, length, base + 2, base + 4);
        } else {
          IntraLeagueBuildLoop(state, length, base + 1, base + 4);
          IntraLeagueBuildLoop(state, length, base + 2, base + 3);
        }
      }
    }
  }
}

// Five or six divisions: the pairs of each fifth of the rounds, by league.
constexpr std::array<std::array<std::array<std::pair<int, int>, 3>, 5>, 3> kSixDivisionPlan = {{
    {},
    {{{{{1, 2}, {3, 4}, {9, 10}}},
      {{{1, 3}, {2, 9}, {4, 10}}},
      {{{1, 4}, {2, 10}, {3, 9}}},
      {{{1, 9}, {2, 4}, {3, 10}}},
      {{{1, 10}, {2, 3}, {4, 9}}}}},
    {{{{{5, 6}, {7, 8}, {11, 12}}},
      {{{5, 7}, {6, 11}, {8, 12}}},
      {{{5, 8}, {6, 12}, {7, 11}}},
      {{{5, 11}, {6, 8}, {7, 12}}},
      {{{5, 12}, {6, 7}, {8, 11}}}}},
}};

void BuildIntra6(SchedulerState& state, int league) {
  for (int pass = 0; pass < 10; ++pass) {
    for (int length = 2; length <= 4; ++length) {
      const int rounds = state.OtherDivisionHomeTarget[length];
      for (int k = 1; k <= rounds; ++k) {
        // The last fifth is the default for rounds above the fourth limit. With 2 rounds the
        // limits are 0.4, 0.8, 1.2 and 1.6, so round 1 takes index 2 and round 2 takes index 4.
        int fifth = 4;
        for (int f = 0; f < 4; ++f) {
          if (k <= 0.2 * (f + 1) * rounds) {
            fifth = f;
            break;
          }
        }
        for (const auto& [a, b] : kSixDivisionPlan[league][fifth]) IntraLeagueBuildLoop(state, length, a, b);
      }
    }
  }
}

}  // namespace

// Moves the last team to the front: A, B, C becomes C, A, B. Position n + 1 serves as scratch
// space, so n may be at most 10, and it must end as 0 because IntraLeagueBuildLoop reads it as the
// end of the list.
void ShiftDivision(SchedulerState& state, int division) {
  const int n = state.DivisionTeamCount[division];
  if (n == 0) return;
  for (int p = n; p >= 1; --p) state.DivisionList[p + 1][division] = state.DivisionList[p][division];
  state.DivisionList[1][division] = state.DivisionList[n + 1][division];
  state.DivisionList[n + 1][division] = 0;
}

void ShiftLeague(SchedulerState& state, int league) {
  const int n = state.LeagueTeamCount[league];
  if (n == 0) return;
  for (int p = n; p >= 1; --p) state.LeagueList[p + 1][league] = state.LeagueList[p][league];
  state.LeagueList[1][league] = state.LeagueList[n + 1][league];
  state.LeagueList[n + 1][league] = 0;
}

void DivisionRoundRobin(SchedulerState& state, int division, int length, int times) {
  const auto at = [&state, division](int p) { return DivisionAt(state, division, p); };
  for (int k = 0; k < times; ++k) FullRoundRobin(state, length, state.DivisionTeamCount[division], at);
}

void LeagueRoundRobin(SchedulerState& state, int league, int length, int times) {
  const auto at = [&state, league](int p) { return LeagueAt(state, league, p); };
  for (int k = 0; k < times; ++k) FullRoundRobin(state, length, state.LeagueTeamCount[league], at);
}

void PartialLeagueRoundRobin(SchedulerState& state, int league, int length, int partialRounds) {
  const int n = state.LeagueTeamCount[league];
  const auto at = [&state, league](int p) { return LeagueAt(state, league, p); };
  if (n % 2 == 0) {
    for (int r = 1; r <= partialRounds; ++r) {
      for (int i = 1; i <= n / 2; ++i) {
        const auto [a, b] = EvenPair(n, r, i);
        AddPair(state, length, at, a, b);
      }
    }
    return;
  }
  // An odd list walks the full n rounds but takes just the first pairs of each, so the resting
  // round costs no team more than another. With n = 5 and partialRounds = 1 the pairs are (2,5)
  // (3,1) (4,2) (5,3) (1,4), each position twice.
  for (int r = 1; r <= n; ++r) {
    for (int i = 1; i <= partialRounds; ++i) {
      const auto [a, b] = OddPair(n, r, i);
      if (b <= 0) continue;
      AddPair(state, length, at, a, b);
    }
  }
}

void BuildInterLeague(SchedulerState& state) {
  for (int length = 2; length <= 4; ++length) {
    for (int k = 1; k <= state.InterleagueHomeTarget[length]; ++k) {
      if (k >= 2) ShiftLeague(state, 1);
      for (int p = 1; p <= state.LeagueTeamCount[1]; ++p) {
        TryInterleague(state, length, LeagueAt(state, 1, p), LeagueAt(state, 2, p));
      }
    }
  }
  for (int length = 2; length <= 4; ++length) {
    for (int k = 1; k <= state.InterleagueHomeTarget[length]; ++k) {
      ShiftLeague(state, 1);
      for (int p = 1; p <= state.LeagueTeamCount[2]; ++p) {
        TryInterleague(state, length, LeagueAt(state, 2, p), LeagueAt(state, 1, p));
      }
    }
  }
}

void MainDivisionalRoutine(SchedulerState& state) {
  for (auto& row : state.LeagueRoundRobins) row.fill(0);
  if (!state.SameLeagueAsDivision) {
    for (int length = 2; length <= 4; ++length) {
      for (int league = 1; league <= 2; ++league) {
        const int n = state.LeagueTeamCount[league];
        const int other = state.OtherDivisionHomeTarget[length];
        if (n < 2 || state.DivisionHomeTarget[length] + other <= 0) continue;
        ShiftLeague(state, league);
        const int m = LeagueDivisionLargest(state, league);
        int robins = 0;
        if (state.DivisionsInUse == 3) {
          robins = std::max(0, (state.TotalHomeTarget[length] - state.InterleagueHomeTarget[length]) / (n - 1));
        } else {
          // Divides by the teams outside the largest division; the m == n case avoids dividing by
          // zero. With n = 12, m = 6 and other = 12 the result is 2 robins. With other = 6 it
          // would be 1, but 6 is below n - 1 = 11, so the next line makes it 0.
          robins = m == n ? 1 : other / (n - m);
          if (robins < 0 || other < n - 1) robins = 0;
        }
        state.LeagueRoundRobins[length][league] = robins;
        LeagueRoundRobin(state, league, length, robins);
      }
    }
  } else {
    for (int length = 2; length <= 4; ++length) {
      for (int league = 1; league <= 2; ++league) {
        const int n = state.LeagueTeamCount[league];
        if (n < 2) continue;
        ShiftLeague(state, league);
        // The robin counts are still zero from the clearing above. With 8 teams and a target of
        // 10, 10 / 7 gives one full robin, and the remainder is left to BuildExtraDivisionalGames.
        LeagueRoundRobin(state, league, length,
                         state.DivisionHomeTarget[length] / (n - 1) - state.LeagueRoundRobins[length][league]);
      }
    }
    return;
  }
  for (int length = 2; length <= 4; ++length) {
    for (int d = 1; d <= 12; ++d) {
      const int n = state.DivisionTeamCount[d];
      if (n < 2) continue;
      const int league = SchedulingDivisionLeague(d);
      ShiftDivision(state, d);
      // League robins already include the division opponents, so they are subtracted. Six teams
      // with a target of 10 need 10 / 5 = 2 robins; after 2 league robins nothing is added here.
      const int robins = state.DivisionHomeTarget[length] / (n - 1) - state.LeagueRoundRobins[length][league];
      if (robins > 0) DivisionRoundRobin(state, d, length, robins);
    }
  }
}

void BuildExtraDivisionalGames(SchedulerState& state) {
  for (int length = 2; length <= 4; ++length) {
    const int target = state.DivisionHomeTarget[length];
    if (target <= 0) continue;
    if (state.SameLeagueAsDivision) {
      for (int league = 1; league <= 2; ++league) {
        if (state.LeagueTeamCount[league] < 2) continue;
        ShiftLeague(state, league);
        int rounds = 99;
        for (int p = 1; p <= state.LeagueTeamCount[league]; ++p) {
          rounds = std::min(rounds, target - state.OtherDivisionHome[length][state.LeagueList[p][league]]);
        }
        if (rounds > 0) PartialLeagueRoundRobin(state, league, length, rounds);
      }
    } else {
      for (int d = 1; d <= 12; ++d) {
        if (state.DivisionTeamCount[d] < 2) continue;
        ShiftDivision(state, d);
        int rounds = 99;
        for (int p = 1; p <= state.DivisionTeamCount[d]; ++p) {
          // The smallest shortfall sets the rounds for the whole division, so one team already at
          // its target stops the step. With a target of 8 and 5 hosted by each of six teams, 3
          // rounds follow.
          rounds = std::min(rounds, target - state.HomeVsDivision[length][d][state.DivisionList[p][d]]);
        }
        if (rounds > 0) PartialDivisionRoundRobin(state, d, length, rounds);
      }
    }
  }
}

void BuildIntra(SchedulerState& state) {
  for (int league = 1; league <= 2; ++league) {
    if (state.LeagueDivisionCount[league] < 2 || state.LeagueTeamCount[league] < 2) continue;
    const int base = 4 * (league - 1);
    switch (state.LeagueDivisionCount[league]) {
      case 2: BuildIntra2(state, base); break;
      case 3: BuildIntra3(state, base); break;
      case 4: BuildIntra4(state, base); break;
      default: BuildIntra6(state, league); break;
    }
  }
}

// Works from the total home target and skips lengths without a target against other divisions.
// Each attempt picks one host and one visitor and adds at most one series.
void BuildMissingGames(SchedulerState& state) {
  for (int pass = 1; pass <= 10; ++pass) {
    for (int length = 2; length <= 4; ++length) {
      if (state.OtherDivisionHomeTarget[length] < 1) continue;
      const int target = state.TotalHomeTarget[length];
      // From pass 9 on the season may grow: while a team is short, one slot of this length is
      // appended per pass, within the limit of the table.
      if (pass >= 9 && state.SlotCount < kMaxSlots) {
        bool short_ = false;
        for (int t : store::kTeamNumbers) short_ = short_ || (state.TeamInSchedule[t] != 0 && state.HomeSeries[length][t] < target);
        if (short_) state.SlotLength[++state.SlotCount] = length;
      }
      for (int attempt = 0; attempt < 1000; ++attempt) {
        int home = 0;
        int best = 0;
        for (int t : store::kTeamNumbers) {
          if (state.TeamInSchedule[t] == 0 || state.HomeSeries[length][t] >= target) continue;
          const int score = 1000 * state.HomeSeries[length][t] + store::RandomInt(10);
          if (home == 0 || score <= best) {
            home = t;
            best = score;
          }
        }
        if (home == 0) continue;
        const int homeLeague = store::TeamLeagueByNumber(home);
        const int homeDivision = SchedulingDivision(home);
        int visitor = 0;
        for (int t : store::kTeamNumbers) {
          if (state.TeamInSchedule[t] == 0 || t == home || state.RoadSeries[length][t] >= target) continue;
          const bool sameLeague = store::TeamLeagueByNumber(t) == homeLeague;
          if (!sameLeague && state.InterleagueHomeTarget[length] <= 0 && state.DivisionsInUse != 3) continue;
          const int free = FreeCommonSlots(state, length, home, t);
          if (free < 1) continue;
          // Lowest score wins. Another division of the same league costs 100000, the host's own
          // division 200000, as much as 10 or 20 road series. A same-league team from another
          // division with 3 road series, 1 earlier visit from its division and 4 free slots scores
          // 131004, still ahead of an own-division team at 200000 or more.
          const int score = 10000 * state.RoadSeries[length][t] +
                            1000 * state.HomeVsDivision[length][SchedulingDivision(t)][home] +
                            (sameLeague ? 100000 : 0) + (SchedulingDivision(t) == homeDivision ? 100000 : 0) + free;
          if (visitor == 0 || score <= best) {
            visitor = t;
            best = score;
          }
        }
        if (visitor != 0) AddSeries(state, length, home, visitor);
      }
    }
  }
}

}  // namespace zephra::season
