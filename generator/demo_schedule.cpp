#include "generator/demo_schedule.h"

#include <algorithm>
#include <stdexcept>

#include "store/league/schedule/playoffs.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::generator {

namespace {

using Round = std::vector<std::pair<int, int>>;

// The series lengths of the meetings of two teams, in order, summing to
// `games`. The longer series come first and alternate between the two
// hosts, so each host's share differs by at most one game.
std::vector<int> SeriesLengths(int games, int meetings) {
  if (meetings <= 0) return {};
  std::vector<int> lengths(static_cast<std::size_t>(meetings), games / meetings);
  for (int i = 0; i < games % meetings; ++i) ++lengths[static_cast<std::size_t>(i)];
  return lengths;
}

// Whether whoever hosts a pair's first meeting hosts more of its games
// than the other, as hosts alternate by meeting.
bool FirstHostGainsMore(const std::vector<int>& lengths) {
  int balance = 0;
  for (std::size_t i = 0; i < lengths.size(); ++i) balance += i % 2 == 0 ? lengths[i] : -lengths[i];
  return balance != 0;
}

// A pair's series at one meeting; none once its meetings are over.
int SeriesAt(const std::vector<int>& lengths, int meeting) {
  return meeting < static_cast<int>(lengths.size()) ? lengths[static_cast<std::size_t>(meeting)] : 0;
}

// Round-robin rounds of `count` teams (the circle method): each round pairs
// every team once. With an odd count a resting place joins the circle, and
// whoever it meets rests that round.
std::vector<Round> RoundRobin(int count) {
  const int places = count + count % 2;
  std::vector<int> circle(static_cast<std::size_t>(places));
  for (int i = 0; i < places; ++i) circle[static_cast<std::size_t>(i)] = i;
  std::vector<Round> rounds;
  for (int round = 0; round < places - 1; ++round) {
    Round pairs;
    for (int i = 0; i < places / 2; ++i) {
      const int x = circle[static_cast<std::size_t>(i)];
      const int y = circle[static_cast<std::size_t>(places - 1 - i)];
      if (x < count && y < count) pairs.emplace_back(x, y);
    }
    rounds.push_back(pairs);
    std::rotate(circle.begin() + 1, circle.end() - 1, circle.end());
  }
  return rounds;
}

// Teams that play round robins together: a whole league or one division,
// as positions in the league's team list, with their rounds.
struct RoundGroup {
  const ScheduleLeague* League = nullptr;
  std::vector<Round> Rounds;
};

RoundGroup GroupOf(const ScheduleLeague& league, const std::vector<int>& positions) {
  RoundGroup group{&league, RoundRobin(static_cast<int>(positions.size()))};
  for (Round& round : group.Rounds) {
    for (auto& [x, y] : round) {
      x = positions[static_cast<std::size_t>(x)];
      y = positions[static_cast<std::size_t>(y)];
    }
  }
  return group;
}

std::vector<RoundGroup> LeagueGroups(const std::vector<ScheduleLeague>& leagues) {
  std::vector<RoundGroup> groups;
  for (const ScheduleLeague& league : leagues) {
    std::vector<int> positions(league.Teams.size());
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<int>(i);
    groups.push_back(GroupOf(league, positions));
  }
  return groups;
}

// Each league's divisions in the order their first teams are listed.
std::vector<RoundGroup> DivisionGroups(const std::vector<ScheduleLeague>& leagues) {
  std::vector<RoundGroup> groups;
  for (const ScheduleLeague& league : leagues) {
    std::vector<int> divisions;
    for (int team : league.Teams) {
      if (std::ranges::find(divisions, store::TeamDivision(team)) == divisions.end()) {
        divisions.push_back(store::TeamDivision(team));
      }
    }
    for (int division : divisions) {
      std::vector<int> positions;
      for (std::size_t i = 0; i < league.Teams.size(); ++i) {
        if (store::TeamDivision(league.Teams[i]) == division) positions.push_back(static_cast<int>(i));
      }
      groups.push_back(GroupOf(league, positions));
    }
  }
  return groups;
}

// The next day of the season, which must not leave its year.
void NextSeasonDay(int& month, int& day) {
  if (month == 12 && day == 31) throw std::invalid_argument("the season does not end within its year");
  store::AdvanceOneDay(month, day);
}

}  // namespace

std::vector<store::ScheduleRecord> BuildBalancedSchedule(const std::vector<ScheduleLeague>& leagues,
                                                         const ScheduleShape& shape) {
  for (const ScheduleLeague& league : leagues) {
    if (league.Teams.size() < 2) throw std::invalid_argument("a league needs at least two teams");
  }
  const std::vector<int> divisionSeries = SeriesLengths(shape.DivisionGames, shape.DivisionMeetings);
  const std::vector<int> otherSeries = SeriesLengths(shape.OtherDivisionGames, shape.OtherDivisionMeetings);
  const std::vector<RoundGroup> leagueGroups = LeagueGroups(leagues);
  const std::vector<RoundGroup> divisionGroups = DivisionGroups(leagues);

  std::vector<store::ScheduleRecord> games;
  int month = shape.StartMonth;
  int day = shape.StartDay;
  const int meetings = std::max(shape.DivisionMeetings, shape.OtherDivisionMeetings);
  for (int meeting = 0; meeting < meetings; ++meeting) {
    const std::vector<RoundGroup>& groups = meeting < shape.OtherDivisionMeetings ? leagueGroups : divisionGroups;
    const int roundDays = std::max(SeriesAt(divisionSeries, meeting), SeriesAt(otherSeries, meeting));
    std::size_t roundCount = 0;
    for (const RoundGroup& group : groups) roundCount = std::max(roundCount, group.Rounds.size());
    for (std::size_t round = 0; round < roundCount; ++round) {
      for (const RoundGroup& group : groups) {
        if (round >= group.Rounds.size()) continue;
        const std::vector<int>& teams = group.League->Teams;
        for (const auto& [x, y] : group.Rounds[round]) {
          const int a = std::min(x, y);
          const int b = std::max(x, y);
          const bool sameDivision = store::TeamDivision(teams[static_cast<std::size_t>(a)]) ==
                                    store::TeamDivision(teams[static_cast<std::size_t>(b)]);
          const std::vector<int>& series = sameDivision ? divisionSeries : otherSeries;
          const int length = SeriesAt(series, meeting);
          // Hosts alternate by meeting. Where that gives the first host more
          // games, the pair's parity decides who hosts first, which spreads
          // those extra games evenly over each team's opponents.
          const bool lowerFirst = !FirstHostGainsMore(series) || (a + b) % 2 == 0;
          const bool lowerHosts = (meeting % 2 == 0) == lowerFirst;
          const int home = teams[static_cast<std::size_t>(lowerHosts ? a : b)];
          const int visitor = teams[static_cast<std::size_t>(lowerHosts ? b : a)];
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
      for (int d = 0; d < roundDays; ++d) NextSeasonDay(month, day);
    }
  }
  std::stable_sort(games.begin(), games.end(), [](const store::ScheduleRecord& x, const store::ScheduleRecord& y) {
    return x.Month != y.Month ? x.Month < y.Month : x.Day < y.Day;
  });
  return games;
}

}  // namespace zephra::generator
