#include <array>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/events/wild_pitch/wild_pitch_plays.h"
#include "engine/events/wild_pitch/wild_pitch_steps.h"
#include "engine/frame/entered_runners.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/pitcher_struggling.h"
#include "engine/runs/runner_positions.h"
#include "engine/state.h"
#include "engine/steals/steal_steps.h"
#include "gamescreen/crowd_reactions.h"
#include "narration/state.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kThirdBaseman = 5;
constexpr int kSafeSound = 40;
constexpr int kThrowToThird = 103;

bool Is(ResultCode code) { return Game().Play.Result == code; }
bool PassedBall() { return Is(ResultCode::PassedBall); }
bool WildOrPassed() { return Is(ResultCode::WildPitch) || PassedBall(); }

void DrawPath(int line, int base) { SetPathPoint(line, base, base + 1); }

// A passed ball adds a misplayed base to the runners on second and third
// and to every runner already home who gained one on a misplay.
void RaiseMisplaysOnPassedBall() {
  GameCounts& c = Game().Counts;
  for (int base = 2; base <= 3; ++base) {
    if (c.RunnerOnBase[base] != 0) ++c.RunnerMisplayBases[base];
  }
  for (int position = 4; position <= kLastRunnerPosition; ++position) {
    if (c.RunnerOnBase[position] != 0 && c.RunnerMisplayBases[position] > 0) ++c.RunnerMisplayBases[position];
  }
}

// Runners on first and third: whether the runner on third comes home.
bool ScoresFromFirstAndThird() {
  const int rating = RunnerSpeed(3);
  if (RandomInt(100) <= 91 && (RandomInt(10) <= 6 || rating >= RandomInt(10))) return true;
  if (RandomInt(3) == 1) return true;
  return rating >= RandomInt(4) + 3 && RandomInt(4) == 1;
}

// Returns true when his run ended the game.
bool RunnerOnThirdMoves() {
  const GameCounts& c = Game().Counts;
  if (c.RunnerOnBase[3] == 0) return false;
  const bool scores = Is(ResultCode::Balk) || c.BaseSituation != BaseState::FirstThird || ScoresFromFirstAndThird();
  if (!scores) return false;
  AddPlayLine({RunnerName(3), " scores"});
  AppendNotation(",3H ");
  if (PassedBall()) RaiseMisplaysOnPassedBall();
  const int line = CurrentPlayLine();
  DrawPath(line, 3);
  SetMarkerCode(line, marker::kStandard);
  return ScoreRunnerFrom(3);
}

// With runners on first and second the trailing runner's path is drawn
// on the lead runner's line, unless a slow runner lags behind.
bool TrailerGoesAlong() {
  const GameCounts& c = Game().Counts;
  if (c.RunnerOnBase[1] == 0 || c.RunnerOnBase[2] == 0) return false;
  return !(RandomInt(5) == 1 && RunnerSpeed(1) <= RandomInt(5));
}

void RunnerOnSecondMoves(bool together) {
  GameCounts& c = Game().Counts;
  if (c.RunnerOnBase[2] == 0 || c.RunnerOnBase[3] != 0) return;
  AddPlayLine({RunnerName(2), " to third"});
  const int line = CurrentPlayLine();
  DrawPath(line, 2);
  if (together) DrawPath(line, 1);
  SetMarkerCode(line, marker::kStandard);
  AppendNotation(",23 ");
  if (PassedBall()) c.RunnerMisplayBases[2] += 2;
  AdvanceRunnerFrom(2);
}

// His misplayed bases are set before he moves, so they go with him and
// first base is left with none.
void RunnerOnFirstMoves(bool together) {
  GameCounts& c = Game().Counts;
  if (c.RunnerOnBase[1] == 0 || c.RunnerOnBase[2] != 0) return;
  AddPlayLine({RunnerName(1), " to second"});
  if (!together) {
    const int line = CurrentPlayLine();
    DrawPath(line, 1);
    SetMarkerCode(line, marker::kStandard);
  }
  AppendNotation(",12 ");
  if (PassedBall()) c.RunnerMisplayBases[1] = 2;
  AdvanceRunnerFrom(1);
}

// The runner who just reached second keeps going for third now and then.
void GoesForThird() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  CurrentPlay& play = g.Play;
  if (!WildOrPassed() || c.RunnerOnBase[2] == 0 || c.RunnerOnBase[3] != 0) return;
  if (RandomInt(100) != 1 || RunnerSpeed(2) < RandomInt(4) + 6) return;
  play.RunnerNameText = RunnerName(2);
  const bool safe = RandomInt(100) <= 75;
  play.RunnerSafe = std::string_view(safe ? "Y" : "N");
  play.FielderPosition = 2;
  play.RelayPosition = kThirdBaseman;
  const std::string_view runner = play.RunnerNameText.View();
  AddPlayLine({runner, " is going for third!"});
  AddPlayLine({CatcherName(), " fires to third"});
  MarkThrow(kThrowToThird, 3, kThirdBaseman, 2);
  if (RandomInt(3) == 1) AddPlayLine({runner, " slides"});
  AddPlayLine({safe ? "safe!" : "out!"});
  if (!safe) {
    g.Scoring.PlayDescription += ", runner out";
    if (!g.PlayWithoutScreen) gamescreen::SetCrowdReaction();
    RecordOutOnBase(2, kThirdBaseman, 0);
    AppendNotation("/25 ");
    return;
  }
  gamescreen::SetCrowdReactionByTeam();
  SetExtraSound(CurrentPlayLine(), kSafeSound);
  ++c.RunnerMisplayBases[2];
  AdvanceRunnerFrom(2);
  AppendNotation(",23 ");
  if (PassedBall()) RaiseMisplaysOnPassedBall();
}

void TellKnuckler() {
  const GameState& g = Game();
  if (g.Step.PitchType != PitchKind::Knuckle || RandomInt(3) != 1) return;
  if (Is(ResultCode::WildPitch)) {
    AddPlayLine({PitcherName(), " lost that knuckler"});
  } else if (OneIn(10)) {
    AddPlayLine({"that knuckler danced away from ", CatcherName()});
  } else {
    AddPlayLine({CatcherName(), " lost that knuckler"});
  }
}

void TellFastball() {
  const GameState& g = Game();
  if (g.Step.PitchType != PitchKind::Fastball || RandomInt(3) != 1) return;
  const int speed = g.Step.PitchSpeed;
  if (speed <= RandomInt(100) + 91) return;
  const NumberText mph(speed);
  if (Is(ResultCode::WildPitch)) {
    AddPlayLine({"that was a wild ", mph.View(), " mph fastball!"});
  } else {
    AddPlayLine({CatcherName(), " couldn't catch that ", mph.View(), " mph fastball"});
  }
}

std::string_view Ordinal(int base) { return narration::Names().OrdinalTexts[base]; }

void NoteMoveAsIs(int from, int to) {
  const char text[] = {',', static_cast<char>('0' + from), static_cast<char>('0' + to), ' '};
  AppendNotationAsIs(std::string_view(text, sizeof text));
}

// The runner on `base` to the base entered for him; from third he scores
// while the inning lasts.
void MoveEnteredRunnerUp(int base, const EnteredRunner& r) {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  for (int at = base; at < r.Final && at < 4; ++at) {
    if (at < 3) {
      AdvanceRunnerFrom(at);
      if (at + 1 == r.Final && base > 0) {
        NoteMoveAsIs(base, r.Final);
        AddPlayLine({r.Name, " to ", Ordinal(r.Final)});
      }
      continue;
    }
    if (c.Outs >= 3) return;
    AppendNotationAsIs(",BH ");
    AddPlayLine({r.Name, " scored"});
    if (ScoreRunnerFrom(3)) return;
    if (g.Manual.ManualErrorTotal >= 1) KeepRunnerBeyondHome();
  }
}

}  // namespace

void MoveRunnersOnWildPitch() {
  const GameCounts& c = Game().Counts;
  const BaseState bases = c.BaseSituation;
  const bool playAtPlate = bases == BaseState::FirstThird || bases == BaseState::SecondThird || bases == BaseState::Loaded;
  if (playAtPlate && !Is(ResultCode::Balk) && RandomInt(10) == 1 && RunnerSpeed(3) < RandomInt(5) + 3) {
    ResolvePlayAtPlateOnWildPitch();
    return;
  }
  if (RunnerOnThirdMoves()) return;
  const bool together = TrailerGoesAlong();
  RunnerOnSecondMoves(together);
  RunnerOnFirstMoves(together);
  GoesForThird();
  if (Is(ResultCode::WildPitch)) CheckPitcherStruggling();
  if (WildOrPassed()) {
    TellKnuckler();
    TellFastball();
  }
  SetMarkerCode(CurrentPlayLine(), marker::kStandard);
}

void ApplyEnteredBalk() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  ChargeBalkToPitcher();
  play.PlayLines = {};
  play.PlayLineCount = 0;
  g.Scoring.PlayDescription = "Balk";
  AddPlayLine({"Balk"});
  AppendNotationAsIs(",BK ");
  const GameCounts& c = g.Counts;
  if (c.RunnerOnBase[3] != 0) {
    const FixedLine<15> name(RunnerName(3));
    AppendNotationAsIs(",BH ");
    AddPlayLine({name.View(), " scored"});
    if (ScoreRunnerFrom(3)) return;
  }
  if (c.RunnerOnBase[2] != 0) {
    AddPlayLine({RunnerName(2), " to 3rd"});
    AppendNotationAsIs(",23 ");
    AdvanceRunnerFrom(2);
  }
  if (c.RunnerOnBase[1] != 0) {
    AddPlayLine({RunnerName(1), " to 2nd"});
    AppendNotationAsIs(",12 ");
    AdvanceRunnerFrom(1);
  }
}

void ApplyEnteredWildPitch() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  g.Scoring.PlayDescription = Is(ResultCode::WildPitch) ? "Wild pitch" : "Passed ball";
  play.PlayLines = {};
  play.PlayLineCount = 0;
  AddPlayLine({g.Scoring.PlayDescription.View()});
  const std::array<EnteredRunner, 4> runners = EnteredRunners();
  for (int base = 3; base >= 0; --base) {
    const EnteredRunner& r = runners[static_cast<std::size_t>(base)];
    if (g.GameOver) return;
    if (r.Slot == 0) continue;
    if (r.Final > base) MoveEnteredRunnerUp(base, r);
    if (r.Final < 0 && g.Counts.Outs < 3) PutOutAfterCatch(base, r);
  }
  if (g.Manual.ManualErrorTotal >= 1) NoteEnteredErrors();
}

}  // namespace zephra::engine
