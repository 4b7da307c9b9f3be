/*
 * Keeps the sides and pitchers in line for win and loss up to date around a run, and counts lost
 * save chances. ClearRecordWhileLevel works on the score before the run and FollowLeadChange on
 * the score after it; the side FollowLeadChange returns is what NamePitchersOfRecord needs to see
 * whether the lead is new.
 */
#include "engine/runs/pitchers_of_record.h"

#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_guards.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// The side ahead, 0 while tied.
int SideAhead(const game::GameCounts& c) {
  if (c.TeamRuns[1] > c.TeamRuns[2]) return 1;
  if (c.TeamRuns[2] > c.TeamRuns[1]) return 2;
  return 0;
}

void ClearHoldsInField() {
  const game::GameCounts& c = game::Game().Counts;
  for (int side = 1; side <= 2; ++side) {
    const int pitcher = c.Fielders(side, 1);
    if (IsGamePlayer(side, pitcher)) store::Sides().SidePlayers(side, pitcher).Pitching[3].Hold = 0;
  }
}

void CountSaveOpportunity(int sideBefore, int ahead) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int pitcher = c.SavePitcherSlot;
  // Counts only when a side that was ahead no longer is. With nine scheduled innings that is from
  // the sixth on.
  if ((sideBefore != 1 && sideBefore != 2) || sideBefore == ahead || pitcher == 0 ||
      c.Inning < c.ScheduledInnings - 3) {
    return;
  }
  if (!CreditablePlayer("ScoreRunner", sideBefore, pitcher)) return;
  if (g.PlayoffGame) {
    RaiseByte(store::Sides().SidePlayoffStats(sideBefore, pitcher).PlayoffPitching.SvOpp);
    return;
  }
  store::PlayerRecord& record = store::Sides().SidePlayers(sideBefore, pitcher);
  for (int set = 2; set <= 3; ++set) RaiseByte(record.Pitching[set].SvOpp);
}

}  // namespace

void ClearRecordWhileLevel() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.TeamRuns[1] == 0 && c.TeamRuns[2] == 0) {
    g.Record.WinningPitcherSide = 0;
    g.Record.LosingPitcherSide = 0;
    ClearHoldsInField();
  }
  if (c.TeamRuns[1] == c.TeamRuns[2]) g.Record.WinningPitcherSide = 0;
}

int FollowLeadChange() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::PitchersOfRecord& record = g.Record;
  const int sideBefore = record.WinningPitcherSide;
  const int ahead = SideAhead(c);
  // Must run before the tie branch below, which clears SavePitcherSlot.
  CountSaveOpportunity(sideBefore, ahead);
  if (ahead == 0) {
    record = game::PitchersOfRecord{};
    c.SavePitcherSlot = 0;
    ClearHoldsInField();
    return 0;
  }
  record.WinningPitcherSide = ahead;
  record.LosingPitcherSide = 3 - ahead;
  return sideBefore;
}

void NamePitchersOfRecord(int sideBefore, int b) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::PitchersOfRecord& record = g.Record;
  const int winning = record.WinningPitcherSide;
  // A run that merely adds to a lead changes nothing here, and neither does a tying run, which
  // leaves the winning side at 0.
  if (winning == sideBefore || winning == 0) return;
  const int used = g.PitchersUsedCount[winning];
  // The last entry of the list is the side's latest pitcher; a count outside 1 to 30 gives slot 0.
  record.WinningPitcherSlot = used >= 1 && used <= 30 ? g.PitchersUsed(winning, used) : 0;
  // With nobody charged for the runner, the losing slot keeps its earlier value.
  if (c.RunnerChargedPitcher[b] != 0) record.LosingPitcherSlot = c.RunnerChargedPitcher[b];
  if (g.Scoring.RunBattedInFlag && winning > 0) {
    record.GameWinningRbiSlot = c.CurrentBatter;
    record.GameWinningRbiSide = c.BattingSide;
  }
}

}  // namespace zephra::engine
