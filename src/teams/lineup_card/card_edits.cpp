/*
 * Edits and checks the lineup card of the current side. Picking a row stores a player slot in the
 * shared roster screen state; dropping looks that slot up again and swaps the two spots. Picking,
 * dropping and clearing are refused once play is under way or when the card is the other internet
 * side's, and a swap or a clear is sent on in an internet game. Confirming asks about the roster
 * limits first and then, within a game, checks the card itself.
 */
#include "teams/lineup_card/card_edits.h"

#include <string>
#include <utility>

#include "game/state.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/open/roster_limits.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/lineup_card/card_services.h"
#include "teams/lineup_card/card_state.h"
#include "teams/roster/roster_state.h"
#include "teams/state.h"

namespace zephra::teams {

namespace {

bool OtherInternetSide() {
  const int local = game::Game().LocalInternetSide;
  // A local side of 0 means no internet game, and then neither card counts as the other side's.
  return local > 0 && local != store::Cursor().CurrentSide;
}

void SendWhenInternet() {
  if (game::Game().LocalInternetSide > 0) CardServiceTable().SendLineup();
}

// The limits warn only before the first out of the first inning, in games
// the roster rules govern.
bool LimitsApply() {
  // An exhibition counts only with its roster rule switched on, and an internet client is not
  // asked.
  const game::GameState& g = game::Game();
  const bool ruled = g.GameType == game::GameKind::League ||
                     (g.GameType == game::GameKind::Exhibition && store::League().LeagueRules.ExhibitionRosterRules == 1);
  return g.GameInProgress && ruled && g.Counts.Inning <= 1 && g.Counts.Outs == 0 && !g.IsInternetClient;
}

bool OverLimitAccepted(int count, int limit, const char* what, const char* title) {
  // Standing exactly at the limit passes without a question; 27 players against a limit of 25 are
  // reported as 2 over.
  if (count <= limit) return true;
  const std::string text = CityOf(store::Cursor().CurrentSide) + " is " + std::to_string(count - limit) +
                           " over the " + what + " limit! Continue over limit?";
  return Ask(text, title);
}

// The refusal of an incomplete card says how to complete it. The computer's
// lineup is made against the opposing starter, so while the other side,
// the user's too, has none, "Computer Lineup" names only this side's
// pitcher: the other side's lineup comes first.
std::string IncompleteLineupText(int side) {
  const game::GameState& g = game::Game();
  const int other = side == 1 ? 2 : 1;
  std::string text = "Your lineup is not complete!\r\n";
  // This advice is left out of an internet game, where the other side's card cannot be edited from
  // here.
  if (g.Counts.Fielders(other, 1) == 0 && g.LocalInternetSide == 0) {
    return text +
           "The computer's lineup is made against the other team's starting pitcher, and that team has none yet: "
           "press \"View Opponent\" and \"Computer Lineup\" for it, then \"View Opponent\" and \"Computer Lineup\" "
           "again for this team. Or fill batting spots 1 to 9 yourself.";
  }
  return text + "Press \"Computer Lineup\", or fill batting spots 1 to 9 yourself.";
}

// The checks stop at the first failure and show only that message. The game state is changed after
// all of them have passed, so a refused card leaves it as it was.
bool CardChecksPass(int side) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // Empty spots are refused only before the game is under way. Later they may occur, which is why
  // the duplicate check passes over slot 0.
  if (!g.GameUnderWay) {
    for (int spot = 1; spot <= 9; ++spot) {
      if (c.BattingOrder(side, spot) == 0) {
        Tell(IncompleteLineupText(side), "Warning!");
        return false;
      }
    }
  }
  for (int a = 1; a <= 9; ++a) {
    // Starting b after a compares each pair of spots once.
    for (int b = a + 1; b <= 9; ++b) {
      const int slot = c.BattingOrder(side, a);
      if (slot != 0 && slot == c.BattingOrder(side, b)) {
        Tell(LastNameOf(side, slot) + " is in more than one lineup spot!", "Invalid Lineup!");
        return false;
      }
    }
  }
  // Positions above kDesignatedHitter are not counted here, so several spots may share one.
  for (int position = 1; position <= kDesignatedHitter; ++position) {
    if (SpotsHolding(side, position) > 1) {
      Tell("You have more than one " + CardServiceTable().PositionName(position) + " in the lineup!", "Invalid Lineup!");
      return false;
    }
  }
  for (int spot = 1; spot <= 9; ++spot) {
    const int position = c.BattingOrderPosition(side, spot);
    if (position < 1 || position > kPinchRunner) {
      Tell("Invalid position for #" + std::to_string(spot) + " " + FirstAndLast(side, c.BattingOrder(side, spot)) + "!",
           "Invalid Position!");
      return false;
    }
  }
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = c.BattingOrder(side, spot);
    // A pitcher who bats in the order has his bullpen status reset, as he is now the one in the
    // game.
    if (c.BattingOrderPosition(side, spot) == 1 && ValidSlot(slot)) g.Players.BullpenStatus(side, slot) = 0;
  }
  // The pitcher's row is filled from the fielders, so it is right even when the pitcher has no
  // batting spot.
  c.BattingOrder(side, kPitcherRow) = c.Fielders(side, 1);
  return true;
}

}  // namespace

void PickFromCard(int row) {
  if (UnderWay()) return;
  if (OtherInternetSide()) {
    Beep();
    return;
  }
  // A mark left by an earlier double click would make DropOnCard ignore the drop that follows.
  RosterScreen().LineupDoubleClickDone = false;
  // A player already picked is kept; the pick is free again once a drop has set it back to 0.
  if (RosterScreen().SelectedPlayerSlot == 0 && row >= 0 && row <= 8) {
    RosterScreen().SelectedPlayerSlot = game::Game().Counts.BattingOrder(store::Cursor().CurrentSide, row + 1);
  }
}

bool DropOnCard(int row) {
  if (RosterScreen().LineupDoubleClickDone) return false;
  if (OtherInternetSide()) {
    Beep();
    return false;
  }
  if (UnderWay() || RosterScreen().SelectedPlayerSlot == 0 || row < 0 || row > 8) return false;
  const int side = store::Cursor().CurrentSide;
  game::GameCounts& c = game::Game().Counts;
  // The spot is found by player, not by a remembered row, so a selected player who is not in the
  // order leaves 0 and nothing is swapped.
  int from = 0;
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrder(side, spot) == RosterScreen().SelectedPlayerSlot) from = spot;
  }
  if (from == 0) return false;
  const int to = row + 1;
  std::swap(c.BattingOrder(side, from), c.BattingOrder(side, to));
  // Positions move with the batters: if the shortstop in spot 2 trades with the catcher in spot 5,
  // each still plays his own position.
  std::swap(c.BattingOrderPosition(side, from), c.BattingOrderPosition(side, to));
  RosterScreen().SelectedPlayerSlot = 0;
  SendWhenInternet();
  // A drop on the player's own row clears the pick and sends the lineup, yet reports no change.
  return from != to;
}

bool ChooseCardSpot(int row) {
  game::GameState& g = game::Game();
  // The card clicked is the side current before the click.
  const bool opponents = OtherInternetSide();
  // The local side becomes current even when the click is then refused.
  if (g.LocalInternetSide > 0) {
    store::Cursor().CurrentSide = g.LocalInternetSide;
    store::Cursor().CurrentTeam = store::Sides().SideTeam[g.LocalInternetSide];
  }
  if (opponents) {
    constexpr char kRefused[] = "You may not change your opponents lineup!";
    Tell(kRefused, kRefused);
    return false;
  }
  // Row 9 is accepted here though not for dragging, and it selects lineup row 10.
  if (row < 0 || row > 9) return false;
  RosterScreen().SelectedLineupRow = row + 1;
  return true;
}

bool ClearCard() {
  if (OtherInternetSide()) {
    Beep();
    return false;
  }
  if (UnderWay()) {
    Tell("You can't change lineups after the game has started!", "Invalid Choice!");
    return false;
  }
  const int side = store::Cursor().CurrentSide;
  game::GameCounts& c = game::Game().Counts;
  for (int i = 1; i <= game::kLineupSpots; ++i) {
    c.BattingOrder(side, i) = 0;
    c.BattingOrderPosition(side, i) = 0;
    c.Fielders(side, i) = 0;
  }
  SendWhenInternet();
  return true;
}

bool ConfirmCard(int availablePlayers, int rosterPitchers) {
  // The limits are set before they are read below.
  store::SetRosterLimits();
  const store::LeagueTables& league = store::League();
  if (LimitsApply()) {
    // A No ends the confirmation before the second question and before the managers' date is
    // touched.
    if (!OverLimitAccepted(availablePlayers, league.ActiveRosterLimit, "roster", "Over Roster Limit!")) return false;
    if (!OverLimitAccepted(rosterPitchers, league.PitcherLimit, "pitcher", "Over Pitcher Limit!")) return false;
  }
  const int team = store::Sides().SideTeam[store::Cursor().CurrentSide];
  if (store::IsTeamNumber(team)) {
    // The date is stored ahead of the card checks, so it stays recorded even if the card is
    // refused.
    store::Managers(team).CurrentDay = static_cast<std::uint8_t>(league.SelectedDay);
    store::Managers(team).CurrentMonth = static_cast<std::uint8_t>(league.SelectedMonth);
  }
  // Outside a game the card is accepted without these checks.
  return !InGame() || CardChecksPass(store::Cursor().CurrentSide);
}

}  // namespace zephra::teams
