/*
 * Tells and carries out what happens on the bases during a triple. The runners are announced first
 * while they still occupy their bases, then the batter's arrival is drawn and told, either
 * standing up or as a close play. ScoreRunnersOnTriple moves the men only after that, and
 * ContinueAfterTriple decides whether the batter tries for home. Telling and scoring are separate
 * passes, so a change to one leaves the other as it was.
 */
#include "engine/frame/hand_on.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/extra_base_lines.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "engine/hits/triple/triple_steps.h"
#include "engine/runs/score_runner.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/state/cursors.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

void MarkRunScored(int line) {
  // Lines count from 1 up to the capacity inclusive; a number outside that range is ignored rather
  // than used as an index.
  if (line >= 1 && line <= game::kPlayLineCapacity) game::Game().Play.Cues.PlayRunScoredFlags[line] = 1;
}

// The outfielder who fields a ball an infielder could not keep in.
int OutfielderFor(int location) {
  // The table differs from the one in SendBallToOutfielder: location 64 gives 9 here and 8 there.
  // Whatever neither list holds goes to 8.
  constexpr int kRight[] = {3, 4, 30, 43, 64};
  constexpr int kLeft[] = {5, 50, 56};
  return game::OneOf(location, kRight) ? 9 : game::OneOf(location, kLeft) ? 7 : 8;
}

// The close play at third: the throw comes in through the cut-off man and
// the batter slides in safe.
void DescribeCloseTriple() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  // A batter whose line shows no triples gets this remark each time, others 1 time in 20.
  if (BatterLine(1).Triples == 0 || game::OneIn(20)) {
    game::AddPlayLine({store::RandomInt(10) <= 2 ? "it's bouncing around out there" : "the ball is rattling around out there"});
  }
  if (store::RandomInt(10) <= 3) {
    game::AddPlayLine({"he's ", narration::Phrase(229), "!"});
  } else {
    game::AddPlayLine({narration::Phrase(314)});
  }
  if (game::OneIn(4)) {
    game::AddPlayLine({narration::Phrase(114)});
    if (game::OneIn(3) && (game::HumanFields() || g.Records.HumanSide == 0)) narration::DescribeChanceToGetRunner();
  }
  // An infielder is swapped for an outfielder before the slot and the name are looked up, so the
  // throw is told from the outfield.
  if (play.FielderPosition < 7) play.FielderPosition = OutfielderFor(play.HitLocation);
  store::Cursor().PlayerSlot = game::FielderSlot(play.FielderPosition);
  play.FielderNameText = game::FielderName(play.FielderPosition);
  // A cut-off position of 0 means there is no relay, and the outfielder stays the one named for
  // the throw.
  if (play.CutoffPosition > 0) {
    play.FiresToNameText = game::FielderName(play.CutoffPosition);
    narration::DescribeFiresTo();
    game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kToFielder + play.CutoffPosition);
    // The cut-off man now holds the ball, so his name has to be in place before DescribeThrowFrom
    // runs.
    play.FielderNameText = game::FielderName(play.CutoffPosition);
  }
  narration::DescribeThrowFrom();
  play.RelayPosition = 5;
  constexpr int kSecondBaseman[] = {3, 4, 8, 9, 30, 89, 90};
  play.FielderNameText = game::FielderName(game::OneOf(play.HitLocation, kSecondBaseman) ? 4 : 6);
  MarkRunScored(game::CurrentPlayLine());
  game::AddPlayLine({game::BatterLastName(), " ", narration::Phrase(227)});
  play.SlidingRunnerSlot = c.CurrentBatter;
  play.SlideKind = 100;
  if (game::OneIn(5)) {
    store::Cursor().PlayerSlot = game::FielderSlot(5);
    play.FielderNameText = game::FielderName(5);
    narration::DescribeTag();
  }
  if (game::OneIn(5)) game::AddPlayLine({"he is.."});
  game::SetBallEnd(game::CurrentPlayLine(), 3);
  // Counting on from first, an offset of 2 is third base, which agrees with the ball end of 3.
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst + 2);
  if (game::OneIn(2)) game::AddPlayLine({".."});
  game::AddPlayLine({"safe!"});
  // The number is kept for the sound and crowd marks; the closing "triple" line gets none of them.
  const int safe = game::CurrentPlayLine();
  game::SetExtraSound(safe, 40);
  if (c.BattingSide == 2) game::SetLineCrowd(safe, game::sound::kOvation, 1);
  if (c.FieldingSide == 2) game::SetLineCrowd(safe, game::sound::kGroan, 0.5);
  game::AddPlayLine({"triple"});
}

void DescribeStandUpTriple(bool stretch) {
  game::CurrentPlay& play = game::Game().Play;
  game::AddPlayLine({game::BatterLastName(), " ", narration::Phrase(272)});
  const int line = game::CurrentPlayLine();
  game::SetBallEnd(line, 3);
  play.Cues.PlayMarkerFlags[line] = 1;
  if (game::Game().Counts.BattingSide == 2) game::SetLineCrowd(line, game::sound::kOvation, 1);
  game::SetMarkerCode(line, game::OneIn(3) ? game::marker::kThrowToFirst + 2 : game::marker::kToFielder + 6);
  // A batter who goes on for home gets the standard marker instead, and the flag set above is
  // taken back.
  if (stretch) {
    game::SetMarkerCode(line, game::marker::kStandard);
    play.Cues.PlayMarkerFlags[line] = 0;
  }
}

}  // namespace

void DescribeTripleLocation() {
  const game::DoubleKind kind = game::Game().Play.Double;
  if (kind == game::DoubleKind::Fly) {
    DescribeExtraBaseHit(" tripled", false, " tripled off the wall ");
  } else {
    DescribeExtraBaseHit(kind == game::DoubleKind::Ground ? " grounded a triple " : " lined a triple ", true,
                         " tripled off the wall ");
  }
  CheerHomeHit();
}

void TellRunnersOnTriple() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Drawn before the runners are counted, so this random number is used up whatever the bases
  // hold.
  const bool clears = game::OneIn(3);
  if (RunnersOnBase() >= 2 && clears) {
    game::AddPlayLine({narration::Phrase(341)});
    MarkRunScored(game::CurrentPlayLine());
  }
  // These lines only announce the runs. The bases stay occupied, which lets RunnerName find the
  // men here and ScoreRunnersOnTriple score them later.
  for (int base = 3; base >= 1; --base) {
    if (c.RunnerOnBase[base] == 0) continue;
    game::AddPlayLine({game::RunnerName(base), " ", narration::Phrase(400)});
    MarkRunScored(game::CurrentPlayLine());
  }
  game::AddPlayLine({game::BatterLastName(), " ", narration::Phrase(219)});
  const int line = game::CurrentPlayLine();
  CheerHomeHit();
  game::SetBallEnd(line, 2);
  game::SetMarkerCode(line, game::marker::kNoThrow);
  game::SetPathPoint(line, 1, 3);
  game::SetPathPoint(line, 2, 4);
  game::SetPathPoint(line, 3, 4);
  // The line after this one is not written yet; it will be the first one DescribeTripleArrival
  // adds, and its marks are laid down in advance.
  game::SetPathPoint(line + 1, 1, 4);
  game::SetPathPoint(line + 1, 3, 4);
  game::SetMarkerCode(line + 1, game::marker::kNoThrow);
}

TripleArrival DrawTripleArrival() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int speed = game::BatterSpeed();
  TripleArrival arrival;
  if (game::OneIn(10)) arrival.StandUp = true;
  const int a = store::RandomInt(2);
  const int b = store::RandomInt(5);
  // A draw of b = 3 asks for a speed of at least 8, on top of the chance that a is 1.
  if (a == 1 && speed >= b + 5) arrival.StandUp = true;
  // Side 2 batting in the ninth or later makes the arrival a standing one without a draw.
  if (c.BattingSide == 2 && c.Inning >= 9) arrival.StandUp = true;
  // Trying for home is considered only for a standing arrival with empty bases. The
  // inside-the-park flag below sets both values regardless, so Stretch never comes without
  // StandUp.
  if (arrival.StandUp && g.Play.BasesBeforePlay == game::BaseState::Empty) {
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
  game::CurrentPlay& play = game::Game().Play;
  constexpr int kShortRelay[] = {1, 4, 5, 7, 8, 50, 56, 64, 70, 78, 89};
  constexpr int kSecondBaseman[] = {3, 9, 30, 43, 90};
  play.CutoffPosition = 6;
  if (game::OneOf(play.HitLocation, kShortRelay) && play.ExtraBaseHitFlag != 1 && play.ExtraBase.DeepBallFlag != 1) {
    play.CutoffPosition = 0;
  }
  // The two lists share no location, so one found here gets 4 whatever the flags say. Location 89
  // with neither flag set stays at 0, and location 6, in neither list, keeps 6.
  if (game::OneOf(play.HitLocation, kSecondBaseman)) play.CutoffPosition = 4;
}

void DescribeTripleArrival(const TripleArrival& arrival) {
  if (arrival.StandUp) {
    DescribeStandUpTriple(arrival.Stretch);
  } else {
    DescribeCloseTriple();
  }
}

bool ScoreRunnersOnTriple() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  for (int base = 3; base >= 1; --base) {
    if (c.RunnerOnBase[base] == 0) continue;
    // ScoreRunner takes no argument, so the base has to be set before the call.
    c.CurrentRunnerBase = base;
    ScoreRunner();
    NoteRunnerMove(static_cast<char>('0' + base), 'H');
    // The check follows the notation, so the winning run is still recorded. Returning here skips
    // the clearing below and leaves the batter off third.
    if (g.GameOver) return false;
  }
  // All five slots are emptied, the batter's own at 0 included, before he is written into slot 3.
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
  game::GameState& g = game::Game();
  // An entered play ends at third, whatever the arrival drew.
  if (g.Manual.ManualEntryOn) stretch = false;
  if (stretch) game::ReplacePlayLine({"he's around third!"});
  LeaveContinuation(stretch ? game::ContinuationCode::StretchTriple : game::ContinuationCode::None);
  if (!stretch) {
    // The cycle is noted only when the batter stops at third; a stretched triple is still
    // undecided and leaves before this.
    NoteCycle();
    return;
  }
  // The continuation code is already stored, so when it may not run at once it simply stays there.
  if (ContinuationRunsAtOnce(RunAtOnce::WithoutScreen)) RunContinuation();
}

}  // namespace zephra::engine
