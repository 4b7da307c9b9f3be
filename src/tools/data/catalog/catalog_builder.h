#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/talk.h"

// The player catalog: every in-league player season of the zipped season
// packages, year by year from 1880 to the last completed season, each
// stamped with its club's catalog abbreviation and park and finished with
// the built-in corrections and the early-season estimates.
namespace zephra::tools::data {

inline constexpr int kFirstCatalogSeason = 1880;
inline constexpr char kTempPackageFolder[] = "TEMP-BBPLAYER";
inline constexpr char kCatalogAbbreviationsFile[] = "Catalog Abbreviations.txt";

// "BBPlayer-Catalog" of the catalog folder.
std::filesystem::path CatalogFile();

struct CatalogBuilt {
  int Records = 0;
  std::vector<std::string> Skipped;  // "<package>: <why>", in year order
};

// Builds the catalog of seasons first..last from the packages of
// `packageFolder`. A package that is missing, does not unzip or lacks
// "Teamdata" or "BBPLAYER" is skipped and named, never read from another
// package's files.
CatalogBuilt BuildPlayerCatalog(const std::filesystem::path& league, const std::filesystem::path& packageFolder, int firstSeason, int lastSeason);

// The button's tool: the catalog of 1880 to the edition year - 1, then the
// count (and the packages skipped).
void CreateBBPlayerCatalogCommandClick(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
