/*
 * Sets up a ground ball before it is played: who fields it, how deep and where it goes, and which
 * rare variants apply. PrepareGroundBall runs its helpers over the shared CurrentPlay in a fixed
 * order: flags are reset before the draws that may set them, and the fielder's place text, the
 * hang time and the fielder's record come after the last draw that can change the fielder.
 * SendGrounderThrough is a separate step that can hand the ball to an outfielder instead.
 */
#include <array>
#include <cstdlib>
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/ground_ball_steps.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/grounder_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Indexed by fielding position 1 to 9; entry 0 is the blank used for a position out of range.
constexpr std::array<std::string_view, 10> kPlaces = {
    "", "the pitcher", "the catcher", "first", "second", "third", "short", "left field", "center field", "right field"};

// A bunt to the middle infield is played by the corner man who charged it.
void TakeFielder() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  int& fielder = play.FielderPosition;
  if (play.Calls.BuntOn && fielder == kSecondBase) fielder = kFirstBase;
  if (play.Calls.BuntOn && fielder == kShortstop) fielder = kThirdBase;
  if (fielder == 0) fielder = kPitcher;
  // An entered fielder is applied last, so he overrides both the bunt's corner man and the pitcher
  // as default.
  if (g.Manual.ManualEntryOn && g.Manual.ManualEntryFielder > 0) fielder = g.Manual.ManualEntryFielder;
}

void ClearStartingState() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.ThrowToCoverFlag = false;
  play.HitPhraseFlag = 0;
  // Starts true with two out and false otherwise. RunnerOnThirdRuns sends nobody home while it is
  // false.
  play.Throw.ErrorWithRunnerOnThird = g.Counts.Outs == 2;
  // A name of no or one character counts as not set and is filled from the batter's own text.
  if (play.PlayBatterName.Size() < 2) play.PlayBatterName = play.BatterNameText.View();
  play.Throw.ErrorBaseCount = 1;
  play.Throw.AcrossDiamondFlag = false;
  play.Throw.ThrowToFirstDescribed = false;
  play.GroundBall.HitBehindRunnerFlag = false;
}

// With a runner on first and nobody out a right-handed contact hitter in a
// close game may pull the ball to the right side behind the runner.
void HitBehindTheRunner() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  // The draw runs from 1 to 6, so the first inning always counts as close, while from the seventh
  // on only a lead under three runs does.
  const int late = store::RandomInt(6);
  const bool close = std::abs(FieldingSideLead()) < 3 || c.Inning <= late;
  if (c.BaseSituation != game::BaseState::First || play.Calls.BuntOn || c.Outs != 0 || g.Outcome.BatterHand != 2 || !close) {
    return;
  }
  const double r = store::NextRandom();
  const int t = store::RandomInt(3);
  const int u = store::RandomInt(10);
  const store::BattingStatLine& season = game::Batter().SeasonBatting;
  // The added 1 keeps the division valid for a batter without an at-bat.
  const double strikeoutRate = static_cast<double>(season.K) / (season.AB + 1);
  // One time in three the ball may go behind the runner, and then the batter must strike out less
  // often than the limit, unless u is 1. With r at 0.5 the limit is 0.20: 45 strikeouts in 299
  // at-bats give 45 / 300 = 0.15 and pass, 90 in 299 give 0.30 and fail.
  if (t != 1 || (u != 1 && 0.15 + 0.1 * r <= strikeoutRate)) return;
  play.GroundBall.HitBehindRunnerFlag = true;
  play.FielderPosition = kFirstBase;
  play.HitDepth = game::BallDepth::Medium;
  const int v = store::RandomInt(10);
  // Location 30 comes up two times in ten, 43 once and 3 the other seven.
  play.HitLocation = v <= 2 ? 30 : v == 3 ? 43 : 3;
}

// Runners on first and second, nobody out, a slow batter: the ball down the
// third-base line may start a triple play around the horn.
void DrawAroundTheHorn() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  const int a = store::RandomInt(500);
  const int s = store::RandomInt(9);
  const game::PitchCalls& k = play.Calls;
  const bool quiet = !k.BuntOn && !k.RunnersGoing && !k.RunAndHitOn && !k.HitAndRunOn;
  // One draw in 500 opens the play, and the batter's speed must not exceed a 1..9 draw: speed 3
  // passes on 3 to 9, seven times in nine. It needs runners on first and second, so it cannot
  // overwrite the ball behind the runner, which needs first base only.
  if (a != 1 || game::BatterSpeed() > s || c.BaseSituation != game::BaseState::FirstSecond ||
      play.Result != game::ResultCode::GroundBall || c.Outs != 0 || !quiet) {
    return;
  }
  play.HitDepth = game::BallDepth::LongPlus;
  play.FielderPosition = kThirdBase;
  play.HitLocation = 50;
  play.GroundBall.AroundTheHornFlag = true;
}

// A shaky fielder leaves the ball in play for less time.
void ShortenHangTime() {
  game::CurrentPlay& play = game::Game().Play;
  // A fielding value of 3 is met by draws of 3 to 9, seven in nine; a value of 10 or more never
  // shortens the time.
  if (game::FieldingValue(play.FielderPosition) <= store::RandomInt(9)) {
    play.BallHangTime = static_cast<int>(store::RoundHalfEven(play.BallHangTime * store::NextRandom()));
  }
}

void RecordFielder() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  // Batter numbers outside the note's slots are skipped, since the number is used as an index.
  if (c.CurrentBatter >= 1 && c.CurrentBatter <= game::kBatterNoteSlots) {
    g.Notes.BatterBallFielder(c.BattingSide, game::LineScoreColumn(c.Inning))[c.CurrentBatter] =
        static_cast<std::uint8_t>(play.FielderPosition);
  }
  play.PlayFielderPosition = play.FielderPosition;
  play.BallMarkerCaption = std::string_view("GB");
  KeepPrePlayRunners();
}

// Whether the runner on `base` is slow enough, against draws of `surely`
// and `now and then`, for the ball to get through; `nowAndThenAllowed`
// lets the second chance count.
bool SlowEnough(int speed, int surely, int nowAndThen, int chance, bool nowAndThenAllowed) {
  // All three draws are made even when the first settles it. With 5, 8 and 10 as the limits, speed
  // 4 passes on a first draw of 4 or 5; speed 6 needs the second chance, one in ten, and then a
  // draw of 6 to 8 out of 8.
  const int b = store::RandomInt(surely);
  const int c = store::RandomInt(nowAndThen);
  const int e = store::RandomInt(chance);
  return speed <= b || (nowAndThenAllowed && e == 1 && speed <= c);
}

}  // namespace

void SetFielderPlace() {
  game::CurrentPlay& play = game::Game().Play;
  const int fielder = play.FielderPosition;
  play.GroundBall.FielderPlaceText = kPlaces[static_cast<std::size_t>(fielder >= 0 && fielder <= 9 ? fielder : 0)];
}

void PrepareGroundBall() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  TakeFielder();
  ClearStartingState();
  HitBehindTheRunner();
  play.GroundBall.UnearnedRunnerBase = 1;
  play.Throw.ErrorGainedBase = 0;
  play.GroundBall.AroundTheHornFlag = false;
  DrawAroundTheHorn();
  SetFielderPlace();
  ShortenHangTime();
  RecordFielder();
  // The chance starts at the value for no possible double play, which a 1..100 draw can never fall
  // under.
  play.GroundBall.DoublePlayChance = -99;
  CalcDoublePlayChance();
  CreditAtBat();
}

void SendGrounderThrough() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  if (store::RandomInt(3000) != 1 || play.Calls.BuntOn || g.Manual.ManualEntryFielder > 0) return;
  int outfielder = 0;
  bool through = false;
  switch (c.BaseSituation) {
    case game::BaseState::Empty:
      outfielder = 9;
      through = SlowEnough(game::BatterSpeed(), 3, 5, 50, true);
      break;
    case game::BaseState::First:
      outfielder = 8;
      // With two out the second chance is closed, so only the first draw can let the ball through.
      through = SlowEnough(game::RunnerSpeed(1), 5, 8, 10, c.Outs < 2);
      break;
    case game::BaseState::FirstSecond:
      outfielder = 7;
      through = SlowEnough(game::RunnerSpeed(2), 5, 8, 10, c.Outs < 2);
      break;
    default: return;
  }
  if (!through) return;
  // PlayFielderPosition changes along with the fielder; a value above 6 is what makes
  // PlayWithRunnerOnFirst refuse the double play.
  play.FielderPosition = play.HitLocation = play.PlayFielderPosition = outfielder;
  play.HitDepth = game::BallDepth::LongPlus;
  SetFielderPlace();
}

}  // namespace zephra::engine
