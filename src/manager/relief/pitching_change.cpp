/*
 * Judges whether the pitcher in the field should go and, when the answer stands, has him replaced.
 * `ManagePitchingChange` gets a verdict from `JudgePitchingChange`, turns it into the wish and
 * spent flags of the relief tables, and lets `FinalChecks` veto or force the change. The judgement
 * sizes up the situation, builds the bench, takes a snapshot for the rules and runs the first
 * stage; the second stage runs on a fresh assessment when the first ends in GoOn. The steps share
 * the cursor, `Relief()` and `Bench()`, so the order of calls matters.
 */
#include <algorithm>
#include <cstdlib>

#include "game/state.h"
#include "manager/bench_availability.h"
#include "manager/game_decisions.h"
#include "manager/relief/pitching_change_execution.h"
#include "manager/relief/pitching_change_rules.h"
#include "manager/relief/relief_facts.h"
#include "manager/relief/relief_situation.h"
#include "manager/state.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// The game is between plays and still going.
bool ReadyToJudge() {
  const game::GameState& g = game::Game();
  return g.Play.Continuation == game::ContinuationCode::None && !g.GameOver;
}

// The half inning has not really begun: no out, no run, nobody on but the
// extra-inning runner on second.
bool CleanInning(const game::GameCounts& c) {
  // With nine innings scheduled, a runner on second in the tenth still leaves the inning clean; in
  // the ninth he does not.
  const bool extraRunner = store::League().LeagueRules.ExtraInningsRunnerOn2nd == 1 && c.Inning > c.ScheduledInnings;
  const bool basesClear = c.BaseSituation == game::BaseState::Empty ||
                          (extraRunner && c.BaseSituation == game::BaseState::Second);
  return c.Outs == 0 && c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) == 0 && basesClear;
}

// The starter's tendency to finish games, more so in the old game.
double CompleteGames(const store::PlayerRecord& p, bool starterIn) {
  // 10 complete games in 30 starts give 0.33. A reliever gets 0 and so misses the old-season
  // bonus, but both draws are made for him too, which keeps the random sequence the same.
  const store::PitchingStatLine& real = p.Pitching[1];
  double ratio = starterIn && real.GS >= 1 ? static_cast<double>(real.CG) / real.GS : 0;
  const double r = store::NextRandom();
  const int r20 = store::RandomInt(20);
  if (ratio > 0.03 * r && p.Season <= 1960 + r20) ratio += 0.3 * store::NextRandom();
  return ratio;
}

PitcherJudgement Prepare(int side, int pitcher) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const ReliefTables& relief = Relief();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, pitcher);
  PitcherJudgement j;
  j.side = side;
  j.other = c.BattingSide;
  j.pitcher = pitcher;
  j.p = &p;
  j.inning = c.Inning;
  j.scheduled = c.ScheduledInnings;
  j.outs = c.Outs;
  j.lead = c.TeamRuns[side] - c.TeamRuns[j.other];
  j.absLead = std::abs(j.lead);
  j.oppRuns = c.TeamRuns[j.other];
  j.oppHits = c.TeamHits[j.other];
  j.runners = game::RunnerCount(c.BaseSituation);
  j.basesEmpty = c.BaseSituation == game::BaseState::Empty;
  j.pitchesLeft = relief.PitchesLeft;
  j.epc = store::FatigueTables().EstimatedPitchCount(side, pitcher);
  j.pitches = g.PitchesThrown(side, pitcher);
  j.available = Bench().AvailableRelieverCount[side];
  // Goes by the number of pitchers used so far, not by the role on the player's record.
  j.starterIn = g.PitchersUsedCount[side] <= 1;
  j.year = p.Season;
  j.cleanInning = relief.CleanInning;
  j.completeGames = CompleteGames(p, j.starterIn);
  Relief().CompleteGameRatio = j.completeGames;
  const store::PitchingStatLine& real = p.Pitching[1];
  const store::PitchingStatLine& replay = p.Pitching[2];
  j.realInningsPerGame = InningsPerGame(real);
  // Too few replayed games say little: with 60 real games, 8 replayed ones still fall back on the
  // real rate.
  j.replayInningsPerGame = replay.G < 0.15 * real.G ? j.realInningsPerGame : InningsPerGame(replay);
  // The extra 0.1 inning avoids a division by zero; two earned runs without an out come to 180.
  j.realEra = real.ER * 9 / (real.Outs / 3.0 + 0.1);
  return j;
}

// The game line of the pitcher, for the rules and the reliever choice.
void TakeGameLine(PitcherJudgement& j) {
  // The line goes into the bench and relief tables as well as the judgement, so both must be
  // filled before the rules run.
  const GamePitching line = GamePitchingLine(j.side, j.pitcher);
  j.gameEarnedRuns = line.EarnedRuns;
  j.battersFaced = line.BattersFaced;
  j.gameOuts = line.Outs;
  j.hits = line.Hits;
  j.walks = line.Walks;
  BenchTables& bench = Bench();
  bench.PitcherGameBattersFaced = line.BattersFaced;
  bench.PitcherGameOuts = line.Outs;
  bench.PitcherGameHits = line.Hits;
  Relief().PitcherGameWalks = line.Walks;
}

// The change stands only with a bullpen to spare, for a computer-run side.
void FinalChecks(int side, int inning, int scheduled) {
  const game::GameState& g = game::Game();
  ReliefTables& relief = Relief();
  const int available = Bench().AvailableRelieverCount[side];
  const int pitcher = g.Counts.Fielders(side, 1);
  // The order below is the priority: an empty bullpen or a human manager cancels the wish, and a
  // missing pitcher, tested last, overrides both.
  if (available < 1) relief.PitchingChangeWanted = false;
  if (pitcher > 0 && relief.PitchesLeft < -9 && g.PitchesThrown(side, pitcher) > 30) relief.PitcherSpent = true;
  if (!relief.PitcherSpent) {
    for (int reserve = 2; reserve <= 6; ++reserve) {
      // In a nine-inning game one available reliever allows a change from the tenth, two from the
      // ninth and five from the sixth. A spent pitcher skips this saving of arms.
      if (available < reserve && inning <= scheduled + 2 - reserve) relief.PitchingChangeWanted = false;
    }
  }
  if (g.Records.FieldingManagerType == game::ManagerType::Human) relief.PitchingChangeWanted = false;
  if (pitcher == 0) relief.PitchingChangeWanted = true;
  if (relief.PitchingChangeWanted) CarryOutPitchingChange();
}

// The second stage reads the situation sized up afresh: the margin, the
// complete-game ratio and the clean inning as the assessment leaves them.
void SizeUpAgain(PitcherJudgement& j) {
  // The assessment takes no arguments, so the cursor must point at the pitcher first. Score,
  // runners and game line keep their first-stage values.
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = j.side;
  cursor.PlayerSlot = j.pitcher;
  AssessReliefSituation();
  const ReliefTables& relief = Relief();
  j.pitchesLeft = relief.PitchesLeft;
  j.completeGames = relief.CompleteGameRatio;
  j.cleanInning = relief.CleanInning;
}

}  // namespace

ChainResult JudgePitchingChange(int side) {
  ReliefTables& relief = Relief();
  // Cleared ahead of the early returns so that no wish from an earlier judgement survives.
  relief.PitchingChangeWanted = false;
  relief.PitcherSpent = false;
  if (!ReadyToJudge()) return {Verdict::Keep, 0};
  game::GameCounts& c = game::Game().Counts;
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = side;
  cursor.PlayerSlot = c.Fielders(side, 1);
  if (cursor.PlayerSlot == 0) return {Verdict::Pull, 0};
  // The bullpen scan reads the fielding side's team.
  cursor.CurrentTeam = store::Sides().SideTeam[side];
  AssessReliefSituation();
  // Written after the assessment, so the first stage reads this test's result.
  relief.CleanInning = CleanInning(c);
  // The clamp keeps the batting spot within 1 to 9: a spot of 0 reads the first batter.
  c.CurrentBatter = c.BattingOrder(c.BattingSide, std::clamp(c.BattingSpot[c.BattingSide], 1, 9));
  cursor.CurrentSide = side;
  BuildBenchAvailability();
  cursor.CurrentSide = side;
  // Read again because the calls above work on shared state; rule number 0 marks an answer given
  // before the rules ran.
  const int pitcher = c.Fielders(side, 1);
  cursor.PlayerSlot = pitcher;
  if (pitcher == 0) return {Verdict::Pull, 0};
  if (Bench().AvailableRelieverCount[side] == 0) return {Verdict::Keep, 0};
  PitcherJudgement j = Prepare(side, pitcher);
  TakeGameLine(j);
  const ChainResult first = JudgeFirstStage(j);
  if (first.verdict != Verdict::GoOn) return first;
  SizeUpAgain(j);
  return JudgeSecondStage(j);
}

void ManagePitchingChange(int side) {
  const store::SideCursor sideCursor(side);
  const ChainResult result = JudgePitchingChange(side);
  if (result.verdict == Verdict::Keep) return;
  ReliefTables& relief = Relief();
  // A chain that ran to its end leaves the platoon switch's wish as it is.
  if (result.verdict != Verdict::GoOn) relief.PitchingChangeWanted = true;
  // Must be set before `FinalChecks`, which drops the reserve test for a spent pitcher.
  if (result.verdict == Verdict::PullSpent) relief.PitcherSpent = true;
  const game::GameCounts& c = game::Game().Counts;
  FinalChecks(side, c.Inning, c.ScheduledInnings);
}

}  // namespace zephra::manager
