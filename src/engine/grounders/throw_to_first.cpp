/*
 * Plays the throw to first in stages that share game::Game().Play, so their order matters.
 * ChooseReceiver writes the receiver into RelayPosition, and TellThrowToFirst reads it to pick the
 * wording and decide whether the throwing-error test runs. If the throw was good,
 * SettleThrowToFirst tests the receiver and goes either to the out or to the batter safe on a
 * drop. A bad throw goes to ChargeBadThrowToFirst instead. FirstBasePlay is passed through the
 * stages because the runners change the draws, the tests and the summary.
 */
#include "engine/grounders/throw_to_first.h"

#include <string_view>

#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_steps.h"
#include "engine/outs/throws/throw_errors.h"
#include "engine/outs/throws/throw_phrases.h"
#include "game/helpers/marker_spots.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

void CueAtFirst(int line, int receiver) {
  if (line < 1 || line > game::kPlayLineCapacity || receiver < 1 || receiver > 9) return;
  const game::MarkerSpotTable& spots = game::MarkerSpots();
  game::PlayLineCues& cues = game::Game().Play.Cues;
  cues.PlayThrowLeft(line, receiver) = spots.MarkerSpotLeft[1] - 100;
  cues.PlayThrowTop(line, receiver) = spots.MarkerSpotTop[1];
}

void TellFirstBasemanHimself(FirstBasePlay kind) {
  game::CurrentPlay& play = game::Game().Play;
  game::AddPlayLine({narration::Phrase(167)});
  // This replaces the sentence just added, so the play still gets one sentence here, not two.
  if (kind == FirstBasePlay::BasesEmpty && store::RandomInt(5) == 1) game::ReplacePlayLine({"steps on first for the out"});
  play.UnassistedFlag = 1;
  // Read after the text is in place, so that the marker and the cue belong to this sentence.
  const int line = game::CurrentPlayLine();
  game::SetMarkerCode(line, game::marker::kStepsOnFirst);
  CueAtFirst(line, kFirstBase);
  // The speed must beat a draw plus 5, so a batter rated 5 or lower is never told as racing to the
  // bag.
  if (store::RandomInt(10) == 1 && game::BatterSpeed() > store::RandomInt(5) + 5) DescribeRaceToBag();
}

void TellThrowByFielder(FirstBasePlay kind) {
  const game::CurrentPlay& play = game::Game().Play;
  // The draws sit between cheaper tests, and && stops at the first failure. Reordering the
  // conditions would change how many random numbers a play uses.
  if (kind == FirstBasePlay::BasesEmpty && store::RandomInt(3) == 1 && play.HitDepth != game::BallDepth::Short &&
      play.PlayFielderPosition < 8 && game::BatterSpeed() < store::RandomInt(5) + 2) {
    game::AddPlayLine({narration::Phrase(285)});
  }
  DescribeThrowToFirst();
}

void TestTheThrow() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // TestThrowingError takes no arguments, so the thrower's position and slot must be stored before
  // the call.
  play.Throw.ErrorTestPosition = play.FielderPosition;
  play.Throw.ErrorTestSlot = game::FielderSlot(play.FielderPosition);
  TestThrowingError();
  if (g.Scoring.PlayFinished) {
    DescribeThrowQuality();
    return;
  }
  // Without an error the quality of the throw is told only on a rare draw, and not when the first
  // baseman fielded the ball.
  if (store::RandomInt(50) != 1 || play.FielderPosition == kFirstBase) return;
  // A receiver other than the second baseman is rated by the first baseman's fielding value, also
  // when the pitcher covers.
  const int receiver = play.RelayPosition == kSecondBase ? kSecondBase : kFirstBase;
  if (game::FieldingValue(receiver) >= store::RandomInt(10)) DescribeThrowQuality();
}

// With the bases empty, throws to a covering pitcher or second baseman are tested too; the other
// plays test only throws to the first baseman. A first baseman who makes the out himself throws
// nothing and is not tested.
bool ThrowTested(FirstBasePlay kind) {
  const game::CurrentPlay& play = game::Game().Play;
  const bool himself = play.RelayPosition == kFirstBase && play.FielderPosition == kFirstBase;
  if (kind == FirstBasePlay::BasesEmpty) return !himself;
  return play.RelayPosition == kFirstBase && !himself;
}

}  // namespace

// Starts from the first baseman and lets each later rule override the earlier, so the order
// decides. Take a bad bunt fielded by the third baseman, with a runner on second and one out: the
// receiver goes from first baseman to second baseman to shortstop, and if DragBuntOn is 1 it ends
// as the pitcher.
void ChooseReceiver(FirstBasePlay kind) {
  const game::GameState& g = game::Game();
  game::CurrentPlay& play = game::Game().Play;
  const int fielder = play.FielderPosition;
  const bool empty = kind == FirstBasePlay::BasesEmpty;
  int& receiver = play.RelayPosition;
  receiver = kFirstBase;
  if (play.HitLocation == 43) {
    if (fielder == kFirstBase) receiver = kPitcher;
    if (empty && fielder == kSecondBase && store::RandomInt(20) == 1) receiver = kPitcher;
  }
  // The fielder test keeps a pitcher who fielded the ball from being drawn as his own receiver.
  if (play.HitLocation == 3 && store::RandomInt(7) == 1 && fielder != kPitcher) receiver = kPitcher;
  if (play.HitLocation == 30 && store::RandomInt(15) == 1 && fielder != kPitcher) receiver = kPitcher;
  const bool bunt = play.Calls.BuntOn;
  if (bunt) receiver = fielder == kSecondBase ? kPitcher : kSecondBase;
  // A bad bunt with the runner on second is thrown to third for him.
  if (kind == FirstBasePlay::RunnerOnSecond && bunt && play.Result == game::ResultCode::BadBunt && g.Counts.Outs < 2) {
    receiver = fielder == kShortstop ? kThirdBase : kShortstop;
  }
  if (kind != FirstBasePlay::RunnerOnThird && play.DragBuntOn == 1 && bunt && !(empty && fielder == kPitcher)) {
    receiver = kPitcher;
  }
}

void TellCoveringMan(std::string_view name) {
  const game::CurrentPlay& play = game::Game().Play;
  game::AddPlayLine({narration::Phrase(166), " ", name, " covering"});
  const int fielder = play.FielderPosition;
  if (fielder == kCatcher || fielder == kThirdBase || fielder == kShortstop) {
    game::ReplacePlayLine({narration::Phrase(165), " ", name, " covering"});
  }
  if (play.Calls.BuntOn || play.HitPhraseFlag == 1) game::ReplacePlayLine({narration::Phrase(165), " ", name, " covering"});
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst);
}

void CueReceiverAtFirst() { CueAtFirst(game::CurrentPlayLine(), game::Game().Play.RelayPosition); }

void TellThrowToFirst(FirstBasePlay kind) {
  game::CurrentPlay& play = game::Game().Play;
  switch (play.RelayPosition) {
    case kPitcher:
      play.FielderCoversBase = true;
      TellCoveringMan(game::PitcherName());
      break;
    case kSecondBase:
      play.ThrowToCoverFlag = true;
      TellCoveringMan(game::FielderName(kSecondBase));
      break;
    case kFirstBase:
      if (play.FielderPosition == kFirstBase) {
        TellFirstBasemanHimself(kind);
      } else {
        TellThrowByFielder(kind);
      }
      break;
    // A shortstop or third baseman, chosen on a bad bunt, gets no sentence and no throwing-error
    // test here.
    default: return;
  }
  if (ThrowTested(kind)) TestTheThrow();
}

void SettleThrowToFirst(FirstBasePlay kind) {
  game::CurrentPlay& play = game::Game().Play;
  // A man who keeps the ball has no throw to drop, so his test is skipped. DroppedThrowFlag is
  // read either way and must not be left over from an earlier play.
  if (play.FielderPosition != play.RelayPosition) TestReceiverError();
  if (play.Throw.DroppedThrowFlag) {
    BatterSafeOnDroppedThrow();
  } else {
    PutOutAtFirst(kind);
  }
}

void PutOutAtFirst(FirstBasePlay kind) {
  game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  game::SetEffectSound(game::CurrentPlayLine(), 3);
  DescribeOutAtFirst();
  // Both counts rise together here. A drop counts only in OutsAfterPlay, which is why
  // TakeBackDroppedThrow lowers that one alone.
  ++g.Counts.Outs;
  ++g.Counts.OutsAfterPlay;
  CrowdAfterOut();
  if (kind != FirstBasePlay::BasesEmpty) DescribeGrounder("");
  CreditThrowOut(play.FielderPosition, play.RelayPosition, kind != FirstBasePlay::RunnerOnThird);
  NoteThrowOut(play.FielderPosition, play.RelayPosition);
}

void BatterSafeOnDroppedThrow() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  const int receiver = play.RelayPosition;
  play.FielderNameText = game::FielderName(receiver);
  DescribeDroppedThrow();
  game::AddPlayLine({"and ", game::BatterName(), " ", narration::Phrase(282)});
  c.RunnerOnBase[1] = c.CurrentBatter;
  // Zero keeps the run from being earned, while RunnerChargedPitcher still names the pitcher who
  // allowed the runner.
  c.RunnerResponsiblePitcher[1] = 0;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
  NoteRunnerMove('B', '1');
  ChargeReceiverError();
  DescribeGrounder(receiver == kPitcher     ? ", safe on dropped throw by pitcher"
                   : receiver == kFirstBase ? ", safe on dropped throw by first baseman"
                                            : "");
}

void ChargeBadThrowToFirst() {
  ChargeThrowingError();
  DescribeGrounder(", safe on throwing error");
}

void TakeBackDroppedThrow() {
  game::GameState& g = game::Game();
  if (!g.Play.Throw.DroppedThrowFlag) return;
  // Clearing the flag makes a second call do nothing, so the out is taken back just once.
  g.Play.Throw.DroppedThrowFlag = false;
  --g.Counts.OutsAfterPlay;
}

}  // namespace zephra::engine
