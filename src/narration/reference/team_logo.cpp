/*
 * Picks a team's logo file from its abbreviation and season. The abbreviation finds a row, the
 * row's first range holding the season gives a base name, and the extension is added to that. The
 * abbreviations are matched exactly and with case, in the spelling SetTeamCodeAndColors writes, so
 * that function has to run first.
 */
#include <climits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "narration/reference/reference_tables.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"

namespace zephra::narration {

namespace {

// Open ends for the inclusive season tests in LogoBase.
constexpr int kEarliest = INT_MIN;
constexpr int kLatest = INT_MAX;

// Base is the file name without its extension, which SetTeamLogoFile adds.
struct LogoSeasons {
  int First;
  int Last;
  std::string_view Base;
};

// Several codes can share one row, such as "NYM" and "NYN". A code should stand in one row only,
// because LogoBase never looks past the first row that has it.
struct LogoRow {
  std::vector<std::string_view> Codes;
  // A season in none of the ranges has no logo.
  std::vector<LogoSeasons> Seasons;
};

// For a club with the same logo in every season. The base is kept as a view, so it must be a
// literal or other text that outlives the table.
LogoRow AllSeasons(std::vector<std::string_view> codes, std::string_view base) {
  return {std::move(codes), {{kEarliest, kLatest, base}}};
}

const std::vector<LogoRow>& LogoRows() {
  // Built on the first call and kept. The order of ranges matters where they overlap: "CWS" tests
  // 1976..1990 before kEarliest..kLatest, so 1980 gives "ChicagoW2" and 1991 gives "ChicagoW".
  static const std::vector<LogoRow> rows = {
      {{"Ana", "LAA"}, {{1965, kLatest, "Anaheim"}, {kEarliest, 1964, "LosAngelesA"}}},
      {{"Ari"}, {{2007, kLatest, "Arizona1"}, {kEarliest, 2006, "Arizona2"}}},
      AllSeasons({"Atl"}, "Atlanta"),
      AllSeasons({"Bal"}, "Baltimore"),
      AllSeasons({"Bos"}, "Boston"),
      AllSeasons({"Bro"}, "Brooklyn"),
      AllSeasons({"Cal"}, "California"),
      AllSeasons({"ChC", "ChN"}, "ChicagoC"),
      {{"CWS", "ChA", "ChW", "CWA"}, {{1976, 1990, "ChicagoW2"}, {kEarliest, kLatest, "ChicagoW"}}},
      AllSeasons({"Cin"}, "Cincinnati"),
      AllSeasons({"Cle"}, "Cleveland"),
      AllSeasons({"Col"}, "Colorado"),
      AllSeasons({"Det"}, "Detroit"),
      AllSeasons({"Fla", "Flo"}, "Florida"),
      {{"Hou"}, {{1965, 1993, "Houston3"}, {1994, 1999, "Houston2"}, {2000, kLatest, "Houston1"}}},
      {{"KC", "KCA", "KCR"},
       {{1955, 1962, "KansasCity3"}, {1963, 1967, "KansasCity2"}, {1968, kLatest, "KansasCity1"}}},
      AllSeasons({"LA", "LAD", "LAN"}, "LosAngelesD"),
      {{"Mil", "MBr"},
       {{1953, 1966, "Milwaukee4"},
        {1970, 1993, "Milwaukee3"},
        {1994, 1999, "Milwaukee2"},
        {2000, kLatest, "Milwaukee1"}}},
      AllSeasons({"Min"}, "Minnesota"),
      AllSeasons({"Mon"}, "Montreal"),
      AllSeasons({"NYG"}, "NewYorkG"),
      AllSeasons({"NYM", "NYN"}, "NewYorkM"),
      AllSeasons({"NYY", "NYA", "NY"}, "NewYorkY"),
      AllSeasons({"Oak"}, "Oakland"),
      {{"Phi"}, {{1984, 1991, "Philadelphia2"}, {kEarliest, kLatest, "Philadelphia1"}}},
      AllSeasons({"PhA"}, "PhiladelphiaA"),
      AllSeasons({"Pit"}, "Pittsburgh"),
      {{"SD"}, {{kEarliest, 1990, "SanDiego3"}, {1991, 2003, "SanDiego2"}, {2004, kLatest, "SanDiego1"}}},
      AllSeasons({"SG", "SFG", "SF"}, "SanFrancisco"),
      {{"Sea"}, {{1977, 1992, "Seattle2"}, {1993, kLatest, "Seattle1"}}},
      AllSeasons({"StL"}, "StLouis"),
      {{"TB"}, {{1998, 2007, "TampaBay2"}, {2008, kLatest, "TampaBay1"}}},
      AllSeasons({"Tex"}, "Texas"),
      {{"Tor"}, {{1977, 2003, "Toronto2"}, {2004, kLatest, "Toronto1"}}},
      AllSeasons({"Was"}, "Washington"),
  };
  return rows;
}

// An empty result means that either the code or the season is unknown; the caller can't tell
// which.
std::string_view LogoBase(std::string_view code, int season) {
  for (const LogoRow& row : LogoRows()) {
    for (std::string_view key : row.Codes) {
      if (key != code) continue;
      for (const LogoSeasons& seasons : row.Seasons) {
        if (season >= seasons.First && season <= seasons.Last) return seasons.Base;
      }
      // The code was found but no range holds the season, as with "Sea" in 1976, so the search
      // ends without trying other rows.
      return {};
    }
  }
  return {};
}

}  // namespace

void SetTeamLogoFile() {
  store::TeamRecord& team = store::Teams(store::Cursor().CurrentTeam);
  // With an empty base the field becomes just ".jpg"; it is never left blank or at its old value.
  team.LogoFile = std::string(LogoBase(team.Abbreviation.Str(), team.Season)) + ".jpg";
}

}  // namespace zephra::narration
