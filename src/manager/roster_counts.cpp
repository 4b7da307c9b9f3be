#include "manager/roster_counts.h"

#include "game/state.h"
#include "manager/state.h"
#include "store/state/state.h"
#include "manager/screen_services.h"

namespace zephra::manager {

namespace {

// Position 1..9 with the most real games, the higher one on a tie; 0 with none.
int PrimaryPositionOf(const store::PlayerRecord& p) {
  int chosen = 0;
  for (int position = 9; position >= 1; --position) {
    const int games = p.Fielding(position, 1).G;
    if (games > 0 && (chosen == 0 || games > p.Fielding(chosen, 1).G)) chosen = position;
  }
  return chosen;
}

// An injured player whose return date lies before the date chosen on the
// roster screen counts as back there.
bool BackByScreenDate(const store::PlayerRecord& p) {
  if (!RosterWindowVisible() || game::Game().PlayWithoutScreen) return false;
  if (p.ReturnMonth < 2 || p.ReturnMonth > 12) return false;
  const store::LeagueTables& league = store::League();
  return p.ReturnMonth < league.SelectedMonth || (p.ReturnMonth == league.SelectedMonth && p.ReturnDay < league.SelectedDay);
}

}  // namespace

void CountRosterByGroup() {
  store::Cursors& c = store::Cursor();
  const int side = c.CurrentSide;
  const int keptSlot = c.PlayerSlot;
  c.CurrentTeam = store::Sides().SideTeam[side];
  const game::GameState& game = game::Game();
  // A catcher's spare games count only once a game is under way past its first inning.
  const bool catchersCount = game.GameInProgress && game.GameUnderWay && game.Counts.Inning >= 2;
  // The pitch count that makes a pitcher rested: lower while a game is
  // marked under way but no longer in progress.
  const int restThreshold = !game.GameInProgress && game.GameUnderWay ? 60 : 90;
  RosterCounts& counts = Roster();
  counts.TeamPlayerCount = 0;
  counts.PitcherCount = 0;
  counts.AvailablePlayerCount = 0;
  counts.AvailablePitcherCount = 0;
  counts.StarterCount = 0;
  counts.CatcherCount = 0;
  counts.InfielderCount = 0;
  counts.OutfielderCount = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    c.PlayerSlot = slot;
    ++counts.TeamPlayerCount;
    const int primary = PrimaryPositionOf(p);
    counts.PrimaryPosition(side, slot) = primary;
    if (primary == 1) ++counts.PitcherCount;
    std::int32_t& used = store::Sides().UsedInGame(side, slot);
    if (!game.GameInProgress && store::Sides().PlayerAvailability(side, slot) == 0 && p.Inactive == 0) used = 0;
    const bool back = BackByScreenDate(p) || p.ReturnMonth == 0 || p.ReturnMonth > 98;
    if (!back || used != 0 || p.Inactive != 0) continue;
    ++counts.AvailablePlayerCount;
    if (primary == 1) {
      ++counts.AvailablePitcherCount;
      const store::PitchingStatLine& real = p.Pitching[1];
      if (real.GS / (real.G + 1.0) >= 0.6) ++counts.StarterCount;
    } else {
      for (int position = 2; position <= 9; ++position) {
        if (p.Fielding(position, 1).G == 0) continue;
        if (position == 2) {
          if (primary == 2 || catchersCount) ++counts.CatcherCount;
        } else if (position <= 6) {
          ++counts.InfielderCount;
        } else {
          ++counts.OutfielderCount;
        }
      }
    }
    if (store::FatigueTables().EstimatedPitchCount(side, slot) >= restThreshold) ++counts.RestedPitcherCount[side];
  }
  c.PlayerSlot = keptSlot;
}

}  // namespace zephra::manager
