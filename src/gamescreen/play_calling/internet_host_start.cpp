/*
 * Starts an internet game on the host's side by settling who bats and who calls, then sending the
 * game piece by piece through a table of function pointers. The sides are set before the first
 * send, and the connected window is shown after the last.
 */
#include "gamescreen/play_calling/internet_host_start.h"

#include "game/game_view.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

// The host's side is the home side until the play box passes the call.
constexpr int kHostCallingSide = 2;

}  // namespace

// One table serves the whole program; it is returned by reference so that its entries can be
// replaced in place.
HostStartServices& HostStartServiceTable() {
  static HostStartServices table;
  return table;
}

bool StartInternetHost(int remoteSide) {
  game::GameState& g = game::Game();
  if (remoteSide == 0) {
    game::CurrentGameView().Beep();
    return false;
  }
  const HostStartServices& s = HostStartServiceTable();
  game::GameCounts& c = g.Counts;
  c.BattingSide = g.RestoringGame && s.SavedBattingSide() == 2 ? 2 : 1;
  // Sides are 1 and 2, so 3 less one gives the other.
  c.FieldingSide = 3 - c.BattingSide;
  s.ShowInternetStatus(" Sending game data, please wait.. ");
  g.Turns.SideToCall = kHostCallingSide;
  s.SendRules();
  s.SendGameData();
  s.SendTeamGameData();
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) s.SendPlayerGameData(side, slot);
  }
  s.SendPlayerPlayoffData();
  for (int side = 1; side <= 2; ++side) s.SendManagerRecord(side);
  s.SendPreGamePbpLines();
  s.SendAtBatText(1);
  s.SendAtBatText(2);
  s.SendTiredData();
  s.SendGameUpdate();
  s.ShowInternetHost();
  return true;
}

}  // namespace zephra::gamescreen
