/*
 * Turns a saved lineup of the current side into the batting order, the positions and the fielders
 * of the game. ApplySavedLineup has the lineup checked, cleans contradictory entries in the player
 * records and then takes one of two paths. Outside a game the saved entries overwrite what stands
 * there; during a game only open spots are filled, and players who are used or due to sit are
 * passed over. The path during a game recounts SavedLineupAvailableCount, which the check had
 * already set. LineupCheckedFlag becomes true only when that path runs to its end.
 */
#include <array>

#include "game/state.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/lineups/saved_lineups.h"
#include "manager/state.h"
#include "store/basics/random.h"
#include "store/state/state.h"
#include "manager/screen_services.h"

namespace zephra::manager {

namespace {

// A spot without a position or a position without a spot is cleared; of
// two players at one position the first keeps it.
void CleanEntries(int side, int n) {
  std::array<bool, game::kLineupSpots + 1> held{};
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot) || store::Sides().UsedInGame(side, slot) == 1) continue;
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    // These are references into the player's record, so whatever is cleared here stays cleared in
    // the saved lineup.
    std::uint8_t& spot = p.SavedLineupSpot[n];
    std::uint8_t& position = p.SavedLineupPosition[n];
    // Larger values are left as they are and claim no position. The test also keeps the index into
    // held within bounds.
    if (spot > game::kLineupSpots || position > game::kLineupSpots) continue;
    if (spot != 0 && position == 0) spot = 0;
    if (position != 0 && spot == 0) position = 0;
    if (position == 0) continue;
    // The roster order decides: if slots 4 and 12 are both saved at position 6, slot 4 keeps it
    // and slot 12 loses both his position and his batting spot.
    if (held[position]) {
      spot = 0;
      position = 0;
    } else {
      held[position] = true;
    }
  }
}

// Does not clear the other spots first and does not ask who is tired. CleanEntries settles shared
// positions only, so of two players saved in one batting spot the later slot wins.
void PlaceOutsideGame(int side, int n) {
  game::GameCounts& counts = game::Game().Counts;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    const int spot = SavedSpot(p, n);
    if (spot == 0) continue;
    const int position = SavedPosition(p, n);
    counts.BattingOrder(side, spot) = slot;
    if (position == 0) continue;
    counts.BattingOrderPosition(side, spot) = position;
    counts.Fielders(side, position) = slot;
    // Spot 10 of the order also holds the pitcher, even when he bats in one of the first nine.
    if (position == 1) {
      counts.BattingOrder(side, 10) = slot;
      counts.BattingOrderPosition(side, 10) = 1;
    }
  }
}

// During a game: whether a player of the lineup is left out today. Counts
// him in `SavedLineupAvailableCount` when he plays and counts.
bool LeftOutToday(int side, int slot, int position) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const int team = store::Sides().SideTeam[side];
  const store::ManagerRecord& manager = store::Managers(team);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const bool computer = ComputerManaged(side);
  int& count = Lineups().SavedLineupAvailableCount;
  // Under this setting nobody is left out, and each player asked about counts as available.
  if (manager.NeverAlterPresetLineups == 1) {
    ++count;
    return false;
  }
  const bool tiredCatcher =
      rules.CatcherFatigue == 1 && position == 2 && store::Sides().PlayerFatigue(side, slot) == 1 && computer;
  // Unlike the tired catcher, a man due for rest also sits when the side is not managed by the
  // computer, provided the manager substitutes for tired players.
  const bool dueRest = rules.RequireRest == 1 && p.ReturnMonth >= 99;
  if (manager.SubForTiredPlayers == 1 && (tiredCatcher || dueRest)) return true;
  // Kept, but not counted.
  if (manager.RealPALimit > 0 && RealPlateAppearances(p) < manager.RealPALimit * 50) return false;
  if (manager.SubForPaceOverRealUsage == 1 && (computer || RosterComputerLineupActive())) {
    Lineups().OpposingPitcherHand = PitcherHand(OppositeSide(side));
    const int played = TeamGamesPlayed(team);
    const double share = (played + 1.0) / SeasonGamesOrFull(store::UsageTables().SideSeasonGames(side, slot));
    if (share < 1.01 && p.TargetAtBats > 1 && played > store::RandomInt(3) + 2) {
      const int base = p.TargetAtBats > 0 ? p.TargetAtBats : p.Batting(1, 1).AB + p.Batting(1, 2).AB;
      const double expected = share * base;
      // With 80 of 162 games played the share is 0.5. A target of 300 then expects 150 at-bats, so
      // the player sits from 152 on, the first count above 151.5. The random ceiling on the target
      // keeps men with high targets in the lineup.
      if (p.TargetAtBats < store::RandomInt(300) + 400 && ReplayAtBats(p) > 1.01 * expected &&
          !game::Game().PlayoffGame) {
        return true;
      }
    }
  }
  ++count;
  return false;
}

// Clears batting spots 1..9 except the pitcher's, with their fielders.
void KeepOnlyPitcher(int side) {
  game::GameCounts& counts = game::Game().Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    const int position = counts.BattingOrderPosition(side, spot);
    if (position == 1) continue;
    // The fielder must go first, because the position that finds him is erased two lines down.
    if (position >= 1 && position <= game::kLineupSpots) counts.Fielders(side, position) = 0;
    counts.BattingOrder(side, spot) = 0;
    counts.BattingOrderPosition(side, spot) = 0;
  }
}

// Works in three passes: decide who is left out and count the rest, free the positions of empty
// spots, then fill what is open. An early return leaves LineupCheckedFlag false, as the caller set
// it.
void ApplyDuringGame(int side, int n) {
  game::GameState& game = game::Game();
  game::GameCounts& counts = game.Counts;
  game::LineupState& lineup = game.Lineup;
  LineupTables& tables = Lineups();
  const bool designatedHitter = lineup.UseDHThisGame;
  lineup.DesignatedHitterSpot[side] = designatedHitter ? 10 : 9;
  for (int spot = 1; spot <= 9; ++spot) {
    // The pitcher's place in the order replaces the default of 10 or 9 when he already bats among
    // the nine.
    if (counts.BattingOrderPosition(side, spot) == 1 && counts.BattingOrder(side, spot) > 0) {
      lineup.DesignatedHitterSpot[side] = spot;
    }
  }
  tables.SavedLineupAvailableCount = 0;
  std::array<bool, store::kRosterSlots + 1> leftOut{};
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    const int spot = SavedSpot(p, n);
    const bool used = store::Sides().UsedInGame(side, slot) == 1;
    if (used || spot == 0) {
      leftOut[static_cast<std::size_t>(slot)] = used;
      continue;
    }
    const int position = SavedPosition(p, n);
    const bool reliefRule = store::League().LeagueRules.ReliefRuleOption == 1;
    // A pitcher saved as his own designated hitter takes his saved spot as the pitcher, and
    // position 10 is emptied. This applies only while he is not batting yet, which a spot of 10
    // shows.
    if (designatedHitter && reliefRule && counts.Fielders(side, 1) == slot && lineup.DesignatedHitterSpot[side] == 10 &&
        position == 10 && !InBattingOrder(side, slot, 9)) {
      lineup.DesignatedHitterSpot[side] = spot;
      lineup.PitcherDHSpot[side] = 0;
      counts.Fielders(side, 10) = 0;
      counts.BattingOrder(side, spot) = slot;
      counts.BattingOrderPosition(side, spot) = 1;
      continue;
    }
    if (AtPosition(side, slot, 9) || InBattingOrder(side, slot, 9)) continue;
    // LeftOutToday also raises the available count, so it is asked once per player and only when
    // his spot is still open.
    if (counts.BattingOrder(side, spot) == 0) leftOut[static_cast<std::size_t>(slot)] = LeftOutToday(side, slot, position);
  }
  const int team = store::Sides().SideTeam[side];
  const int available = tables.SavedLineupAvailableCount;
  // A minimum of 7 with 6 available gives up the lineup. The test against 9 keeps a higher minimum
  // from rejecting a full one.
  if (ComputerManaged(side) && available < store::Managers(team).PresetLineupMinimum && available < 9) {
    KeepOnlyPitcher(side);
    return;
  }
  const int last = designatedHitter ? 10 : 9;
  lineup.LineupSpotCount[side] = last;
  // A lineup with an unused player saved as designated hitter cannot be played without that rule,
  // so nobody is placed.
  if (!designatedHitter) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (store::IsTeamPlayer(side, slot) && store::Sides().UsedInGame(side, slot) != 1 &&
          SavedPosition(store::Sides().SidePlayers(side, slot), n) == 10) {
        return;
      }
    }
  }
  // Frees positions whose batting spot is empty. Otherwise the next pass would find a fielder
  // still listed there and skip the saved player.
  for (int spot = 1; spot <= 9; ++spot) {
    const int position = counts.BattingOrderPosition(side, spot);
    if (counts.BattingOrder(side, spot) != 0 || position == 1) continue;
    if (position >= 1 && position <= game::kLineupSpots) counts.Fielders(side, position) = 0;
    counts.BattingOrderPosition(side, spot) = 0;
  }
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot) || store::Sides().UsedInGame(side, slot) == 1 ||
        leftOut[static_cast<std::size_t>(slot)]) {
      continue;
    }
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    const int spot = SavedSpot(p, n);
    const int position = SavedPosition(p, n);
    if (spot == 0 || position == 0 || (counts.Fielders(side, 1) == slot && position == 1)) continue;
    if (AtPosition(side, slot, 9) || InBattingOrder(side, slot, 9)) continue;
    // Both the spot and the position must be open, so a player already in the game is never
    // displaced.
    if (counts.BattingOrder(side, spot) != 0 || counts.Fielders(side, position) != 0) continue;
    counts.BattingOrder(side, spot) = slot;
    if (position > last) continue;
    counts.BattingOrderPosition(side, spot) = position;
    counts.Fielders(side, position) = slot;
    if (position == 10) lineup.PitcherDHSpot[side] = spot;
    if (position == 1) {
      counts.BattingOrder(side, 10) = slot;
      counts.BattingOrderPosition(side, 10) = 1;
    }
  }
  // Derives the fielders from the finished order once more, so that men who were already batting
  // agree with the newly placed ones.
  for (int spot = 1; spot <= last; ++spot) {
    const int slot = counts.BattingOrder(side, spot);
    const int position = counts.BattingOrderPosition(side, spot);
    if (slot > 0 && position >= 1 && position <= game::kLineupSpots) counts.Fielders(side, position) = slot;
  }
  tables.LineupCheckedFlag[side] = true;
}

}  // namespace

void ApplySavedLineup() {
  LineupTables& tables = Lineups();
  const int side = store::Cursor().CurrentSide;
  const int n = tables.SavedLineupNumber;
  // Cleared before anything can return, so a lineup that is not applied never keeps a true flag
  // from before.
  tables.LineupCheckedFlag[side] = false;
  if (n < 1 || n > 10) return;
  CheckSavedLineup();
  const bool inGame = game::Game().GameInProgress;
  // The verdict of CheckSavedLineup stops the work only during a game. Outside one, an unusable
  // lineup is still placed.
  if (inGame && !tables.SavedLineupUsable) return;
  tables.ComputerLineupUsed[side] = n;
  game::Game().Lineup.LineupSpotCount[side] = game::Game().Lineup.UseDHThisGame ? 10 : 9;
  CleanEntries(side, n);
  if (inGame) {
    ApplyDuringGame(side, n);
  } else {
    PlaceOutsideGame(side, n);
  }
}

}  // namespace zephra::manager
