/*
 * Builds a complete schedule from one of three game lists, each with its own layout and its own
 * way of naming clubs. The lineup file gives a game as an away record followed by a home record,
 * the nickname projection gives one row per game or doubleheader, and the archive-style list is
 * read as one flat run of items. All three turn names into club numbers, start from `UnplayedGame`
 * and collect the games in memory. `WriteNewSchedule` is called after the last item, so a club
 * check that throws comes before it.
 */
#include "tools/data/schedules/feed_schedules.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/csv_items.h"
#include "store/basics/numbers.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/text_items.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/schedules/schedule_kit.h"

namespace zephra::tools::data {

namespace {

constexpr int kProjectionItems = 6;
// Date, visitor, home and day/night letter. It is also the length of the heading and the step from
// one game to the next.
constexpr int kArchiveProjectionItems = 4;

// The cities must be spelled just as the league's club records have them, since they are then
// compared exactly; "(A)" and "(N)" tell apart two clubs of one city. A renamed club needs its row
// changed here.
constexpr std::array<std::pair<std::string_view, std::string_view>, 30> kNicknameCities{{
    {"Angels", "Los Angeles (A)"}, {"Braves", "Atlanta"},       {"Dodgers", "Los Angeles (N)"},
    {"Guardians", "Cleveland"},    {"Cubs", "Chicago (N)"},     {"Twins", "Minnesota"},
    {"White Sox", "Chicago (A)"},  {"Mariners", "Seattle"},     {"Mets", "New York (N)"},
    {"Nationals", "Washington"},   {"Yankees", "New York (A)"}, {"Giants", "San Francisco"},
    {"Astros", "Houston"},         {"Padres", "San Diego"},     {"Brewers", "Milwaukee"},
    {"Royals", "Kansas City"},     {"Cardinals", "St. Louis"},  {"Marlins", "Miami"},
    {"Pirates", "Pittsburgh"},     {"Orioles", "Baltimore"},    {"Reds", "Cincinnati"},
    {"Tigers", "Detroit"},         {"Rays", "Tampa Bay"},       {"Rockies", "Colorado"},
    {"Red Sox", "Boston"},         {"Athletics", "Oakland"},    {"Blue Jays", "Toronto"},
    {"Rangers", "Texas"},          {"Phillies", "Philadelphia"}, {"Diamondbacks", "Arizona"},
}};

std::string CityOfNickname(const std::string& nickname) {
  for (const auto& [name, city] : kNicknameCities) {
    if (nickname == name) return std::string(city);
  }
  // An unknown name is passed on as it is, so a list that already gives the league's city text
  // works too.
  return nickname;
}

// The highest club of 1..80 whose trimmed city is the text exactly.
int ClubOfExactCity(const std::string& city) {
  int found = 0;
  for (int team = 1; team <= 80; ++team) {
    const std::string own = store::Teams(team).City.Str();
    // Empty cities are left out so that a blank item cannot match an unused club place.
    if (!own.empty() && own == city) found = team;
  }
  return found;
}

// A single game listed as 0 is stored as game 1; 2 stays 2.
int GameOfDayItem(double item) { return item == 0 ? 1 : static_cast<int>(item); }

void TellGames(platform::Talk& talk, std::size_t count) { TellDone(talk, " " + std::to_string(count) + " Games!"); }

// The in-league club whose abbreviation or city is the text, both compared
// trimmed in capitals; the highest of several.
int ClubOfCodeOrCity(const std::string& text) {
  const std::string key = Key(text);
  int found = 0;
  // Limited to clubs in the league, while the exact city search above goes through all 80 places.
  for (const int team : InLeagueClubs()) {
    const store::TeamRecord& club = store::Teams(team);
    if (Key(club.Abbreviation.Str()) == key || Key(club.City.Str()) == key) found = team;
  }
  return found;
}

}  // namespace

std::string ProjectionScheduleFileName(int season) {
  return "BB" + std::to_string(season) + "Schedule-Projection.csv";
}

std::string ArchiveProjectionFileName(int season) {
  return "BB" + std::to_string(season) + " Projection Schedule.csv";
}

void BuildScheduleFromFirstFeed(const std::filesystem::path& league, platform::Talk& talk) {
  CsvRows rows = OpenInputRows(store::ResolveFileName(league, kFirstFeedLineupFile),
                               kFirstFeedLineupItems);
  std::vector<store::ScheduleRecord> games;
  // Lives outside the loop because a record may fall back on the club of the one before.
  int team = 0;
  while (rows.Next()) {
    const std::string name = FirstFeedCity(rows.Item(1));
    const std::string opponent = FirstFeedCity(rows.Item(3));
    // A name no club carries keeps the club of the record before.
    if (const int named = ClubOfCity(name); named != 0) team = named;
    const bool home = rows.Item(2) == "Home";
    // The home club is the record's own club on a "Home" record and the opponent on an "Away" one,
    // so both kinds are checked for it. A visitor's name is not checked.
    const std::string homeClub = home ? name : opponent;
    if (ClubOfCity(homeClub) == 0) throw ToolStop("Home team missing" + name + " " + homeClub);
    if (home) {
      // Completes the game the last "Away" record added: Boston "Away" at Toronto adds a game with
      // Boston as visitor, and the Toronto "Home" record then fills in its home club. This depends
      // on the pair's order; a "Home" record ahead of any game is passed over.
      if (!games.empty()) games.back().HomeTeam = static_cast<std::uint8_t>(team);
      continue;
    }
    if (rows.Item(2) != "Away") continue;
    store::ScheduleRecord game = UnplayedGame();
    game.GameOfDay = static_cast<std::uint8_t>(GameOfDayItem(rows.Number(9)));
    // The start is a number of hours: 16 is a day game, 17 a night game.
    game.DayNightLetter.Set(rows.Number(7) < 17 ? "D" : "N");
    game.Month = static_cast<std::uint8_t>(rows.Number(4));
    game.Day = static_cast<std::uint8_t>(rows.Number(5));
    game.Year = static_cast<std::int16_t>(rows.Number(6));
    game.VisitorTeam = static_cast<std::uint8_t>(team);
    games.push_back(game);
  }
  WriteNewSchedule(league, games);
  TellDone(talk, "DONE WITH STATS SCHEDULE");
}

void ImportProjectionSchedule(const std::filesystem::path& league, platform::Talk& talk) {
  CsvRows rows = OpenInputRows(GameLogArchiveFile(ProjectionScheduleFileName(OpenSeason())), kProjectionItems);
  rows.SkipHeader();
  std::vector<store::ScheduleRecord> games;
  while (rows.Next()) {
    // The home club comes first in this list, the visitor second, the reverse of the archive-style
    // list.
    const std::string homeCity = CityOfNickname(rows.Item(1));
    const std::string visitorCity = CityOfNickname(rows.Item(2));
    // Both cities are checked before a game is made, the home city first, so it is the one named
    // when neither is found.
    for (const std::string& city : {homeCity, visitorCity}) {
      if (ClubOfExactCity(city) == 0) throw ToolStop("Missing: " + city);
    }
    const std::string& date = rows.Item(3);
    const std::size_t slash = date.find('/');
    const int month = ValueAt(date, 0, 2);
    // The day starts after the first slash: in 10/15/2022 the month is 10 and the day 15. A date
    // without a slash gets day 0.
    const int day = slash == std::string::npos ? 0 : ValueAt(date, slash + 1, 2);
    const char start = rows.Item(4).empty() ? ' ' : rows.Item(4)[0];
    // A "DH" row becomes two records alike in all but their game of the day, 1 and 2.
    const int count = rows.Item(6) == "DH" ? 2 : 1;
    for (int g = 1; g <= count; ++g) {
      store::ScheduleRecord game = UnplayedGame();
      game.HomeTeam = static_cast<std::uint8_t>(ClubOfExactCity(homeCity));
      game.VisitorTeam = static_cast<std::uint8_t>(ClubOfExactCity(visitorCity));
      game.GameOfDay = static_cast<std::uint8_t>(g);
      game.Month = static_cast<std::uint8_t>(month);
      game.Day = static_cast<std::uint8_t>(day);
      // The year is the open season's; the one in the date is not read.
      game.Year = static_cast<std::int16_t>(OpenSeason());
      // Only the first character of the start counts: 1:05 and 12:10 are day games, 7:10 a night
      // game, and so is a blank start.
      game.DayNightLetter.Set(start >= '1' && start <= '4' ? "D" : "N");
      games.push_back(game);
    }
  }
  WriteNewSchedule(league, games);
  TellGames(talk, games.size());
}

void ImportArchiveProjectionSchedule(const std::filesystem::path& league, platform::Talk& talk) {
  const std::filesystem::path file = GameLogArchiveFile(ArchiveProjectionFileName(OpenSeason()));
  const std::optional<std::string> text = store::ReadTextFile(file);
  if (!text) StopUnread(file);
  // Read as one list without row ends, so the loop below has to find where each game begins.
  const std::vector<std::string> items = store::ReadCsvItems(*text);
  std::vector<store::ScheduleRecord> games;
  // Skips the heading's four items.
  std::size_t i = kArchiveProjectionItems;
  while (i < items.size()) {
    // A stray item where a date belongs is passed over.
    if (store::Val(items[i]) <= 0) {
      ++i;
      continue;
    }
    // Columns count from 1 at the game's date. One past the end of the list reads as empty text,
    // so a last game cut short does not read outside it.
    const auto item = [&](std::size_t column) -> std::string {
      return i + column - 1 < items.size() ? items[i + column - 1] : std::string();
    };
    store::ScheduleRecord game = UnplayedGame();
    game.GameOfDay = 1;
    game.Month = static_cast<std::uint8_t>(ValueAt(item(1), 4, 2));
    game.Day = static_cast<std::uint8_t>(ValueAt(item(1), 6, 2));
    // Taken over in capitals as it stands; it is not limited to "D" and "N".
    game.DayNightLetter.Set(platform::UpperCase(item(4)));
    // The place of the game being built, counted from 1, for the two messages below.
    const std::string number = " " + std::to_string(games.size() + 1);
    game.VisitorTeam = static_cast<std::uint8_t>(ClubOfCodeOrCity(item(2)));
    if (game.VisitorTeam == 0) throw ToolStop("Game:" + number + " Missing Team Road:" + item(2));
    game.HomeTeam = static_cast<std::uint8_t>(ClubOfCodeOrCity(item(3)));
    if (game.HomeTeam == 0) throw ToolStop("Game:" + number + " Missing Team Home:" + item(3));
    games.push_back(game);
    i += kArchiveProjectionItems;
  }
  WriteNewSchedule(league, games);
  TellGames(talk, games.size());
}

}  // namespace zephra::tools::data
