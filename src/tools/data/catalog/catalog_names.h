#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names the catalog builder works by: the season packages of a year and
// the three-letter abbreviation a club carries in the catalog.
namespace zephra::tools::data {

// The package file names of a year, main package first ("BB1955Season.zip",
// "BB1890PlayersLeague.zip").
std::vector<std::string> SeasonPackageNames(int year);

// The club's catalog abbreviation from its city, own abbreviation, team
// number and season.
std::string CatalogAbbreviation(std::string_view city, std::string_view abbreviation, int team, int season);

}  // namespace zephra::tools::data
