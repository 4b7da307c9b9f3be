/*
 * Fills the tables that exist once per side: line score, hits, batters and walks by inning,
 * lineup, bullpen use and pitchers used. SideTables loops over the two sides and calls
 * OpposingStarterHand and LineupAndBullpen for each. The game indexes these tables by side first,
 * the box by side last, so the indexes are swapped throughout. The box has its own limits for some
 * tables, and longer lists are cut to them.
 */
#include <algorithm>

#include "game/state.h"
#include "postgame/box_file/save/box_save_steps.h"
#include "postgame/box_file/box_values.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"

namespace zephra::postgame::box_save {

namespace {

constexpr int kBoxInningsOfHits = 30;
constexpr int kBoxPitchersUsed = 20;
// Smaller than the number of pitchers listed, so a 16th pitcher has his slot stored but not his
// balls thrown.
constexpr int kBoxPitcherBalls = 15;

// Copies first what is kept per roster slot, then per lineup spot, then per pitcher in order of
// appearance.
void LineupAndBullpen(BoxScoreState& box, int side) {
  game::GameState& g = game::Game();
  store::LoadedSides& sides = store::Sides();
  BoxGameLines& lines = box.CurrentBoxScore.Game;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    lines.GameEntryCodes(slot, side) = Byte(SetAtMost(g.Players.GameEntryCodes(side, slot), 255));
    lines.UsedInGame(slot, side) = Byte(sides.UsedInGame(side, slot));
    // The count goes through a limit of 250 before it is narrowed, since a byte cannot hold more
    // than 255.
    lines.SlotPitchesThrown(slot, side) = Byte(SetAtMost(g.PitchesThrown(side, slot), 250));
    lines.EstimatedPitchCount(slot, side) = Byte(SetNotNegative(store::FatigueTables().EstimatedPitchCount(side, slot)));
    lines.SubstituteCodes(slot, side) = g.Lineup.SubstituteCodes(side, slot).View();
    box.CurrentBoxScore.WarmUpCount(slot, side) = Byte(g.Players.WarmUpCount(side, slot));
    box.CurrentBoxScore.BullpenUseCount(slot, side) = Byte(g.Players.WarmUpSessions(side, slot));
    box.CurrentBoxScore.BullpenStatus(slot, side) = Byte(g.Players.BullpenStatus(side, slot));
  }
  const game::GameCounts& c = g.Counts;
  for (int k = 1; k <= game::kLineupSpots; ++k) {
    lines.Fielders(k, side) = Byte(c.Fielders(side, k));
    lines.BattingOrderPosition(k, side) = Byte(c.BattingOrderPosition(side, k));
    lines.BattingOrder(k, side) = Byte(c.BattingOrder(side, k));
  }
  const int used = g.PitchersUsedCount[side];
  lines.PitchersUsedCount[side] = Byte(used);
  // All twenty places are copied whatever the count, so a reader needs PitchersUsedCount to know
  // which are in use.
  for (int n = 1; n <= kBoxPitchersUsed; ++n) lines.PitchersUsed(n, side) = Byte(g.PitchersUsed(side, n));
  BoxScoreRecord& r = box.CurrentBoxScore;
  // Cleared beforehand, so places past the last pitcher, and those skipped below, read 0 and not
  // an old value.
  for (int n = 1; n <= kBoxPitcherBalls; ++n) r.PitcherBallsThrown(n, side) = 0;
  for (int n = 1; n <= std::min(used, kBoxPitcherBalls); ++n) {
    const int slot = g.PitchersUsed(side, n);
    // The list gives a slot that then indexes another table, so it is checked first. Balls are
    // stored by order of appearance n, not by slot: if slot 14 pitched second, his balls go to
    // place 2.
    if (slot < 0 || slot > store::kSpareSlot) continue;
    r.PitcherBallsThrown(n, side) = Byte(SetNotNegative(g.PitcherBallsThrown(side, slot)));
  }
}

// The throwing hand of the first pitcher the other side used.
void OpposingStarterHand(BoxScoreRecord& r, int side) {
  const game::GameState& g = game::Game();
  // Side 1 gives 2 and side 2 gives 1.
  const int other = 3 - side;
  // With no pitcher listed yet, or with a slot that is not valid, the stored hand is left as it
  // was.
  if (g.PitchersUsedCount[other] < 1) return;
  const int starter = g.PitchersUsed(other, 1);
  if (!IsGameSlot(other, starter)) return;
  r.OpposingStarterHand[side] = store::Sides().SidePlayers(other, starter).Throws;
}

}  // namespace

void SideTables(BoxScoreState& box) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  BoxScoreRecord& r = box.CurrentBoxScore;
  BoxScoreText& t = box.CurrentBoxScoreText;
  for (int side = 1; side <= 2; ++side) {
    r.SideGameFlags[side] = Byte(g.Records.SideGameFlags[side]);
    r.SideUsesDH[side] = YesNo(g.Rules.SideUsesDH[side]);
    r.Game.BattingSpot[side] = Byte(c.BattingSpot[side]);
    for (int spot = 1; spot <= 9; ++spot) {
      const int count = g.Lineup.SpotPlayerCount(side, spot);
      // A count of 250 or more is not stored at all, and the cell keeps the value it had.
      if (count < 250) r.Game.SpotPlayerCount(spot, side) = Byte(count);
    }
  }
  for (int side = 1; side <= 2; ++side) {
    OpposingStarterHand(r, side);
    // HeaderAndScheduleGame writes these three totals again later from the same counts; the
    // runners left on base are set only here.
    r.Header.TeamRuns[side] = Byte(c.TeamRuns[side]);
    r.Header.TeamHits[side] = Byte(c.TeamHits[side]);
    r.Header.TeamErrors[side] = Byte(c.TeamErrors[side]);
    r.Header.TeamLeftOnBase[side] = Byte(SetNotNegative(g.Step.TeamLeftOnBase[side]));
    r.ScoresheetColumn[side] = Byte(g.Sheet.ScoresheetColumn[side]);
    for (int inning = 1; inning <= game::kLineScoreInnings; ++inning) {
      r.Header.InningRuns(inning, side) = Byte(c.InningRuns(side, inning));
      r.InningErrors(inning, side) = Byte(c.InningErrors(side, inning));
    }
    // These three tables go to the text record and have their own limit of 30 innings, apart from
    // the line score's.
    for (int inning = 1; inning <= kBoxInningsOfHits; ++inning) {
      t.InningHits(inning, side) = Byte(c.InningHits(side, inning));
      t.InningBatters(inning, side) = Byte(c.InningBatters(side, inning));
      t.InningWalks(inning, side) = Byte(c.InningWalks(side, inning));
    }
    t.InningTablesMarker = 55;
    LineupAndBullpen(box, side);
    r.Game.DoublePlays[side] = Byte(c.TeamDoublePlays[side]);
    r.Game.TriplePlays[side] = Byte(c.TeamTriplePlays[side]);
  }
}

}  // namespace zephra::postgame::box_save
