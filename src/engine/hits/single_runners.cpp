#include <algorithm>

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/hits/single_steps.h"
#include "engine/runs/runner_positions.h"
#include "engine/state.h"
#include "store/random.h"
#include "store/sides.h"

namespace zephra::engine {

namespace {

// The odds of the lead runner's first chance at the extra base: 1 in a,
// and then his speed against RandomInt(b) + c.
struct LeadOdds {
  int A, B, C;
};

LeadOdds FirstOdds(BattedBall kind, BallDepth depth) {
  if (kind != BattedBall::Grounder) return {10, 7, 3};
  if (depth == BallDepth::Short) return {7, 7, 3};
  if (depth == BallDepth::Medium) return {11, 6, 4};
  return {13, 5, 5};
}

int LeadRunnerSpeed(int decisionBase) {
  int speed = RunnerSpeed(decisionBase);
  if (decisionBase == 3 && OneIn(4)) speed += store::RandomInt(2);
  return speed;
}

// A runner who reached on the outfield error and scored leaves home for
// the earned-run review.
void KeepScorerOnError() {
  if (Game().Play.OutfieldErrorFlag) KeepRunnerBeyondHome();
}

void TakeBackRunBattedIn() {
  GameState& g = Game();
  if (!g.Scoring.RunBattedInFlag) return;
  const GameCounts& c = g.Counts;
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
  AddPlayLine({RunnerName(base), " ", Phrase(400)});
  Game().Play.Cues.PlayRunScoredFlags[CurrentPlayLine()] = 1;
}

// Returns false when the run ended the game.
bool RunnerOnThird() {
  if (Game().Counts.RunnerOnBase[3] == 0) return true;
  RunScoredLine(3);
  NoteRunnerMove('3', 'H');
  if (ScoreRunnerFrom(3)) return false;
  KeepScorerOnError();
  return true;
}

bool RunnerOnSecond() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  if (c.RunnerOnBase[2] == 0 || g.Scoring.WalkOffFlag) return true;
  if (g.Play.OutfieldErrorFlag) {
    RunScoredLine(2);
    const int scored = CurrentPlayLine();
    SetPathPoint(scored, 1, 3);
    SetPathPoint(scored, 2, 4);
    if (c.BattingSide == 2) SetLineCrowd(scored, sound::kHomeCheer, 1);
    if (c.RunnerMisplayBases[2] == 0) c.RunnerResponsiblePitcher[2] = 0;
    NoteRunnerMove('2', 'H');
    const bool over = ScoreRunnerFrom(2);
    TakeBackRunBattedIn();
    if (over) return false;
    KeepScorerOnError();
    MarkStandardPlay(scored);
    return true;
  }
  if (!g.Play.Single.RunnersExtraBase) {
    // No line of its own: the runner's marker follows the current line.
    const int line = CurrentPlayLine();
    const PlayLineCues& cues = g.Play.Cues;
    if (cues.PlayPathLeft(line, 1) == 0 && cues.PlayPathTop(line, 1) == 0) SetPathPoint(line, 1, 3);
    AdvanceRunnerFrom(2);
    NoteRunnerMove('2', '3');
    return true;
  }
  const std::string_view name = RunnerName(2);
  AddPlayLine({name, " to third"});
  const int toThird = CurrentPlayLine();
  SetPathPoint(toThird, 1, 3);
  MarkStandardPlay(toThird);
  AdvanceRunnerFrom(2);
  ReplacePlayLine({RunnerName(3), " will score from 2nd"});
  NoteRunnerMove('2', 'H');
  if (ScoreRunnerFrom(3)) return false;
  MarkStandardPlay(toThird);
  SetPathPoint(toThird, 2, 4);
  return true;
}

void RunnerOnFirst(bool secondWasOccupied) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (c.RunnerOnBase[1] == 0 || g.Scoring.WalkOffFlag) return;
  if (g.Play.OutfieldErrorFlag) {
    AddPlayLine({RunnerName(1), " to third"});
    SetPathPoint(CurrentPlayLine(), 1, 3);
    SetPathPoint(CurrentPlayLine(), 2, 4);
    AdvanceRunnerFrom(1);
    AdvanceRunnerFrom(2);
    NoteRunnerMove('1', '3');
    return;
  }
  if (!g.Play.Single.RunnersExtraBase) {
    AddPlayLine({RunnerName(1), " to second"});
    AdvanceRunnerFrom(1);
    NoteRunnerMove('1', '2');
    return;
  }
  AdvanceRunnerFrom(1);
  if (g.Play.PlayLineCount == g.Play.DescriptionEndLine) {
    AddPlayLine({RunnerName(2), " around second"});
    AddPlayLine({"and moves to third"});
  } else {
    AddPlayLine({RunnerName(2), " moves to third"});
  }
  AdvanceRunnerFrom(2);
  NoteRunnerMove('1', '3');
  const int line = CurrentPlayLine();
  if (!secondWasOccupied) {
    MarkStandardPlay(line);
    SetPathPoint(line, 1, 3);
  } else {
    SetPathPoint(line - 1, 1, 3);
  }
}

void BatterToFirst() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerMisplayBases[1] = 0;
  if (g.Play.OutfieldErrorFlag) {
    c.RunnerMisplayBases[1] = 1;
    AdvanceRunnerFrom(1);
    AddPlayLine({RunnerName(2), " ends up at 2nd"});
    NoteRunnerMove('B', '2');
    const int line = CurrentPlayLine();
    MarkStandardPlay(line);
    SetBallEnd(line, 2);
    SetPathPoint(line, 1, 3);
    SetPathPoint(line, 2, 4);
  }
  CurrentPlay& play = g.Play;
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

void DecideRunnersExtraBase() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  SinglePlay& single = play.Single;
  const GameCounts& c = g.Counts;
  int decisionBase = 1;
  for (int base = 1; base <= 3; ++base) {
    if (c.RunnerOnBase[base] != 0) decisionBase = base;
  }
  play.DecisionBase = decisionBase;
  single.LeadRunnerSpeed = LeadRunnerSpeed(decisionBase);
  const int speed = single.LeadRunnerSpeed;
  const bool error = play.OutfieldErrorFlag;
  switch (play.BattedBallType) {
    case BattedBall::GrounderThrowRare:
      single.RunnersExtraBase = false;
      break;
    case BattedBall::OffWall:
      single.RunnersExtraBase = true;
      break;
    case BattedBall::Pop:
      if (c.Outs == 2) single.RunnersExtraBase = true;
      break;
    case BattedBall::Liner:
    case BattedBall::Bloop:
    case BattedBall::Grounder: {
      const LeadOdds odds = FirstOdds(play.BattedBallType, play.HitDepth);
      if (OneIn(odds.A) && speed >= store::RandomInt(odds.B) + odds.C) single.RunnersExtraBase = true;
      if (OneIn(3) && speed >= store::RandomInt(7) + 3 && OneIn(5) && c.Outs == 2) single.RunnersExtraBase = true;
      if (error) single.RunnersExtraBase = false;
      if (c.Outs < 2 && (OneIn(3) || speed <= store::RandomInt(9))) {
        constexpr int kLeftSide[] = {50, 56, 6, 70};
        constexpr int kMiddle[] = {64, 78, 8};
        if (OneOf(play.HitLocation, kLeftSide) && store::RandomInt(10) <= 8) single.RunnersExtraBase = false;
        if (OneOf(play.HitLocation, kMiddle) && store::RandomInt(10) <= 6) single.RunnersExtraBase = false;
      }
      if (c.Outs < 2 && speed >= store::RandomInt(7) + 3 && OneIn(3)) {
        constexpr int kDeep[] = {64, 78, 8, 89, 9, 90};
        if (OneOf(play.HitLocation, kDeep)) single.RunnersExtraBase = true;
      }
      if ((play.Calls.HitAndRunOn || play.Calls.RunAndHitOn) && OneIn(3)) single.RunnersExtraBase = true;
      break;
    }
    default:
      break;
  }
  if (error && (c.RunnerOnBase[1] != 0 || c.RunnerOnBase[2] != 0)) single.RunnersExtraBase = false;
}

bool MoveRunnersOnSingle() {
  const bool secondWasOccupied = Game().Counts.RunnerOnBase[2] != 0;
  if (!RunnerOnThird() || !RunnerOnSecond()) return false;
  RunnerOnFirst(secondWasOccupied);
  BatterToFirst();
  SettleBases();
  return true;
}

}  // namespace zephra::engine
