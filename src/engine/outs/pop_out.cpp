/*
 * Plays a caught pop-up from the notation to what may follow the catch. ResolvePopOut settles who
 * makes the catch, writes the notation and counts the out, and only then tells the play, so the
 * telling steps see the out count with this out in it. An entry by hand leaves after the credits,
 * and PlayCaughtPopUp handles the others. Continuation carries a possible tag-up from the telling
 * to LeavePopUpContinuation, which keeps or drops it.
 */
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/credits/grounder_credits.h"
#include "engine/frame/hand_on.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/outs/line_out_steps.h"
#include "engine/outs/out_resolvers.h"
#include "engine/outs/pop_out_steps.h"
#include "engine/outs/pop_up_steps.h"
#include "engine/state.h"
#include "narration/phrase_builders.h"
#include "store/league/league_tables.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// The umpire's call of the infield fly rule.
constexpr int kInfieldFlyCall = 80;

int R(int n) { return store::RandomInt(n); }

// Once in a long while the ball bounces off one fielder's glove into
// another's: (catcher, deflecting fielder, location).
void MaybeDeflect() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  // A play entered by hand is never changed; otherwise it happens once in 1500. In 8 of 10 such
  // cases the catcher ends up with the ball, off fielder 5 or 3 with equal chance.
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
  const CurrentPlay& play = Game().Play;
  // Four characters are just enough for the longest note, and no terminating zero is added.
  // Fielder 3 alone gives "P3 ", while the catcher off fielder 5's glove gives "P52 ".
  char cell[4] = {'P'};
  std::size_t length = 1;
  if (play.PopUpCode > 0) cell[length++] = static_cast<char>('0' + play.PopUpCode);
  cell[length++] = static_cast<char>('0' + play.FielderPosition);
  cell[length++] = ' ';
  AppendNotation(std::string_view(cell, length));
}

void CreditThePopOut() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  const CurrentPlay& play = g.Play;
  ++c.Outs;
  ++c.OutsAfterPlay;
  CreditPitcherOut();
  CreditCatch(play.FielderPosition);
  if (play.PopUpCode > 0) {
    // PopUpCode is above 0 only after a deflection, and the man who touched the ball first gets
    // the assist.
    g.Scoring.AssistPosition = play.PopUpCode;
    CreditAssist();
  }
  if (play.FielderPosition == 2) CreditCatcherPlay();
  CreditAtBat();
}

bool EnteredByHand() {
  return Game().Manual.ManualEntryOn && store::League().LeagueRules.ManualEntryResultsOnly == 0;
}

// Close to the foul lines or behind the plate the pop-up may drift foul.
void JudgeFoulGround() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  play.FoulErrorFlag = 0;
  const int location = play.HitLocation;
  if (location != 2 && location != 30 && location != 50) return;
  const bool half = R(2) == 1;
  const int roomy = R(7);
  if (half || PopUpFoulTerritory() >= roomy) play.FoulErrorFlag = 1;
  if (location == 2 && R(10) <= 9) play.FoulErrorFlag = 1;
}

void TellPopUp(std::string_view where) {
  CurrentPlay& play = Game().Play;
  if (R(10) == 1) {
    AddPlayLine({Phrase(19)});
    const int k = R(5);
    if (k == 1) AddPlayLine({"on the infield"});
    if (k == 2 && play.FielderPosition > 2) {
      AddPlayLine({"on the outfield grass"});
      play.HitDepthDetail = BallDepth::Short;
      // Set for now so that the lines below can tell the fielder going back. Four times in five it
      // is taken back, and the play then ends with the catch.
      play.Continuation = ContinuationCode::FlyOutContinue;
    }
    AddPlayLine({where});
    if (play.Continuation == ContinuationCode::FlyOutContinue) {
      if (R(5) == 1) {
        const int how = R(10);
        AddPlayLine({how <= 3 ? "drifting back" : how == 4 ? "going back" : "back pedaling"});
      } else {
        play.Continuation = ContinuationCode::None;
      }
    }
    return;
  }
  const int k = R(10);
  if (k == 1) {
    AddPlayLine({"popped up ", where});
  } else if (k <= 3) {
    // The batter's name opens this wording, so it takes the place of the line before it instead of
    // following it.
    ReplacePlayLine({play.PlayBatterName.View(), R(2) == 1 ? " popped it up" : " pops it up"});
    AddPlayLine({where});
  } else {
    ReplacePlayLine({play.PlayBatterName.View(), R(2) == 1 ? " popped it up " : " pops it up ", where});
  }
}

void TellPopUpAndRule(std::string_view where) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  if (WindHoldsItUp()) {
    TellWindHoldingItUp();
  } else {
    TellPopUp(where);
  }
  const bool rule = InfieldFlySituation() && c.Outs == 1;
  if (rule && play.FielderPosition > 2) {
    play.InfieldFlyFlag = true;
    AddPlayLine({Phrase(382)});
    SetExtraSound(CurrentPlayLine(), kInfieldFlyCall);
  }
  if (R(2) == 1) AddPlayLine({".."});
  if (R(3) == 1) {
    play.PlayEventFlagA = 1;
    AddPlayLine({Phrase(292)});
    if (R(2) == 1) AddPlayLine({".."});
  }
  if (rule && play.FielderPosition <= 2) play.InfieldFlyFlag = true;
  // The out is already counted, so 3 means that this catch ended the inning.
  if (HomeTrailsLate() && c.Outs == 3) AddPlayLine({Phrase(237)});
}

void TellDeflection() {
  CurrentPlay& play = Game().Play;
  // The cases are the locations that MaybeDeflect sets, with 90 falling to the default.
  switch (play.HitLocation) {
    case 30: AddPlayLine({"popped to first"}); break;
    case 50: AddPlayLine({"popped to third"}); break;
    case 70: AddPlayLine({"popped behind third"}); break;
    default: AddPlayLine({"popped behind first"}); break;
  }
  AddPlayLine({FielderName(play.PopUpCode), " coming in"});
  AddPlayLine({"and it's off his glove!"});
  AddPlayLine({"caught by ", play.FielderNameText.View(), "!"});
}

void CreditHardCatch() {
  CurrentPlay& play = Game().Play;
  if (play.HitPhraseFlag != 1 && play.CatchPhraseFlag != 1) return;
  const int position = play.FielderPosition;
  // Both draws must succeed: a fielding value of 6 gives 6 in 10 times 1 in 10, or 6 in 100.
  const bool best = R(10) <= FieldingValue(position) && R(10) == 1;
  const int line = CurrentPlayLine();
  // The grade is stored by line number, so the line is checked against the array's range first.
  // Position 4 is stored as 4, or as 104 for the best plays. The credit below is given even when
  // no grade is stored.
  if (line >= 1 && line <= kPlayLineCapacity) play.Cues.PlayFieldingGrade[line] = best ? position + 100 : position;
  CreditGreatPlay(position);
}

// The tag-up follows only a pop-up caught out on the grass or held after a
// bobble, with a runner on third.
void LeavePopUpContinuation() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  if (play.InfieldFlyFlag || c.Outs == 3 || c.RunnerOnBase[3] == 0 ||
      play.Continuation != ContinuationCode::FlyOutContinue) {
    play.Continuation = ContinuationCode::None;
    return;
  }
  LeaveContinuation(ContinuationCode::FlyOutContinue);
  if (ContinuationRunsAtOnce(RunAtOnce::WithoutScreen)) RunContinuation();
}

void PlayCaughtPopUp() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const std::string_view where = PopUpDirection();
  JudgeFoulGround();
  play.FielderNameText = FielderName(play.FielderPosition);
  FixedLine<120>& description = g.Scoring.PlayDescription;
  description = play.PlayBatterName.View();
  description += " popped ";
  description += where;
  g.Records.HitLabelText = description.View();
  if (play.PopUpCode > 0) {
    TellDeflection();
  } else {
    TellPopUpAndRule(where);
    // False means that the game is over, so the credit, the out count and the continuation are all
    // passed over. A deflected ball has its catch told already and does not come this way.
    if (!TellPopUpCatch()) return;
  }
  CreditHardCatch();
  if (R(3) == 1) narration::DescribeOutCount();
  LeavePopUpContinuation();
}

}  // namespace

void ResolvePopOut() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  SetPopUpCrowd();
  play.InfieldFlyFlag = false;
  if (play.FielderPosition == 0) play.FielderPosition = 3;
  // Cleared before MaybeDeflect, which sets it only in the rare case; a code left from an earlier
  // play would credit a false assist. The deflection can also change the fielder, so it comes
  // before the notes and credits that use him.
  play.PopUpCode = 0;
  MaybeDeflect();
  const GameCounts& c = g.Counts;
  // The batter number is the index into the notes, so a number outside 1 to kBatterNoteSlots is
  // not recorded.
  if (c.CurrentBatter >= 1 && c.CurrentBatter <= kBatterNoteSlots) {
    g.Notes.BatterBallFielder(c.BattingSide, LineScoreColumn(c.Inning))[c.CurrentBatter] =
        static_cast<std::uint8_t>(play.FielderPosition);
  }
  play.HitDepthDetail = BallDepth::Short;
  play.Continuation = ContinuationCode::None;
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
