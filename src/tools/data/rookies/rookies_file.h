#pragma once

#include <filesystem>
#include <vector>

#include "platform/talk.h"
#include "store/records/players/player_record.h"

// The program's rookie file built from the player catalog: every catalog
// season of a player aged 15 to 32, his first such season marked as a
// rookie season and scored by the good and great seasons that followed it.
namespace zephra::tools::data {

inline constexpr int kFirstRookieCheckSeason = 1900;

struct RookiesWritten {
  int Players = 0;  // records written
  int Rookies = 0;
};

// 1 for a good season, 2 for one that is also great, else 0.
int SeasonMerit(const store::PlayerRecord& r);

// The records of the rookie file from catalog records in season order, with
// the rookie marks and the rookies' potential scores.
std::vector<store::PlayerRecord> RookieFileRecords(std::vector<store::PlayerRecord> catalog, int& rookies);

// The catalog's records, none when it is missing.
std::vector<store::PlayerRecord> ReadCatalogSeasons(const std::filesystem::path& catalog);

// Builds the records from the catalog's and writes them whole into `file`.
RookiesWritten WriteLegacyRookies(std::vector<store::PlayerRecord> catalog, const std::filesystem::path& file);

// The button's tool: asks, names each season missing from the catalog
// (with the choice to stop), writes the file in the program folder and
// gives the counts.
void CreateLegacyRookiesCommandClick(platform::Talk& talk);

}  // namespace zephra::tools::data
