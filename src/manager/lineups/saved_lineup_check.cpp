/*
 * Judges whether a saved lineup can be used today, without changing the batting order.
 * CheckSavedLineup walks the current side's roster, counts the players LeftOut does not exclude
 * and notes which positions they cover. It then compares the count with the manager's minimum and
 * looks for backups the lineup already needs elsewhere. Results go to the shared lineup tables,
 * and because random draws decide some cases, two checks of one lineup can disagree.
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

// The pace rule: a player on pace to pass his real-life usage may sit.
bool SitsForPace(int side, const store::PlayerRecord& p, int slot, int spot, int position, int gamesPlayed) {
  const double share = (gamesPlayed + 1.0) / SeasonGamesOrFull(store::UsageTables().SideSeasonGames(side, slot));
  // A low chart rank can cost a player his place whatever his usage. The draw against the share
  // makes this rarer early in the season.
  if (share > 0.15 + 0.3 * store::NextRandom() && spot < 11 && position > 1 && store::RandomInt(2) == 1 &&
      p.DepthRank(position, DepthHand()) < store::RandomInt(5)) {
    return true;
  }
  const int target = p.TargetAtBats;
  if (!(share < 1.01 && target > 1 && gamesPlayed > store::RandomInt(3) + 2 && !game::Game().PlayoffGame &&
        share > 0.11 + 0.6 * store::NextRandom())) {
    return false;
  }
  // Compares his at-bats, today's counted as one more, with the target due by now. At half the
  // season, 188 at-bats on a target of 300 give 189 / 300 / 0.5 = 1.26, so he sits when the draw
  // from ten is 6 or less. The target > 1 test above protects the division.
  const double pace = (ReplayAtBats(p) + 1.0) / target / share;
  if (pace > 1.3) return store::RandomInt(10) <= 8;
  if (pace > 1.2) return store::RandomInt(10) <= 6;
  if (pace > 1.1) return store::RandomInt(10) <= 4;
  if (pace > 1.03) return store::RandomInt(10) <= 2;
  return false;
}

// Whether the manager's settings leave the player out of the count.
bool LeftOut(int side, int slot, int spot, int position, int gamesPlayed) {
  const store::ManagerRecord& manager = store::Managers(store::Sides().SideTeam[side]);
  if (manager.NeverAlterPresetLineups == 1) return false;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const bool computer = ComputerManaged(side);
  const bool subForTired = manager.SubForTiredPlayers == 1;
  if (subForTired && rules.CatcherFatigue == 1 && position == 2 && store::Sides().PlayerFatigue(side, slot) == 1 &&
      computer) {
    return true;
  }
  // Counts him as tired one day before his limit: with a scaled value of 20, he is left out from
  // 19 days in a row.
  if (subForTired && rules.RequireRest == 1 && computer &&
      (p.ReturnMonth >= 99 || p.ConsecutiveDaysPlayed >= store::UsageTables().SideScaledValues(side, slot) - 1)) {
    return true;
  }
  // The limit is stored in steps of 50 plate appearances, so a setting of 4 leaves out a player
  // with 199 and keeps one with 200.
  if (manager.RealPALimit > 0 && RealPlateAppearances(p) < manager.RealPALimit * 50) return true;
  return manager.SubForPaceOverRealUsage == 1 && (computer || RosterComputerLineupActive()) &&
         SitsForPace(side, p, slot, spot, position, gamesPlayed);
}

}  // namespace

void CheckSavedLineup() {
  LineupTables& tables = Lineups();
  const int side = store::Cursor().CurrentSide;
  const int team = store::Sides().SideTeam[side];
  const int n = tables.SavedLineupNumber;
  tables.SavedLineupUsable = true;
  tables.SavedLineupAvailableCount = 0;
  tables.OpposingPitcherHand = PitcherHand(OppositeSide(side));
  if (n < 1 || n > 10 || !store::IsTeamNumber(team)) {
    tables.SavedLineupUsable = false;
    return;
  }
  const game::GameState& game = game::Game();
  const int gamesPlayed = TeamGamesPlayed(team);
  // (position 2..9) a counted player covers it; the lineup's player there.
  std::array<bool, 10> covered{};
  std::array<int, 10> lineupPlayers{};
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot) || store::Sides().UsedInGame(side, slot) == 1) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    const int spot = SavedSpot(p, n);
    if (spot == 0) continue;
    // Spot 10 has no place in a game without the designated hitter, so one such player makes the
    // whole lineup unusable.
    if (!game.Lineup.UseDHThisGame && spot == 10) {
      tables.SavedLineupUsable = false;
      return;
    }
    const int position = SavedPosition(p, n);
    const bool fieldPosition = position >= 2 && position <= 9;
    // Recorded before LeftOut is asked, so the backup test at the end sees the lineup's players
    // whether or not they count today.
    if (fieldPosition) lineupPlayers[static_cast<std::size_t>(position)] = slot;
    if (LeftOut(side, slot, spot, position, gamesPlayed)) continue;
    ++tables.SavedLineupAvailableCount;
    if (fieldPosition) covered[static_cast<std::size_t>(position)] = true;
  }
  const bool computer = ComputerManaged(side);
  const int minimum = store::Managers(team).PresetLineupMinimum;
  const int available = tables.SavedLineupAvailableCount;
  // The minimum binds only during a game. A full nine passes even when the setting is higher.
  if (game.GameInProgress && (computer || RosterComputerLineupActive()) && available < minimum && available < 9) {
    tables.SavedLineupUsable = false;
  }
  if (!computer) return;
  const BenchTables& bench = Bench();
  // Looks for a gap that can be filled only by breaking up the lineup. If nobody covers shortstop
  // and its single qualified backup is the lineup's second baseman, moving him would open second
  // base, so the lineup is unusable.
  for (int position = 2; position <= 9; ++position) {
    if (covered[static_cast<std::size_t>(position)] || bench.QualifiedBackupCount[position] > 1) continue;
    for (int other = 2; other <= 9; ++other) {
      const int slot = lineupPlayers[static_cast<std::size_t>(other)];
      if (slot > 0 && bench.QualifiedBackupFlags[position](side, slot) == 1) tables.SavedLineupUsable = false;
    }
  }
}

// Runs through the shared SavedLineupNumber, so afterwards the number, the count and the usable
// flag are those of lineup 10, and a caller must set its own number again.
void CheckAllSavedLineups() {
  LineupTables& tables = Lineups();
  const int side = store::Cursor().CurrentSide;
  tables.UsableSavedLineups[side] = {};
  for (int n = 1; n <= 10; ++n) {
    tables.SavedLineupNumber = n;
    CheckSavedLineup();
    if (tables.SavedLineupUsable) tables.UsableSavedLineups[side][n] = true;
  }
}

}  // namespace zephra::manager
