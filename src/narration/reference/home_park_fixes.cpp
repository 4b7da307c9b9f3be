/*
 * Corrects the home park, and a few city and nickname spellings, of the current team so that they
 * fit its season. Rules held in tables run in a fixed order: early park names, spelling
 * corrections, late park names, then moves by park number. Each step works on the park and city
 * left by the steps before it, so reordering them changes results. Most moves also write the park
 * into the roster of the current side, which must therefore hold the same team.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "narration/reference/reference_tables.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

// Open ends for season and team ranges, so the range tests need no special case.
constexpr int kEarliest = INT_MIN;
constexpr int kLatest = INT_MAX;
// Width 0 stands for the full name, not for an empty comparison.
constexpr std::size_t kWhole = 0;

// How the players follow a rule: set each time a target park is found, set once after the search
// to whatever park the team then has, or not touched.
enum class PlayersPark { SetAtEveryHit, AlignAfterSearch, LeftAlone };

// A park that stood under another name in some seasons: a team at the
// present park moves to the last park of the searched range with the target
// name. A width other than whole compares only that many first characters.
struct ParkNameRule {
  int First;
  int Last;
  std::string_view City;     // empty: any city
  std::string_view Present;  // empty: any present park
  std::size_t PresentWidth;
  // Inclusive; parks above this number are not considered as targets.
  int LastSearched;
  std::string_view Target;
  std::size_t TargetWidth;
  PlayersPark Players;
};

constexpr std::string_view kFoundersOld = "Founders Municipal Stadium";
constexpr std::string_view kFoundersNew = "Founders Field";

// Run before the spelling corrections; none of these rules names a city, so they do not depend on
// them.
constexpr ParkNameRule kEarlyNameRules[] = {
    {1992, 1992, "", "Gaslight Stadium", kWhole, 300, "Gaslight Yards", kWhole, PlayersPark::SetAtEveryHit},
    {kEarliest, 1988, "", "Old Quarry Grounds", kWhole, 300, "Quarry Grounds", kWhole, PlayersPark::SetAtEveryHit},
    {kEarliest, 1994, "", "Millrace Field", kWhole, 200, "Millrace Park", kWhole, PlayersPark::SetAtEveryHit},
    {1950, 1950, "", "Harbour Grounds", 7, 200, "Baxby Field", 5, PlayersPark::SetAtEveryHit},
    {kEarliest, 1973, "", kFoundersOld, 17, 200, kFoundersNew, kWhole, PlayersPark::SetAtEveryHit},
};

// Run after the spelling corrections, because these rules compare the full city name.
constexpr ParkNameRule kLateNameRules[] = {
    {1910, 1960, "New York (N)", "Bluff Street Grounds", kWhole, 200, "Bluff Street Park", kWhole,
     PlayersPark::AlignAfterSearch},
    {1904, 1904, "New York (N)", "", kWhole, 200, "Hilltop Commons", kWhole, PlayersPark::AlignAfterSearch},
    {1957, 1957, "New York (A)", kFoundersOld, kWhole, 200, kFoundersNew, kWhole, PlayersPark::LeftAlone},
};

// A park that a club of a season always played in.
struct FixedMove {
  int Season;
  std::string_view City;
  // Team numbers, both ends included; they tell clubs apart where the city alone does not, as with
  // plain "New York" in 1947, which needs a number from 41 up.
  int FirstTeam;
  int LastTeam;
  int Park;
};

constexpr FixedMove kFixedMoves[] = {
    {1985, "St. Louis", INT_MIN, INT_MAX, 9},    {1982, "Minnesota", INT_MIN, INT_MAX, 71},
    {1947, "Boston(N)", INT_MIN, INT_MAX, 69},   {1947, "Boston", 1, 2, 69},
    {1947, "New York(A)", INT_MIN, INT_MAX, 49}, {1947, "New York", 41, INT_MAX, 49},
    {1982, "Baltimore", INT_MIN, INT_MAX, 31},
};

// A club at park `From` in these seasons played at park `To`. A city with a
// width is compared on its first characters only.
struct ConditionalMove {
  int First;
  int Last;
  int FirstTeam;
  int LastTeam;
  std::string_view City;
  std::size_t CityWidth;
  int From;
  int To;
  int ToUpTo1937 = 0;  // when set, the park of the seasons up to 1937
};

// Rows are tried from top to bottom, and each tests the park that an earlier row or a fixed move
// may just have set. Team 2, "Boston" in 1947, is put in park 69 by the table above and from there
// in 119 by the row for 69.
constexpr ConditionalMove kConditionalMoves[] = {
    {kEarliest, 1933, INT_MIN, INT_MAX, "Cincinnati", kWhole, 87, 86},
    {kEarliest, 1910, INT_MIN, INT_MAX, "Cleveland", kWhole, 83, 37},
    {1934, 1970, INT_MIN, INT_MAX, "Cincinnati", kWhole, 86, 87},
    {kEarliest, 1934, 41, INT_MAX, "Boston", 6, 4, 127},
    {1911, 1963, INT_MIN, 40, "New York", 8, 107, 108},
    {1921, 1948, INT_MIN, 40, "Boston", 6, 30, 119},
    {kEarliest, 1937, 41, INT_MAX, "Detroit", kWhole, 10, 42},
    {1930, kLatest, 41, INT_MAX, "Cleveland", kWhole, 40, 39},
    {1916, kLatest, INT_MIN, 3, "Chicago", 7, 80, 6, 132},
    {1912, 1934, 41, INT_MAX, "Boston", 6, 32, 127},
    {kEarliest, 1993, 41, INT_MAX, "Texas", 5, 28, 13},
    {1914, 1937, INT_MIN, 40, "Chicago", 7, 6, 132},
    {1935, kLatest, 41, INT_MAX, "Boston", 6, 127, 4},
    {1921, 1948, INT_MIN, 40, "Boston", 6, 69, 119},
    {1911, 1963, 41, INT_MAX, "New York", 8, 107, 108},
};

std::string_view Leading(std::string_view text, std::size_t width) {
  // Limited to the text's own length, so a name shorter than the width is compared as it is.
  return width == kWhole ? text : text.substr(0, std::min(width, text.size()));
}

bool NameMatches(std::string_view name, std::string_view wanted, std::size_t width) {
  // Both names are cut, so a rule can hold the full name: "Harbour Grounds" with width 7 accepts
  // any park beginning with "Harbour".
  return Leading(name, width) == Leading(wanted, width);
}

// A number that is no park gives an empty name, which cannot match a rule that names a present
// park.
std::string ParkName(int park) { return store::IsParkNumber(park) ? store::Parks(park).ParkName.Str() : std::string(); }

void GivePlayersPark(int park) {
  const int side = store::Cursor().CurrentSide;
  // Roster slots count from 1. Players belong to the side under the cursor, not to a team passed
  // in.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::Sides().SidePlayers(side, slot).HomePark = static_cast<std::int16_t>(park);
  }
}

void MoveTeam(store::TeamRecord& team, int park) {
  team.HomePark = static_cast<std::int16_t>(park);
  GivePlayersPark(park);
}

void ApplyNameRule(store::TeamRecord& team, const std::string& city, const ParkNameRule& rule) {
  if (team.Season < rule.First || team.Season > rule.Last) return;
  if (!rule.City.empty() && city != rule.City) return;
  // Checked once against the park the team has on entry; changes made during the search do not end
  // it.
  if (!rule.Present.empty() && !NameMatches(ParkName(team.HomePark), rule.Present, rule.PresentWidth)) return;
  for (int park = 1; park <= rule.LastSearched; ++park) {
    // The search goes on after a match, so with targets at 20 and 90 the team ends at 90.
    if (!NameMatches(store::Parks(park).ParkName.Str(), rule.Target, rule.TargetWidth)) continue;
    team.HomePark = static_cast<std::int16_t>(park);
    if (rule.Players == PlayersPark::SetAtEveryHit) GivePlayersPark(park);
  }
  // Runs even when no target was found, which then brings the players into line with the park the
  // team already had.
  if (rule.Players == PlayersPark::AlignAfterSearch) GivePlayersPark(team.HomePark);
}

// Must precede the late rules and the moves, which look for "Cincinnati" and would miss the
// misspelled city.
void CorrectNames(store::TeamRecord& team) {
  const std::string city = team.City.Str();
  if (city == "San Fransisco") team.City = "San Francisco";
  if (city == "Cincinnatti") team.City = "Cincinnati";
  const std::string nickname = team.Nickname.Str();
  if (nickname == "Cincinatti" || nickname == "Cincinati" || nickname == "Cincinnatti") team.Nickname = "Cincinnati";
}

}  // namespace

void FixTeamHomePark() {
  const int teamNumber = store::Cursor().CurrentTeam;
  store::TeamRecord& team = store::Teams(teamNumber);
  if (team.HomePark == 0) team.HomePark = 1;
  // The city is read anew for each rule, so each one sees the record as it stands.
  for (const ParkNameRule& rule : kEarlyNameRules) ApplyNameRule(team, team.City.Str(), rule);
  if (team.Season == 2003 && team.HomePark == 156) team.HomePark = 143;
  CorrectNames(team);
  // Also catches negative numbers, which the test for 0 at the top lets through.
  if (team.HomePark < 1) team.HomePark = 1;
  for (const ParkNameRule& rule : kLateNameRules) ApplyNameRule(team, team.City.Str(), rule);
  if (teamNumber == 41 && team.Season == 1946 && team.City.Str() == "Boston (N)") team.City = "Boston (A)";

  // Taken only now, so the moves see the corrected spelling and the Boston change just above.
  const std::string city = team.City.Str();
  for (const FixedMove& move : kFixedMoves) {
    // Cities must match in full here, so "Boston" and "Boston(N)" need rows of their own; the
    // conditional moves below may compare a beginning only.
    if (team.Season == move.Season && city == move.City && teamNumber >= move.FirstTeam &&
        teamNumber <= move.LastTeam) {
      MoveTeam(team, move.Park);
    }
  }
  for (const ConditionalMove& move : kConditionalMoves) {
    const bool applies = team.Season >= move.First && team.Season <= move.Last && teamNumber >= move.FirstTeam &&
                         teamNumber <= move.LastTeam && NameMatches(city, move.City, move.CityWidth) &&
                         team.HomePark == move.From;
    // For Chicago at park 80 with team number 2, season 1930 gives 132 and season 1950 gives 6.
    if (applies) MoveTeam(team, move.ToUpTo1937 != 0 && team.Season <= 1937 ? move.ToUpTo1937 : move.To);
  }
}

}  // namespace zephra::narration
