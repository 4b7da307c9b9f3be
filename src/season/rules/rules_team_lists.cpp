/*
 * Builds the rows of the two marked-team lists and sets their marks. The order is computed afresh
 * from the team store on each call, while the marks live in the caller's rules record, one byte
 * per team number. Both marking functions reach that byte through TeamListFlag.
 */
#include "season/rules/rules_team_lists.h"

#include <utility>

#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::season {

namespace {
constexpr std::uint8_t kMarked = 255;
}

std::vector<int> BuildRulesTeamOrder() {
  std::vector<int> order;
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1) order.push_back(team);
  }
  // An exchange sort, so that equal cities keep the order the window has always shown.
  for (std::size_t i = 0; i < order.size(); ++i) {
    // After pass i, order[i] holds the lowest remaining city.
    for (std::size_t j = i; j < order.size(); ++j) {
      if (store::Teams(order[i]).City.Raw() > store::Teams(order[j]).City.Raw()) std::swap(order[i], order[j]);
    }
  }
  return order;
}

std::string TeamRowText(int team, bool withYear) {
  std::string text = store::Teams(team).City.Str();
  if (withYear) text += " " + std::to_string(store::Teams(team).Season);
  return text;
}

std::uint8_t& TeamListFlag(store::LeagueRulesRecord& rules, MarkedTeamList kind, int team) {
  return kind == MarkedTeamList::Pause ? rules.PauseTeamFlags[team] : rules.FavoriteTeamFlags[team];
}

void MarkTeam(store::LeagueRulesRecord& rules, MarkedTeamList kind, int team, bool marked) {
  // TeamListFlag indexes without a check, so a number outside the range is dropped here.
  if (team < 1 || team > store::kMaxTeamNumber) return;
  TeamListFlag(rules, kind, team) = marked ? kMarked : 0;
}

void MarkAllTeams(store::LeagueRulesRecord& rules, MarkedTeamList kind, bool marked) {
  for (int team = 1; team <= store::kMaxTeamNumber; ++team) MarkTeam(rules, kind, team, marked);
}

}  // namespace zephra::season
