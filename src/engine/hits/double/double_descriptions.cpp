#include "engine/hits/double/double_descriptions.h"

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/hits/extra_base_lines.h"
#include "engine/hits/poor_play.h"
#include "engine/state.h"
#include "narration/phrase_builders.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kCornerLocations[] = {30, 50, 70, 90};
constexpr int kGapLocations[] = {43, 56, 64, 78, 89};

bool Flag(int flag) { return flag == 1; }

void NameFielder() {
  CurrentPlay& play = Game().Play;
  play.FielderNameText = FielderName(play.FielderPosition);
}

void FairBall() {
  const int r = store::RandomInt(10);
  AddPlayLine({r == 1 ? "that's a fair ball" : r == 2 ? "fair ball" : r == 3 ? "it's fair" : Phrase(91)});
  ExclaimLine();
  if (OneIn(2)) {
    ReplacePlayLine({"fair ball!"});
    if (OneIn(20)) ReplacePlayLine({"just inside the chalk!"});
  }
}

void ExtraBasesLine() {
  CurrentPlay& play = Game().Play;
  const int r = store::RandomInt(10);
  AddPlayLine({r == 1   ? "he'll have extra bases"
               : r == 2 ? "that will be extra bases"
               : r == 3 ? "extra bases"
                        : Phrase(59)});
  play.ExtraBase.ExtraBasesLine = play.PlayLineCount;
  if (!(Flag(play.HitPhraseFlag) || Flag(play.CatchPhraseFlag) || Flag(play.NoDoublesPhraseFlag) ||
        Flag(play.WallCatchChance) || Flag(play.ExtraBaseHitFlag))) {
    return;
  }
  const int s = store::RandomInt(10);
  if (s <= 3 || s == 5) {
    ReplacePlayLine({"extra bases for ", BatterName()});
  } else if (s == 4) {
    ReplacePlayLine({"that'll be extra bases for ", BatterName()});
  } else {
    ReplacePlayLine({BatterName(), " will have extra bases"});
  }
}

void CornerLine() {
  const CurrentPlay& play = Game().Play;
  const bool leftSide = play.HitLocation == 50 || play.HitLocation == 70;
  const int r = store::RandomInt(10);
  if (r == 1) {
    AddPlayLine({"it's in the corner"});
  } else if (r <= 3) {
    AddPlayLine({"in the corner"});
  } else if (r == 4) {
    AddPlayLine({"down in the corner"});
  } else if (r <= 6) {
    AddPlayLine({leftSide ? "in the left field corner" : "in the right field corner"});
  } else if (r == 7) {
    AddPlayLine({"all the way to the corner"});
  } else {
    AddPlayLine({Phrase(61)});
  }
}

// The ball got away from him and is still in play.
void BallStaysInPlay() {
  const int r = store::RandomInt(10);
  if (r <= 2) {
    AddPlayLine({"it's in play!"});
  } else if (r <= 5) {
    AddPlayLine({"it's off his glove"});
    AddPlayLine({"and in play!"});
  } else {
    AddPlayLine({"it's off his glove and in play!"});
  }
}

// One of the three rare turns of a catch attempt at the wall; true when one
// happened.
bool RareTurn() {
  if (OneIn(1000)) {
    ReplacePlayLine({Phrase(44)});
    narration::DescribeHoldOn();
    BallStaysInPlay();
    if (OneIn(3)) AddPlayLine({BatterName(), " will need to hustle now"});
    return true;
  }
  if (OneIn(1000)) {
    ReplacePlayLine({Phrase(44)});
    narration::DescribeHoldOn();
    AddPlayLine({"off the top of the wall"});
    AddPlayLine({"and in play"});
    if (OneIn(3)) AddPlayLine({BatterName(), " will need to hustle to 2nd"});
    return true;
  }
  if (OneIn(1000)) {
    ReplacePlayLine({"and makes the catch!"});
    narration::DescribeHoldOn();
    BallStaysInPlay();
    return true;
  }
  return false;
}

}  // namespace

void DescribeLineDriveDouble() {
  CurrentPlay& play = Game().Play;
  ExtraBaseHitPlay& extra = play.ExtraBase;
  narration::DescribeLineDriveStart();
  NameFielder();
  extra.DeepBallFlag = 0;
  if (FieldingValue(play.FielderPosition) <= store::RandomInt(10)) GradePoorPlayAt(play.FielderPosition);
  if (Flag(play.HitPhraseFlag)) {
    AddPlayLine({Phrase(38)});
    if (OneIn(30)) SetBobble(CurrentPlayLine(), play.FielderPosition);
    if (OneIn(4) && play.FielderPosition > 6) ReplacePlayLine({Phrase(92)});
  }
  if (Flag(play.CatchPhraseFlag)) DescribeCatchMissed();
  if (Flag(play.NoDoublesPhraseFlag)) {
    AddPlayLine({store::RandomInt(10) <= 2 ? "he can't come up with it" : Phrase(38)});
    if (OneIn(2)) {
      extra.StandUpDouble = true;
      const int r = store::RandomInt(10);
      ReplacePlayLine({r == 1 ? "it got past him" : r == 2 ? "it skipped past him" : Phrase(92)});
    }
  }
  const bool corner = OneOf(play.HitLocation, kCornerLocations);
  if (corner) FairBall();
  if (!Flag(play.CatchPhraseFlag) && !Flag(play.HitPhraseFlag) && !Flag(play.NoDoublesPhraseFlag) &&
      (play.HitLocation == 78 || play.HitLocation == 89) && OneIn(3)) {
    narration::DescribeTwoFieldersChase();
    extra.StandUpDouble = true;
  }
  if (OneOf(play.HitLocation, kGapLocations) && OneIn(2)) {
    const int r = store::RandomInt(10);
    AddPlayLine({r <= 3 ? "in the gap" : r == 4 ? "it's in the gap" : r == 5 ? "in the alley" : Phrase(62)});
    extra.StandUpDouble = true;
  }
  extra.DeepBallFlag = OneIn(2) ? 1 : 0;
  if (corner && OneIn(2)) {
    extra.StandUpDouble = true;
    extra.DeepBallFlag = 0;
  }
  CheerHomeHit();
  if (extra.StandUpDouble) ExtraBasesLine();
  if (!extra.StandUpDouble && OneIn(3)) AddPlayLine({Phrase(344)});
  if (corner && extra.StandUpDouble && extra.DeepBallFlag == 0) CornerLine();
  if (extra.DeepBallFlag == 1) {
    extra.StandUpDouble = true;
    AddPlayLine({store::RandomInt(10) <= 2 ? "all the way to the wall" : Phrase(60)});
  }
  SendBallToOutfielderBehind();
  const int line = CurrentPlayLine();
  if (play.Cues.PlayMarkerCode[line] != 0) ExtendPlayLine({".."});
  SetMarkerCode(line, marker::kJustFair);
  if (extra.StandUpDouble || play.Double == DoubleKind::Fly) {
    SetMarkerCode(line, marker::kOffTheWall);
    play.ExtraBaseHitFlag = 1;
  }
}

void DescribeFlyBallDouble() {
  CurrentPlay& play = Game().Play;
  narration::DescribeFlyBallStart();
  if (Flag(play.CatchPhraseFlag) || Flag(play.HitPhraseFlag)) {
    AddPlayLine({OneIn(10) ? "he can't get it" : Phrase(71)});
    if (RareTurn()) return;
  }
  AddPlayLine({OneIn(10) ? "it's off the wall" : Phrase(135)});
  if (play.WallCatchChance == 1) {
    ReplacePlayLine({store::RandomInt(10) <= 3 ? "and can't make the play" : "and can't make the catch"});
    if (OneIn(10)) SetBobble(CurrentPlayLine(), play.FielderPosition);
  }
  CheerHomeHit();
  play.ExtraBaseHitFlag = 1;
  play.ExtraBase.ExtraBasesLine = play.PlayLineCount;
  SetMarkerCode(CurrentPlayLine(), marker::kOffTheWall);
  if (play.WallCatchChance != 1) TellParkWall();
  if (OneIn(5)) AddPlayLine({Phrase(59)});
}

void DescribeGroundDouble() {
  CurrentPlay& play = Game().Play;
  if (play.FielderPosition == 0) {
    constexpr int kFirstSide[] = {3, 9, 30, 90};
    constexpr int kThirdSide[] = {5, 7, 50, 70};
    play.FielderPosition = OneOf(play.HitLocation, kFirstSide) ? 3 : OneOf(play.HitLocation, kThirdSide) ? 5 : 6;
  }
  play.HitPhraseFlag = 0;
  const int value = FieldingValue(play.FielderPosition);
  const int a = store::RandomInt(10);
  const int b = store::RandomInt(5);
  if (b == 1 && value <= a) play.HitPhraseFlag = 1;
  if (OneIn(50)) play.HitPhraseFlag = 1;
  NameFielder();
  if (play.HitPhraseFlag == 1) {
    const int c = store::RandomInt(10);
    const int d = store::RandomInt(5);
    if (d == 1 && value <= c) GradePoorPlayAt(play.FielderPosition);
    narration::DescribeFielderDives();
    AddPlayLine({Phrase(38)});
    if (OneIn(20)) ReplacePlayLine({Phrase(258)});
    if (OneIn(30)) SetBobble(CurrentPlayLine(), play.FielderPosition);
    if (OneIn(20)) {
      ReplacePlayLine({Phrase(310)});
      narration::DescribeBaseHit();
    }
  } else {
    narration::DescribeBaseHit();
  }
  play.FielderPosition = play.HitLocation == 30 ? 9 : 7;
}

void DescribeHustleDouble() {
  CurrentPlay& play = Game().Play;
  narration::DescribeLineDriveStart();
  NameFielder();
  if ((play.HitLocation == 70 || play.HitLocation == 90) && OneIn(2)) {
    AddPlayLine({Phrase(91)});
    ExclaimLine();
  }
  AddPlayLine({play.FielderNameText.View(), " ", Phrase(395), ".."});
  AddPlayLine({Phrase(396)});
  play.ExtraBase.StandUpDouble = false;
  CheerHomeHit();
}

void DescribeBouncedGroundRuleDouble() {
  narration::DescribeFlyBallStart();
  NameFielder();
  narration::DescribeFielderGoingBack();
  AddPlayLine({".."});
  AddPlayLine({Phrase(71)});
  CheerHomeHit();
  AddPlayLine({Phrase(368)});
  AddPlayLine({Phrase(369)});
  SetBallEnd(CurrentPlayLine(), 2);
  SetMarkerCode(CurrentPlayLine(), marker::kStandard);
}

void DescribeRetrievedGroundRuleDouble() {
  NameFielder();
  narration::DescribeLineDriveStart();
  SetBallEnd(CurrentPlayLine(), 2);
  SetMarkerCode(CurrentPlayLine(), marker::kStandard);
  const int r = store::RandomInt(10);
  AddPlayLine({r == 1   ? "the ball girl scooped it up!"
               : r == 2 ? "the ball boy scooped it up!"
                        : "a fan reached over and retrieved the ball!"});
  SetBallEnd(CurrentPlayLine(), 2);
  SetMarkerCode(CurrentPlayLine(), marker::kStandard);
  AddPlayLine({"ground rule double for ", BatterName()});
}

}  // namespace zephra::engine
