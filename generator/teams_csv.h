#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Real league totals from the team-season table of the Baseball Databank.
namespace zephra::generator {

// One team's season. Columns the source leaves empty for old seasons are -1.
struct TeamSeasonRow {
  int Season = 0;
  std::string LeagueCode;  // "NL", "AL", "AA", "UA", "PL", "FL", "NA"
  std::string TeamName;
  std::string ParkName;
  int Games = 0;
  int Wins = 0;
  int Losses = 0;
  int Runs = 0;
  int AtBats = 0;
  int Hits = 0;
  int Doubles = 0;
  int Triples = 0;
  int HomeRuns = 0;
  int Walks = -1;
  int Strikeouts = -1;
  int StolenBases = -1;
  int HitByPitch = -1;
  int SacrificeFlies = -1;
  int EarnedRuns = -1;
  int OutsPitched = -1;
  int Errors = -1;
  int DoublePlays = -1;
  int BattingParkFactor = 100;
};

// Reads the table; a row that cannot be read is an error naming its line.
std::vector<TeamSeasonRow> ReadTeamsCsv(const std::filesystem::path& path);

// The era-table league of a source league code: 1 National, 2 American,
// 3 American Association and Federal League, 4 Union Association and
// Players League; 0 for a league the table does not keep.
int EraLeagueOf(const std::string& leagueCode);

// A league's summed season. A column missing for any of its teams is -1.
struct LeagueSeasonTotals {
  int Season = 0;
  int League = 0;
  int ScheduledGames = 0;  // the most common games count of its teams
  long TeamGames = 0;
  long Runs = 0;
  long AtBats = 0;
  long Hits = 0;
  long Doubles = 0;
  long Triples = 0;
  long HomeRuns = 0;
  long Walks = 0;
  long Strikeouts = 0;
  long StolenBases = 0;
  long HitByPitch = 0;
  long SacrificeFlies = 0;
  long EarnedRuns = 0;
  long OutsPitched = 0;
  long Errors = 0;
  long DoublePlays = 0;
};

// Sums the teams of each season and era-table league (seasons from 1876).
std::vector<LeagueSeasonTotals> SumLeagueSeasons(const std::vector<TeamSeasonRow>& rows);

}  // namespace zephra::generator
