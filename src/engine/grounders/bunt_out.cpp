/*
 * Resolves a bunt that costs the batter his out, either by a play on him at first or because the
 * ball hits him. For the play at first, a tag by the first baseman is tried, and otherwise
 * ChooseReceiverAtFirst sets the receiver and covering flags that TellTheThrow turns into
 * narration, so these two must run in that order. RelayPosition then carries the man making the
 * out to the credits and the notation. Runners move after the out is counted.
 */
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/grounder_steps.h"
#include "engine/outs/throws/throw_errors.h"
#include "engine/outs/throws/throw_phrases.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// With fewer than two out the first baseman fielding the bunt at the bag
// or down the line tags the bunter himself one time in three.
bool FirstBasemanTags() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // The test on outs comes first, so with two out no random number is drawn; with fewer, one is
  // drawn whoever fields the ball.
  if (g.Counts.Outs >= 2 || store::RandomInt(3) != 1 || play.FielderPosition != kFirstBase ||
      (play.HitLocation != 3 && play.HitLocation != 30)) {
    return false;
  }
  play.GroundBall.BuntTagPlay = true;
  play.FielderNameText = game::FielderName(kFirstBase);
  game::AddPlayLine({play.FielderNameText.View(), " will tag ", game::BatterName(), " for the out"});
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kStandard);
  // The tagger is his own receiver, so the later credit and notation calls get the same position
  // twice.
  play.RelayPosition = play.FielderPosition;
  return true;
}

// The second baseman covers first, or the pitcher on a drag bunt; with the
// infield back, a ball away from first is thrown without a covering phrase.
void ChooseReceiverAtFirst() {
  game::CurrentPlay& play = game::Game().Play;
  const int fielder = play.FielderPosition;
  play.RelayPosition = kSecondBase;
  play.ThrowToCoverFlag = true;
  if (fielder == kSecondBase) {
    play.ThrowToCoverFlag = false;
    play.FielderCoversBase = true;
  }
  if (play.DragBuntOn == 1) {
    play.RelayPosition = kPitcher;
    play.ThrowToCoverFlag = false;
    play.FielderCoversBase = true;
  }
  if (fielder == kPitcher && play.FielderCoversBase) {
    play.ThrowToCoverFlag = true;
    play.FielderCoversBase = false;
  }
  const game::InfieldAlignment a = play.Calls.Infield;
  const bool atFirst = fielder == kFirstBase || play.HitLocation == 3 || play.HitLocation == 30;
  // Clearing the flag drops the first covering phrase, but TellTheThrow still names the receiver
  // when the catcher, third baseman or shortstop throws.
  if (a != game::InfieldAlignment::In && a != game::InfieldAlignment::Corners && !atFirst) play.ThrowToCoverFlag = false;
}

void TellTheThrow() {
  game::CurrentPlay& play = game::Game().Play;
  const int receiver = play.RelayPosition;
  const int fielder = play.FielderPosition;
  const std::string_view name = game::FielderName(receiver);
  game::AddPlayLine({narration::Phrase(157)});
  // Each replacement overwrites the same line, so the last condition that holds decides the
  // wording.
  if (play.ThrowToCoverFlag) game::ReplacePlayLine({narration::Phrase(166), " ", name, " covering"});
  if (receiver != kFirstBase && (fielder == kCatcher || fielder == kThirdBase || fielder == kShortstop)) {
    game::ReplacePlayLine({narration::Phrase(165), " ", name, " covering"});
  }
  if (receiver == kPitcher && (play.Calls.BuntOn || play.HitPhraseFlag == 1)) {
    game::ReplacePlayLine({narration::Phrase(165), " ", game::PitcherName(), " covering"});
  }
  const int a = store::RandomInt(50);
  const int b = store::RandomInt(10);
  // One throw in fifty can get a remark, and a higher fielding value makes it likelier. Both
  // numbers are drawn whether or not it comes.
  if (a == 1 && game::FieldingValue(receiver) >= b) DescribeThrowQuality();
  // Read after the optional remark, so the marker, target and sound go on whichever line is then
  // the last.
  const int line = game::CurrentPlayLine();
  game::SetMarkerCode(line, game::marker::kThrowToFirst);
  game::SetThrowTarget(line, play.RelayPosition, 1);
  game::SetEffectSound(line, 3);
  DescribeOutAtFirst();
}

// The lead runner goes first: with men on first and second, second base is vacated before the
// runner from first is moved there.
void RunnersMoveUp() {
  const game::GameCounts& c = game::Game().Counts;
  if (c.RunnerOnBase[2] != 0) {
    game::AddPlayLine({game::RunnerName(2), " ", narration::Phrase(109)});
    AdvanceRunnerFrom(2);
    NoteRunnerMove('2', '3');
  }
  if (c.RunnerOnBase[1] != 0) {
    game::AddPlayLine({game::RunnerName(1), " ", narration::Phrase(108)});
    AdvanceRunnerFrom(1);
    NoteRunnerMove('1', '2');
  }
}

}  // namespace

void ResolveBuntOut() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  // Raised while the runners still stand where the bunt found them; it is taken back below if this
  // is the third out.
  if (c.BaseSituation != game::BaseState::Empty) g.Scoring.SacrificePending = true;
  if (!FirstBasemanTags()) {
    game::AddPlayLine({narration::Phrase(c.BaseSituation == game::BaseState::Empty ? 157 : 106)});
    play.Throw.SkipThrowPhrases = true;
    game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst);
    ChooseReceiverAtFirst();
    TellTheThrow();
  }
  ++c.Outs;
  ++c.OutsAfterPlay;
  CrowdAfterOut();
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " bunted out to ";
  // The place text must be filled before this resolver runs, as nothing here sets it; "the
  // pitcher" gives "bunted out to the pitcher".
  g.Scoring.PlayDescription += play.GroundBall.FielderPlaceText.View();
  CreditThrowOut(play.FielderPosition, play.RelayPosition);
  NoteThrowOut(play.FielderPosition, play.RelayPosition);
  // Outs already includes this one: a bunt with one out makes it 2 and the runners move, with two
  // out it makes 3 and they stay.
  if (c.Outs < 3) RunnersMoveUp();
  // Drawn before the test on outs, so every bunt out resolved here uses up this number, even when
  // no out count is told.
  const int d = store::RandomInt(2);
  if (c.Outs == 3) {
    if (d == 1) narration::DescribeOutCount();
    g.Scoring.SacrificePending = false;
  }
}

// The catcher is credited with the putout and nobody with an assist, and the runners are left on
// their bases.
void ResolveBuntHitsBatter() {
  game::GameState& g = game::Game();
  narration::DescribeBunt();
  game::AddPlayLine({game::BatterName(), store::RandomInt(10) == 1 ? " stepped on the ball" : " ran into the bunt"});
  game::AddPlayLine({"and he's out"});
  ++g.Counts.Outs;
  ++g.Counts.OutsAfterPlay;
  CrowdAfterOut();
  g.Play.RelayPosition = kCatcher;
  CreditPitcherOut();
  g.Scoring.PutoutPosition = kCatcher;
  CreditPutout();
}

}  // namespace zephra::engine
