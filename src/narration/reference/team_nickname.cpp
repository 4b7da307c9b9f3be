/*
 * Chooses an alternate nickname for the current team from its city, league and season. The city
 * loses its league mark first, because the table tells clubs of one city apart by league number
 * instead. The name starts as the team's own, may be replaced by the row's default, and may be
 * replaced again by season entries. It is stored with the team's lineups, and the nickname in the
 * team record is left alone.
 */
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "narration/reference/reference_tables.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

constexpr int kEarliest = INT_MIN;
constexpr int kLatest = INT_MAX;
// The league worked out in SetTeamNickname is 1 or 2, so 0 is free to mean that a row fits both.
constexpr int kAnyLeague = 0;

// Inclusive season bounds with the name they bring. Unlike the first-match tables for colours and
// logos, a later match here wins over an earlier one.
struct NicknameSeasons {
  int First;
  int Last;
  std::string_view Name;
  // Tried only when no earlier test of the row matched.
  bool OnlyIfNoneBefore = false;
};

// City is the bare name without a mark. Cities with a club in each league have a row for each.
struct NicknameRow {
  std::string_view City;
  int League;
  std::string_view Default;  // empty: the team's own nickname
  // Tried in order, each match replacing the name.
  std::vector<NicknameSeasons> Seasons;
};

// For a name that belongs to a single season.
NicknameSeasons In(int season, std::string_view name) { return {season, season, name}; }

// Later entries override earlier ones, so a special year goes after the span around it: New York
// in league 1 is "Metropolitans" from 1962, but 1969 ends as "Amazin's". An entry flagged true is
// the fallback and belongs at the end of its row, since it looks only at matches made before it.
const std::vector<NicknameRow>& NicknameRows() {
  static const std::vector<NicknameRow> rows = {
      {"Los Angeles", 2, "Halos", {}},
      {"California", kAnyLeague, "Halos", {}},
      {"San Francisco", kAnyLeague, "", {{1989, 1992, "Pacific Sock Exchange"}}},
      {"San Diego", kAnyLeague, "Pods", {}},
      {"Miami", kAnyLeague, "Fish", {}},
      {"Montreal", kAnyLeague, "Spos", {}},
      {"Arizona", kAnyLeague, "D-Backs", {In(2023, "Snakes")}},
      {"Toronto", kAnyLeague, "Jays", {}},
      {"Detroit", kAnyLeague, "Bengals", {In(1984, "Bless You Boys")}},
      {"Oakland", kAnyLeague, "", {{1972, 1974, "Swingin' A's"}}},
      {"Minnesota", kAnyLeague, "", {In(2019, "Bomba Squad")}},
      {"Colorado", kAnyLeague, "", {In(1995, "Blake Street Bombers")}},
      {"Brooklyn", kAnyLeague, "Dem Bums", {}},
      {"New York", 1, "", {{kEarliest, 1955, "Jints"}, {1962, kLatest, "Metropolitans"}, In(1969, "Amazin's")}},
      {"New York",
       2,
       "",
       {In(1978, "Bronx Zoo"),
        In(1927, "Murderers' Row"),
        {2000, 2009, "Evil Empire"},
        {1921, kLatest, "Bronx Bombers", true}}},
      {"Philadelphia", 1, "Phils", {{1950, 1954, "Whiz Kids"}, In(1993, "Broad Street Bellies")}},
      {"Philadelphia", 2, "", {{1901, 1950, "Ambrose's Acrobats"}}},
      {"St. Louis", 1, "Redbirds", {{1930, 1936, "Gashouse Gang"}}},
      {"St. Louis", 2, "Brownies", {}},
      {"Chicago", 1, "Cubbies", {In(1969, "Dutch's Darlings")}},
      {"Chicago", 2, "Pale Hose", {In(1906, "Hitless Wonders"), In(1959, "Go Go Sox"), In(1919, "Black Sox")}},
      {"Boston", 2, "BoSox", {In(2004, "Idiots"), In(1967, "Cardiac Kids")}},
      {"Cincinnati", kAnyLeague, "Redlegs", {{1970, 1977, "Big Red Machine"}}},
      {"Milwaukee",
       kAnyLeague,
       "",
       {{1978, 1981, "Buckley's Bashers"}, In(1982, "Hal's Haulers"), {1970, kLatest, "Brew Crew", true}}},
      {"Baltimore", kAnyLeague, "O's", {{1958, 1963, "Baby Birds"}}},
      {"Pittsburgh", kAnyLeague, "Bucs", {In(1979, "The Family")}},
      {"Cleveland", kAnyLeague, "", {{kEarliest, 2019, "Tribe"}, In(2017, "Windians")}},
      {"Houston", kAnyLeague, "Stros", {In(2015, "Crush City")}},
      {"Seattle", kAnyLeague, "", {In(1995, "Refuse to Lose")}},
  };
  return rows;
}

// The city without a trailing league or club mark such as "(N)".
std::string BareCity(std::string city) {
  constexpr std::string_view kMarks[] = {"(A)", "(N)", "(C)", "(W)", "(Y)", "(D)", "(G)", "(B)", "(R)"};
  // The size is unsigned, so subtracting 3 from a shorter one would wrap round and substr would
  // throw.
  if (city.size() < 3) return city;
  // This view points into city itself, so city may be shortened only once the comparison is done,
  // and the loop must end after that.
  const std::string_view end = std::string_view(city).substr(city.size() - 3);
  for (std::string_view mark : kMarks) {
    if (end != mark) continue;
    // "New York (N)" becomes "New York " here, and the loop below drops the blank. "New York(N)"
    // needs only this step.
    city.resize(city.size() - 3);
    while (!city.empty() && city.back() == ' ') city.pop_back();
    break;
  }
  return city;
}

// Only a roster made entirely of the team's own players of its season and park.
bool RosterIsTheTeamsOwn(const store::TeamRecord& team, int teamNumber, int side) {
  // Slots count from 1. A player of another team is passed over, so only players with this team's
  // number can fail the test, and a roster without any of them passes.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& player = store::Sides().SidePlayers(side, slot);
    if (player.Team != teamNumber) continue;
    // One player from another season or home park is enough to refuse the whole roster.
    if (player.Season != team.Season || player.HomePark != team.HomePark) return false;
  }
  return true;
}

}  // namespace

// Table rows are tried in order and the first one that fits city and league is the only one used.
// When no row fits, the team's own nickname is stored as the alternate.
void SetTeamNickname() {
  const store::Cursors& cursor = store::Cursor();
  const int teamNumber = cursor.CurrentTeam;
  const store::TeamRecord& team = store::Teams(teamNumber);
  // Leaves before anything is written, so an alternate nickname set earlier stays as it is.
  if (!RosterIsTheTeamsOwn(team, teamNumber, cursor.CurrentSide)) return;
  std::string name = team.Nickname.Str();
  const std::string city = BareCity(team.City.Str());
  // Anything other than league 2 counts as league 1.
  const int league = store::TeamLeagueByNumber(teamNumber) == 2 ? 2 : 1;
  for (const NicknameRow& row : NicknameRows()) {
    if (row.City != city || (row.League != kAnyLeague && row.League != league)) continue;
    if (!row.Default.empty()) name = row.Default;
    bool matched = false;
    for (const NicknameSeasons& test : row.Seasons) {
      // New York in league 2 shows the effect: 1927 matches "Murderers' Row", so "Bronx Bombers"
      // is skipped, while 1950 matches nothing earlier and takes it. In 1920 no entry fits and the
      // team's own nickname remains.
      if (test.OnlyIfNoneBefore && matched) continue;
      if (team.Season >= test.First && team.Season <= test.Last) {
        name = test.Name;
        matched = true;
      }
    }
    break;
  }
  store::TeamLineups(teamNumber).AlternateNickname = name;
}

}  // namespace zephra::narration
