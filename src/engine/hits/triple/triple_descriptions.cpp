#include "engine/hits/triple/triple_descriptions.h"

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/hits/extra_base_lines.h"
#include "engine/state.h"
#include "narration/phrase_builders.h"
#include "narration/play_commentary.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kCornerLocations[] = {30, 50, 70, 90};
constexpr int kGapLocations[] = {43, 56, 64, 78, 89};

void NameFielder() {
  CurrentPlay& play = Game().Play;
  play.FielderNameText = FielderName(play.FielderPosition);
}

// The ball told as deep: the batter will stand up at the bag.
void DeepBall(int phrase) {
  ExtraBaseHitPlay& extra = Game().Play.ExtraBase;
  AddPlayLine({Phrase(phrase)});
  extra.DeepBallFlag = 1;
  extra.StandUpDouble = true;
}

void MarkNextLineOffTheWall() { SetMarkerCode(Game().Play.PlayLineCount + 1, marker::kOffTheWall); }

}  // namespace

void DescribeLineDriveTriple() {
  CurrentPlay& play = Game().Play;
  ExtraBaseHitPlay& extra = play.ExtraBase;
  narration::DescribeLineDriveStart();
  NameFielder();
  extra.DeepBallFlag = 0;
  if (play.HitPhraseFlag == 1) {
    AddPlayLine({Phrase(38)});
    if (OneIn(30)) SetBobble(CurrentPlayLine(), play.FielderPosition);
  }
  if (play.CatchPhraseFlag == 1) DescribeCatchMissed();
  if (play.NoDoublesPhraseFlag == 1) {
    AddPlayLine({Phrase(38)});
    if (OneIn(2)) {
      ReplacePlayLine({Phrase(92)});
      extra.StandUpDouble = true;
    }
  }
  const bool corner = OneOf(play.HitLocation, kCornerLocations);
  if (corner) {
    AddPlayLine({Phrase(91)});
    ExclaimLine();
  }
  if (OneOf(play.HitLocation, kGapLocations) && store::RandomInt(10) <= 7) AddPlayLine({Phrase(62)});
  AddPlayLine({Phrase(59)});
  extra.ExtraBasesLine = play.PlayLineCount;
  if (corner && store::RandomInt(10) <= 8) DeepBall(61);
  if (store::RandomInt(10) <= 8) DeepBall(60);
  SendBallToOutfielderBehind();
  CheerHomeHit();
  MarkNextLineOffTheWall();
}

void DescribeFlyBallTriple() {
  CurrentPlay& play = Game().Play;
  narration::DescribeFlyBallStart();
  NameFielder();
  if (play.CatchPhraseFlag == 1 || play.HitPhraseFlag == 1) AddPlayLine({OneIn(10) ? "he can't get it" : Phrase(71)});
  AddPlayLine({OneIn(10) ? "it's off the wall" : Phrase(135)});
  play.ExtraBaseHitFlag = 1;
  play.ExtraBase.ExtraBasesLine = play.PlayLineCount;
  SetMarkerCode(CurrentPlayLine(), marker::kOffTheWall);
  CheerHomeHit();
  TellParkWall();
  if (OneIn(2)) AddPlayLine({Phrase(59)});
  MarkNextLineOffTheWall();
}

void DescribeGroundTriple() {
  CurrentPlay& play = Game().Play;
  play.HitDepth = BallDepth::Long;
  narration::DescribeGrounderStart();
  NameFielder();
  play.ExtraBase.DeepBallFlag = 1;
  AddPlayLine({Phrase(91)});
  ExclaimLine();
  if (OneIn(2)) ReplacePlayLine({"fair ball!"});
  if (OneIn(20)) ReplacePlayLine({"just inside the chalk!"});
  CheerHomeHit();
  AddPlayLine({Phrase(59)});
  play.ExtraBase.ExtraBasesLine = play.PlayLineCount;
  if (store::RandomInt(10) <= 9) AddPlayLine({Phrase(61)});
  AddPlayLine({Phrase(60)});
  SetMarkerCode(CurrentPlayLine(), marker::kJustFair);
  if (play.CatchPhraseFlag == 1 || play.HitPhraseFlag == 1) {
    if (play.HitLocation == 30) play.FielderPosition = 9;
    if (play.HitLocation == 50) play.FielderPosition = 7;
  }
}

}  // namespace zephra::engine
