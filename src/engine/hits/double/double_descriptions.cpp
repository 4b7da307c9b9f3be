/*
 * Tells the middle part of a double, one routine for each way it can be hit, between the opening
 * phrase and the batter's arrival. The phrase flags on the play decide which missed-catch lines
 * are told, and random draws vary the wording. Along the way the routines set state that later
 * steps read: StandUpDouble decides between a slide and an easy arrival, while the marker codes
 * and ball ends go with the lines just written. Many lines are added first and then replaced, so a
 * replacement must directly follow the line it is meant for.
 */
#include "engine/hits/double/double_descriptions.h"

#include "engine/hits/extra_base_lines.h"
#include "engine/hits/poor_play.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/animation_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCornerLocations[] = {30, 50, 70, 90};
constexpr int kGapLocations[] = {43, 56, 64, 78, 89};

// Only the value 1 counts as set; any other number reads as off.
bool Flag(int flag) { return flag == 1; }

void NameFielder() {
  game::CurrentPlay& play = game::Game().Play;
  play.FielderNameText = game::FielderName(play.FielderPosition);
}

void FairBall() {
  const int r = store::RandomInt(10);
  game::AddPlayLine({r == 1 ? "that's a fair ball" : r == 2 ? "fair ball" : r == 3 ? "it's fair" : narration::Phrase(91)});
  ExclaimLine();
  // Half the time the line above gives way to "fair ball!", and one in 20 of those becomes "just
  // inside the chalk!", about one fair ball in 40. The animation mark is set in that same half,
  // whichever text stays.
  if (game::OneIn(2)) {
    game::ReplacePlayLine({"fair ball!"});
    if (game::OneIn(20)) game::ReplacePlayLine({"just inside the chalk!"});
    game::PlayAnimationMarks().BallDownTheLine = true;
  }
}

void ExtraBasesLine() {
  game::CurrentPlay& play = game::Game().Play;
  const int r = store::RandomInt(10);
  game::AddPlayLine({r == 1   ? "he'll have extra bases"
               : r == 2 ? "that will be extra bases"
               : r == 3 ? "extra bases"
                        : narration::Phrase(59)});
  // Taken after the line is added, so it holds the count that includes this line. The replacements
  // below change only the text.
  play.ExtraBase.ExtraBasesLine = play.PlayLineCount;
  // The batter is named only when at least one of these flags is 1; otherwise the general wording
  // above stands.
  if (!(Flag(play.HitPhraseFlag) || Flag(play.CatchPhraseFlag) || Flag(play.NoDoublesPhraseFlag) ||
        Flag(play.WallCatchChance) || Flag(play.ExtraBaseHitFlag))) {
    return;
  }
  const int s = store::RandomInt(10);
  if (s <= 3 || s == 5) {
    game::ReplacePlayLine({"extra bases for ", game::BatterName()});
  } else if (s == 4) {
    game::ReplacePlayLine({"that'll be extra bases for ", game::BatterName()});
  } else {
    game::ReplacePlayLine({game::BatterName(), " will have extra bases"});
  }
}

void CornerLine() {
  const game::CurrentPlay& play = game::Game().Play;
  // Locations 50 and 70 are the left corner. The caller passes only corner locations, so the
  // others, 30 and 90, are the right one.
  const bool leftSide = play.HitLocation == 50 || play.HitLocation == 70;
  const int r = store::RandomInt(10);
  if (r == 1) {
    game::AddPlayLine({"it's in the corner"});
  } else if (r <= 3) {
    game::AddPlayLine({"in the corner"});
  } else if (r == 4) {
    game::AddPlayLine({"down in the corner"});
  } else if (r <= 6) {
    game::AddPlayLine({leftSide ? "in the left field corner" : "in the right field corner"});
  } else if (r == 7) {
    game::AddPlayLine({"all the way to the corner"});
  } else {
    game::AddPlayLine({narration::Phrase(61)});
  }
}

// The ball got away from him and is still in play.
void BallStaysInPlay() {
  const int r = store::RandomInt(10);
  if (r <= 2) {
    game::AddPlayLine({"it's in play!"});
  } else if (r <= 5) {
    game::AddPlayLine({"it's off his glove"});
    game::AddPlayLine({"and in play!"});
  } else {
    game::AddPlayLine({"it's off his glove and in play!"});
  }
}

// One of the three rare turns of a catch attempt at the wall; true when one
// happened.
bool RareTurn() {
  // Each turn has its own draw, made only if the one before missed, so together they come up in
  // about 3 of 1000 attempts. The first line of each replaces the miss the caller has just told.
  if (game::OneIn(1000)) {
    game::ReplacePlayLine({narration::Phrase(44)});
    narration::DescribeHoldOn();
    BallStaysInPlay();
    if (game::OneIn(3)) game::AddPlayLine({game::BatterName(), " will need to hustle now"});
    return true;
  }
  if (game::OneIn(1000)) {
    game::ReplacePlayLine({narration::Phrase(44)});
    narration::DescribeHoldOn();
    game::AddPlayLine({"off the top of the wall"});
    game::AddPlayLine({"and in play"});
    if (game::OneIn(3)) game::AddPlayLine({game::BatterName(), " will need to hustle to 2nd"});
    return true;
  }
  if (game::OneIn(1000)) {
    game::ReplacePlayLine({"and makes the catch!"});
    narration::DescribeHoldOn();
    BallStaysInPlay();
    return true;
  }
  return false;
}

}  // namespace

void DescribeLineDriveDouble() {
  game::CurrentPlay& play = game::Game().Play;
  game::ExtraBaseHitPlay& extra = play.ExtraBase;
  narration::DescribeLineDriveStart();
  NameFielder();
  extra.DeepBallFlag = 0;
  // The lower the fielder's value, the more draws reach it, so weaker fielders are graded for a
  // poor play more often.
  if (game::FieldingValue(play.FielderPosition) <= store::RandomInt(10)) GradePoorPlayAt(play.FielderPosition);
  if (Flag(play.HitPhraseFlag)) {
    game::AddPlayLine({narration::Phrase(38)});
    if (game::OneIn(30)) game::SetBobble(game::CurrentPlayLine(), play.FielderPosition);
    if (game::OneIn(4) && play.FielderPosition > 6) game::ReplacePlayLine({narration::Phrase(92)});
  }
  if (Flag(play.CatchPhraseFlag)) DescribeCatchMissed();
  if (Flag(play.NoDoublesPhraseFlag)) {
    game::AddPlayLine({store::RandomInt(10) <= 2 ? "he can't come up with it" : narration::Phrase(38)});
    // A ball told as getting past the fielder lets the batter stand up; in the other half the
    // "can't come up with it" wording stays and this step leaves the flag alone.
    if (game::OneIn(2)) {
      extra.StandUpDouble = true;
      const int r = store::RandomInt(10);
      game::ReplacePlayLine({r == 1 ? "it got past him" : r == 2 ? "it skipped past him" : narration::Phrase(92)});
    }
  }
  const bool corner = game::OneOf(play.HitLocation, kCornerLocations);
  if (corner) FairBall();
  // Two fielders give chase only when no single fielder's try was told above. Both locations are
  // also gap locations, so a gap line can still follow.
  if (!Flag(play.CatchPhraseFlag) && !Flag(play.HitPhraseFlag) && !Flag(play.NoDoublesPhraseFlag) &&
      (play.HitLocation == 78 || play.HitLocation == 89) && game::OneIn(3)) {
    narration::DescribeTwoFieldersChase();
    extra.StandUpDouble = true;
  }
  if (game::OneOf(play.HitLocation, kGapLocations) && game::OneIn(2)) {
    const int r = store::RandomInt(10);
    game::AddPlayLine({r <= 3 ? "in the gap" : r == 4 ? "it's in the gap" : r == 5 ? "in the alley" : narration::Phrase(62)});
    extra.StandUpDouble = true;
    game::PlayAnimationMarks().BallDownTheLine = true;
  }
  // A coin toss makes the ball deep, but the corner toss below can take that back, so a ball is
  // told as reaching the corner or the wall, not both. At location 30 with both tosses won, the
  // deep flag goes from 1 to 0 and the corner line is told. With only the first won, the wall line
  // is told instead.
  extra.DeepBallFlag = game::OneIn(2) ? 1 : 0;
  if (corner && game::OneIn(2)) {
    extra.StandUpDouble = true;
    extra.DeepBallFlag = 0;
  }
  CheerHomeHit();
  // This is tested before the deep ball sets StandUpDouble below, so a ball that is merely deep
  // gets the wall line without an extra-bases line.
  if (extra.StandUpDouble) ExtraBasesLine();
  if (!extra.StandUpDouble && game::OneIn(3)) game::AddPlayLine({narration::Phrase(344)});
  if (corner && extra.StandUpDouble && extra.DeepBallFlag == 0) CornerLine();
  if (extra.DeepBallFlag == 1) {
    extra.StandUpDouble = true;
    game::AddPlayLine({store::RandomInt(10) <= 2 ? "all the way to the wall" : narration::Phrase(60)});
  }
  SendBallToOutfielderBehind();
  const int line = game::CurrentPlayLine();
  if (play.Cues.PlayMarkerCode[line] != 0) game::ExtendPlayLine({".."});
  game::SetMarkerCode(line, game::marker::kJustFair);
  // The off-the-wall code replaces the just-fair code set a moment ago, so only a double that is
  // neither stand-up nor a fly keeps the latter.
  if (extra.StandUpDouble || play.Double == game::DoubleKind::Fly) {
    game::SetMarkerCode(line, game::marker::kOffTheWall);
    play.ExtraBaseHitFlag = 1;
  }
}

void DescribeFlyBallDouble() {
  game::CurrentPlay& play = game::Game().Play;
  narration::DescribeFlyBallStart();
  if (Flag(play.CatchPhraseFlag) || Flag(play.HitPhraseFlag)) {
    game::AddPlayLine({game::OneIn(10) ? "he can't get it" : narration::Phrase(71)});
    // A rare turn tells the rest of the play itself, so the wall line, the cheer and the
    // off-the-wall marker below are all skipped.
    if (RareTurn()) return;
  }
  game::AddPlayLine({game::OneIn(10) ? "it's off the wall" : narration::Phrase(135)});
  // With a catch chance the off-the-wall line is replaced by the failed catch, and the park's wall
  // is not told further down either.
  if (play.WallCatchChance == 1) {
    game::ReplacePlayLine({store::RandomInt(10) <= 3 ? "and can't make the play" : "and can't make the catch"});
    if (game::OneIn(10)) game::SetBobble(game::CurrentPlayLine(), play.FielderPosition);
  }
  CheerHomeHit();
  play.ExtraBaseHitFlag = 1;
  play.ExtraBase.ExtraBasesLine = play.PlayLineCount;
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kOffTheWall);
  if (play.WallCatchChance != 1) TellParkWall();
  if (game::OneIn(5)) game::AddPlayLine({narration::Phrase(59)});
}

void DescribeGroundDouble() {
  game::CurrentPlay& play = game::Game().Play;
  // Position 0 means nobody has been picked yet, so an infielder is chosen from the location: 30
  // gives the first baseman (3), 50 the third baseman (5), and a location in neither list the
  // shortstop (6).
  if (play.FielderPosition == 0) {
    constexpr int kFirstSide[] = {3, 9, 30, 90};
    constexpr int kThirdSide[] = {5, 7, 50, 70};
    play.FielderPosition = game::OneOf(play.HitLocation, kFirstSide) ? 3 : game::OneOf(play.HitLocation, kThirdSide) ? 5 : 6;
  }
  play.HitPhraseFlag = 0;
  const int value = game::FieldingValue(play.FielderPosition);
  const int a = store::RandomInt(10);
  const int b = store::RandomInt(5);
  // The flag here means the infielder dives and misses. With value 4, b = 1 and a = 7 he dives;
  // with a = 3 he does so only through the separate one-in-50 draw below.
  if (b == 1 && value <= a) play.HitPhraseFlag = 1;
  if (game::OneIn(50)) play.HitPhraseFlag = 1;
  NameFielder();
  if (play.HitPhraseFlag == 1) {
    const int c = store::RandomInt(10);
    const int d = store::RandomInt(5);
    // Uses fresh draws, so a dive does not by itself mean a poor play.
    if (d == 1 && value <= c) GradePoorPlayAt(play.FielderPosition);
    narration::DescribeFielderDives();
    game::AddPlayLine({narration::Phrase(38)});
    if (game::OneIn(20)) game::ReplacePlayLine({narration::Phrase(258)});
    if (game::OneIn(30)) game::SetBobble(game::CurrentPlayLine(), play.FielderPosition);
    if (game::OneIn(20)) {
      game::ReplacePlayLine({narration::Phrase(310)});
      narration::DescribeBaseHit();
    }
  } else {
    narration::DescribeBaseHit();
  }
  // The infielder was needed only for the telling; from here on an outfielder has the ball, so
  // later steps such as the throw start from him.
  play.FielderPosition = play.HitLocation == 30 ? 9 : 7;
}

void DescribeHustleDouble() {
  game::CurrentPlay& play = game::Game().Play;
  narration::DescribeLineDriveStart();
  NameFielder();
  if ((play.HitLocation == 70 || play.HitLocation == 90) && game::OneIn(2)) {
    game::AddPlayLine({narration::Phrase(91)});
    ExclaimLine();
  }
  game::AddPlayLine({play.FielderNameText.View(), " ", narration::Phrase(395), ".."});
  game::AddPlayLine({narration::Phrase(396)});
  // Cleared after the opening, so the arrival step finds a batter who did not stand up and tells
  // the slide into second.
  play.ExtraBase.StandUpDouble = false;
  CheerHomeHit();
}

void DescribeBouncedGroundRuleDouble() {
  narration::DescribeFlyBallStart();
  NameFielder();
  narration::DescribeFielderGoingBack();
  game::AddPlayLine({".."});
  game::AddPlayLine({narration::Phrase(71)});
  CheerHomeHit();
  game::AddPlayLine({narration::Phrase(368)});
  game::AddPlayLine({narration::Phrase(369)});
  // The ball's end is put at second on the last line told, after the phrases are added, since the
  // mark goes to whichever line is current.
  game::SetBallEnd(game::CurrentPlayLine(), 2);
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kStandard);
}

void DescribeRetrievedGroundRuleDouble() {
  NameFielder();
  narration::DescribeLineDriveStart();
  // Both the opening's last line and the retrieval line below get the same end and code; the
  // closing line that names the batter gets neither here.
  game::SetBallEnd(game::CurrentPlayLine(), 2);
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kStandard);
  const int r = store::RandomInt(10);
  game::AddPlayLine({r == 1   ? "the ball girl scooped it up!"
               : r == 2 ? "the ball boy scooped it up!"
                        : "a fan reached over and retrieved the ball!"});
  game::SetBallEnd(game::CurrentPlayLine(), 2);
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kStandard);
  game::AddPlayLine({"ground rule double for ", game::BatterName()});
}

}  // namespace zephra::engine
