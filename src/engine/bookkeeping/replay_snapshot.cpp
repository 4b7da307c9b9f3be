/*
 * Copies into one record what a play can change, so that the state before it is still at hand for
 * a replay review. The situation comes first, then the stat lines of the nine batters, the pitcher
 * and the fielders, and last the runs of pitchers who have left, who may still be charged with men
 * on base. Playoff games take the lines from the playoff stats, other games from the player
 * records. It only reads the game's counts and statistics and writes nothing but the snapshot.
 */
#include "engine/bookkeeping/replay_snapshot.h"

#include <algorithm>

#include "game/helpers/matchup_players.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

void SnapshotSituation(game::ReplaySnapshot& s) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  s.Outs = c.Outs;
  s.Balls = c.Balls;
  s.Strikes = c.Strikes;
  s.Runs = c.TeamRuns[side];
  s.InningRuns = c.InningRuns(side, game::LineScoreColumn(c.Inning));
  s.Hits = c.TeamHits[side];
  // Entries past third base are copied as well, since the arrays are used beyond the three bases.
  for (int i = 1; i <= 9; ++i) {
    s.RunnerOnBase[i] = c.RunnerOnBase[i];
    s.RunnerResponsiblePitcher[i] = c.RunnerResponsiblePitcher[i];
    s.RunnerMisplayBases[i] = c.RunnerMisplayBases[i];
  }
  for (int i = 1; i <= 4; ++i) s.RunnerChargedPitcher[i] = c.RunnerChargedPitcher[i];
  s.BattingSpot = c.BattingSpot[side];
  const game::ScoresheetCell* cell = game::CurrentBatterCell();
  // Without a scoresheet cell for the batter, a blank one is kept.
  s.BatterCell = cell != nullptr ? *cell : game::ScoresheetCell();
}

// Playoff figures go into set 2 only, and set 3 keeps its blank values. A spot, pitcher or
// position without a player is skipped and stays blank too.
void SnapshotPlayoffLines(game::ReplaySnapshot& s) {
  const game::GameCounts& c = game::Game().Counts;
  auto& playoff = store::Sides().SidePlayoffStats;
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = c.BattingOrder(c.BattingSide, spot);
    if (game::PlayerAt(c.BattingSide, slot) == nullptr) continue;
    const store::PlayoffStatsRecord& p = playoff(c.BattingSide, slot);
    // Runs batted in are kept apart for each hand, runs scored once for each spot.
    for (int hand = 1; hand <= 2; ++hand) s.RunsBattedIn(hand, 2)[spot] = p.PlayoffBatting[hand].RBI;
    s.RunsScored[2][spot] = p.PlayoffBattingExtra.R;
  }
  if (game::PlayerAt(c.FieldingSide, c.CurrentPitcher) != nullptr) {
    const store::PitchingStatLine& line = playoff(c.FieldingSide, c.CurrentPitcher).PlayoffPitching;
    s.PitcherRuns[2] = line.R;
    s.PitcherEarnedRuns[2] = line.ER;
    s.PitcherOuts[2] = line.Outs;
  }
  for (int position = 1; position <= 9; ++position) {
    const int slot = c.Fielders(c.FieldingSide, position);
    if (game::PlayerAt(c.FieldingSide, slot) == nullptr) continue;
    const store::PlayoffStatsRecord& p = playoff(c.FieldingSide, slot);
    const store::FieldingStatLine& f = p.PlayoffFielding[position];
    s.Fielders[2][position] = {f.A, f.PO, f.DP, p.PlayoffOutsAtPosition[position]};
  }
}

// Each player is looked up once for both stat sets.
void SnapshotLines(game::ReplaySnapshot& s) {
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.BattingOrder(c.BattingSide, spot));
    if (batter == nullptr) continue;
    // Sets 2 and 3 are both kept under the same numbers as in the player's record, so the figures
    // can be matched one to one.
    for (int set = 2; set <= 3; ++set) {
      for (int hand = 1; hand <= 2; ++hand) s.RunsBattedIn(hand, set)[spot] = batter->Batting(set, hand).RBI;
      s.RunsScored[set][spot] = batter->BattingExtra[set].R;
    }
  }
  if (const store::PlayerRecord* pitcher = game::PlayerAt(c.FieldingSide, c.CurrentPitcher)) {
    for (int set = 2; set <= 3; ++set) {
      s.PitcherRuns[set] = pitcher->Pitching[set].R;
      s.PitcherEarnedRuns[set] = pitcher->Pitching[set].ER;
      s.PitcherOuts[set] = pitcher->Pitching[set].Outs;
    }
  }
  for (int position = 1; position <= 9; ++position) {
    const int slot = c.Fielders(c.FieldingSide, position);
    const store::PlayerRecord* fielder = game::PlayerAt(c.FieldingSide, slot);
    if (fielder == nullptr) continue;
    // The outs at a position are in the second player record, the other fielding figures in the
    // first.
    const store::PlayerRecord2& outs = store::Sides().SidePlayers2(c.FieldingSide, slot);
    for (int set = 2; set <= 3; ++set) {
      const store::FieldingStatLine& f = fielder->Fielding(position, set);
      s.Fielders[set][position] = {f.A, f.PO, f.DP, outs.OutsAtPosition(position, set)};
    }
  }
}

void SnapshotEarlierPitchers(game::ReplaySnapshot& s) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.FieldingSide;
  // At most 30 entries are read, even if the count runs higher.
  const int used = std::min(g.PitchersUsedCount[side], 30);
  for (int i = 1; i <= used; ++i) {
    const int slot = g.PitchersUsed(side, i);
    const store::PlayerRecord* pitcher = game::PlayerAt(side, slot);
    if (slot == c.CurrentPitcher || pitcher == nullptr) continue;
    // Counts only the pitchers kept, so the list has no gaps: with slots 14, 17 and 20 used and 20
    // pitching, 14 and 17 become entries 1 and 2.
    const int n = ++s.EarlierPitcherCount;
    s.EarlierPitcherSlots[n] = slot;
    if (g.PlayoffGame) {
      const store::PitchingStatLine& line = store::Sides().SidePlayoffStats(side, slot).PlayoffPitching;
      s.EarlierPitcherRuns[2][n] = line.R;
      s.EarlierPitcherEarnedRuns[2][n] = line.ER;
      continue;
    }
    for (int set = 2; set <= 3; ++set) {
      s.EarlierPitcherRuns[set][n] = pitcher->Pitching[set].R;
      s.EarlierPitcherEarnedRuns[set][n] = pitcher->Pitching[set].ER;
    }
  }
}

}  // namespace

void TakeReplaySnapshot() {
  game::ReplaySnapshot& s = game::Game().Replay;
  // Blanked first, because the steps below skip missing players and count earlier pitchers upward;
  // otherwise the last play's lines would remain.
  s = game::ReplaySnapshot{};
  SnapshotSituation(s);
  if (game::Game().PlayoffGame) {
    SnapshotPlayoffLines(s);
  } else {
    SnapshotLines(s);
  }
  SnapshotEarlierPitchers(s);
}

}  // namespace zephra::engine
