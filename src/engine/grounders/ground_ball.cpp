/*
 * Takes a ground ball from its preparation to settled bases, either as entered by hand or played
 * out by draws. A played-out ball first gets two chances to end early as a bunt, then its opening
 * is told and fielding credited, and last the runners are handed to a resolver. With a runner on
 * third and fewer than two out that last part becomes a continuation, run at once or left waiting.
 * The steps share their results through flags in the game state, so these are cleared before the
 * telling starts.
 */
#include <string_view>

#include "engine/frame/hand_on.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/ground_ball_steps.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/grounder_steps.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

bool EnteredByHand() {
  return game::PlayEnteredInFull();
}

// One bunt in 250 hits the batter out of the box.
bool BuntHitsBatter() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // The draw can raise the flag but not lower it, so a flag already set before this call ends the
  // play here too.
  if (play.Calls.BuntOn && store::RandomInt(250) == 1) play.GroundBall.BuntHitsBatterFlag = true;
  if (!play.GroundBall.BuntHitsBatterFlag) return false;
  ResolveBuntHitsBatter();
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " hit by his bunt";
  AppendNotation("B2u ");
  return true;
}

// The later steps take these flags as facts about the present play: a HardSlideFlag left standing
// could bring a line about a runner taken out when nobody slid. AroundTheHornFlag is not reset,
// because PlayTheRunners still has to read it.
void ClearPlayState() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.GroundBall.BuntPopUpFlag = false;
  play.Throw.LeftBagFlag = false;
  play.Throw.SkipThrowPhrases = false;
  play.Throw.SkipThrowTest = false;
  g.Scoring.SacrificePending = false;
  play.UnassistedFlag = 0;
  g.Scoring.ThirdRunnerHeldFlag = false;
  play.GroundBall.HardSlideFlag = false;
  g.Scoring.DoublePlayRecorded = false;
  play.Throw.DoublePlayTried = false;
  play.GroundBall.BatterReachedByChoice = false;
}

// A bad bunt with runners on and fewer than two out is popped up one time
// in 12, and on a squeeze one time in 5 more.
bool BuntPoppedUp() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GroundBallPlay& gb = play.GroundBall;
  if (g.Counts.BaseSituation == game::BaseState::Empty || g.Counts.Outs >= 2 || gb.BuntLaidDownFlag ||
      gb.BuntPhraseFromTable) {
    return false;
  }
  const int p = store::RandomInt(12);
  const int q = store::RandomInt(5);
  // On a squeeze the two draws together give 1/12 plus 1/5 of the other 11/12, which is 4/15, or
  // about 27 percent.
  if (play.Result != game::ResultCode::BadBunt || !play.Calls.BuntOn || !(p == 1 || (play.Calls.SqueezeOn && q == 1))) {
    return false;
  }
  ResolvePoppedBunt();
  play.GroundBall.BuntPopUpFlag = true;
  // Changed after ResolvePoppedBunt, which therefore still finds the result as BadBunt.
  play.Result = game::ResultCode::PopOut;
  return true;
}

void TellOpening() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const bool bunt = play.Calls.BuntOn;
  DescribeGrounder("");
  // Copied now, while the description holds the plain grounder; a force play later adds the forced
  // runner and the base to it.
  g.Records.HitLabelText = g.Scoring.PlayDescription.View();
  g.Scoring.FieldersInPlay = {};
  play.Throw.DroppedThrowFlag = false;
  g.Scoring.PlayFinished = false;
  if (g.Counts.Outs <= 1 && play.Result == game::ResultCode::GoodBunt && g.Counts.BaseSituation != game::BaseState::Empty) {
    g.Scoring.SacrificePending = true;
  }
  if (bunt) {
    narration::DescribeBunt();
  } else {
    narration::DescribeGrounderStart();
  }
  if (play.FielderPosition > 6) game::AddPlayLine({narration::Phrase(69)});
  const int position = play.FielderPosition;
  // A grounder to the shortstop gives "G6 ", one deflected by the pitcher "G16 ", and a bunt to
  // the pitcher "B1 ". Four characters are the most this can need.
  game::FixedLine<4> symbol(bunt ? "B" : "G");
  if (!bunt && play.GroundBall.PitcherDeflectionFlag) symbol += "1";
  // A position outside 0 to 9 is written as 0. The array has no terminating zero, so its size is
  // passed along with it.
  const char digit[] = {static_cast<char>('0' + (position >= 0 && position <= 9 ? position : 0)), ' '};
  symbol += std::string_view(digit, sizeof digit);
  AppendNotation(symbol.View());
  play.FielderNameText = game::FielderName(position);
}

bool RunnerOnThird() {
  const game::BaseState bases = game::Game().Counts.BaseSituation;
  return bases == game::BaseState::Third || bases == game::BaseState::FirstThird || bases == game::BaseState::SecondThird ||
         bases == game::BaseState::Loaded;
}

void StorePitchLogText() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // Entries count from 1, and a count of zero or one above the capacity stores nothing.
  if (play.PitchLogCount >= 1 && play.PitchLogCount <= game::kPitchLogCapacity) {
    play.PitchLog[play.PitchLogCount].Description = g.Scoring.PlayDescription.View();
  }
}

// The grounder's end: the triple play, the play with the runners, or the
// runner on third left to the runner-advance phase.
void PlayTheRunners() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (play.GroundBall.AroundTheHornFlag) {
    ResolveAroundTheHornTriplePlay();
    return;
  }
  if (RunnerOnThird() && g.Counts.Outs < 2) {
    // This path returns without calling the resolvers below or storing the pitch log text, whether
    // the continuation runs now or later.
    LeaveContinuation(game::ContinuationCode::GroundBallContinue);
    if (ContinuationRunsAtOnce(RunAtOnce::WithoutScreenOrWhileZooming)) RunContinuation();
    return;
  }
  if (g.Counts.Outs >= 3) {
    g.Scoring.SacrificePending = false;
  } else if (play.Result == game::ResultCode::GoodBunt) {
    ResolveBuntOut();
  } else {
    ResolveGroundBallWithRunners();
  }
  StorePitchLogText();
  if (play.HitPhraseFlag == 1 && !g.Scoring.PlayFinished && !play.Throw.DroppedThrowFlag && store::RandomInt(30) == 1) {
    narration::ColorGreatPlayReaction();
  }
}

void PlayTheBall() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (BuntHitsBatter()) return;
  ClearPlayState();
  if (BuntPoppedUp()) return;
  play.Throw.ErrorTestPosition = play.FielderPosition;
  play.Throw.ErrorTestSlot = game::FielderSlot(play.FielderPosition);
  SendGrounderThrough();
  TellOpening();
  CreditGrounderFielding();
  if (play.HitPhraseFlag != 1 && !play.Calls.BuntOn) narration::DescribeFieldsBall();
  // Done before the runners are played, so that with two out the resolvers no longer see a
  // drawn-in infield.
  if (g.Counts.Outs == 2) play.Calls.Infield = game::InfieldAlignment::Normal;
  PlayTheRunners();
}

}  // namespace

void ResolveGroundBall() {
  PrepareGroundBall();
  if (EnteredByHand()) {
    ResolveEnteredGroundBall();
  } else {
    PlayTheBall();
  }
  // Runs after each path, including a bunt that ended PlayTheBall early.
  SettleBases();
}

}  // namespace zephra::engine
