/*
 * Changes who is active on the current side's team: one picked player, the whole roster, or a
 * roster that the computer manager cuts to a limit. The commands find their side through the
 * shared cursor and the team through that side. A command that needs consent asks for it before it
 * changes a record, so a refusal leaves the roster as it was.
 */
#include "teams/player_moves/active_roster.h"

#include <string>

#include "game/state.h"
#include "manager/general_manager/gm_state.h"
#include "manager/gm_roster_moves.h"
#include "manager/roster_counts.h"
#include "store/state/cursors.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/open/roster_limits.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/player_moves/move_steps.h"

namespace zephra::teams {

namespace {

bool SeasonStarted(int team) {
  const store::TeamRecord& record = store::Teams(team);
  // A team counts as started from its first win or loss.
  return record.Wins + record.Losses > 0;
}

// One of the nine batting places or fielding positions of the side.
bool InGameLineup(int side, int slot) {
  const game::GameCounts& c = game::Game().Counts;
  for (int i = 1; i <= 9; ++i) {
    // Both lists are needed: with a designated hitter the pitcher fields but does not bat.
    if (c.BattingOrder(side, i) == slot || c.Fielders(side, i) == slot) return true;
  }
  return false;
}

bool SwitchAllowed(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const std::string name = FirstAndLast(side, slot);
  // This bars the switch in both directions; the demotion limit and the availability question
  // below apply only to deactivating.
  if (game::Game().GameInProgress && InGameLineup(side, slot)) {
    Tell(name + " is listed in the lineup!");
    return false;
  }
  if (p.Inactive == 1) return Ask("Activate " + name + "?");
  const int limit = store::League().LeagueRules.RosterOptionLimit;
  // A limit of 0 means none. With a limit of 3, a player deactivated twice passes and one
  // deactivated three times is refused.
  if (limit != 0 && p.TimesDeactivated >= limit) {
    Tell(name + " has already been demoted the league maximum of " + std::to_string(limit) + " times!");
    return false;
  }
  // A yes here still leads on to the ordinary question below.
  if (store::Sides().PlayerAvailability(side, slot) == 1 &&
      !Ask(name + " is not available. Deactivate him anyway?")) {
    return false;
  }
  return Ask("Deactivate " + name + "?");
}

}  // namespace

bool ToggleActiveCommand() {
  const int slot = PickedSlotTo("");
  // No picked player ends the command before anything is asked or changed.
  if (slot == 0) return false;
  const int side = store::Cursor().CurrentSide;
  if (!SwitchAllowed(side, slot)) return false;
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const std::string name = FirstAndLast(side, slot);
  if (p.Inactive == 1) {
    if (p.Fringe == 1 &&
        Ask(name + " is set to only be active in emergencies! Uncheck Only Use In Emergency setting?")) {
      p.Fringe = 0;
    }
    p.Inactive = 0;
    p.Fringe = 0;
    store::Sides().UsedInGame(side, slot) = 0;
  } else {
    // After a no he is still deactivated but keeps the setting, and RosterLimitCommand will make
    // him active again.
    if (p.Regular == 1 && Ask(name + " is set to always be active if available! Uncheck Always Active setting?")) {
      p.Regular = 0;
    }
    p.Inactive = 1;
    store::Sides().UsedInGame(side, slot) = 1;
    // Deactivations before the team's first decision are free. The count stops at 255, the most a
    // byte can hold.
    if (SeasonStarted(store::Sides().SideTeam[side]) && p.TimesDeactivated < 255) ++p.TimesDeactivated;
  }
  ClearPick();
  return true;
}

void SetAllPlayersActiveCommand() {
  const int side = store::Cursor().CurrentSide;
  const int team = store::Sides().SideTeam[side];
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    // Slots whose player belongs to another team are skipped.
    if (p.Team == team) p.Inactive = 0;
  }
}

bool RosterLimitCommand(int index) {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // Index 1 is the opening day limit and 2 the September one; a choice of 0 means the league has
  // no such limit.
  if (index == 1 && rules.RosterLimitChoice == 0) {
    Tell("This league does not have an opening day roster limit!");
    return false;
  }
  if (index == 2 && rules.SeptemberRosterLimitChoice == 0) {
    Tell("This league does not have a September 1st roster limit!", "Continue?");
    return false;
  }
  if (index != 1 && index != 2) return false;
  const std::string limit = index == 1 ? "opening day" : "Sept 1";
  if (!Ask("Computer General Manager promote & demote players to arrive at the " + limit + " roster limit?",
           "Continue?")) {
    return false;
  }
  const int side = store::Cursor().CurrentSide;
  const int team = store::Sides().SideTeam[side];
  if (SeasonStarted(team) &&
      !Ask(CityOf(side) + " has already started their season. All demotions will count against the maximum number "
                          "of demotions",
           "Continue?")) {
    return false;
  }
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    if (p.Team != team) continue;
    // Only players set to always be active start out active, so the computer manager fills the
    // rest of the active roster from the whole team.
    p.Inactive = p.Regular == 1 ? 0 : 1;
  }
  // The flag is on only while the limits are set and the moves are made; the second
  // SetRosterLimits, after the league is opened again, runs with it off.
  manager::GM().ApplyRosterLimits = true;
  store::SetRosterLimits();
  manager::ComputerGMRosterMoves();
  manager::GM().ApplyRosterLimits = false;
  store::OpenLeague();
  store::SetRosterLimits();
  // Counted last, since the moves have changed who is active.
  manager::CountRosterByGroup();
  return true;
}

bool ComputerGMAllowed() {
  const int team = store::Sides().SideTeam[store::Cursor().CurrentSide];
  // The number is tested first because it indexes the managers.
  return store::IsTeamNumber(team) && store::Managers(team).ComputerGM == 1;
}

bool ToggleComputerGMAllowed() {
  const int team = store::Sides().SideTeam[store::Cursor().CurrentSide];
  if (!store::IsTeamNumber(team)) return false;
  std::uint8_t& allowed = store::Managers(team).ComputerGM;
  // Any value other than 1 counts as off and becomes 1. The result is the new setting, or false
  // when the side has no valid team.
  allowed = allowed == 1 ? 0 : 1;
  return allowed == 1;
}

}  // namespace zephra::teams
