/*
 * Resolves a pop-up that is caught, from settling who catches it to handing on a possible tag-up
 * from third. ResolvePopOut resets the play's pop-up fields, lets MaybeDeflect change the fielder,
 * and writes notation, out and credits before any telling; the helpers that follow therefore read
 * an out count that already includes this pop-up. A play entered by hand leaves at that point,
 * while the others go through PlayCaughtPopUp. The helpers pass their findings on through fields
 * of the current play, so the order of calls matters.
 */
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/credits/grounder_credits.h"
#include "engine/frame/hand_on.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "engine/outs/out_resolvers.h"
#include "engine/outs/line_pop/pop_out_steps.h"
#include "engine/outs/line_pop/pop_up_steps.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The umpire's call of the infield fly rule.
constexpr int kInfieldFlyCall = 80;

int R(int n) { return store::RandomInt(n); }

// Once in a long while the ball bounces off one fielder's glove into
// another's: (catcher, deflecting fielder, location).
void MaybeDeflect() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // The manual check comes first, so an entered play keeps its fielder and makes no draw.
  if (g.Manual.ManualEntryOn || R(1500) != 1) return;
  const int k = R(10);
  if (k == 1) {
    play.FielderPosition = 3;
    play.PopUpCode = 9;
    play.HitLocation = 90;
  } else if (k == 2) {
    play.FielderPosition = 5;
    play.PopUpCode = 7;
    play.HitLocation = 70;
  } else {
    play.FielderPosition = 2;
    play.PopUpCode = 5;
    play.HitLocation = 50;
    if (R(2) == 1) {
      play.PopUpCode = 3;
      play.HitLocation = 30;
    }
  }
}

void NotePopOut() {
  const game::CurrentPlay& play = game::Game().Play;
  // A plain pop to short reads "P6 "; one off the right fielder's glove to first reads "P93 ".
  // That fills all four chars and leaves no closing null, which is why the view is given its
  // length. Both positions must be single digits.
  char cell[4] = {'P'};
  std::size_t length = 1;
  if (play.PopUpCode > 0) cell[length++] = static_cast<char>('0' + play.PopUpCode);
  cell[length++] = static_cast<char>('0' + play.FielderPosition);
  cell[length++] = ' ';
  AppendNotation(std::string_view(cell, length));
}

void CreditThePopOut() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const game::CurrentPlay& play = g.Play;
  ++c.Outs;
  ++c.OutsAfterPlay;
  CreditPitcherOut();
  CreditCatch(play.FielderPosition);
  // PopUpCode 0 means no deflection; otherwise the fielder whose glove it bounced off earns the
  // assist.
  if (play.PopUpCode > 0) {
    g.Scoring.AssistPosition = play.PopUpCode;
    CreditAssist();
  }
  if (play.FielderPosition == 2) CreditCatcherPlay();
  CreditAtBat();
}

bool EnteredByHand() {
  return game::PlayEnteredInFull();
}

// Close to the foul lines or behind the plate the pop-up may drift foul.
void JudgeFoulGround() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.FoulErrorFlag = 0;
  const int location = play.HitLocation;
  if (location != 2 && location != 30 && location != 50) return;
  const bool half = R(2) == 1;
  const int roomy = R(7);
  // With a FoulTerritory of 3, half the balls go foul at once and 3 in 7 of the rest, about 71 in
  // 100. A ball at location 2 then gets another nine chances in ten.
  if (half || PopUpFoulTerritory() >= roomy) play.FoulErrorFlag = 1;
  if (location == 2 && R(10) <= 9) play.FoulErrorFlag = 1;
}

void TellPopUp(std::string_view where) {
  game::CurrentPlay& play = game::Game().Play;
  if (R(10) == 1) {
    game::AddPlayLine({narration::Phrase(19)});
    const int k = R(5);
    if (k == 1) game::AddPlayLine({"on the infield"});
    if (k == 2 && play.FielderPosition > 2) {
      game::AddPlayLine({"on the outfield grass"});
      play.HitDepthDetail = game::BallDepth::Short;
      // Continuation serves as a note that the ball is out on the grass. Four times in five it is
      // dropped again below, so from here the tag-up stays open just when the fielder is told
      // going back.
      play.Continuation = game::ContinuationCode::FlyOutContinue;
    }
    game::AddPlayLine({where});
    if (play.Continuation == game::ContinuationCode::FlyOutContinue) {
      if (R(5) == 1) {
        const int how = R(10);
        game::AddPlayLine({how <= 3 ? "drifting back" : how == 4 ? "going back" : "back pedaling"});
      } else {
        play.Continuation = game::ContinuationCode::None;
      }
    }
    return;
  }
  const int k = R(10);
  if (k == 1) {
    game::AddPlayLine({"popped up ", where});
  } else if (k <= 3) {
    game::ReplacePlayLine({play.PlayBatterName.View(), R(2) == 1 ? " popped it up" : " pops it up"});
    game::AddPlayLine({where});
  } else {
    game::ReplacePlayLine({play.PlayBatterName.View(), R(2) == 1 ? " popped it up " : " pops it up ", where});
  }
}

void TellPopUpAndRule(std::string_view where) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  if (WindHoldsItUp()) {
    TellWindHoldingItUp();
  } else {
    TellPopUp(where);
  }
  const bool rule = InfieldFlySituation() && c.Outs == 1;
  if (rule && play.FielderPosition > 2) {
    play.InfieldFlyFlag = true;
    game::AddPlayLine({narration::Phrase(382)});
    game::SetExtraSound(game::CurrentPlayLine(), kInfieldFlyCall);
  }
  if (R(2) == 1) game::AddPlayLine({".."});
  if (R(3) == 1) {
    play.PlayEventFlagA = 1;
    game::AddPlayLine({narration::Phrase(292)});
    if (R(2) == 1) game::AddPlayLine({".."});
  }
  // With the pitcher or catcher under the ball the rule is noted without a call or sound; the flag
  // still has to be set, since LeavePopUpContinuation uses it to rule out a tag-up.
  if (rule && play.FielderPosition <= 2) play.InfieldFlyFlag = true;
  // Outs already counts this pop-up, so 3 means it ended the half inning.
  if (HomeTrailsLate() && c.Outs == 3) game::AddPlayLine({narration::Phrase(237)});
}

void TellDeflection() {
  game::CurrentPlay& play = game::Game().Play;
  switch (play.HitLocation) {
    case 30: game::AddPlayLine({"popped to first"}); break;
    case 50: game::AddPlayLine({"popped to third"}); break;
    case 70: game::AddPlayLine({"popped behind third"}); break;
    default: game::AddPlayLine({"popped behind first"}); break;
  }
  game::AddPlayLine({game::FielderName(play.PopUpCode), " coming in"});
  game::AddPlayLine({"and it's off his glove!"});
  game::AddPlayLine({"caught by ", play.FielderNameText.View(), "!"});
}

void CreditHardCatch() {
  game::CurrentPlay& play = game::Game().Play;
  if (play.HitPhraseFlag != 1 && play.CatchPhraseFlag != 1) return;
  const int position = play.FielderPosition;
  // The second draw is made just when the first passes, so at most one catch in ten is graded
  // best; position 6 is then stored as 106 instead of 6.
  const bool best = R(10) <= game::FieldingValue(position) && R(10) == 1;
  const int line = game::CurrentPlayLine();
  if (line >= 1 && line <= game::kPlayLineCapacity) play.Cues.PlayFieldingGrade[line] = best ? position + 100 : position;
  CreditGreatPlay(position);
}

// The tag-up follows only a pop-up caught out on the grass or held after a
// bobble, with a runner on third.
void LeavePopUpContinuation() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  if (play.InfieldFlyFlag || c.Outs == 3 || c.RunnerOnBase[3] == 0 ||
      play.Continuation != game::ContinuationCode::FlyOutContinue) {
    play.Continuation = game::ContinuationCode::None;
    return;
  }
  LeaveContinuation(game::ContinuationCode::FlyOutContinue);
  if (ContinuationRunsAtOnce(RunAtOnce::WithoutScreen)) RunContinuation();
}

void PlayCaughtPopUp() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // Picked once and reused, because the direction may be drawn at random: asking again could put
  // the ball in a different place in the description and in the told line.
  const std::string_view where = PopUpDirection();
  JudgeFoulGround();
  play.FielderNameText = game::FielderName(play.FielderPosition);
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description = play.PlayBatterName.View();
  description += " popped ";
  description += where;
  g.Records.HitLabelText = description.View();
  if (play.PopUpCode > 0) {
    TellDeflection();
  } else {
    TellPopUpAndRule(where);
    // False means an awarded run has ended the game, so the remaining credits, telling and
    // continuation are skipped.
    if (!TellPopUpCatch()) return;
  }
  CreditHardCatch();
  if (R(3) == 1) narration::DescribeOutCount();
  LeavePopUpContinuation();
}

}  // namespace

void ResolvePopOut() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  SetPopUpCrowd();
  play.InfieldFlyFlag = false;
  if (play.FielderPosition == 0) play.FielderPosition = 3;
  // Cleared before MaybeDeflect, which seldom sets it; an old value would be written into the
  // notation and credited with an assist.
  play.PopUpCode = 0;
  MaybeDeflect();
  const game::GameCounts& c = g.Counts;
  // Noted after MaybeDeflect so that the fielder who finally held the ball is stored; the range
  // check guards the index into the batter slots.
  if (c.CurrentBatter >= 1 && c.CurrentBatter <= game::kBatterNoteSlots) {
    g.Notes.BatterBallFielder(c.BattingSide, game::LineScoreColumn(c.Inning))[c.CurrentBatter] =
        static_cast<std::uint8_t>(play.FielderPosition);
  }
  play.HitDepthDetail = game::BallDepth::Short;
  play.Continuation = game::ContinuationCode::None;
  play.MayDropInFlag = 0;
  NotePopOut();
  CreditThePopOut();
  if (EnteredByHand()) {
    ResolveEnteredCaughtBall(false);
    return;
  }
  PlayCaughtPopUp();
}

}  // namespace zephra::engine
