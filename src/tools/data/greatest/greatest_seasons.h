#pragma once

#include <filesystem>

#include "platform/talk.h"
#include "tools/data/greatest/greatest_roles.h"

// The 1001 greatest individual seasons: picked from the player catalog by
// role, score and decade, and written as a free-agent pool into a season
// folder of their own.
namespace zephra::tools::data {

// Fewer catalog records than this mean the catalog was never built.
inline constexpr int kGreatestCatalogMinimum = 100000;
inline constexpr char kGreatestSeasonsFolder[] = "BB-Baseballs-1001 Greatest Individual Seasons";

// "BBPLAYER" of the greatest seasons' folder under the tools' seasons folder.
std::filesystem::path GreatestSeasonsFile();

// The tool on `catalog`: asks first, stops with "Missing Catalog!" below
// `minimum` records, and ends with the count written. The active league
// is left alone.
void CreateGreatestSeasons(platform::Talk& talk, const std::filesystem::path& catalog, int minimum,
                           const GreatestCases& cases = BuiltInGreatestCases());

// The button's tool on the player catalog.
void Create100GreatestSeasonsCommandClick(platform::Talk& talk);

}  // namespace zephra::tools::data
