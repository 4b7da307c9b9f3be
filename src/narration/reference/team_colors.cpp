/*
 * Gives the current team its code and uniform colours from a table keyed by city, with season
 * ranges inside each row. The city picks the row, the season picks between the row's two codes,
 * and the first range holding the season supplies a full colour set. Whatever the table doesn't
 * cover keeps the value already in the team record. The results go back into that record, except
 * the third colour, which is kept in the managers record of the same team number. The code written
 * here is the abbreviation that the logo lookup reads, so this step has to run before
 * SetTeamLogoFile.
 */
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "narration/reference/reference_tables.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"

namespace zephra::narration {

namespace {

// A colour as the records keep it: red in the lowest byte.
constexpr std::int32_t Rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// Marks a set without a third colour of its own. A packed colour runs from 0 to 16777215, so a
// negative number can't be mistaken for one; 0 wouldn't do, because it is black.
constexpr std::int32_t kNoThirdColor = -999;
// Packed in the same way as Rgb: 192 + 256 * 192 + 65536 * 192, an even grey.
constexpr std::int32_t kLightGrey = 12632256;
// Open ends for a range. The season tests are inclusive on both sides, so a range from kEarliest
// to kLatest holds every int.
constexpr int kEarliest = INT_MIN;
constexpr int kLatest = INT_MAX;

// One complete uniform set in packed colours. The order of the fields matters, because the table
// and SetTeamCodeAndColors fill them by position.
struct Colors {
  std::int32_t HomeFore;
  std::int32_t HomeBack;
  std::int32_t RoadFore;
  std::int32_t RoadBack;
  // May be left out of an initializer. The marker then stays until SetTeamCodeAndColors replaces
  // it with the home foreground, so it never reaches the store.
  std::int32_t Third = kNoThirdColor;
};

// Seasons first..last wear these colours.
struct ColorRange {
  // Both ends belong to the range, so neighbouring ranges meet without sharing a year, as in
  // 1917..1940 and 1941 onwards.
  int First;
  int Last;
  Colors Set;
};

// Everything known about one club: the spellings of its city, its codes and its colours by season.
// The text is held as views, which is fine for string literals but would dangle if a row were
// built from temporary strings.
struct CodeRow {
  // Full spellings, compared exactly and with case. "New York(N)" and "New York (N)" are both
  // listed because the blank counts.
  std::vector<std::string_view> Cities;
  // Used for each season that SeasonCode doesn't claim, including seasons that no colour range
  // covers.
  std::string_view Code;
  // The code of some seasons, when the row has one.
  std::string_view SeasonCode;
  // Inclusive bounds for SeasonCode. They mean nothing while SeasonCode is empty, which is why
  // such rows carry 0 and 0.
  int SeasonCodeFirst;
  int SeasonCodeLast;
  // Tested in order; the first range holding the season gives the colours.
  std::vector<ColorRange> Ranges;
};

// A colour set whose road foreground is the home background, on the usual
// light grey road background.
constexpr Colors Usual(std::int32_t homeFore, std::int32_t homeBack, std::int32_t third = kNoThirdColor) {
  // The home background is passed on twice. For Usual(Rgb(0, 0, 0), Rgb(253, 184, 39)) the home
  // set is black on gold and the road set is gold on light grey. A club with another road
  // background has to spell out its set in full.
  return {homeFore, homeBack, homeBack, kLightGrey, third};
}

// Bare numbers are packed like the Rgb ones: 33023 is 255 + 256 * 128, so red 255, green 128, blue
// 0. Where ranges overlap, the narrower one must stand first: St. Louis lists 1973..1984 ahead of
// 1920..kLatest, and in the other order the narrow range would never be reached. A row that ends
// with kEarliest..kLatest uses it as a fallback for the years its earlier ranges leave out, so
// that range has to stay last.
const CodeRow kCodeRows[] = {
    {{"Arizona"},
     "Ari",
     "",
     0,
     0,
     {{1998, 2006, {8388736, 8421440, 8388736, kLightGrey, 372986}},
      {2007, 2015, Usual(Rgb(167, 25, 48), Rgb(0, 0, 0), Rgb(227, 212, 173))}}},
    {{"Atlanta"},
     "Atl",
     "",
     0,
     0,
     {{kEarliest, 1971, {16777215, 155, 155, kLightGrey, 8404992}},
      {1972, 2015, {255, 8404992, 8404992, kLightGrey, 16777215}}}},
    {{"Chicago(N)", "Chicago (N)"},
     "ChC",
     "",
     0,
     0,
     {{kEarliest, 1916, Usual(Rgb(255, 255, 255), Rgb(0, 0, 128))},
      {1917, 1940, Usual(Rgb(255, 255, 255), Rgb(0, 40, 140), Rgb(200, 0, 0))},
      {1941, kLatest, Usual(Rgb(255, 255, 255), Rgb(14, 51, 134), Rgb(204, 52, 51))}}},
    {{"Cincinnati"},
     "Cin",
     "",
     0,
     0,
     {{1931, 1953, Usual(Rgb(255, 255, 255), Rgb(190, 0, 0))},
      {1961, 1966, Usual(Rgb(255, 255, 255), Rgb(200, 16, 46), Rgb(0, 0, 0))},
      {kEarliest, kLatest, Usual(Rgb(255, 255, 255), Rgb(198, 1, 31), Rgb(0, 0, 0))}}},
    {{"Colorado"}, "Col", "", 0, 0, {{kEarliest, kLatest, Usual(Rgb(196, 206, 212), Rgb(51, 0, 111))}}},
    {{"Florida"},
     "Fla",
     "",
     0,
     0,
     {{1993, 2003, Usual(Rgb(255, 255, 255), Rgb(0, 119, 136), Rgb(249, 66, 58))},
      {2004, 2015, Usual(Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(0, 119, 136))}}},
    {{"Houston"},
     "Hou",
     "",
     0,
     0,
     {{2000, 2015, Usual(Rgb(255, 255, 255), Rgb(158, 0, 0), Rgb(0, 0, 0))},
      {1994, 1999, Usual(Rgb(255, 215, 0), Rgb(0, 0, 90))},
      {kEarliest, 1993, Usual(Rgb(255, 130, 0), Rgb(0, 30, 100), Rgb(255, 210, 0))}}},
    {{"Los Angeles", "Los Angeles(N)", "Los Angeles (N)"},
     "LAD",
     "",
     0,
     0,
     {{kEarliest, kLatest, Usual(Rgb(255, 255, 255), Rgb(0, 90, 156), Rgb(239, 62, 66))}}},
    {{"Milwaukee"},
     "Mil",
     "MBr",
     1953,
     1965,
     {{1901, 1901, Usual(Rgb(255, 255, 255), Rgb(0, 0, 100))},
      {1953, 1965, Usual(Rgb(255, 255, 255), Rgb(19, 39, 79), Rgb(206, 17, 65))},
      {1970, 1993, Usual(Rgb(255, 200, 0), Rgb(0, 40, 120))},
      {1994, 1999, Usual(Rgb(190, 160, 90), Rgb(0, 30, 70))},
      {kEarliest, kLatest, Usual(Rgb(255, 197, 47), Rgb(18, 40, 75))}}},
    {{"New York(N)", "New York (N)"},
     "NYM",
     "NYG",
     1876,
     1957,
     {{1940, 1946, Usual(Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(253, 90, 30))},
      {1919, 1939, Usual(Rgb(255, 255, 255), Rgb(20, 20, 20), Rgb(240, 80, 20))},
      {1947, 1957, Usual(Rgb(255, 255, 255), Rgb(20, 20, 20), Rgb(240, 80, 20))},
      {1876, 1918, Usual(Rgb(255, 255, 255), Rgb(40, 40, 60))},
      {kEarliest, 1998, Usual(Rgb(255, 255, 255), Rgb(0, 45, 114), Rgb(255, 89, 16))},
      {1999, kLatest, Usual(Rgb(255, 255, 255), Rgb(0, 45, 114), Rgb(0, 0, 0))}}},
    {{"Philadelphia"},
     "Phi",
     "",
     0,
     0,
     {{kEarliest, 1972, Usual(Rgb(255, 255, 255), Rgb(200, 16, 46))},
      {1973, 1991, Usual(Rgb(255, 255, 255), Rgb(111, 38, 61), Rgb(0, 45, 114))},
      {1992, kLatest, Usual(Rgb(255, 255, 255), Rgb(232, 24, 40), Rgb(0, 45, 114))}}},
    {{"Pittsburgh"},
     "Pit",
     "",
     0,
     0,
     {{kEarliest, 1947, Usual(Rgb(255, 255, 255), Rgb(0, 0, 80))},
      {1948, 1986, Usual(Rgb(0, 0, 0), Rgb(253, 184, 39))},
      {1987, kLatest, Usual(Rgb(253, 184, 39), Rgb(39, 37, 31))}}},
    {{"San Diego"},
     "SD",
     "",
     0,
     0,
     {{kEarliest, 1990, Usual(Rgb(255, 205, 0), Rgb(90, 50, 20), Rgb(255, 140, 0))},
      {1991, 2003, Usual(Rgb(255, 140, 0), Rgb(0, 30, 80))},
      {2004, kLatest, {Rgb(255, 255, 255), Rgb(0, 45, 98), Rgb(0, 45, 98), 12049371}}}},
    {{"San Francisco"}, "SF", "", 0, 0, {{kEarliest, kLatest, {0, 33023, 33023, kLightGrey, 22446}}}},
    {{"St. Louis", "St. Louis(N)", "St. Louis (N)"},
     "StL",
     "",
     0,
     0,
     {{kEarliest, 1919, Usual(Rgb(255, 255, 255), Rgb(180, 0, 0))},
      {1973, 1984, {Rgb(255, 255, 255), Rgb(196, 30, 58), Rgb(196, 30, 58), 16768959, Rgb(12, 35, 64)}},
      {1920, kLatest, Usual(Rgb(255, 255, 255), Rgb(196, 30, 58), Rgb(12, 35, 64))}}},
    {{"Washington"},
     "Was",
     "",
     0,
     0,
     {{kEarliest, 1960, Usual(Rgb(255, 255, 255), Rgb(0, 20, 90))},
      {1961, kLatest, Usual(Rgb(255, 255, 255), Rgb(171, 0, 3), Rgb(20, 34, 90))}}},
    {{"Baltimore"}, "Bal", "", 0, 0, {{kEarliest, kLatest, {33023, 0, 33023, kLightGrey}}}},
    {{"Chicago(A)", "Chicago (A)"},
     "CWS",
     "",
     0,
     0,
     {{kEarliest, 1948, Usual(Rgb(255, 255, 255), Rgb(0, 0, 100))},
      {1949, 1970, Usual(Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(200, 0, 0))},
      {1971, 1986, Usual(Rgb(255, 255, 255), Rgb(200, 0, 0), Rgb(0, 0, 120))},
      {1987, kLatest, Usual(Rgb(196, 206, 212), Rgb(0, 0, 0))}}},
    {{"Cleveland"},
     "Cle",
     "",
     0,
     0,
     {{kEarliest, 1927, Usual(Rgb(255, 255, 255), Rgb(0, 0, 90))},
      {1928, kLatest, Usual(Rgb(255, 255, 255), Rgb(0, 56, 93), Rgb(227, 25, 55))}}},
    {{"Detroit"},
     "Det",
     "",
     0,
     0,
     {{kEarliest, 1928, Usual(Rgb(255, 255, 255), Rgb(10, 20, 60))},
      {1929, kLatest, Usual(Rgb(255, 255, 255), Rgb(12, 35, 64), Rgb(250, 70, 22))}}},
    {{"Kansas City"},
     "KC",
     "",
     0,
     0,
     {{1963, 1967, Usual(Rgb(255, 255, 255), Rgb(0, 100, 40), Rgb(255, 200, 0))},
      {1955, 1962, Usual(Rgb(255, 255, 255), Rgb(0, 40, 120), Rgb(200, 0, 0))},
      {kEarliest, kLatest, Usual(Rgb(255, 255, 255), Rgb(0, 70, 135), Rgb(189, 155, 96))}}},
    {{"LA-Anaheim"},
     "LAA",
     "",
     0,
     0,
     {{kEarliest, kLatest, Usual(Rgb(255, 255, 255), Rgb(186, 0, 33), Rgb(0, 50, 99))}}},
    {{"Minnesota"},
     "Min",
     "",
     0,
     0,
     {{kEarliest, kLatest, Usual(Rgb(255, 255, 255), Rgb(0, 43, 92), Rgb(211, 17, 69))}}},
    {{"New York(A)", "New York (A)"},
     "NYY",
     "",
     0,
     0,
     {{kEarliest, kLatest, {16777215, 5187328, 5187328, kLightGrey}}}},
    {{"Oakland"},
     "Oak",
     "",
     0,
     0,
     {{kEarliest, kLatest, Usual(Rgb(239, 178, 30), Rgb(0, 56, 49), Rgb(255, 255, 255))}}},
    {{"Seattle"},
     "Sea",
     "SeP",
     1969,
     1969,
     {{kEarliest, 1980, Usual(Rgb(255, 200, 0), Rgb(0, 30, 120))},
      {1981, 1992, Usual(Rgb(255, 255, 255), Rgb(0, 40, 120), Rgb(255, 200, 0))},
      {1993, kLatest, Usual(Rgb(196, 206, 212), Rgb(12, 44, 86), Rgb(0, 92, 92))}}},
    {{"Tampa Bay"},
     "TB",
     "",
     0,
     0,
     {{1998, 2007, Usual(Rgb(255, 255, 255), Rgb(0, 100, 80), Rgb(120, 60, 160))},
      {kEarliest, kLatest, Usual(Rgb(255, 255, 255), Rgb(9, 44, 92), Rgb(143, 188, 230))}}},
    {{"Texas"},
     "Tex",
     "",
     0,
     0,
     {{kEarliest, 1985, Usual(Rgb(255, 255, 255), Rgb(0, 40, 130), Rgb(200, 0, 0))},
      {1986, kLatest, Usual(Rgb(255, 255, 255), Rgb(0, 50, 120), Rgb(192, 17, 31))}}},
    {{"Toronto"},
     "Tor",
     "",
     0,
     0,
     {{kEarliest, 1997, Usual(Rgb(255, 255, 255), Rgb(0, 60, 150))},
      {1998, 2003, Usual(Rgb(255, 255, 255), Rgb(19, 74, 142), Rgb(0, 0, 0))},
      {2004, kLatest, Usual(Rgb(255, 255, 255), Rgb(19, 74, 142), Rgb(29, 45, 92))}}},
    {{"Anaheim"}, "Ana", "", 0, 0, {{kEarliest, kLatest, Usual(Rgb(255, 255, 255), Rgb(0, 80, 90), Rgb(160, 0, 30))}}},
    {{"California"},
     "Cal",
     "",
     0,
     0,
     {{kEarliest, kLatest, Usual(Rgb(255, 255, 255), Rgb(0, 40, 110), Rgb(200, 0, 0))}}},
    {{"Los Angeles(A)", "Los Angeles (A)"},
     "LAA",
     "",
     0,
     0,
     {{kEarliest, kLatest, Usual(Rgb(255, 255, 255), Rgb(0, 40, 110), Rgb(200, 0, 0))}}},
    {{"Philadelphia(A)", "Philadelphia (A)"},
     "PhA",
     "",
     0,
     0,
     {{kEarliest, kLatest, Usual(Rgb(255, 255, 255), Rgb(0, 30, 100))}}},
    {{"St. Louis(A)", "St.Louis (A)", "St. Louis (A)"},
     "StB",
     "",
     0,
     0,
     {{kEarliest, kLatest, {33023, 14191, 14191, kLightGrey, 33023}}}},
    {{"Boston(A)", "Boston (A)", "Boston"},
     "Bos",
     "",
     0,
     0,
     {{kEarliest, 1960, Usual(Rgb(255, 255, 255), Rgb(0, 0, 100), Rgb(200, 0, 0))},
      {1961, kLatest, Usual(Rgb(255, 255, 255), Rgb(189, 48, 57), Rgb(12, 35, 64))}}},
    {{"Brooklyn"},
     "Bro",
     "",
     0,
     0,
     {{1914, 1931, Usual(Rgb(255, 255, 255), Rgb(0, 40, 90))},
      {kEarliest, kLatest, Usual(Rgb(255, 255, 255), Rgb(0, 60, 150), Rgb(200, 0, 0))}}},
    {{"Montreal"}, "Mon", "", 0, 0, {{kEarliest, kLatest, {12845056, 16777215, 12845056, 16772313, 255}}}},
};

// Returns the first row that lists exactly this spelling, or null. The pointer leads into the
// constant table, so it stays valid and the caller doesn't own it. A city spelled in two rows
// would only ever reach the first, so a new spelling must not already be in use elsewhere.
const CodeRow* FindCodeRow(std::string_view city) {
  for (const CodeRow& row : kCodeRows) {
    for (std::string_view key : row.Cities) {
      // Nothing is trimmed or shortened here. A plain "Chicago" finds no row, since both Chicago
      // rows list only names with a league mark.
      if (key == city) return &row;
    }
  }
  return nullptr;
}

}  // namespace

// Works on a reference to the stored record, so the assignments at the end change the team in
// place. The row is chosen from city and season, neither of which is written here, so a second run
// finds the same row.
void SetTeamCodeAndColors() {
  const int teamNumber = store::Cursor().CurrentTeam;
  store::TeamRecord& team = store::Teams(teamNumber);
  std::string code = team.Abbreviation.Str();
  // Starts from the team's present colours, so a city without a row, or a season in none of its
  // ranges, writes back what was there. Third isn't given and therefore holds the marker.
  Colors colors{team.HomeForeColor, team.HomeBackColor, team.RoadForeColor, team.RoadBackColor};
  if (const CodeRow* row = FindCodeRow(team.City.Str())) {
    const int season = team.Season;
    // New York (N) in 1957 falls within 1876..1957 and becomes "NYG"; in 1962 it becomes "NYM".
    // The test for an empty SeasonCode keeps the 0..0 bounds of the other rows from ever choosing
    // a blank code.
    const bool seasonCode = !row->SeasonCode.empty() && season >= row->SeasonCodeFirst && season <= row->SeasonCodeLast;
    // The code is replaced as soon as the city has a row, even if no colour range fits. Arizona in
    // 2016 gets "Ari" but keeps its own colours, because its last range ends in 2015.
    code = seasonCode ? row->SeasonCode : row->Code;
    for (const ColorRange& range : row->Ranges) {
      if (season >= range.First && season <= range.Last) {
        colors = range.Set;
        // Stopping here is what gives the earlier range priority. New York (N) in 1957 also lies
        // in kEarliest..1998, and without the break that later range would overwrite the colours
        // of 1947..1957.
        break;
      }
    }
  }
  // Has to follow the lookup, since the home foreground may have just changed. Colorado's set has
  // no third colour, so it gets the home foreground, 196 + 256 * 206 + 65536 * 212 = 13946564.
  if (colors.Third == kNoThirdColor) colors.Third = colors.HomeFore;
  team.Abbreviation = code;
  team.HomeForeColor = colors.HomeFore;
  team.HomeBackColor = colors.HomeBack;
  team.RoadForeColor = colors.RoadFore;
  team.RoadBackColor = colors.RoadBack;
  // Written on every run, also for a city without a row. Any third colour stored earlier is then
  // replaced by the team's own home foreground.
  store::Managers(teamNumber).ThirdColor = colors.Third;
}

}  // namespace zephra::narration
