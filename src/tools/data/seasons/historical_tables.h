#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/data/kit/csv_rows.h"

// The historical database's five CSV tables as the season import uses them.
// People are indexed by id once; the statistics rows are grouped by season
// and team id once, in file order, so a roster entry never scans a table.
namespace zephra::tools::data {

struct HistoricalTeamRow {
  int Season = 0;
  std::string League;  // league code
  std::string TeamId;
  int Wins = 0;
  int Losses = 0;
  std::string Name;
  std::string Park;
  std::string Code;  // three-letter team code
};

struct PersonRow {
  int BirthYear = 0;
  std::string First;
  std::string Last;
  std::string Bats;
  std::string Throws;
};

struct BattingRow {
  std::string Id;
  double G = 0, AB = 0, R = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, SB = 0, CS = 0, BB = 0, K = 0,
         IBB = 0, HBP = 0, SH = 0, SF = 0, GIDP = 0;
};

struct PitchingRow {
  std::string Id;
  double W = 0, L = 0, G = 0, GS = 0, CG = 0, ShO = 0, Sv = 0, Outs = 0, H = 0, ER = 0, HR = 0, BB = 0, K = 0,
         IBB = 0, WP = 0, HBP = 0, BK = 0, BF = 0, GF = 0, R = 0, SH = 0, SF = 0, GIDP = 0;
};

struct FieldingRow {
  std::string Position;
  double G = 0, PO = 0, A = 0, E = 0, DP = 0, PB = 0;
};

using FieldingByPlayer = std::unordered_map<std::string, std::vector<FieldingRow>>;

struct HistoricalTables {
  std::vector<HistoricalTeamRow> Teams;
  std::unordered_map<std::string, PersonRow> People;  // the last row of each id
  std::unordered_map<std::string, std::vector<BattingRow>> Batting;  // by SeasonTeamKey
  std::unordered_map<std::string, std::vector<PitchingRow>> Pitching;
  std::unordered_map<std::string, FieldingByPlayer> Fielding;
};

// Items per row of the statistics files.
inline constexpr int kBattingItems = 22;
inline constexpr int kPitchingItems = 30;
inline constexpr int kFieldingItems = 18;

// The current row of "batting.csv", "pitching.csv" or "fielding.csv" (and
// "FieldingOfSplit.csv", which shares its layout): the id and the counts.
BattingRow ReadBattingRow(const CsvRows& rows);
PitchingRow ReadPitchingRow(const CsvRows& rows);
FieldingRow ReadFieldingRow(const CsvRows& rows);

std::string SeasonTeamKey(int season, std::string_view teamId);

// The file's name in the input folder, found ignoring case.
std::filesystem::path HistoricalFile(const std::filesystem::path& folder, std::string_view name);

// "teams.csv" of the folder; a missing file stops the tool.
void ReadHistoricalTeams(const std::filesystem::path& folder, HistoricalTables& tables);
// "people.csv", "batting.csv", "pitching.csv" and "fielding.csv"; a missing
// file stops the tool.
void ReadHistoricalPlayers(const std::filesystem::path& folder, HistoricalTables& tables);

}  // namespace zephra::tools::data
