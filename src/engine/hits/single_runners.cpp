/*
 * Decides how far runners go on a single and then moves them. DecideRunnersExtraBase leaves its
 * answer in RunnersExtraBase, and MoveRunnersOnSingle works from third base down to the batter, so
 * a base is vacated before the next man takes it. An outfield error follows its own branches: the
 * runner on second scores, the one on first reaches third and the batter ends on second. A run
 * that ends the game stops the sequence at once.
 */
#include <algorithm>

#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/single_steps.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// The odds of the lead runner's first chance at the extra base: 1 in a,
// and then his speed against RandomInt(b) + c.
struct LeadOdds {
  int A, B, C;
};

// Depth matters for grounders alone; other kinds share one set of odds. A short grounder gives {7,
// 7, 3}: after the 1 in 7 chance, a draw of 4 from RandomInt(7) asks for a speed of at least 7.
LeadOdds FirstOdds(game::BattedBall kind, game::BallDepth depth) {
  if (kind != game::BattedBall::Grounder) return {10, 7, 3};
  if (depth == game::BallDepth::Short) return {7, 7, 3};
  if (depth == game::BallDepth::Medium) return {11, 6, 4};
  return {13, 5, 5};
}

// The bonus for a runner on third is random, so two calls can differ. DecideRunnersExtraBase calls
// this once and keeps the result in LeadRunnerSpeed.
int LeadRunnerSpeed(int decisionBase) {
  int speed = game::RunnerSpeed(decisionBase);
  if (decisionBase == 3 && game::OneIn(4)) speed += store::RandomInt(2);
  return speed;
}

// A runner who reached on the outfield error and scored leaves home for
// the earned-run review.
void KeepScorerOnError() {
  if (game::Game().Play.OutfieldErrorFlag) KeepRunnerBeyondHome();
}

// Takes one run batted in off the batter again after a run that scored on the outfield error, so
// it has to follow ScoreRunnerFrom. The playoffs use one line per pitcher hand, while the regular
// season lowers stat sets 2 and 3 alike. No count goes below zero.
void TakeBackRunBattedIn() {
  game::GameState& g = game::Game();
  if (!g.Scoring.RunBattedInFlag) return;
  const game::GameCounts& c = g.Counts;
  const int hand = g.Outcome.PitcherHand;
  if (hand < 1 || hand > 2) return;
  store::LoadedSides& sides = store::Sides();
  if (g.PlayoffGame) {
    std::int16_t& rbi = sides.SidePlayoffStats(c.BattingSide, c.CurrentBatter).PlayoffBatting[hand].RBI;
    if (rbi > 0) --rbi;
    return;
  }
  for (int set = 2; set <= 3; ++set) {
    std::int16_t& rbi = sides.SidePlayers(c.BattingSide, c.CurrentBatter).Batting(set, hand).RBI;
    if (rbi > 0) --rbi;
  }
}

void RunScoredLine(int base) {
  game::AddPlayLine({game::RunnerName(base), " ", narration::Phrase(400)});
  // The flag belongs to the line just added, so it must be set before another line follows.
  game::Game().Play.Cues.PlayRunScoredFlags[game::CurrentPlayLine()] = 1;
}

// Returns false when the run ended the game.
bool RunnerOnThird() {
  if (game::Game().Counts.RunnerOnBase[3] == 0) return true;
  RunScoredLine(3);
  NoteRunnerMove('3', 'H');
  if (ScoreRunnerFrom(3)) return false;
  KeepScorerOnError();
  return true;
}

bool RunnerOnSecond() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  if (c.RunnerOnBase[2] == 0 || g.Scoring.WalkOffFlag) return true;
  if (g.Play.OutfieldErrorFlag) {
    RunScoredLine(2);
    // The line number is kept because the marks further down must reach this line whatever is
    // added while the run scores.
    const int scored = game::CurrentPlayLine();
    game::SetPathPoint(scored, 1, 3);
    game::SetPathPoint(scored, 2, 4);
    if (c.BattingSide == 2) game::SetLineCrowd(scored, game::sound::kHomeCheer, 1);
    // A runner with no misplay bases loses his responsible pitcher before he scores, so the
    // scoring step finds 0 there.
    if (c.RunnerMisplayBases[2] == 0) c.RunnerResponsiblePitcher[2] = 0;
    NoteRunnerMove('2', 'H');
    // The result is held back so that the run batted in is taken off even when this run ends the
    // game.
    const bool over = ScoreRunnerFrom(2);
    TakeBackRunBattedIn();
    if (over) return false;
    KeepScorerOnError();
    game::MarkStandardPlay(scored);
    return true;
  }
  if (!g.Play.Single.RunnersExtraBase) {
    // No line of its own: the runner's marker follows the current line.
    const int line = game::CurrentPlayLine();
    const game::PlayLineCues& cues = g.Play.Cues;
    // The path point is set only while both its coordinates are still zero, which keeps one placed
    // earlier.
    if (cues.PlayPathLeft(line, 1) == 0 && cues.PlayPathTop(line, 1) == 0) game::SetPathPoint(line, 1, 3);
    AdvanceRunnerFrom(2);
    NoteRunnerMove('2', '3');
    return true;
  }
  const std::string_view name = game::RunnerName(2);
  game::AddPlayLine({name, " to third"});
  const int toThird = game::CurrentPlayLine();
  game::SetPathPoint(toThird, 1, 3);
  game::MarkStandardPlay(toThird);
  AdvanceRunnerFrom(2);
  // The runner now stands on third, so his name and his run are taken from base 3. The notation
  // still records a single move from second to home.
  game::ReplacePlayLine({game::RunnerName(3), " will score from 2nd"});
  NoteRunnerMove('2', 'H');
  if (ScoreRunnerFrom(3)) return false;
  game::MarkStandardPlay(toThird);
  game::SetPathPoint(toThird, 2, 4);
  return true;
}

// The caller passes in whether second was occupied, because the runner there has already moved by
// the time this runs.
void RunnerOnFirst(bool secondWasOccupied) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.RunnerOnBase[1] == 0 || g.Scoring.WalkOffFlag) return;
  if (g.Play.OutfieldErrorFlag) {
    game::AddPlayLine({game::RunnerName(1), " to third"});
    game::SetPathPoint(game::CurrentPlayLine(), 1, 3);
    game::SetPathPoint(game::CurrentPlayLine(), 2, 4);
    // He passes through second in two one-base steps, while the notation shows one move from first
    // to third.
    AdvanceRunnerFrom(1);
    AdvanceRunnerFrom(2);
    NoteRunnerMove('1', '3');
    return;
  }
  if (!g.Play.Single.RunnersExtraBase) {
    game::AddPlayLine({game::RunnerName(1), " to second"});
    AdvanceRunnerFrom(1);
    NoteRunnerMove('1', '2');
    return;
  }
  AdvanceRunnerFrom(1);
  // If nothing has been told since the description ended, his run takes two lines; otherwise one
  // line is enough. His name comes from base 2 because he has already advanced once.
  if (g.Play.PlayLineCount == g.Play.DescriptionEndLine) {
    game::AddPlayLine({game::RunnerName(2), " around second"});
    game::AddPlayLine({"and moves to third"});
  } else {
    game::AddPlayLine({game::RunnerName(2), " moves to third"});
  }
  AdvanceRunnerFrom(2);
  NoteRunnerMove('1', '3');
  const int line = game::CurrentPlayLine();
  if (!secondWasOccupied) {
    game::MarkStandardPlay(line);
    game::SetPathPoint(line, 1, 3);
  } else {
    // With second occupied before the play, the path point goes on the line before his own.
    game::SetPathPoint(line - 1, 1, 3);
  }
}

void BatterToFirst() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // The batter is written into slot 1 even when the error then carries him to second, since
  // AdvanceRunnerFrom starts from there.
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerMisplayBases[1] = 0;
  if (g.Play.OutfieldErrorFlag) {
    c.RunnerMisplayBases[1] = 1;
    AdvanceRunnerFrom(1);
    game::AddPlayLine({game::RunnerName(2), " ends up at 2nd"});
    NoteRunnerMove('B', '2');
    const int line = game::CurrentPlayLine();
    game::MarkStandardPlay(line);
    game::SetBallEnd(line, 2);
    game::SetPathPoint(line, 1, 3);
    game::SetPathPoint(line, 2, 4);
  }
  game::CurrentPlay& play = g.Play;
  // A ball that left the infield but still shows a fielder of 6 or lower is given to an
  // outfielder. Unlike SendBallToOutfielder, this switch sends unlisted locations to 8, so
  // location 4 gives 8 here and 9 there.
  if (!BallLeavesInfield(play.BattedBallType) || play.FielderPosition > 6) return;
  switch (play.HitLocation) {
    case 50:
    case 5:
    case 56:
    case 6:
      play.FielderPosition = 7;
      break;
    case 30:
    case 3:
    case 43:
      play.FielderPosition = 9;
      break;
    default:
      play.FielderPosition = 8;
      break;
  }
}

}  // namespace

// Works as a chain of rules in which a later one can overturn an earlier one, so their order is
// part of the result. Where no rule applies, such as a pop with fewer than two outs,
// RunnersExtraBase keeps the value it had on entry.
void DecideRunnersExtraBase() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::SinglePlay& single = play.Single;
  const game::GameCounts& c = g.Counts;
  int decisionBase = 1;
  for (int base = 1; base <= 3; ++base) {
    // The last match wins, leaving the lead runner's base, or 1 when the bases are empty.
    if (c.RunnerOnBase[base] != 0) decisionBase = base;
  }
  play.DecisionBase = decisionBase;
  single.LeadRunnerSpeed = LeadRunnerSpeed(decisionBase);
  const int speed = single.LeadRunnerSpeed;
  const bool error = play.OutfieldErrorFlag;
  switch (play.BattedBallType) {
    case game::BattedBall::GrounderThrowRare:
      single.RunnersExtraBase = false;
      break;
    case game::BattedBall::OffWall:
      single.RunnersExtraBase = true;
      break;
    case game::BattedBall::Pop:
      if (c.Outs == 2) single.RunnersExtraBase = true;
      break;
    case game::BattedBall::Liner:
    case game::BattedBall::Bloop:
    case game::BattedBall::Grounder: {
      const LeadOdds odds = FirstOdds(play.BattedBallType, play.HitDepth);
      // The speed draw happens only after the first chance succeeds, so swapping the two
      // conditions would change the sequence of random numbers.
      if (game::OneIn(odds.A) && speed >= store::RandomInt(odds.B) + odds.C) single.RunnersExtraBase = true;
      if (game::OneIn(3) && speed >= store::RandomInt(7) + 3 && game::OneIn(5) && c.Outs == 2) single.RunnersExtraBase = true;
      if (error) single.RunnersExtraBase = false;
      // With fewer than two outs, a slow runner or a 1 in 3 chance can hold the runners on balls
      // to the listed locations.
      if (c.Outs < 2 && (game::OneIn(3) || speed <= store::RandomInt(9))) {
        constexpr int kLeftSide[] = {50, 56, 6, 70};
        constexpr int kMiddle[] = {64, 78, 8};
        if (game::OneOf(play.HitLocation, kLeftSide) && store::RandomInt(10) <= 8) single.RunnersExtraBase = false;
        if (game::OneOf(play.HitLocation, kMiddle) && store::RandomInt(10) <= 6) single.RunnersExtraBase = false;
      }
      // This comes after the holding rules and can undo them: location 64 is in both kMiddle and
      // kDeep, so a flag cleared above can be set again here.
      if (c.Outs < 2 && speed >= store::RandomInt(7) + 3 && game::OneIn(3)) {
        constexpr int kDeep[] = {64, 78, 8, 89, 9, 90};
        if (game::OneOf(play.HitLocation, kDeep)) single.RunnersExtraBase = true;
      }
      if ((play.Calls.HitAndRunOn || play.Calls.RunAndHitOn) && game::OneIn(3)) single.RunnersExtraBase = true;
      break;
    }
    default:
      break;
  }
  // The error has the last word when first or second is occupied. A ball off the wall sets the
  // flag above, yet with a man on first and an error it ends up false.
  if (error && (c.RunnerOnBase[1] != 0 || c.RunnerOnBase[2] != 0)) single.RunnersExtraBase = false;
}

bool MoveRunnersOnSingle() {
  const bool secondWasOccupied = game::Game().Counts.RunnerOnBase[2] != 0;
  // The short circuit matters: if the run from third ends the game, the runner on second is not
  // touched.
  if (!RunnerOnThird() || !RunnerOnSecond()) return false;
  RunnerOnFirst(secondWasOccupied);
  BatterToFirst();
  SettleBases();
  return true;
}

}  // namespace zephra::engine
