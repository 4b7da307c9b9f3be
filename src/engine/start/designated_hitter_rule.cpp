/*
 * Settles the designated hitter in three steps, where a later step can overrule an earlier one:
 * the home league's rule, the interleague switch, then the home team's own setting. Both sides'
 * teams must be set beforehand.
 */
#include "engine/start/designated_hitter_rule.h"

#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

constexpr int kNoDH = 1;
constexpr int kUseDH = 2;

}  // namespace

bool DesignatedHitterThisGame() {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const int home = store::Sides().SideTeam[2];
  const int homeLeague = store::TeamLeagueByNumber(home);
  // Leagues other than 1 and 2 have no entry looked up and count as playing without the designated
  // hitter.
  const bool homeLeagueUsesDH = (homeLeague == 1 || homeLeague == 2) && rules.UseDHByLeague[homeLeague] == 1;
  bool designatedHitter = homeLeagueUsesDH;
  if (store::TeamLeagueByNumber(store::Sides().SideTeam[1]) != homeLeague) {
    designatedHitter = rules.InterLeagueDH.bytes[0] == 'Y' && homeLeagueUsesDH;
  }
  const int own = store::Managers(home).DHRule;
  if (own == kNoDH) designatedHitter = false;
  if (own == kUseDH) designatedHitter = true;
  return designatedHitter;
}

}  // namespace zephra::engine
