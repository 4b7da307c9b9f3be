/*
 * Walks the schedule text as one flat list of items and appends the chosen league's games to the
 * shared schedule table. Team ids are looked up among the club nicknames, where
 * CreateHistoricalTeams puts them, so the teams must exist and still carry those ids. The schedule
 * count is not reset here: games go after those already in the table.
 */
#include "tools/data/seasons/historical_schedule.h"

#include <string>
#include <vector>

#include "store/basics/csv_items.h"
#include "store/basics/numbers.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/league/schedule_record.h"

namespace zephra::tools::data {

namespace {

constexpr std::size_t kGameItems = 12;

int ClubOf(const std::string& teamId) {
  int club = 0;
  for (int team = 1; team <= 80; ++team) {
    const store::TeamRecord& t = store::Teams(team);
    if (t.InLeague == 1 && t.Nickname.Str() == teamId) club = team;
  }
  return club;
}

// For "18840501", position 4 gives 5 and position 6 gives 1; a date too short gives 0.
int Digits(const std::string& date, std::size_t at) {
  return date.size() >= at + 2 ? static_cast<int>(store::Val(date.substr(at, 2))) : 0;
}

}  // namespace

void ReadHistoricalSchedule(std::string_view text, std::string_view code) {
  const std::vector<std::string> items = store::ReadCsvItems(text);
  store::LeagueTables& league = store::League();
  std::size_t i = 0;
  while (i < items.size()) {
    // Moving on by a single item, not a whole game, finds the next date again after a heading or
    // stray item.
    if (store::Val(items[i]) <= 0) {
      ++i;
      continue;
    }
    // Fields count from 1, and one past the end reads as empty. The lambda sees i by reference, so
    // all fields must be read before i moves on.
    const auto item = [&](std::size_t field) -> const std::string& {
      static const std::string kNone;
      return i + field - 1 < items.size() ? items[i + field - 1] : kNone;
    };
    const std::string& date = item(1);
    const bool counted = item(5) == code;
    store::ScheduleRecord game;
    game.Status.Set("U");
    game.ManagerType[1].Set("C");
    game.ManagerType[2].Set("C");
    game.GameOfDay = store::Val(item(2)) == 2 ? 2 : 1;
    game.Month = static_cast<std::uint8_t>(Digits(date, 4));
    game.Day = static_cast<std::uint8_t>(Digits(date, 6));
    game.VisitorTeam = static_cast<std::uint8_t>(ClubOf(item(4)));
    game.HomeTeam = static_cast<std::uint8_t>(ClubOf(item(7)));
    // Advanced before the test below, so games of another league are stepped over as well.
    i += kGameItems;
    // Games beyond the table's capacity are dropped without a message.
    if (!counted || league.ScheduleCount >= store::kScheduleCapacity) continue;
    league.Schedule[++league.ScheduleCount] = game;
  }
}

}  // namespace zephra::tools::data
