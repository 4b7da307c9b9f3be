/*
 * Plays out one steal attempt, from the choice of the runner to the outcome. ResolveStealAttempt
 * settles safe or out first and only then tells the pitch and the throw, so the telling follows a
 * result already stored with SetRunnerSafe. The steps share the game state: Target names the
 * runner played on, and BasePercent holds the chances, which are changed in place for this pitch.
 * Several steps can end the play early by returning true: runners getting back, a walk that forces
 * the runner, strike three for the third out, or the handover to a continuation.
 */
#include <string_view>

#include "engine/bookkeeping/plate_appearance_reset.h"
#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/credits/plate_appearance_counts.h"
#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "engine/frame/hand_on.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/services.h"
#include "engine/steals/steal_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;

int Draw(int n) { return store::RandomInt(n); }
int& Percent(int base) { return game::Game().Records.BasePercent[base]; }
void ScalePercent(int base, double factor) {
  Percent(base) = static_cast<int>(store::RoundHalfEven(Percent(base) * factor));
}

bool Pitchout() { return game::Game().Play.Calls.Strategy == game::PitchStrategy::Pitchout; }
bool HitAndRunOrRunAndHit() { return game::Game().Play.Calls.HitAndRunOn || game::Game().Play.Calls.RunAndHitOn; }
bool ManualEntry() { return game::Game().Manual.ManualEntryOn; }
std::string_view Entered() { return game::Game().Manual.ManualEntryResult.View(); }

// The base the runner starts from, not the one he steals: 1 is a steal of second. It indexes
// BasePercent and RunnerOnBase alike, so it must be 1 to 3 before those are read.
int& Target() { return game::Game().Step.ThrowTargetBase; }

void SetUp() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.Play.ErrorFielderSlot = 0;
  ResetPlayKeepingLines();
  for (int base = 1; base <= 4; ++base) g.Scoring.RunnerPlayerSlots[base] = c.RunnerOnBase[base];
  if (g.Play.Calls.SqueezeOn) g.Turns.RunnerFromThirdBreaks = false;
  g.Play.FielderCoversBase = g.Play.GrounderVariantFlag = g.Play.ThrowToCoverFlag = false;
  g.Play.GroundBall.ShortstopCoversThird = false;
  g.Play.Steal.RunnerTargetBase = {};
  g.Play.PitcherNameText = game::PlayerLastName(c.FieldingSide, c.Fielders(c.FieldingSide, 1));
  g.Play.CatcherNameText = game::PlayerLastName(c.FieldingSide, c.Fielders(c.FieldingSide, kCatcher));
  AdvancePitchLog();
  g.Scoring.PlayDescription.Clear();
}

// Runners on first and third both going: the catcher picks his runner.
int FirstAndThirdTarget() {
  const game::GameCounts& c = game::Game().Counts;
  if (!RunnerGoing(3)) return 1;
  if (!RunnerGoing(1)) return 3;
  // The rules run from weakest to strongest and a later one overwrites an earlier one: the coin, a
  // poor chance at third, two outs with a poor chance at first, and last the late close score.
  int target = 3;
  if (Draw(2) == 1) target = 1;
  const int coin = Draw(2);
  const int margin = Draw(10);
  if (coin == 1 && Percent(3) < 30 + margin) target = 3;
  const int slow = Draw(30);
  if (c.Outs == 2 && Percent(1) < 10 + slow) target = 1;
  // Positive when the fielding side leads. At 4 to 3 for the defence in the seventh, this is 1 and
  // the catcher plays on the runner from third, even if the two-out rule had just picked first.
  const int behind = c.TeamRuns[c.FieldingSide] - c.TeamRuns[c.BattingSide];
  if (c.Inning > 6 && behind == 1) target = 3;
  if (c.Inning > 7 && behind == 0) target = 3;
  return target;
}

// With several runners on, the one furthest ahead is the target, except at first and third, where
// the catcher has a choice.
void ChooseTarget() {
  const game::GameState& g = game::Game();
  const game::BaseState bases = g.Counts.BaseSituation;
  switch (bases) {
    case game::BaseState::First:
      Target() = 1;
      break;
    case game::BaseState::Second:
    case game::BaseState::FirstSecond:
      Target() = 2;
      break;
    case game::BaseState::Third:
    case game::BaseState::SecondThird:
    case game::BaseState::Loaded:
      Target() = 3;
      break;
    case game::BaseState::FirstThird:
      if (RunnerGoing(1) || RunnerGoing(3)) Target() = FirstAndThirdTarget();
      if (HitAndRunOrRunAndHit() || g.Play.HitAndRunMissed) Target() = 1;
      break;
    case game::BaseState::Empty:
      break;
  }
  // Comes last because a squeeze is a play on the runner from third whatever the bases suggested.
  if (g.Play.Calls.SqueezeOn) Target() = 3;
}

// The defence's calls and the hitter's play move the chances for this pitch.
void AdjustChances() {
  const game::GameState& g = game::Game();
  if (Pitchout()) {
    // A chance of 60 becomes 48, then loses 1 to 5 in nine draws of ten. With the hit and run on
    // it loses 3 more here and another 7 below while still above 20, so a draw of 4 leaves 48 - 4
    // - 3 - 7 = 34.
    for (int base = 1; base <= 3; ++base) {
      ScalePercent(base, 0.8);
      if (Draw(10) <= 9) Percent(base) -= Draw(5);
      if (HitAndRunOrRunAndHit()) Percent(base) -= 3;
    }
  }
  if (HitAndRunOrRunAndHit()) {
    for (int base = 1; base <= 3; ++base) {
      if (Percent(base) > 20) Percent(base) -= 7;
    }
  }
  // Replaces all the earlier adjustments: a squeeze into a pitchout leaves the runner from third a
  // chance of 1 to 3.
  if (Pitchout() && g.Play.Calls.SqueezeOn) Percent(3) = Draw(3);
}

void DrawSafe() {
  const bool noThrow = game::Game().Play.Calls.NoThrowOn;
  const int t = Target();
  bool safe = Draw(100) <= Percent(t);
  const int close = Draw(20);
  // A second way to be out for a runner who is not well above 70. A chance of 60 always falls
  // under this limit, so he is safe in about 57 of 100 tries instead of 60.
  if (Percent(t) <= 70 + close && Draw(100) <= 5) safe = false;
  if (noThrow) safe = true;
  // The entered result has the last word, over both the draw and the no-throw call. An entry that
  // matches neither list leaves the drawn result.
  if (ManualEntry()) {
    const std::string_view e = Entered();
    if (e.starts_with("SB") || e.ends_with("SB") || e == "K+SB+E") safe = true;
    if (e.starts_with("CS") || e == "K+CS") safe = false;
  }
  SetRunnerSafe(safe);
}

std::string_view ThrownAtName() { return game::RunnerName(Target()); }

// A pitchout against a bunt: the runners simply get back and the pitch is
// a ball; ball four walks the batter.
bool RunnersGetBack() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const game::PitchCalls& k = g.Play.Calls;
  const bool back = Draw(3) == 1;
  // False means that nothing was told or counted and the steal goes on. Only the draw above has
  // been used up.
  if (!Pitchout() || !k.BuntOn || !back || k.NoThrowOn || k.SqueezeOn || ManualEntry()) return false;
  ++g.PitchesThrown(c.FieldingSide, c.CurrentPitcher);
  ++g.PitcherBallsThrown(c.FieldingSide, c.CurrentPitcher);
  if (game::RunnerCount(c.BaseSituation) == 1) {
    game::AddPlayLine({ThrownAtName(), Draw(10) <= 3 ? " dives back safely" : " gets back safely"});
  } else {
    game::AddPlayLine({"everybody gets back"});
  }
  // The count of the step adds the ball; ball four is the walk.
  g.Play.Result = game::ResultCode::Ball;
  if (c.Balls + 1 >= c.BallsForWalk) {
    ++c.Balls;
    g.Play.Result = game::ResultCode::Walk;
    ResolveWalk();
  }
  return true;
}

void SetHands() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord* pitcher = game::PlayerAt(c.FieldingSide, c.CurrentPitcher);
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  const char throws = pitcher != nullptr ? game::Letter(pitcher->Throws) : 'R';
  const char bats = batter != nullptr ? game::Letter(batter->Bats) : 'R';
  // Hands are kept as 1 for left and 2 for right; a pitcher or batter without a record counts as
  // right-handed.
  g.Outcome.PitcherHand = throws == 'L' ? 1 : 2;
  if (bats == 'L') {
    g.Outcome.BatterHand = 1;
  } else if (bats == 'R') {
    g.Outcome.BatterHand = 2;
  } else {
    // Any other letter bats from the side opposite the pitcher's hand, which is why the pitcher's
    // hand is set first.
    g.Outcome.BatterHand = g.Outcome.PitcherHand == 1 ? 2 : 1;
  }
}

void TellJump() {
  const game::GameState& g = game::Game();
  const int t = Target();
  const int margin = Draw(30);
  // Told only for steals of second and third. The limit lies between 71 and 100, so a chance of 85
  // passes in 14 draws of 30, and the coin below halves that again.
  if (t > 2 || g.Play.Calls.BuntOn || g.Counts.RunnerOnBase[t] == 0 || Percent(t) <= 70 + margin) return;
  if (Draw(2) != 1) return;
  const std::string_view runner = ThrownAtName();
  // Must be read before the jump line is added, since it looks at the last line. If that line
  // already opens with the runner's name, the new line is replaced below by one that does not
  // repeat it. The test for an empty name is needed because every text starts with an empty one.
  const bool afterGoingLine = !runner.empty() && game::PlayLineText(g.Play.PlayLineCount).starts_with(runner);
  const int d = Draw(10);
  if (d == 1) {
    game::AddPlayLine({"good jump by ", runner});
  } else if (d == 2) {
    game::AddPlayLine({runner, " with a good jump"});
  } else {
    game::AddPlayLine({runner, " ", narration::Phrase(190)});
  }
  if (afterGoingLine) game::ReplacePlayLine({Draw(10) == 1 ? "good jump" : "he has a good jump"});
}

void CallPitch() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::StealPitch& call = g.Play.Steal.PitchCall;
  // Starts as a ball, and each later rule may overwrite it: the general draw, the hit and run, the
  // full count, and manual entry last.
  call = game::StealPitch::Ball;
  if (Draw(100) <= 70) call = game::StealPitch::Strike;
  if (Draw(10) <= 9 && g.Play.HitAndRunMissed) call = game::StealPitch::Strike;
  if (Draw(10) <= 7 && g.Play.Calls.HitAndRunOn) call = game::StealPitch::Strike;
  if (c.Outs < 2 && c.Strikes == 2 && Percent(Target()) < 95) ScalePercent(Target(), 0.8);
  if (g.Play.Calls.SqueezeOn && c.BaseSituation == game::BaseState::Loaded) g.Play.HitAndRunMissed = false;
  const bool strike = Draw(2) == 1;
  const bool ball = Draw(3) == 1;
  const bool fullCount = c.Balls + 1 == c.BallsForWalk && c.Strikes + 1 == c.StrikesForStrikeout;
  // At a full count the ball is tested after the strike and so wins when both draws succeed: with
  // fewer than two outs one pitch in three is a ball at least, while with two outs only the strike
  // draw counts.
  if (g.PitchByPitchMode == 1 && fullCount) {
    if (strike) call = game::StealPitch::Strike;
    if (c.Outs < 2 && ball) call = game::StealPitch::Ball;
  }
  // With two strikes the pitch is made a ball, so strike three cannot come about by itself. Only
  // the entries K+CS and K+SB, tested last, ask for it.
  if (ManualEntry()) {
    call = game::StealPitch::Strike;
    if (c.Balls < 2 || c.Strikes == 2) call = game::StealPitch::Ball;
    if (Entered() == "K+CS" || Entered() == "K+SB") call = game::StealPitch::Strike;
  }
  game::SetEffectSound(g.Play.PlayLineCount, 3);
}

void TellStrike() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int d = Draw(10);
  game::AddPlayLine({d == 1 ? std::string_view("strike") : d == 2 ? std::string_view("called strike") : narration::Phrase(331)});
  // The batter was to swing on these plays, so the strike line just added is replaced by a swing
  // and a miss.
  if (HitAndRunOrRunAndHit() || g.Play.HitAndRunMissed) {
    const int s = Draw(10);
    if (s == 1) {
      game::ReplacePlayLine({game::BatterName(), " swings and misses"});
    } else {
      game::ReplacePlayLine({s == 2 ? std::string_view("swing and a miss") : narration::Phrase(76)});
    }
  }
  ++c.Strikes;
  ++g.PitchesThrown(c.FieldingSide, c.CurrentPitcher);
  // The flag is cleared in ResolveStealAttempt before the pitch and raised only here;
  // PitchEndsThePlay reads it to decide on the strikeout.
  if (c.Strikes == c.StrikesForStrikeout) g.Play.Steal.StrikeThreeOnSteal = true;
}

// Ball four walks the batter; the steal goes on only when no runner was forced.
bool BallEndsTheSteal() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  constexpr std::string_view kBalls[] = {"ball", "ball high", "ball low", "it's a ball"};
  const int d = Draw(10);
  // The draw counts from 1, so 1 to 4 pick a fixed text and the other six draws take a phrase.
  game::AddPlayLine({d <= 4 ? kBalls[d - 1] : narration::Phrase(330)});
  ++c.Balls;
  ++g.PitchesThrown(c.FieldingSide, c.CurrentPitcher);
  ++g.PitcherBallsThrown(c.FieldingSide, c.CurrentPitcher);
  if (c.Balls < c.BallsForWalk) return false;
  // Kept from before the walk, because ResolveWalk may change the bases and the test below needs
  // to know who was forced.
  const game::BaseState before = c.BaseSituation;
  g.Play.Result = game::ResultCode::Walk;
  ResolveWalk();
  // A runner on first is pushed to second by the walk, so no steal is left to resolve.
  if (before == game::BaseState::Empty || game::Occupied(before, 1)) return true;
  // First was open, so the runners were not forced. With a man on second alone the target is 2;
  // with one on third it is 3.
  Target() = before == game::BaseState::Second ? 2 : 3;
  return false;
}

// Strike three on the steal pitch; true when it was the third out.
bool StrikeoutEndsTheInning() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int d = Draw(10);
  game::AddPlayLine({d == 1 ? std::string_view("strikeout") : d == 2 ? std::string_view("strike three") : narration::Phrase(89)});
  // The strikeout is booked in full before the outs are compared. With fewer than three outs the
  // steal still goes on, and its own outcome follows on top of these credits.
  ++c.Outs;
  ++c.OutsAfterPlay;
  g.Scoring.PlayDescription = game::PlayerLastName(c.BattingSide, c.CurrentBatter);
  g.Scoring.PlayDescription += " struck out";
  CreditStrikeout();
  CreditPitcherOut();
  g.Scoring.PutoutPosition = kCatcher;
  CreditPutout();
  CreditAtBat();
  g.Play.Result = game::ResultCode::Strikeout;
  AppendNotation("K ");
  return c.Outs >= 3;
}

// The pitch itself; true when it ended the play.
bool PitchEndsThePlay() {
  game::GameState& g = game::Game();
  // A pitchout skips the telling and the counting of the pitch, and the play goes straight on to
  // the throw.
  if (Pitchout()) return false;
  if (g.Play.Steal.PitchCall == game::StealPitch::Strike) {
    TellStrike();
    // The order of the two tests matters: StrikeoutEndsTheInning adds an out and credits, so it
    // may run only on strike three.
    return g.Play.Steal.StrikeThreeOnSteal && StrikeoutEndsTheInning();
  }
  return BallEndsTheSteal();
}

// With first and third taken and at least one side not run by the computer, the play is left to
// the Steal13 continuation. True makes ResolveStealAttempt stop, so neither the throw nor the
// outcome is handled there as well. The cover is stored before the handover.
bool HandedToFirstAndThird() {
  game::GameState& g = game::Game();
  const bool bothComputer =
      g.SideManagerType[1] == game::ManagerType::Computer && g.SideManagerType[2] == game::ManagerType::Computer;
  if (ManualEntry() || g.Counts.BaseSituation != game::BaseState::FirstThird || bothComputer) return false;
  g.Play.RelayPosition = StealCover(Target());
  LeaveContinuation(game::ContinuationCode::Steal13);
  if (ContinuationRunsAtOnce(RunAtOnce::WithoutScreen)) RunContinuation();
  return true;
}

bool CatcherHoldsTheBall() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // All five draws are taken before the first return, so a no-throw call uses up as many random
  // numbers as any other case.
  const int coin = Draw(2);
  const int sure = Draw(10);
  const int third = Draw(3);
  const int sureAgain = Draw(10);
  const int easy = Draw(20);
  if (g.Play.Calls.NoThrowOn) return true;
  const int p = Percent(1);
  // Only a runner from first already drawn safe can be conceded the base, and not while the runner
  // from third is going or a bunt is on. The last test rules out a chance of 80 or less; at 90 it
  // passes in half the draws.
  return RunnerSafe() && Target() == 1 && (p >= 90 + sure || coin == 1) &&
         (p >= 90 + sureAgain || c.RunnerOnBase[3] != 0 || third == 1) && !RunnerGoing(3) && !g.Play.Calls.BuntOn &&
         p >= 80 + easy;
}

void TellNoThrow() {
  game::GameState& g = game::Game();
  const int t = Target();
  g.Play.RunnerNameText = ThrownAtName();
  const std::string_view runner = g.Play.RunnerNameText.View();
  const std::string_view catcher = game::CatcherName();
  const int d = Draw(10);
  if (d == 1) {
    game::AddPlayLine({"there will be no throw from ", catcher});
  } else if (d == 2 || d == 4) {
    game::AddPlayLine({"no throw from ", catcher});
  } else if (d == 3) {
    game::AddPlayLine({catcher, " won't even throw down there"});
  } else if (d == 5) {
    game::AddPlayLine({runner, " is safe without a throw"});
  } else {
    game::AddPlayLine({runner, " will be in without a throw"});
  }
  const int line = game::CurrentPlayLine();
  game::SetMarkerCode(line, game::marker::kStandard);
  game::SetPathPoint(line, t, t + 1);
}

}  // namespace

void ResolveStealAttempt() {
  game::GameState& g = game::Game();
  // Asks the runners themselves, and before SetUp, so an attempt with nobody on leaves the play
  // untouched.
  if (game::BasesFromRunners(g.Counts) == game::BaseState::Empty) return;
  SetUp();
  ChooseTarget();
  // Everything below indexes by the target, so it must be a real base with a runner on it.
  if (Target() < 1 || Target() > 3 || g.Counts.RunnerOnBase[Target()] == 0) return;
  // Inning above 7 means from the eighth on.
  g.Play.Steal.Indifference = g.Play.Calls.NoThrowOn && g.Counts.Inning > 7;
  SetRunnerSafe(false);
  // The chances must be moved before DrawSafe compares its draw with them.
  AdjustChances();
  DrawSafe();
  if (RunnersGetBack()) return;
  // Set before the hands, the pitch and a possible strikeout, which all read the current batter.
  g.Counts.CurrentBatter = game::SpotBatter();
  g.Play.Continuation = game::ContinuationCode::None;
  g.Play.RunnerNameText = ThrownAtName();
  g.Play.Steal.StrikeThreeOnSteal = false;
  SetHands();
  TellJump();
  CallPitch();
  if (PitchEndsThePlay()) return;
  if (HandedToFirstAndThird()) return;
  if (CatcherHoldsTheBall()) {
    TellNoThrow();
  } else {
    TellStealThrow();
  }
  // Reached with or without a throw.
  ApplyStealOutcome();
}

}  // namespace zephra::engine
