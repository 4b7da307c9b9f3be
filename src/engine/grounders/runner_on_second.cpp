/*
 * Settles a grounder with a runner on second, where the defense may throw to first or try for the
 * lead runner at third. The runner's choice comes first, because only one who has left second can
 * be played on at third. ThirdBaseTry then carries the result through the remaining steps: 0 for
 * no try, 1 for an out at third, 2 for a runner who is safe. A bad throw sets PlayFinished and
 * takes a separate path that skips the normal outs and credits.
 */
#include <cstdlib>
#include <string_view>

#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/grounder_steps.h"
#include "engine/grounders/throw_to_first.h"
#include "engine/outs/throws/throw_errors.h"
#include "engine/outs/throws/throw_phrases.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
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

constexpr int kThrowToThird = 103;

bool HitAndRun() {
  const game::PitchCalls& k = game::Game().Play.Calls;
  return k.HitAndRunOn || k.RunAndHitOn;
}

// The speed of the runner who was on second when the play began, wherever
// he stands now.
int StartingRunnerSpeed() {
  // Looked up by the slot saved for second base, since DecideRunnerHolds may already have moved
  // him to third. A missing record counts as speed 0.
  const game::GameState& g = game::Game();
  const store::PlayerRecord* runner = game::PlayerAt(g.Counts.BattingSide, g.Scoring.RunnerPlayerSlots[2]);
  return runner != nullptr ? runner->BaseRun : 0;
}

// A ball in front of him holds the runner; one hit away from him, or a
// bunt, sends him to third at once.
void DecideRunnerHolds() {
  // Each case sets a default and then lets exceptions undo it; fielders without a case never hold
  // the runner. The result is kept in RunnerHoldsAtSecond, which TryForTheLeadRunner reads, so
  // this must run first.
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const bool shortBall = play.HitDepth == game::BallDepth::Short;
  const int speed = game::RunnerSpeed(2);
  bool held = false;
  switch (play.FielderPosition) {
    case kThirdBase:
      held = true;
      // On a short ball speed 6 beats a draw of 3 (3 + 3 = 6) but not a draw of 4.
      if (shortBall && speed >= store::RandomInt(5) + 3) held = false;
      break;
    case kShortstop:
      held = play.HitLocation != 64;
      if (HitAndRun()) held = false;
      if (shortBall && store::RandomInt(3) == 1 && speed >= store::RandomInt(5) + 5) held = false;
      break;
    case kPitcher:
      held = store::RandomInt(10) < 10;
      if (shortBall && speed >= store::RandomInt(5) + 3) held = false;
      if (HitAndRun()) held = false;
      break;
    default: break;
  }
  // Comes after the cases so that two out or a bunt overrides any hold decided there.
  if (g.Counts.Outs > 1 || play.Calls.BuntOn) held = false;
  play.GroundBall.RunnerHoldsAtSecond = held;
  if (!held) {
    AdvanceWhenFree(2);
  } else if (play.HitPhraseFlag != 1) {
    game::AddPlayLine({game::TrimmedText(narration::Phrase(385))});
  }
}

int RangeOf(int position) {
  const store::PlayerRecord* fielder = game::FielderAt(position);
  // The position is checked before Range is indexed. A fielder with no record gets 0, which cannot
  // pass the range test in TryForTheLeadRunner, where 1 is added to the draw.
  return fielder != nullptr && position >= 1 && position <= 9 ? fielder->Range[position] : 0;
}

// Whether the fielder's place and the ball's spot give him a play on the
// runner going to third.
bool ChanceAtThird() {
  const game::CurrentPlay& play = game::Game().Play;
  const int location = play.HitLocation;
  const bool bunt = play.Calls.BuntOn;
  bool chance = false;
  // The pitcher, catcher and third baseman have no case, so they get no chance here.
  switch (play.FielderPosition) {
    case kFirstBase:
      if (!bunt && location == 3) chance = store::RandomInt(40) == 1;
      if (!bunt && location == 43) chance = store::RandomInt(10) == 1;
      break;
    case kSecondBase:
      if (location == 43) chance = store::RandomInt(50) == 1;
      if (location == 4) chance = store::RandomInt(4) == 1;
      if (location == 64) chance = store::RandomInt(2) == 1;
      break;
    case kShortstop:
      if (!bunt && location == 56) chance = store::RandomInt(2) == 1;
      if (!bunt && location == 6) chance = store::RandomInt(5) == 1;
      if (!bunt && location == 64) chance = store::RandomInt(10) == 1;
      break;
    default: break;
  }
  // Cuts down the chances just won: on any ball but a bunt, a draw of 7 or less cancels the play.
  if (!bunt && store::RandomInt(10) <= 7) chance = false;
  if (store::RandomInt(2) == 1 && game::RunnerSpeed(3) <= store::RandomInt(9)) chance = false;
  return chance;
}

// Has to follow ChooseReceiver, because a try at third replaces the receiver chosen there.
// ThirdBaseTry is cleared first so that no earlier value survives when there is no throw.
void TryForTheLeadRunner() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GroundBallPlay& gb = play.GroundBall;
  const game::GameCounts& c = g.Counts;
  gb.ThirdBaseTry = 0;
  const bool held = gb.RunnerHoldsAtSecond;
  // A runner who held ends the test at once, and none of the later draws in it are made.
  const bool chance = !held && (store::RandomInt(2) == 1 || RangeOf(play.FielderPosition) >= store::RandomInt(9) + 1) &&
                      (store::RandomInt(3) == 1 || StartingRunnerSpeed() <= store::RandomInt(9)) && ChanceAtThird();
  // The last condition makes a throw less likely late in a lopsided game. Leading 6 to 1 in the
  // ninth, a first draw of 1 and a second of 2 give 9 <= 6 and 5 < 4, both false, so no throw is
  // made.
  const bool throws =
      chance && c.Outs < 2 &&
      (game::IsLong(play.HitDepth) || (play.HitDepth == game::BallDepth::Medium && store::RandomInt(3) == 1)) &&
      (store::RandomInt(3) != 1 || c.Inning <= store::RandomInt(4) + 4 || std::abs(c.TeamRuns[1] - c.TeamRuns[2]) < 4);
  if (!throws) return;
  play.RelayPosition = kThirdBase;
  gb.ThirdBaseTry = 1;
  // The runner is out unless this draw is 1. Then the next line may make him safe with 2, and a
  // good fielder may turn that back into 1.
  if (store::RandomInt(3) != 1) return;
  if (store::RandomInt(3) == 1 || StartingRunnerSpeed() >= store::RandomInt(10)) gb.ThirdBaseTry = 2;
  if (store::RandomInt(2) == 1 && game::FieldingValue(play.FielderPosition) >= store::RandomInt(10)) gb.ThirdBaseTry = 1;
}

void TellThrowToThird() {
  const game::CurrentPlay& play = game::Game().Play;
  const std::string_view thrower = game::FielderName(play.FielderPosition);
  game::AddPlayLine({thrower, " throws to third"});
  const int line = game::CurrentPlayLine();
  if (play.Result != game::ResultCode::BadBunt) {
    // The first line has no predecessor, so it compares against empty text.
    const std::string_view previous = line > 1 ? play.PlayLines[line - 1].View() : std::string_view();
    // An empty name must be ruled out, because every text starts and ends with an empty one. If
    // the previous line already names the thrower, "he" is used instead.
    const bool named = !thrower.empty() && (previous.starts_with(thrower) || previous.ends_with(thrower));
    if (named) {
      game::ReplacePlayLine({"he throws to third!"});
    } else {
      game::ReplacePlayLine({thrower, " throws to third!"});
    }
  }
  if (play.FielderPosition == play.RelayPosition) game::ReplacePlayLine({thrower, " tags the runner"});
  game::SetMarkerCode(line, kThrowToThird);
}

// The three entries for first base describe one runner and must change together. The charged
// pitcher is stored in eight bits, so a number above 255 would not fit.
void BatterToFirst() {
  game::GameCounts& c = game::Game().Counts;
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
}

// The play at third on the lead runner; the batter takes first.
void PlayAtThird() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int attempt = play.GroundBall.ThirdBaseTry;
  // The runner is looked up at third because he left second before the throw.
  const std::string_view runner = game::RunnerName(3);
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  if (attempt <= 1) {
    description += ", ";
    description += runner;
    description += " out at third";
  } else {
    description += ", ";
    description += game::BatterName();
    description += " safe at 1st";
  }
  const bool slideDrawn = store::RandomInt(2) == 1 && attempt >= 1;
  if (slideDrawn || store::RandomInt(4) == 1) {
    game::AddPlayLine({runner, " ", narration::Phrase(227)});
    if (store::RandomInt(2) == 1) {
      play.FielderNameText = game::FielderName(play.RelayPosition);
      store::Cursor().PlayerSlot = game::FielderSlot(play.RelayPosition);
      narration::DescribeTag();
    }
  }
  if (attempt <= 1) {
    game::AddPlayLine({"out!"});
    game::SetCrowdReaction();
    game::SetExtraSound(game::CurrentPlayLine(), 50);
    // Names the base for ClearBase, which removes the runner who was put out.
    g.Counts.CurrentRunnerBase = 3;
    ClearBase();
  } else {
    game::AddPlayLine({"safe!"});
    game::SetCrowdReactionByTeam();
    game::SetExtraSound(game::CurrentPlayLine(), 40);
  }
  // The batter takes first whether the runner was out or safe.
  BatterToFirst();
}

void SettleWithoutError() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  const int thrower = play.FielderPosition;
  const int receiver = play.RelayPosition;
  const int attempt = play.GroundBall.ThirdBaseTry;
  const bool atThird = receiver == kThirdBase || receiver == kShortstop;
  // A fielder who keeps the ball makes no throw, so there is no receiver's error to test.
  if (thrower != receiver) {
    TestReceiverError();
    // A drop does not stand on a bad bunt or on a throw to the third baseman, so this must come
    // before the flag is read.
    if (play.Result == game::ResultCode::BadBunt || receiver == kThirdBase) TakeBackDroppedThrow();
  }
  if (play.Throw.DroppedThrowFlag) {
    BatterSafeOnDroppedThrow();
  } else {
    game::SetEffectSound(game::CurrentPlayLine(), 3);
    DescribeGrounder("");
    if (atThird) {
      PlayAtThird();
    } else {
      DescribeOutAtFirst();
    }
    // A try of 2 means the runner was safe, so no out is counted. For 0 and 1 there is one out, at
    // first or at third.
    if (attempt != 2) {
      ++c.Outs;
      ++c.OutsAfterPlay;
      CrowdAfterOut();
      CreditThrowOut(thrower, receiver);
    }
    NoteThrowOut(thrower, receiver);
  }
  // Tested after the out is counted: with two out before the play, Outs is now 3 and no advance is
  // told. A try of 2 notes the same move below, and the two conditions exclude each other.
  if (attempt == 0 && c.Outs < 3 && c.RunnerOnBase[3] != 0) {
    game::AddPlayLine({game::RunnerName(3), " ", narration::Phrase(109)});
    const int line = game::CurrentPlayLine();
    game::SetPathPoint(line, 2, 3);
    game::SetMarkerCode(line, game::marker::kNoThrow);
    NoteRunnerMove('2', '3');
    if (play.Calls.BuntOn) g.Scoring.SacrificePending = true;
  }
  if (attempt == 2) NoteRunnerMove('2', '3');
  // Comes last, so a bad bunt cancels a sacrifice set just above.
  if (play.Result == game::ResultCode::BadBunt) g.Scoring.SacrificePending = false;
}

}  // namespace

void ResolveGrounderRunnerOnSecond() {
  game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  DecideRunnerHolds();
  ChooseReceiver(FirstBasePlay::RunnerOnSecond);
  TryForTheLeadRunner();
  CueReceiverAtFirst();
  if (play.RelayPosition == kThirdBase || play.RelayPosition == kShortstop) {
    TellThrowToThird();
  } else {
    TellThrowToFirst(FirstBasePlay::RunnerOnSecond);
  }
  if (g.Scoring.PlayFinished) {
    ChargeBadThrowToFirst();
    // A runner who held has not been sent yet, so the bad throw gives him his chance to move up.
    AdvanceWhenFree(2);
  } else {
    SettleWithoutError();
  }
  // An empty base holds 0, so the first test keeps it from matching a batter number of 0.
  const bool batterOnFirst = c.RunnerOnBase[1] != 0 && c.RunnerOnBase[1] == c.CurrentBatter;
  if (batterOnFirst && c.Outs <= 2 && (play.RelayPosition == kThirdBase || play.RelayPosition == kShortstop)) {
    NoteRunnerMove('B', '1');
  }
}

}  // namespace zephra::engine
