/*
 * Turns codes and city names into club numbers and replaces the league's schedule, on behalf of
 * the schedule and lineup tools. Codes and cities go through Key on both sides of a comparison, so
 * case and outer blanks do not matter. ClubOfCode does not translate archive codes itself; a
 * caller holding one passes it through LeagueCodeOfArchive first. Clubs and schedule are the
 * shared in-memory tables, so the league has to be loaded before these calls.
 */
#include "tools/data/schedules/schedule_kit.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/numbers.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/files/file_names.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

// The left-hand codes are compared with a Key result, so they must be in capitals without blanks.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kArchiveCodes{{
    {"KCA", "KC"}, {"SLN", "STL"}, {"TBA", "TB"}, {"ANA", "LAA"}, {"SDN", "SD"}, {"SFN", "SF"},
}};

constexpr std::array<std::string_view, 9> kFederalLeagueCodes{"BUF", "BRF", "CHF", "IND", "KCF",
                                                              "SLF", "BLF", "PTF", "NEW"};

// Matched letter for letter, unlike the codes: "ny mets" would not be found.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kFirstFeedCities{{
    {"NY Yankees", "New York (A)"}, {"NY Mets", "New York (N)"},   {"LA Dodgers", "Los Angeles (N)"},
    {"Chi Cubs", "Chicago (N)"},    {"Chi White Sox", "Chicago (A)"}, {"LA Angels", "Los Angeles (A)"},
}};

}  // namespace

int OpenSeason() { return store::Teams(1).Season; }

std::string OpenSeasonText() { return std::to_string(OpenSeason()); }

std::string Key(std::string_view text) { return platform::UpperCase(platform::Trimmed(text)); }

int ValueAt(std::string_view text, std::size_t at, std::size_t count) {
  // substr throws when its start lies past the end, so short text is answered here. A count
  // reaching past the end is simply cut: ValueAt("20240405", 6, 9) reads "05" and gives 5.
  if (at >= text.size()) return 0;
  return static_cast<int>(store::Val(text.substr(at, count)));
}

std::string LeagueCodeOfArchive(std::string_view code) {
  const std::string key = Key(code);
  for (const auto& [archive, league] : kArchiveCodes) {
    if (key == archive) return std::string(league);
  }
  // The text comes back as given, not as its key, so blanks and small letters survive.
  return std::string(code);
}

int ClubOfCode(std::string_view code, ClubPick pick, bool withUpperBlock) {
  const std::string key = Key(code);
  int found = 0;
  for (const int team : InLeagueClubs()) {
    if (!withUpperBlock && team > 80) continue;
    if (Key(store::Teams(team).Abbreviation.Str()) != key) continue;
    if (pick == ClubPick::First) return team;
    // No return here: a later match overwrites this one, so Highest relies on the clubs coming in
    // ascending order.
    found = team;
  }
  return found;
}

int ClubOfCity(std::string_view city) {
  const std::string key = Key(city);
  int found = 0;
  for (const int team : InLeagueClubs()) {
    if (Key(store::Teams(team).City.Str()) == key) found = team;
  }
  return found;
}

std::string CodeOfClub(int team) {
  // The number is checked before the table is read, so the 0 of a failed search gives "".
  return store::IsTeamNumber(team) ? Key(store::Teams(team).Abbreviation.Str()) : std::string();
}

store::ScheduleRecord UnplayedGame() {
  store::ScheduleRecord game;
  game.Status.Set("U");
  game.ManagerType[1].Set("C");
  game.ManagerType[2].Set("C");
  return game;
}

void WriteNewSchedule(const std::filesystem::path& folder, const std::vector<store::ScheduleRecord>& games) {
  // Checked before the first slot changes, so a stop leaves the league's schedule whole.
  if (games.size() > static_cast<std::size_t>(store::kScheduleCapacity)) {
    throw ToolStop("More than " + std::to_string(store::kScheduleCapacity) + " games: the schedule is unchanged.");
  }
  store::LeagueTables& league = store::League();
  const int count = static_cast<int>(games.size());
  // Runs to the longer of the two schedules to blank old games: with 162 before and 154 now, slots
  // 155 to 162 are emptied. Slots count from 1, the vector from 0.
  for (int n = 1; n <= std::max(count, league.ScheduleCount); ++n) {
    league.Schedule[n] = n <= count ? games[static_cast<std::size_t>(n - 1)] : store::ScheduleRecord{};
    league.ScheduleDisplaySlot[n] = 0;
    league.DoubleheaderMark[n] = 0;
  }
  // Set only after the loop, whose bound still needs the old count, and before the save.
  league.ScheduleCount = count;
  store::SaveScheduleRecord(folder);
}

std::filesystem::path GameLogArchiveFile(const std::string& name) {
  return store::ResolveFileName(InputFolder(InputSet::GameLogArchive), name);
}

bool IsFederalLeagueCode(std::string_view code) {
  return std::ranges::find(kFederalLeagueCodes, Key(code)) != kFederalLeagueCodes.end();
}

bool DropsFederalLeagueGames(const std::filesystem::path& league, int season) {
  if (season != 1914 && season != 1915) return false;
  std::filesystem::path folder = league;
  // A path ending in a separator has an empty filename; its parent is the same folder with the
  // name readable.
  if (folder.filename().empty()) folder = folder.parent_path();
  // The league's own seasons are "BB" + year + "FederalLeague".
  return !folder.filename().string().ends_with("FederalLeague");
}

std::string FirstFeedCity(const std::string& name) {
  for (const auto& [feed, city] : kFirstFeedCities) {
    if (name == feed) return std::string(city);
  }
  return name;
}

CsvRows OpenInputRows(const std::filesystem::path& file, int itemsPerRow) {
  std::optional<CsvRows> rows = CsvRows::Open(file, itemsPerRow);
  // StopUnread has to leave by throwing, since the next line dereferences rows.
  if (!rows) StopUnread(file);
  return std::move(*rows);
}

}  // namespace zephra::tools::data
