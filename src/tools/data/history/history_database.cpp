/*
 * Builds one player record per person in memory and replaces the database file in a single write
 * at the end. The three statistics files are opened and their rows counted for the progress
 * display; their figures do not enter a record. All inputs are opened before the first record is
 * built, so a ToolStop for a missing one leaves an existing database as it was. A person's
 * position in the people file becomes the player id.
 */
#include "tools/data/history/history_database.h"

#include <limits>
#include <optional>
#include <string>

#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "store/basics/numbers.h"
#include "store/files/file_names.h"
#include "store/records/record_file.h"
#include "tools/data/history/history_folders.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_progress.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace fs = std::filesystem;

namespace {

constexpr char kProgressLabel[] = "BaseballHistorProgressLabel";
constexpr std::uint8_t kNoOriginalTeamMarker = 99;
constexpr std::uint8_t kClosingMarker = 123;
constexpr std::uint8_t kTeamNumberMarker = 251;  // the team number is the 16-bit one

// Items must equal the file's number of columns, because CsvRows cuts rows by item count and not
// by line end.
struct StatisticsFile {
  const char* Name;
  int Items;
  const char* Loading;
  const char* Loaded;
};

constexpr StatisticsFile kStatisticsFiles[] = {
    {"batting.csv", 22, "Loading Batting Data..", "Batting Data Loaded"},
    {"pitching.csv", 30, "Loading Pitching Data..", "Pitching Data Loaded"},
    {"fielding.csv", 18, "Loading Fielding Data..", "Fielding Data Loaded"},
};

void Show(const std::string& text) {
  Progress().Show(kProgressLabel, text);
  Progress().Yield();
}

// Throws instead of returning an empty result, so the caller needs no check before it uses the
// rows.
CsvRows OpenInput(const fs::path& folder, const char* name, int items) {
  std::optional<CsvRows> rows = CsvRows::Open(store::ResolveFileName(folder, name), items);
  if (!rows) throw ToolStop("The file " + (folder / name).string() + " is missing!");
  return std::move(*rows);
}

// The rows of a statistics file, its header row counted too.
int CountRows(CsvRows rows) {
  // Next() steps by a fixed item count, so 45 items at 22 a row count as 3 rows, the last one
  // short.
  while (rows.Next()) {
  }
  return rows.RowNumber();
}

}  // namespace

store::PlayerRecord HistoryPersonRecord(const PersonLine& person, int number) {
  store::PlayerRecord r;
  r.LastName.Set(person.Last);
  r.FirstName.Set(person.First);
  // A switch hitter is "B" in the people file and "S" in a player record; other values pass
  // through unchanged.
  r.Bats.Set(person.Bats == "B" ? "S" : person.Bats);
  r.Throws.Set(person.Throws);
  r.Season = kHistoryDatabaseSeason;
  r.League = 1;
  r.HomePark = 1;
  r.PlayerId = static_cast<std::int16_t>(number);
  r.Team = 99;
  r.TeamMigrated = kTeamNumberMarker;
  r.OriginalTeam.Set("");
  r.OriginalTeamMarker = kNoOriginalTeamMarker;
  r.VelocityMarker = kClosingMarker;
  return r;
}

fs::path HistoryDatabaseFile() { return HistoryCollectionFolder(kHistoryFolder) / "BBPlayer"; }

void BaseballHistoryCommand1Click(platform::Talk& talk) {
  if (!talk.YesNo("This is LONG! Continue?")) return;
  const fs::path input = InputFolder(InputSet::HistoricalDatabase);
  Show("Loading Players..");
  const std::vector<PersonLine> people = ReadPeopleFile(input);
  // Ids start at 1 and are 16 bits wide, so 32767 persons still fit and 32768 stop the tool.
  // Without this check the cast in HistoryPersonRecord could give negative or repeated ids.
  if (people.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
    throw ToolStop("More persons than a player id can number in " + (input / kPeopleFile).string());
  }
  std::vector<CsvRows> statistics;
  for (const StatisticsFile& file : kStatisticsFiles) statistics.push_back(OpenInput(input, file.Name, file.Items));

  std::vector<store::PlayerRecord> records;
  records.reserve(people.size());
  for (std::size_t i = 0; i < people.size(); ++i) {
    records.push_back(HistoryPersonRecord(people[i], static_cast<int>(i + 1)));
  }
  Show("Initial Player Loaded," + store::Str(static_cast<std::int64_t>(records.size())) + " Players!");
  for (std::size_t i = 0; i < statistics.size(); ++i) {
    Show(kStatisticsFiles[i].Loading);
    // The rows are moved out, so an entry of statistics can be counted only once. A file with 100
    // data rows shows 101, its header being a row too.
    const int rows = CountRows(std::move(statistics[i]));
    Show(kStatisticsFiles[i].Loaded + store::Str(rows) + " records.");
  }
  for (std::size_t i = 0; i < people.size(); ++i) {
    Show("Creating - " + store::Str(static_cast<std::int64_t>(i + 1)) + " " +
         std::string(platform::Trimmed(people[i].First)) + " " + std::string(platform::Trimmed(people[i].Last)));
  }
  // Makes the folder on a first run; one that already exists is no error.
  fs::create_directories(HistoryCollectionFolder(kHistoryFolder));
  store::RecordFile(HistoryDatabaseFile(), store::kPlayerRecordLength)
      .RewriteAll<store::PlayerRecord>(records);
  TellDone(talk, "Finished!");
}

}  // namespace zephra::tools::data
