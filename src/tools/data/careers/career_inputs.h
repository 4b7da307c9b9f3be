#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/records/indexed_array.h"
#include "store/records/players/player_record.h"
#include "tools/data/kit/people_file.h"
#include "tools/data/seasons/historical_tables.h"

// What the career lines are built from, read once per run: the people, the
// historical database's statistics rows grouped by player id in file order,
// and the player catalog indexed by season. The last completed season comes
// from the catalog, as rows appended to the statistics.
namespace zephra::tools::data {

// A statistics row with its season and league code.
template <class Line>
struct SeasonRow {
  int Season = 0;
  std::string League;
  Line Stats;
};

struct OutfieldGamesRow {
  int Season = 0;
  double LeftField = 0, CenterField = 0, RightField = 0;
};

inline constexpr int kFirstCatalogIndexSeason = 1870;
inline constexpr int kLastCatalogIndexSeason = 2100;

struct CareerInputs {
  std::vector<PersonLine> People;  // bats and throws made one of their letters
  std::unordered_map<std::string, std::vector<SeasonRow<BattingRow>>> Batting;
  std::unordered_map<std::string, std::vector<SeasonRow<PitchingRow>>> Pitching;
  std::unordered_map<std::string, std::vector<SeasonRow<FieldingRow>>> Fielding;
  std::unordered_map<std::string, std::vector<SeasonRow<FieldingRow>>> OutfieldSplit;
  std::unordered_map<std::string, std::vector<OutfieldGamesRow>> OutfieldGames;
  std::vector<store::PlayerRecord> Catalog;
  // The first and last catalog record of each season, 0 = none.
  store::Array1<int, kFirstCatalogIndexSeason, kLastCatalogIndexSeason> CatalogFirst{};
  store::Array1<int, kFirstCatalogIndexSeason, kLastCatalogIndexSeason> CatalogLast{};
  // The home park of the first catalog record of a season and upper-cased
  // last name, by CatalogParkKey.
  std::unordered_map<std::string, int> FirstParkBySeasonName;
};

std::string CatalogParkKey(int season, std::string_view lastName);

// A people row as the career lines take it: "B" bats "S", other letters
// "R"; throws other than "L" or "R" "R"; a first name "A. J." "A.J.".
void NormalisePerson(PersonLine& person);

// The debut year: the debut date's last four characters, 0 when they are
// not a number.
int DebutYear(const PersonLine& person);

// The historical database's six files of `folder` and the catalog; a
// missing file stops the tool.
CareerInputs ReadCareerInputs(const std::filesystem::path& folder, const std::filesystem::path& catalogFile);

// The catalog's records of season `last` added as persons (when nobody fits)
// and statistics rows; then the catalog's season index.
void AddLastSeason(CareerInputs& inputs, int last);
void IndexCatalog(CareerInputs& inputs);

}  // namespace zephra::tools::data
