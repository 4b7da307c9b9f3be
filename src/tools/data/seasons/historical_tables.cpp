/*
 * Loads the historical CSV tables into memory, grouped for lookup while rosters are filled. Teams
 * stay a plain list in file order, people are keyed by id, and statistics by the season and team
 * key that RowKey builds. Teams and players load through separate calls, which lets the import ask
 * its question in between. Rows are appended, so loading twice into the same tables would repeat
 * the statistics.
 */
#include "tools/data/seasons/historical_tables.h"

#include <optional>

#include "store/basics/numbers.h"
#include "store/files/file_names.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/people_file.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace fs = std::filesystem;

namespace {

// The team code is read from item 48, the last, so a row needs its full width.
constexpr int kTeamItems = 48;

// Leaves the rows standing just behind the heading line, so the first Next gives data.
CsvRows OpenTable(const fs::path& folder, std::string_view name, int items) {
  std::optional<CsvRows> rows = CsvRows::Open(HistoricalFile(folder, name), items);
  if (!rows) throw ToolStop("The file " + (folder / name).string() + " is missing!");
  rows->SkipHeader();
  return std::move(*rows);
}

int Whole(const CsvRows& rows, int column) { return static_cast<int>(store::RoundHalfEven(rows.Number(column))); }

// Works for batting, pitching and fielding alike, as all three keep the season in item 2 and the
// team id in item 4.
std::string RowKey(const CsvRows& rows) { return SeasonTeamKey(Whole(rows, 2), rows.Item(4)); }

void ReadPeople(const fs::path& folder, HistoricalTables& tables) {
  CsvRows rows = OpenTable(folder, kPeopleFile, kPeopleItems);
  while (rows.Next()) {
    PersonLine person = ReadPerson(rows);
    // A repeated id replaces the earlier person. The key itself is not moved from, as it serves as
    // the index in the same statement.
    tables.People[person.Key] = {person.BirthYear, std::move(person.First), std::move(person.Last),
                                 std::move(person.Bats), std::move(person.Throws)};
  }
}

// A player with two rows for one team and season gets two entries in that team's list, in file
// order.
void ReadBatting(const fs::path& folder, HistoricalTables& tables) {
  CsvRows rows = OpenTable(folder, "batting.csv", kBattingItems);
  while (rows.Next()) tables.Batting[RowKey(rows)].push_back(ReadBattingRow(rows));
}

void ReadPitching(const fs::path& folder, HistoricalTables& tables) {
  CsvRows rows = OpenTable(folder, "pitching.csv", kPitchingItems);
  while (rows.Next()) tables.Pitching[RowKey(rows)].push_back(ReadPitchingRow(rows));
}

// Grouped once more by player id inside the team, because fielding is looked up for each roster
// slot, and a player may have a row per position.
void ReadFielding(const fs::path& folder, HistoricalTables& tables) {
  CsvRows rows = OpenTable(folder, "fielding.csv", kFieldingItems);
  while (rows.Next()) tables.Fielding[RowKey(rows)][rows.Item(1)].push_back(ReadFieldingRow(rows));
}

}  // namespace

BattingRow ReadBattingRow(const CsvRows& rows) {
  BattingRow b;
  b.Id = rows.Item(1);
  // The order of this list is the order of the columns: G is item 6, AB item 7, and so on to GIDP
  // at item 22. Moving or inserting a field shifts everything behind it.
  double* fields[] = {&b.G,  &b.AB, &b.R,  &b.H,   &b.Doubles, &b.Triples, &b.HR, &b.RBI, &b.SB,
                      &b.CS, &b.BB, &b.K,  &b.IBB, &b.HBP,     &b.SH,      &b.SF, &b.GIDP};
  int column = 6;
  for (double* field : fields) *field = rows.Number(column++);
  return b;
}

PitchingRow ReadPitchingRow(const CsvRows& rows) {
  PitchingRow p;
  p.Id = rows.Item(1);
  struct Column {
    int Number;
    double PitchingRow::*Field;
  };
  // Columns are numbered one by one because items 19 and 20 are not used.
  static constexpr Column kColumns[] = {
      {6, &PitchingRow::W},    {7, &PitchingRow::L},   {8, &PitchingRow::G},    {9, &PitchingRow::GS},
      {10, &PitchingRow::CG},  {11, &PitchingRow::ShO}, {12, &PitchingRow::Sv}, {13, &PitchingRow::Outs},
      {14, &PitchingRow::H},   {15, &PitchingRow::ER},  {16, &PitchingRow::HR}, {17, &PitchingRow::BB},
      {18, &PitchingRow::K},   {21, &PitchingRow::IBB}, {22, &PitchingRow::WP}, {23, &PitchingRow::HBP},
      {24, &PitchingRow::BK},  {25, &PitchingRow::BF},  {26, &PitchingRow::GF}, {27, &PitchingRow::R},
      {28, &PitchingRow::SH},  {29, &PitchingRow::SF},  {30, &PitchingRow::GIDP},
  };
  for (const Column& c : kColumns) p.*c.Field = rows.Number(c.Number);
  return p;
}

FieldingRow ReadFieldingRow(const CsvRows& rows) {
  // Filled by position in FieldingRow's order, with items 8 and 9 passed over; reordering the
  // struct's members would mix up the counts.
  return {rows.Item(6), rows.Number(7), rows.Number(10), rows.Number(11), rows.Number(12), rows.Number(13),
          rows.Number(14)};
}

std::string SeasonTeamKey(int season, std::string_view teamId) {
  // SeasonTeamKey(1884, "ABC") gives "1884,ABC". Loading and lookup both build keys here, so they
  // cannot drift apart.
  return std::to_string(season) + "," + std::string(teamId);
}

fs::path HistoricalFile(const fs::path& folder, std::string_view name) { return store::ResolveFileName(folder, name); }

void ReadHistoricalTeams(const fs::path& folder, HistoricalTables& tables) {
  CsvRows rows = OpenTable(folder, "teams.csv", kTeamItems);
  while (rows.Next()) {
    tables.Teams.push_back({Whole(rows, 1), rows.Item(2), rows.Item(3), Whole(rows, 9), Whole(rows, 10),
                            rows.Item(41), rows.Item(42), rows.Item(48)});
  }
}

void ReadHistoricalPlayers(const fs::path& folder, HistoricalTables& tables) {
  ReadPeople(folder, tables);
  ReadBatting(folder, tables);
  ReadPitching(folder, tables);
  ReadFielding(folder, tables);
}

}  // namespace zephra::tools::data
