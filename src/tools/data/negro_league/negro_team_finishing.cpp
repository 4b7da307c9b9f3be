/*
 * Completes a club whose players are already rated and loaded on side 1: it estimates batting
 * splits, sets the manager's defaults and stores two computer lineups on the players. The routines
 * it calls take no club or player as an argument but read the shared cursors, sides and game
 * state, so these must be set before each call.
 */
#include "tools/data/negro_league/negro_team_finishing.h"

#include <utility>

#include "game/state.h"
#include "manager/default_settings.h"
#include "manager/lineups/lineup_builder.h"
#include "manager/lineups/lineup_completion.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/state.h"
#include "ratings/stat_corrections.h"
#include "store/league/teams/league_teams.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/cursors_kept.h"

namespace zephra::tools::data {

namespace {

constexpr int kSide = 1;
constexpr int kLastBattingSpot = 9;
constexpr int kPitcher = 1;

void EstimateRosterSplits(int team) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::Teams(team).Roster[slot] == 0) continue;
    store::Sides().SidePlayers(kSide, slot).Inactive = 0;
    // EstimateBatterSplits takes its player from this cursor, so it has to move before the call.
    store::Cursor().PlayerSlot = slot;
    ratings::EstimateBatterSplits();
  }
}

void SaveBuiltLineup(int lineup) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
    // Cleared for the whole roster first, so a player outside the new lineup keeps no old spot.
    p.SavedLineupSpot[lineup] = 0;
    p.SavedLineupPosition[lineup] = 0;
  }
  const game::GameCounts& counts = game::Game().Counts;
  for (int spot = 1; spot <= kLastBattingSpot; ++spot) {
    const int slot = counts.BattingOrder(kSide, spot);
    const int position = counts.BattingOrderPosition(kSide, spot);
    // The pitcher is not stored: if he bats ninth, no player carries spot 9. Slots outside the
    // roster are passed over as well.
    if (slot < 1 || slot > store::kRosterSlots || position == kPitcher) continue;
    store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
    p.SavedLineupSpot[lineup] = static_cast<std::uint8_t>(spot);
    p.SavedLineupPosition[lineup] = static_cast<std::uint8_t>(position);
  }
}

}  // namespace

void FinishNegroTeam(int team) {
  const teams::CursorsKept cursors;
  // The manager's defaults read the club at the cursor.
  const store::TeamSideScope club(team, kSide);
  EstimateRosterSplits(team);
  store::TeamLineupRecord& lineups = store::TeamLineups(team);
  lineups.VsPitcherIds = {};
  lineups.VsPitcherLineup = {};
  manager::SetDefaultPositionDepthCharts();
  manager::SetDefaultPitchingDepthChart();
  manager::SetDefaultPinchHitLists();
  manager::SetDefaultManagerProfile();
  manager::SetDefaultManagerTables();
  game::Game().GameInProgress = false;
  // Hand 1 fills saved lineup 1 and hand 2 saved lineup 6. Both are built in the same side state,
  // so each must be saved before the next round clears it.
  for (const auto& [hand, lineup] : {std::pair{1, 1}, std::pair{2, 6}}) {
    manager::ClearSideLineup(kSide);
    manager::Lineups().OpposingPitcherHand = hand;
    manager::BuildComputerLineup();
    manager::CompleteLineup();
    SaveBuiltLineup(lineup);
  }
}

}  // namespace zephra::tools::data
