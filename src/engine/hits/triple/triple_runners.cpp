#include "engine/frame/hand_on.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/hits/extra_base_lines.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "engine/hits/triple/triple_steps.h"
#include "engine/runs/score_runner.h"
#include "engine/state.h"
#include "narration/phrase_builders.h"
#include "store/cursors.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

void MarkRunScored(int line) {
  if (line >= 1 && line <= kPlayLineCapacity) Game().Play.Cues.PlayRunScoredFlags[line] = 1;
}

// The outfielder who fields a ball an infielder could not keep in.
int OutfielderFor(int location) {
  constexpr int kRight[] = {3, 4, 30, 43, 64};
  constexpr int kLeft[] = {5, 50, 56};
  return OneOf(location, kRight) ? 9 : OneOf(location, kLeft) ? 7 : 8;
}

// The close play at third: the throw comes in through the cut-off man and
// the batter slides in safe.
void DescribeCloseTriple() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  if (BatterLine(1).Triples == 0 || OneIn(20)) {
    AddPlayLine({store::RandomInt(10) <= 2 ? "it's bouncing around out there" : "the ball is rattling around out there"});
  }
  if (store::RandomInt(10) <= 3) {
    AddPlayLine({"he's ", Phrase(229), "!"});
  } else {
    AddPlayLine({Phrase(314)});
  }
  if (OneIn(4)) {
    AddPlayLine({Phrase(114)});
    if (OneIn(3) && (HumanFields() || g.Records.HumanSide == 0)) narration::DescribeChanceToGetRunner();
  }
  if (play.FielderPosition < 7) play.FielderPosition = OutfielderFor(play.HitLocation);
  store::Cursor().PlayerSlot = FielderSlot(play.FielderPosition);
  play.FielderNameText = FielderName(play.FielderPosition);
  if (play.CutoffPosition > 0) {
    play.FiresToNameText = FielderName(play.CutoffPosition);
    narration::DescribeFiresTo();
    SetMarkerCode(CurrentPlayLine(), marker::kToFielder + play.CutoffPosition);
    play.FielderNameText = FielderName(play.CutoffPosition);
  }
  narration::DescribeThrowFrom();
  play.RelayPosition = 5;
  constexpr int kSecondBaseman[] = {3, 4, 8, 9, 30, 89, 90};
  play.FielderNameText = FielderName(OneOf(play.HitLocation, kSecondBaseman) ? 4 : 6);
  MarkRunScored(CurrentPlayLine());
  AddPlayLine({BatterLastName(), " ", Phrase(227)});
  play.SlidingRunnerSlot = c.CurrentBatter;
  play.SlideKind = 100;
  if (OneIn(5)) {
    store::Cursor().PlayerSlot = FielderSlot(5);
    play.FielderNameText = FielderName(5);
    narration::DescribeTag();
  }
  if (OneIn(5)) AddPlayLine({"he is.."});
  SetBallEnd(CurrentPlayLine(), 3);
  SetMarkerCode(CurrentPlayLine(), marker::kThrowToFirst + 2);
  if (OneIn(2)) AddPlayLine({".."});
  AddPlayLine({"safe!"});
  const int safe = CurrentPlayLine();
  SetExtraSound(safe, 40);
  if (c.BattingSide == 2) SetLineCrowd(safe, sound::kOvation, 1);
  if (c.FieldingSide == 2) SetLineCrowd(safe, sound::kGroan, 0.5);
  AddPlayLine({"triple"});
}

void DescribeStandUpTriple(bool stretch) {
  CurrentPlay& play = Game().Play;
  AddPlayLine({BatterLastName(), " ", Phrase(272)});
  const int line = CurrentPlayLine();
  SetBallEnd(line, 3);
  play.Cues.PlayMarkerFlags[line] = 1;
  if (Game().Counts.BattingSide == 2) SetLineCrowd(line, sound::kOvation, 1);
  SetMarkerCode(line, OneIn(3) ? marker::kThrowToFirst + 2 : marker::kToFielder + 6);
  if (stretch) {
    SetMarkerCode(line, marker::kStandard);
    play.Cues.PlayMarkerFlags[line] = 0;
  }
}

}  // namespace

void DescribeTripleLocation() {
  const DoubleKind kind = Game().Play.Double;
  if (kind == DoubleKind::Fly) {
    DescribeExtraBaseHit(" tripled", false, " tripled off the wall ");
  } else {
    DescribeExtraBaseHit(kind == DoubleKind::Ground ? " grounded a triple " : " lined a triple ", true,
                         " tripled off the wall ");
  }
  CheerHomeHit();
}

void TellRunnersOnTriple() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  const bool clears = OneIn(3);
  if (RunnersOnBase() >= 2 && clears) {
    AddPlayLine({Phrase(341)});
    MarkRunScored(CurrentPlayLine());
  }
  for (int base = 3; base >= 1; --base) {
    if (c.RunnerOnBase[base] == 0) continue;
    AddPlayLine({RunnerName(base), " ", Phrase(400)});
    MarkRunScored(CurrentPlayLine());
  }
  AddPlayLine({BatterLastName(), " ", Phrase(219)});
  const int line = CurrentPlayLine();
  CheerHomeHit();
  SetBallEnd(line, 2);
  SetMarkerCode(line, marker::kNoThrow);
  SetPathPoint(line, 1, 3);
  SetPathPoint(line, 2, 4);
  SetPathPoint(line, 3, 4);
  SetPathPoint(line + 1, 1, 4);
  SetPathPoint(line + 1, 3, 4);
  SetMarkerCode(line + 1, marker::kNoThrow);
}

TripleArrival DrawTripleArrival() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  const int speed = BatterSpeed();
  TripleArrival arrival;
  if (OneIn(10)) arrival.StandUp = true;
  const int a = store::RandomInt(2);
  const int b = store::RandomInt(5);
  if (a == 1 && speed >= b + 5) arrival.StandUp = true;
  if (c.BattingSide == 2 && c.Inning >= 9) arrival.StandUp = true;
  if (arrival.StandUp && g.Play.BasesBeforePlay == BaseState::Empty) {
    const int first = store::RandomInt(4);
    const int firstSpeed = store::RandomInt(4);
    if (first == 1 && speed >= firstSpeed + 6) arrival.Stretch = true;
    const int second = store::RandomInt(15);
    const int secondSpeed = store::RandomInt(6);
    const int thirdSpeed = store::RandomInt(6);
    if (second == 1 && speed >= secondSpeed + 3 && speed >= thirdSpeed + 3) arrival.Stretch = true;
  }
  if (g.Scoring.InsideParkHomeRun) arrival.StandUp = arrival.Stretch = true;
  return arrival;
}

void ChooseTripleCutoff() {
  CurrentPlay& play = Game().Play;
  constexpr int kShortRelay[] = {1, 4, 5, 7, 8, 50, 56, 64, 70, 78, 89};
  constexpr int kSecondBaseman[] = {3, 9, 30, 43, 90};
  play.CutoffPosition = 6;
  if (OneOf(play.HitLocation, kShortRelay) && play.ExtraBaseHitFlag != 1 && play.ExtraBase.DeepBallFlag != 1) {
    play.CutoffPosition = 0;
  }
  if (OneOf(play.HitLocation, kSecondBaseman)) play.CutoffPosition = 4;
}

void DescribeTripleArrival(const TripleArrival& arrival) {
  if (arrival.StandUp) {
    DescribeStandUpTriple(arrival.Stretch);
  } else {
    DescribeCloseTriple();
  }
}

bool ScoreRunnersOnTriple() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  for (int base = 3; base >= 1; --base) {
    if (c.RunnerOnBase[base] == 0) continue;
    c.CurrentRunnerBase = base;
    ScoreRunner();
    NoteRunnerMove(static_cast<char>('0' + base), 'H');
    if (g.GameOver) return false;
  }
  for (int base = 0; base <= 4; ++base) {
    c.RunnerOnBase[base] = 0;
    c.RunnerResponsiblePitcher[base] = 0;
    c.RunnerChargedPitcher[base] = 0;
  }
  c.RunnerOnBase[3] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[3] = c.CurrentPitcher;
  c.RunnerChargedPitcher[3] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerMisplayBases[3] = 0;
  return true;
}

void ContinueAfterTriple(bool stretch) {
  GameState& g = Game();
  if (g.Manual.ManualEntryOn) stretch = false;
  if (stretch) ReplacePlayLine({"he's around third!"});
  LeaveContinuation(stretch ? ContinuationCode::StretchTriple : ContinuationCode::None);
  if (!stretch) {
    NoteCycle();
    return;
  }
  if (ContinuationRunsAtOnce(RunAtOnce::WithoutScreen)) RunContinuation();
}

}  // namespace zephra::engine
