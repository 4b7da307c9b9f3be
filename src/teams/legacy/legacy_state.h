#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// What one legacy roll keeps between its steps: the user's choices, the new
// league's number, folder and name, and the table of historical seasons.
namespace zephra::teams {

// One historical player season of the program's rookie file, as the roll
// compares it (names trimmed).
struct LegacySnipEntry {
  std::string LastName;
  std::string FirstName;
  std::string Bats;
  std::string Throws;
  int Age = 0;
  int Season = 0;
  std::string Tag;  // "R" for a player's first season
  int PlateAppearances = 0;
  int Games = 0;
  int GamesStarted = 0;
  int Innings = 0;
  int PrimaryPosition = 9;
};

struct LegacyRollState {
  // The roll window's choices.
  bool RetireRostered = true;
  bool RealRookies = true;
  int DraftRounds = 10;  // 0: no rookie draft
  // Set by the roll.
  int SaveLegacyYear = 0;
  bool CombinedCheck = false;
  bool Overwrite = false;
  int NewSeasonNumber = 0;
  std::filesystem::path NewSeasonFolder;  // with one trailing separator
  std::string NewLeagueName;
  std::filesystem::path SourceLeagueFolder;
  // Entries 1..LegacyRecordCount; element 0 stays empty.
  std::vector<LegacySnipEntry> LegacySnip;
  std::map<int, int> LegacyFirstRecord;  // by season: its first record
  std::map<int, int> LegacyLastRecord;
  int LegacyRecordCount = 0;
};

LegacyRollState& Legacy();

// First or last record of a season in the historical file; 0 when it holds none.
int LegacyFirstRecord(int season);
int LegacyLastRecord(int season);

}  // namespace zephra::teams
