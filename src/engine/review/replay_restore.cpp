/*
 * Puts the game back to the state held in the replay snapshot. RestoreReplaySnapshot resets the
 * count, score, bases and scoresheet cell, then the batters' runs, the defence and the earlier
 * pitchers; RestoreReviewDefence can also be called alone for the fielders and the current
 * pitcher. Values are overwritten, not subtracted, and the snapshot is left as it was, so a second
 * restore gives the same result. Sides, lineups and inning are read from the live game and must
 * still be those of the snapshot.
 */
#include <cstdint>

#include "engine/review/replay_review.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// The outs come as a separate reference because they are stored outside the fielding line. The
// line's other fields are left alone.
void RestoreFielder(const game::FielderCounts& from, store::FieldingStatLine& line, std::int16_t& outs) {
  line.A = from.Assists;
  line.PO = from.Putouts;
  line.DP = static_cast<std::uint8_t>(from.DoublePlays);
  outs = from.DefensiveOuts;
}

void RestorePitcher(const game::ReplaySnapshot& s, int set, store::PitchingStatLine& line) {
  line.R = s.PitcherRuns[set];
  line.ER = s.PitcherEarnedRuns[set];
  line.Outs = s.PitcherOuts[set];
}

void RestoreRunsOfBatters(const game::ReplaySnapshot& s) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = c.BattingOrder(side, spot);
    store::PlayerRecord* batter = game::PlayerAt(side, slot);
    if (batter == nullptr) continue;
    if (g.PlayoffGame) {
      store::PlayoffStatsRecord& p = store::Sides().SidePlayoffStats(side, slot);
      // Playoff games keep one line per player, filled from set 2 of the snapshot; the regular
      // season restores sets 2 and 3.
      for (int hand = 1; hand <= 2; ++hand) p.PlayoffBatting[hand].RBI = s.RunsBattedIn(hand, 2)[spot];
      p.PlayoffBattingExtra.R = s.RunsScored[2][spot];
      continue;
    }
    for (int set = 2; set <= 3; ++set) {
      // The snapshot is indexed by batting spot, not by player slot: the man now in spot 4
      // receives the values saved for spot 4, so a lineup change in between would misplace them.
      for (int hand = 1; hand <= 2; ++hand) batter->Batting(set, hand).RBI = s.RunsBattedIn(hand, set)[spot];
      batter->BattingExtra[set].R = s.RunsScored[set][spot];
    }
  }
}

// The runs a play charged to pitchers who left runners on base.
void RestoreEarlierPitchers(const game::ReplaySnapshot& s) {
  const game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  // Entries count from 1, and a count of 0 restores nobody. Only runs and earned runs are put back
  // for these pitchers, not outs.
  for (int n = 1; n <= s.EarlierPitcherCount; ++n) {
    const int slot = s.EarlierPitcherSlots[n];
    store::PlayerRecord* pitcher = game::PlayerAt(side, slot);
    if (pitcher == nullptr) continue;
    if (g.PlayoffGame) {
      store::PitchingStatLine& line = store::Sides().SidePlayoffStats(side, slot).PlayoffPitching;
      line.R = s.EarlierPitcherRuns[2][n];
      line.ER = s.EarlierPitcherEarnedRuns[2][n];
      continue;
    }
    for (int set = 2; set <= 3; ++set) {
      pitcher->Pitching[set].R = s.EarlierPitcherRuns[set][n];
      pitcher->Pitching[set].ER = s.EarlierPitcherEarnedRuns[set][n];
    }
  }
}

}  // namespace

void RestoreReviewDefence() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::ReplaySnapshot& s = g.Replay;
  const int side = c.FieldingSide;
  for (int position = 1; position <= 9; ++position) {
    const int slot = c.Fielders(side, position);
    store::PlayerRecord* fielder = game::PlayerAt(side, slot);
    if (fielder == nullptr) continue;
    if (g.PlayoffGame) {
      store::PlayoffStatsRecord& p = store::Sides().SidePlayoffStats(side, slot);
      RestoreFielder(s.Fielders[2][position], p.PlayoffFielding[position], p.PlayoffOutsAtPosition[position]);
      // The fielder at position 1 is the pitcher, so his pitching line is restored in the same
      // pass; with no player found there it stays unchanged.
      if (position == 1) RestorePitcher(s, 2, p.PlayoffPitching);
      continue;
    }
    store::PlayerRecord2& record2 = store::Sides().SidePlayers2(side, slot);
    for (int set = 2; set <= 3; ++set) {
      RestoreFielder(s.Fielders[set][position], fielder->Fielding(position, set), record2.OutsAtPosition(position, set));
      if (position == 1) RestorePitcher(s, set, fielder->Pitching[set]);
    }
  }
}

void RestoreReplaySnapshot() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const game::ReplaySnapshot& s = g.Replay;
  const int side = c.BattingSide;
  c.Outs = s.Outs;
  c.Balls = s.Balls;
  c.Strikes = s.Strikes;
  c.TeamRuns[side] = s.Runs;
  // The run cell is found through the current side and inning, so this has to run before the half
  // inning changes.
  c.InningRuns(side, game::LineScoreColumn(c.Inning)) = s.InningRuns;
  c.TeamHits[side] = s.Hits;
  for (int i = 1; i <= 9; ++i) {
    c.RunnerOnBase[i] = s.RunnerOnBase[i];
    c.RunnerResponsiblePitcher[i] = s.RunnerResponsiblePitcher[i];
    c.RunnerMisplayBases[i] = s.RunnerMisplayBases[i];
  }
  for (int i = 1; i <= 4; ++i) c.RunnerChargedPitcher[i] = s.RunnerChargedPitcher[i];
  c.BattingSpot[side] = s.BattingSpot;
  // A spot outside 1 to 9 gives batter 0, which fails the range test below and leaves the
  // scoresheet alone.
  const int batter = s.BattingSpot >= 1 && s.BattingSpot <= 9 ? c.BattingOrder(side, s.BattingSpot) : 0;
  const int column = g.Sheet.ScoresheetColumn[side];
  if (batter >= 1 && batter <= 100 && column >= 1 && column <= game::kScoresheetColumns) {
    // Cells are indexed by the batter's slot within the side's current column.
    g.Sheet.ScoresheetCells(side, column)[batter] = game::TrimmedText(s.BatterCell.View());
  }
  RestoreRunsOfBatters(s);
  RestoreReviewDefence();
  RestoreEarlierPitchers(s);
}

}  // namespace zephra::engine
