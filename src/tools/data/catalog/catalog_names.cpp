/*
 * Turns a year into season package file names, and a club's city, team number and season into its
 * catalog abbreviation, from fixed tables. Both lookups signal "no entry" with a null pointer: a
 * package kind without one is left out of the list, and a club without one keeps its own
 * abbreviation. Nothing is stored between calls.
 */
#include "tools/data/catalog/catalog_names.h"

#include <array>
#include <utility>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"

namespace zephra::tools::data {

namespace {

struct PackageKind {
  int Kind;
  int First;
  int Last;
  const char* Suffix;
};

// Kind 1 falls back to no suffix in every year without a row of its own.
constexpr PackageKind kPackages[] = {
    {1, 1910, 1959, "Season"},        {1, 2020, 2020, "-162-GAMES"},  {2, 1882, 1891, "AmericanAssociation"},
    {2, 1914, 1915, "FederalLeague"}, {3, 1884, 1884, "UnionAssociation"}, {3, 1890, 1890, "PlayersLeague"},
};

// Null means that the year has no package of this kind, while an empty suffix still names one:
// 1890 gives kind 1 the empty suffix, kind 2 AmericanAssociation and kind 3 PlayersLeague, so
// three packages.
const char* PackageSuffix(int kind, int year) {
  for (const PackageKind& p : kPackages) {
    if (p.Kind == kind && year >= p.First && year <= p.Last) return p.Suffix;
  }
  return kind == 1 ? "" : nullptr;
}

// A city's abbreviation for the first league's clubs (1..40) and the
// second's (41..80, 201..240); nullptr keeps the club's own.
struct CityAbbreviation {
  const char* City;
  const char* First;
  const char* Second;
};

constexpr CityAbbreviation kCities[] = {
    {"St. Lo", "Stl", "SLB"}, {"St Lo", "Stl", "SLB"},   {"Chicag", "CHN", "CHA"}, {"Philad", "Phi", "PHA"},
    {"Boston", "BSN", "Bos"}, {"Los An", "LAN", "LAA"},  {"Anahei", nullptr, "LAA"}, {"Brookl", "Bro", nullptr},
};

// New York, Milwaukee and Washington come before the table because their answer can turn on the
// season: a first-league Milwaukee club is Mbr in 1968 and Mil in 1969.
const char* SeasonalAbbreviation(std::string_view city, bool firstLeague, int season) {
  if (city.starts_with("New Yo")) return firstLeague ? (season < 1960 ? "NYG" : "NYN") : "NYA";
  if (city.starts_with("Milwau")) {
    if (!firstLeague || season < 1910) return nullptr;
    return season <= 1968 ? "Mbr" : "Mil";
  }
  if (city.starts_with("Washin")) return firstLeague ? nullptr : (season <= 1980 ? "WSS" : "Was");
  for (const CityAbbreviation& c : kCities) {
    if (city.starts_with(c.City)) return firstLeague ? c.First : c.Second;
  }
  return nullptr;
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kMixedCase = {{
    {"DET", "Det"}, {"CLE", "Cle"}, {"PIT", "Pit"}, {"PHI", "Phi"}, {"CIN", "Cin"}, {"HOU", "Hou"}}};

}  // namespace

std::vector<std::string> SeasonPackageNames(int year) {
  std::vector<std::string> names;
  for (int kind = 1; kind <= 3; ++kind) {
    if (const char* suffix = PackageSuffix(kind, year)) {
      names.push_back("BB" + std::to_string(year) + suffix + ".zip");
    }
  }
  return names;
}

std::string CatalogAbbreviation(std::string_view city, std::string_view abbreviation, int team, int season) {
  const std::string_view start = city.substr(0, std::min<std::size_t>(city.size(), 6));
  // A team number outside 1..40 is read as the second league.
  const char* chosen = SeasonalAbbreviation(start, team >= 1 && team <= 40, season);
  std::string result = chosen != nullptr ? chosen : std::string(platform::Trimmed(abbreviation));
  const std::string upper = platform::UpperCase(result);
  // Runs on table results and kept abbreviations alike, so DET becomes Det, while one not listed,
  // such as SLB, stays as it is.
  for (const auto& [from, to] : kMixedCase) {
    if (upper == from) return std::string(to);
  }
  return result;
}

}  // namespace zephra::tools::data
