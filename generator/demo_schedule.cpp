#include "generator/demo_schedule.h"

#include <algorithm>
#include <stdexcept>

#include "store/league/playoffs.h"

namespace zephra::generator {

namespace {

// The series lengths of the meetings of two teams, in order, summing to
// `games`. The longer series come first and alternate between the two
// hosts, so each host's share differs by at most one game.
std::vector<int> SeriesLengths(int games, int meetings) {
  std::vector<int> lengths(static_cast<std::size_t>(meetings), games / meetings);
  for (int i = 0; i < games % meetings; ++i) ++lengths[static_cast<std::size_t>(i)];
  return lengths;
}

// Round-robin rounds of an even number of teams (the circle method): each
// round pairs every team once.
std::vector<std::vector<std::pair<int, int>>> RoundRobin(int count) {
  std::vector<int> circle(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) circle[static_cast<std::size_t>(i)] = i;
  std::vector<std::vector<std::pair<int, int>>> rounds;
  for (int round = 0; round < count - 1; ++round) {
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < count / 2; ++i) {
      pairs.emplace_back(circle[static_cast<std::size_t>(i)], circle[static_cast<std::size_t>(count - 1 - i)]);
    }
    rounds.push_back(pairs);
    std::rotate(circle.begin() + 1, circle.end() - 1, circle.end());
  }
  return rounds;
}

}  // namespace

std::vector<store::ScheduleRecord> BuildBalancedSchedule(const std::vector<ScheduleLeague>& leagues,
                                                         const ScheduleShape& shape) {
  constexpr int kMeetings = 8;
  const std::vector<int> divisionSeries = SeriesLengths(shape.DivisionGames, kMeetings);
  const std::vector<int> otherSeries = SeriesLengths(shape.OtherDivisionGames, kMeetings);

  std::vector<store::ScheduleRecord> games;
  int month = shape.StartMonth;
  int day = shape.StartDay;
  for (int meeting = 0; meeting < kMeetings; ++meeting) {
    const int roundDays = std::max(divisionSeries[static_cast<std::size_t>(meeting)],
                                   otherSeries[static_cast<std::size_t>(meeting)]);
    const std::size_t roundCount = leagues.empty() ? 0 : leagues.front().Teams.size() - 1;
    for (std::size_t round = 0; round < roundCount; ++round) {
      for (const ScheduleLeague& league : leagues) {
        const int count = static_cast<int>(league.Teams.size());
        if (count % 2 != 0 || count < 2) throw std::invalid_argument("a league needs an even number of teams");
        const auto pairs = RoundRobin(count)[round];
        for (const auto& [x, y] : pairs) {
          const int a = std::min(x, y);
          const int b = std::max(x, y);
          const bool sameDivision = (a < count / 2) == (b < count / 2);
          const int length = (sameDivision ? divisionSeries : otherSeries)[static_cast<std::size_t>(meeting)];
          // Hosts alternate by meeting. Across divisions the pair's parity
          // decides who hosts the longer share, so that every team hosts it
          // against half of the other division.
          const bool lowerHosts = (meeting % 2 == 0) == (sameDivision || (a + b) % 2 == 0);
          const int home = league.Teams[static_cast<std::size_t>(lowerHosts ? a : b)];
          const int visitor = league.Teams[static_cast<std::size_t>(lowerHosts ? b : a)];
          int gameMonth = month;
          int gameDay = day;
          for (int g = 0; g < length; ++g) {
            store::ScheduleRecord game;
            game.VisitorTeam = static_cast<std::uint8_t>(visitor);
            game.HomeTeam = static_cast<std::uint8_t>(home);
            game.ManagerType[1].Set("C");
            game.ManagerType[2].Set("C");
            game.Month = static_cast<std::uint8_t>(gameMonth);
            game.Day = static_cast<std::uint8_t>(gameDay);
            game.Year = static_cast<std::int16_t>(shape.Season);
            game.Status.Set("U");
            game.Park = 9999;
            games.push_back(game);
            store::AdvanceOneDay(gameMonth, gameDay);
          }
        }
      }
      for (int d = 0; d < roundDays; ++d) store::AdvanceOneDay(month, day);
    }
  }
  std::stable_sort(games.begin(), games.end(), [](const store::ScheduleRecord& x, const store::ScheduleRecord& y) {
    return x.Month != y.Month ? x.Month < y.Month : x.Day < y.Day;
  });
  return games;
}

}  // namespace zephra::generator
