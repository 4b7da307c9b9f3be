/*
 * Lets the computer manager fill the current side's lineup, either for the loaded game or against
 * a chosen pitching hand. Both commands wipe the old batting and fielding spots, then hand the
 * work to the manager functions, and the result is read back from the shared game counts. Within a
 * loaded game the opposing pitcher's throwing hand decides which saved lineup is applied. The
 * cursor names the side to work on, so it has to be set before either command runs.
 */
#include "teams/in_game/computer_lineup.h"

#include "game/state.h"
#include "manager/lineups/lineup_builder.h"
#include "manager/lineups/lineup_completion.h"
#include "manager/lineups/saved_lineups.h"
#include "manager/lineups/starting_lineups.h"
#include "manager/state.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/lineup_card/card_services.h"
#include "teams/lineup_card/card_state.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

namespace {

// Estimated pitches that keep a starter from the endurance warning: 79 brings it up, 80 does not.
constexpr int kLongEnough = 80;

// A LocalInternetSide above 0 marks an internet game; otherwise nothing is sent.
void SendWhenInternet() {
  if (game::Game().LocalInternetSide > 0) CardServiceTable().SendLineup();
}

// Empties one side and leaves the other in place, because BuildForGame still reads the opposing
// pitcher from the other side's spots.
void ClearCardSpots(int side) {
  game::GameCounts& c = game::Game().Counts;
  for (int i = 1; i <= game::kLineupSpots; ++i) {
    c.BattingOrder(side, i) = 0;
    c.Fielders(side, i) = 0;
    c.BattingOrderPosition(side, i) = 0;
  }
}

// Without a game nobody has played, been used or been rated for it yet.
void ClearGameTables() {
  game::GameState& g = game::Game();
  g.Players.GameEntryCodes = {};
  store::Sides().UsedInGame = {};
  store::FatigueTables().EstimatedPitchCount = {};
  g.Counts.Fielders = {};
  g.Counts.BattingOrderPosition = {};
  g.Counts.BattingOrder = {};
}

// Takes back the appearance marks at index 3, the entry whose batting G a pinch hitter gets set to
// 1 when he comes in.
void ClearGameCounts(int side) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    p.BattingExtra[3].G = 0;
    p.Pitching[3].G = 0;
  }
}

// Saved lineup n where the card can take it, then the computer's builder.
void BuildFromSavedLineup(int n) {
  // ApplySavedLineup takes no argument, so the number has to be stored before the call.
  manager::Lineups().SavedLineupNumber = n;
  manager::ApplySavedLineup();
  manager::BuildComputerLineup();
  manager::CompleteLineup();
  SendWhenInternet();
}

// Lineups 1 to 5 serve against left-handers, 6 to 10 against right-handers. A stored number
// outside its range falls back to the first of the range: NextLineupVsLeft 0 gives 1,
// NextLineupVsRight 11 gives 6.
int NextLineupAgainst(int team, bool leftHanded) {
  const store::ManagerRecord& manager = store::Managers(team);
  if (leftHanded) return manager.NextLineupVsLeft >= 1 && manager.NextLineupVsLeft <= 5 ? manager.NextLineupVsLeft : 1;
  return manager.NextLineupVsRight >= 6 && manager.NextLineupVsRight <= 10 ? manager.NextLineupVsRight : 6;
}

// Works in two passes. The starting lineup set first stands when the other side has no valid
// pitcher yet; with one, the saved lineup for his hand is applied and completed over it.
void BuildForGame(int side) {
  game::GameCounts& c = game::Game().Counts;
  CardState& card = Card();
  ClearCardSpots(side);
  card.ComputerLineupRequest = true;
  manager::SetStartingLineup();
  SendWhenInternet();
  const int other = side == 1 ? 2 : 1;
  const int opposing = c.Fielders(other, 1);
  if (ValidSlot(opposing)) {
    const int team = store::Sides().SideTeam[side];
    // For the second pass the request flag carries the team's setting instead of a plain true.
    card.ComputerLineupRequest = store::Managers(team).SubForPaceOverRealUsage == 1;
    BuildFromSavedLineup(NextLineupAgainst(team, CardPlayer(other, opposing).Throws.Str() == "L"));
  }
  card.ComputerLineupRequest = false;
}

}  // namespace

// Short rest is tested first, so a starter on short rest with an estimate of 60 pitches gets the
// rest warning and not both.
std::string StarterWarningText(int side) {
  const game::GameState& g = game::Game();
  const int pitcher = g.Counts.Fielders(side, 1);
  if (!ValidSlot(pitcher) || !g.GameInProgress || g.GameUnderWay) return "";
  const store::SideFatigueTables& fatigue = store::FatigueTables();
  const std::string name = FirstAndLast(side, pitcher);
  if (fatigue.EstimatedPitchCountFlag(side, pitcher) == 1) return name + " is pitching on short rest!";
  if (fatigue.EstimatedPitchCount(side, pitcher) < kLongEnough) return name + " may not last long!";
  return "";
}

bool ComputerLineupCommand() {
  game::GameState& g = game::Game();
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  if (side < 1 || side > 2) return false;
  manager::Lineups().ComputerLineupUsed[side] = 0;
  // Without a game there is no opposing pitcher to consult, so the current team is put on side 1
  // and built directly, with no saved lineup.
  if (!g.GameInProgress) {
    ClearGameTables();
    store::Sides().SideTeam[1] = cursor.CurrentTeam;
    ClearGameCounts(side);
    store::OpenLeague();
    manager::BuildComputerLineup();
    manager::CompleteLineup();
    return true;
  }
  cursor.CurrentTeam = store::Sides().SideTeam[side];
  if (g.GameUnderWay) {
    Tell("You can't change lineups after the game has started!");
    return false;
  }
  // In an internet game a machine may rebuild its own side, not the peer's.
  if (g.LocalInternetSide > 0 && g.LocalInternetSide != side) {
    Beep();
    return false;
  }
  BuildForGame(side);
  const std::string warning = StarterWarningText(side);
  if (!warning.empty()) Tell(warning, "Starting Pitcher Warning!");
  RosterScreen().SelectedPlayerSlot = 0;
  cursor.PlayerSlot = 0;
  return true;
}

void ComputerLineupVsCommand(int hand) {
  const int side = store::Cursor().CurrentSide;
  if (side < 1 || side > 2 || (hand != 1 && hand != 2)) return;
  manager::Lineups().ComputerLineupUsed[side] = 0;
  ClearCardSpots(side);
  // Inside a game the tables stay, since they also hold the other side's lineup.
  if (!game::Game().GameInProgress) ClearGameTables();
  store::OpenLeague();
  ClearGameCounts(side);
  manager::Lineups().OpposingPitcherHand = hand;
  BuildFromSavedLineup(hand == 1 ? 1 : 6);
  RosterScreen().SelectedPlayerSlot = 0;
  store::Cursor().PlayerSlot = 0;
}

}  // namespace zephra::teams
