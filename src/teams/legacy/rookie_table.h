#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "store/records/players/player_record.h"

namespace zephra::teams {

// The program's file of historical player seasons, in the program folder.
inline constexpr char kRookieFile[] = "LegacyBaseballRookies.dat";

// The rookies of the program's rookie file: records whose original team is
// "R", in file order, with each season's first and last index (the file
// keeps a season's rookies together). Indexes run from 1; 0 means none.
struct RookieTable {
  std::vector<store::PlayerRecord> Rookies;  // element 0 is index 1
  std::map<int, int> FirstOfSeason;
  std::map<int, int> LastOfSeason;
};

// Reads the rookie file; a missing file gives no rookies and is not created.
RookieTable ReadRookieTable(const std::filesystem::path& file);

// The potential repair of one player from the rookie table; the table's
// matched entries are held at 25. The player's potential is then held down
// by his age.
void ApplyRookiePotential(store::PlayerRecord& p, RookieTable& table);

}  // namespace zephra::teams
