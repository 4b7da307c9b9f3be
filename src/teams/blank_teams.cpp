/*
 * Turns a layout of leagues, divisions and teams into team numbers, then fills a placeholder
 * record for each number. An empty number list is the sign of refusal, so it is tested before a
 * record is touched. The league's teams are loaded again only after the save.
 */
#include "teams/blank_teams.h"

#include <string>

#include "platform/dialogs.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"

namespace zephra::teams {

namespace {

constexpr int kTeamsPerLeague = 40;
constexpr int kTeamsPerDivision = 10;
constexpr int kWhite = 16777215;
constexpr int kMaxDivisionsOfTwoLeagues = kTeamsPerLeague / kTeamsPerDivision;

}  // namespace

std::vector<int> BlankTeamNumbers(const BlankTeamLayout& layout) {
  std::vector<int> numbers;
  // With five divisions, the first league's fifth would start at 40 x 0 + 10 x 4 + 1 = 41, which
  // is the second league's first number.
  if (layout.Leagues > 1 && layout.Divisions > kMaxDivisionsOfTwoLeagues) return numbers;
  for (int l = 0; l < layout.Leagues; ++l) {
    for (int d = 0; d < layout.Divisions; ++d) {
      for (int k = 0; k < layout.TeamsPerDivision; ++k) {
        numbers.push_back(kTeamsPerLeague * l + kTeamsPerDivision * d + k + 1);
      }
    }
  }
  return numbers;
}

bool CreateBlankTeams(const BlankTeamLayout& layout) {
  const std::vector<int> numbers = BlankTeamNumbers(layout);
  if (numbers.empty()) {
    platform::Tell("Two leagues hold at most 4 divisions each!", "Too many divisions!");
    return false;
  }
  int n = 0;
  for (int t : numbers) {
    // Names count on without gaps while team numbers jump: with 8 teams per division, the ninth
    // team is number 11 but is called Team9.
    ++n;
    store::TeamRecord& team = store::Teams(t);
    team.InLeague = 1;
    team.City.Set("Team" + std::to_string(n));
    team.Nickname = team.City;
    team.Abbreviation.Set("T" + std::to_string(n));
    team.Season = static_cast<std::int16_t>(layout.Year);
    team.HomeForeColor = kWhite;
    int back = 0;
    for (int draw = 0; draw < 4; ++draw) back += store::RandomInt(32000);
    team.HomeBackColor = back;
    team.RoadForeColor = team.HomeBackColor;
    team.RoadBackColor = team.HomeForeColor;
  }
  store::SaveTeamRecord();
  store::LoadLeagueTeams();
  return true;
}

}  // namespace zephra::teams
