#include "game/state.h"
#include "manager/default_settings.h"
#include "manager/lineups/lineup_builder.h"
#include "manager/lineups/lineup_completion.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/state.h"
#include "store/league/open/league_opening.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

void ClearEverySlotsSavedLineups(int side) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    p.SavedLineupSpot = {};
    p.SavedLineupPosition = {};
  }
}

void ClearLineupTables(int side) {
  ClearSideLineup(side);
  for (int slot = 1; slot <= store::kSpareSlot; ++slot) {
    store::Sides().UsedInGame(side, slot) = 0;
    store::FatigueTables().EstimatedPitchCount(side, slot) = 0;
  }
}

// Clears the game tables of the side and its opposite, as between games.
void ClearGameTables(int side) {
  game::GameState& game = game::Game();
  for (int s : {side, OppositeSide(side)}) {
    ClearLineupTables(s);
    for (int slot = 1; slot <= store::kSpareSlot; ++slot) {
      game.Lineup.SubstituteCodes(s, slot).Clear();
      game.Players.GameEntryCodes(s, slot) = 0;
      store::Sides().PlayerAvailability(s, slot) = 0;
    }
  }
}

// Nobody counts as having played today.
void ClearTodaysGames(int side) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    p.BattingExtra[3].G = 0;
    p.Pitching[3].G = 0;
  }
}

// Builds a lineup against a starter of `hand` and records it as saved
// lineup `lineup`, from batting spots 1..`lastSpot`.
void BuildIntoSavedLineup(int side, int lineup, int hand, int lastSpot, bool positionWhenSet) {
  Lineups().OpposingPitcherHand = hand;
  BuildComputerLineup();
  CompleteLineup();
  const game::GameCounts& counts = game::Game().Counts;
  for (int spot = 1; spot <= lastSpot; ++spot) {
    const int slot = counts.BattingOrder(side, spot);
    if (slot < 1 || slot > store::kRosterSlots) continue;
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    p.SavedLineupSpot[lineup] = static_cast<std::uint8_t>(spot);
    const int position = counts.BattingOrderPosition(side, spot);
    if (!positionWhenSet || position > 0) p.SavedLineupPosition[lineup] = static_cast<std::uint8_t>(position);
  }
}

}  // namespace

void ClearSavedLineups() { ClearEverySlotsSavedLineups(store::Cursor().CurrentSide); }

void RebuildTeamLineups() {
  const int side = store::Cursor().CurrentSide;
  game::GameState& game = game::Game();
  ClearEverySlotsSavedLineups(side);
  game.GameInProgress = false;
  game.GameUnderWay = false;
  game.SideManagerType[side] = game::ManagerType::Computer;
  for (const auto& [lineup, hand] : {std::pair{1, 1}, std::pair{6, 2}}) {
    ClearGameTables(side);
    ClearTodaysGames(side);
    BuildIntoSavedLineup(side, lineup, hand, 9, true);
  }
}

void BuildAllSavedLineups() {
  const int side = store::Cursor().CurrentSide;
  for (int s : {side, OppositeSide(side)}) {
    for (int slot = 1; slot <= store::kSpareSlot; ++slot) {
      store::Sides().PlayerAvailability(s, slot) = 0;
      store::Sides().UsedInGame(s, slot) = 0;
    }
  }
  ClearEverySlotsSavedLineups(side);
  store::Sides().SideTeam[1] = store::Cursor().CurrentTeam;
  store::OpenLeague();
  for (int lineup = 1; lineup <= 10; ++lineup) {
    ClearLineupTables(side);
    ClearLineupTables(OppositeSide(side));
    ClearTodaysGames(side);
    BuildIntoSavedLineup(side, lineup, lineup <= 5 ? 1 : 2, 10, false);
  }
}

}  // namespace zephra::manager
