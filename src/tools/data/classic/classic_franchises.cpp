/*
 * Maps a catalog record's club to the franchise it belongs to in a classic decade, and a league
 * club's abbreviation to the catalog's spelling. ClassicFranchise makes a single pass over its
 * table: the answer is not looked up again, so PHA in 1955 ends as KCA and goes no further. The
 * decade tool compares its results with abbreviations that went through NormalClubAbbreviation, so
 * both must use one spelling.
 */
#include "tools/data/classic/classic_franchises.h"

#include <array>

#include "platform/upper_case.h"

namespace zephra::tools::data {

namespace {

constexpr int kAny = 0;
constexpr char kDropped[] = "";

// One row of the franchise table: the club's abbreviation in seasons
// first..last (kAny: no bound) becomes `to`, or is dropped.
struct FranchiseRow {
  std::string_view From;
  int First;
  int Last;
  std::string_view To;
};

// In table order: the first row that holds decides.
constexpr std::array<FranchiseRow, 21> kFranchises{{
    {"FLA", 2010, 2019, "MIA"},
    {"SFG", 2000, 2009, "SF"},
    {"MON", 2000, 2009, "WAS"},
    {"CAL", 1990, 1999, "ANA"},
    {"NYG", 1990, 1999, kDropped},
    {"NYG", 1950, 1959, "SF"},
    {"PHA", 1950, 1959, "KCA"},
    {"SLB", 1950, 1959, "BAL"},
    {"BSN", 1950, 1959, "MBR"},
    {"BRO", 1950, 1959, "LAN"},
    {"SFN", 1960, 1969, "SF"},
    {"KCA", 1960, 1969, "OAK"},
    {"KC", 1960, 1968, "OAK"},
    {"KC", kAny, 1959, "KCA"},
    {"LAA", 1960, 1969, "CAL"},
    {"LAA", 1990, 1999, "ANA"},
    {"MIL", 1960, 1969, "ATL"},
    {"MBR", 1960, 1969, "ATL"},
    {"WSS", 1990, 1999, kDropped},
    {"WSS", 1970, 1979, "TEX"},
    {"WSS", kAny, kAny, "WAS"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kClubSpellings{{
    {"CHC", "CHN"},
    {"CHW", "CHA"},
    {"CWS", "CHA"},
    {"NYY", "NYA"},
    {"NYM", "NYN"},
    {"LAD", "LAN"},
}};

constexpr int kPhiladelphiaFirst = 1940;
constexpr int kPhiladelphiaLast = 1949;
constexpr int kNationalLeague = 1;

bool Holds(const FranchiseRow& row, int season) {
  return (row.First == kAny || season >= row.First) && (row.Last == kAny || season <= row.Last);
}

}  // namespace

std::optional<std::string> ClassicFranchise(std::string_view abbreviation, int season, int league) {
  const std::string club = platform::TrimmedUpper(abbreviation);
  // Settled ahead of the table because the league, which no row holds, tells the two clubs apart
  // in these seasons.
  if (club == "PHI" && season >= kPhiladelphiaFirst && season <= kPhiladelphiaLast) {
    return league == kNationalLeague ? "PHN" : "PHA";
  }
  for (const FranchiseRow& row : kFranchises) {
    if (row.From != club || !Holds(row, season)) continue;
    if (row.To == kDropped) return std::nullopt;
    return std::string(row.To);
  }
  // No row held, so the club is its own franchise: KC is OAK in 1968 but stays KC in 1969.
  return club;
}

// Matches exactly, without trimming or changing case; an unlisted abbreviation comes back
// unchanged.
std::string NormalClubAbbreviation(std::string_view abbreviation) {
  for (const auto& [from, to] : kClubSpellings) {
    if (abbreviation == from) return std::string(to);
  }
  return std::string(abbreviation);
}

}  // namespace zephra::tools::data
