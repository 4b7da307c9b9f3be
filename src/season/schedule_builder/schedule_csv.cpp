/*
 * Reads a schedule from comma-separated text into the league's table and turns the table back into
 * such text. Each game is five items: month, day, day or night letter, visiting city and home
 * city. The import checks every month, day and team before it touches the stored schedule, so a
 * refused file leaves the old one in place. Cities are matched to team numbers through the
 * caller's team list, which also supplies the home parks.
 */
#include "season/schedule_builder/schedule_csv.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "narration/vocabulary/word_lists.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/csv_items.h"
#include "store/league/league_tables.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::season {

namespace {

// Items are trimmed of blanks and tabs.
constexpr std::string_view kBlankTab = " \t";

// The number at the start of an item (0 when there is none).
double LeadingNumber(std::string_view item) {
  // The copy gives strtod the terminated string it needs, which a string_view does not promise.
  const std::string text(platform::TrimmedOf(item, kBlankTab));
  return std::strtod(text.c_str(), nullptr);
}

int MonthOfItem(std::string_view item) {
  const std::string text = platform::UpperCase(platform::TrimmedOf(item, kBlankTab));
  const double value = LeadingNumber(item);
  int month = 0;
  for (int j = 1; j <= 12; ++j) {
    const std::string abbreviation = platform::UpperCase(narration::kMonthAbbreviations[j - 1]);
    // Accepts the abbreviation, any word with the same first three letters, or the number:
    // "April", "apr" and "04" all give 4. An item such as "4.5" equals no month and leaves 0.
    if (text == abbreviation || (text.size() >= 3 && text.substr(0, 3) == abbreviation.substr(0, 3)) || value == j) {
      month = j;
    }
  }
  return month;
}

int TeamOfCity(std::string_view city, const SchedulingTeams& teams) {
  const std::string wanted = platform::UpperCase(platform::TrimmedOf(city, kBlankTab));
  int found = 0;
  for (int t : store::kTeamNumbers) {
    // The loop runs on after a match, so when two league teams share a city the later one in
    // kTeamNumbers is taken.
    if (teams[t].InLeague && platform::UpperCase(teams[t].City) == wanted) found = t;
  }
  return found;
}

}  // namespace

CsvImportResult ImportCsvSchedule(std::string_view text, const SchedulingTeams& teams) {
  const std::vector<std::string> items = store::ReadCsvItems(text);
  // Items arrive as one flat list without row ends, so a count that is no multiple of five is the
  // only sign of a missing or extra item.
  if (items.size() % 5 != 0) return {false, "This file is not in the proper format!"};
  const int games = static_cast<int>(items.size() / 5);
  if (games > store::kScheduleCapacity) {
    return {false, "This file holds " + std::to_string(games) + " games; a schedule holds at most " +
                       std::to_string(store::kScheduleCapacity) + "."};
  }

  std::vector<int> months(games + 1), days(games + 1), visitors(games + 1), homes(games + 1);
  for (int g = 1; g <= games; ++g) {
    // Games count from 1 but items from 0: game 2 starts at item 5, with its teams at items 8 and
    // 9.
    const std::string& monthItem = items[5 * (g - 1)];
    const std::string& dayItem = items[5 * (g - 1) + 1];
    months[g] = MonthOfItem(monthItem);
    if (months[g] == 0) {
      return {false, "Invalid month: " + monthItem + " Game: " + std::to_string(g) +
                         " Total Attempting To Import: " + std::to_string(games)};
    }
    // The number is rounded before the range test, so 0.4 becomes 0 and is refused.
    days[g] = static_cast<int>(std::nearbyint(LeadingNumber(dayItem)));
    if (days[g] < 1 || days[g] > (months[g] == 2 ? 29 : 31)) {
      return {false, "Invalid Day For " + std::string(narration::kMonthAbbreviations[months[g] - 1]) + " : " + dayItem};
    }
  }
  for (int g = 1; g <= games; ++g) {
    for (int side = 0; side < 2; ++side) {
      const std::string& city = items[5 * (g - 1) + 3 + side];
      const int team = TeamOfCity(city, teams);
      if (team == 0) return {false, "Invalid Team: " + city};
      (side == 0 ? visitors : homes)[g] = team;
    }
  }

  store::LeagueTables& league = store::League();
  // The text carries no year, so the first stored game's year is kept for all new games. It must
  // be read before the loop below clears that record.
  const std::int16_t year = league.ScheduleCount > 0 ? league.Schedule[1].Year : 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) league.Schedule[n] = store::ScheduleRecord{};
  for (int g = 1; g <= games; ++g) {
    store::ScheduleRecord& game = league.Schedule[g];
    game.VisitorTeam = static_cast<std::uint8_t>(visitors[g]);
    game.HomeTeam = static_cast<std::uint8_t>(homes[g]);
    game.ManagerType[1].Set("C");
    game.ManagerType[2].Set("C");
    game.Month = static_cast<std::uint8_t>(months[g]);
    game.Day = static_cast<std::uint8_t>(days[g]);
    game.Year = year;
    store::SetStatus(game, 'U');
    const std::string& letter = items[5 * (g - 1) + 2];
    // Only the first letter counts, so "day" is stored as 'D'; an empty item becomes 'N'. The cast
    // is needed because toupper is undefined for negative char values.
    store::SetDayNight(game, letter.empty() ? 'N' : static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0]))));
    game.Park = static_cast<std::int16_t>(teams[homes[g]].HomePark);
    game.GameOfDay = 1;
  }
  league.ScheduleCount = games;
  return {true, "Imported " + std::to_string(games) + " games!"};
}

std::vector<std::array<std::string, 5>> ScheduleExportRows(const SchedulingTeams& teams) {
  const store::LeagueTables& league = store::League();
  std::vector<std::array<std::string, 5>> rows;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& game = league.Schedule[n];
    // Games whose status is none of these three are left out, so there may be fewer rows than
    // ScheduleCount.
    if (!store::HasStatus(game, 'U') && !store::HasStatus(game, 'N') && !store::HasStatus(game, 'P')) continue;
    // The number is checked before it is used as an index; anything that is not a team number
    // gives an empty city.
    const auto city = [&teams](int t) { return store::IsTeamNumber(t) ? teams[t].City : std::string(); };
    // The columns stand in the order in which ImportCsvSchedule reads them.
    rows.push_back({std::to_string(game.Month), std::to_string(game.Day), std::string(1, store::DayNight(game)),
                    city(game.VisitorTeam), city(game.HomeTeam)});
  }
  return rows;
}

std::string CsvText(const std::vector<std::array<std::string, 5>>& rows) {
  std::string text;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += ',';
      text += row[i];
    }
    // Every row ends with a line break, the last one included; no rows give an empty text.
    text += "\r\n";
  }
  return text;
}

}  // namespace zephra::season
