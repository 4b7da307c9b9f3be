#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "store/records/league/schedule_record.h"
#include "tools/data/kit/csv_rows.h"

// What the schedule and daily-lineup tools share: the season of the open
// league, codes compared trimmed in capitals, the clubs a code or a city
// names, the game-log archive's codes, and a new schedule written in place
// of the league's.
namespace zephra::tools::data {

// The season year of team 1, and as text without blanks.
int OpenSeason();
std::string OpenSeasonText();

// Trimmed and upper-cased, as the tools compare codes and cities.
std::string Key(std::string_view text);

// The value of `count` characters of text from index `at` (0 for none).
int ValueAt(std::string_view text, std::size_t at, std::size_t count);

// The archive's codes of a few clubs in the league's spelling ("SFN" to
// "SF", "SLN" to "STL", ...); any other code as given.
std::string LeagueCodeOfArchive(std::string_view code);

enum class ClubPick { First, Highest };

// The in-league club (1..80, then 201..240, or 1..80 alone) whose trimmed
// abbreviation, in capitals, equals the code in capitals; 0 for none.
int ClubOfCode(std::string_view code, ClubPick pick, bool withUpperBlock = true);

// The in-league club whose trimmed city, in capitals, equals the text in
// capitals; the highest number of several, 0 for none.
int ClubOfCity(std::string_view city);

// A club's abbreviation trimmed in capitals; "" for no club number.
std::string CodeOfClub(int team);

// An unplayed game between computer managers, every other field empty.
store::ScheduleRecord UnplayedGame();

// `games` become the schedule of the league in `folder`, its file rewritten
// with them alone.
void WriteNewSchedule(const std::filesystem::path& folder, const std::vector<store::ScheduleRecord>& games);

// A file of the game-log archive's folder, its name matched ignoring case.
std::filesystem::path GameLogArchiveFile(const std::string& name);

// The Federal League's codes, and whether a 1914 or 1915 season keeps its
// games: only in a league folder whose name ends in "FederalLeague".
bool IsFederalLeagueCode(std::string_view code);
bool DropsFederalLeagueGames(const std::filesystem::path& league, int season);

// The first feed's lineup file in the league folder, 39 items a record.
inline constexpr char kFirstFeedLineupFile[] = "lineups_mlb.csv";
inline constexpr int kFirstFeedLineupItems = 39;

// The first feed's short club names as the league's cities ("NY Mets" to
// "New York (N)"); any other name as given.
std::string FirstFeedCity(const std::string& name);

// An input file's rows, or a stop naming it when it cannot be read.
CsvRows OpenInputRows(const std::filesystem::path& file, int itemsPerRow);

}  // namespace zephra::tools::data
