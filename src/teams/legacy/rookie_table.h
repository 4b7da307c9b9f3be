#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <vector>

#include "store/records/players/player_record.h"

namespace zephra::teams {

// The program's file of historical player seasons, in the program folder.
// Its records are `PlayerRecord`s in ascending season order with no header;
// a player's rookie season carries this original-team abbreviation, every
// other record a blank one.
inline constexpr char kRookieFile[] = "LegacyBaseballRookies.dat";
inline constexpr char kRookieSeasonMark[] = "R";

bool IsRookieSeason(const store::PlayerRecord& r);
// Marks a record as a rookie season or blanks its mark.
void MarkRookieSeason(store::PlayerRecord& r, bool rookie);

// Writes the rookie file whole, records numbered from 1 in the given order.
void WriteRookieFile(const std::filesystem::path& file, std::span<const store::PlayerRecord> records);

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
