/*
 * Tells the ball's flight for the three kinds of triple, mixing fixed steps with random choices of
 * phrase. Along the way the functions leave facts for later steps: DeepBallFlag and
 * ExtraBaseHitFlag, which ChooseTripleCutoff reads, and ExtraBasesLine, the number of a line in
 * the telling. Play lines are added in the order they are told, so marks and replacements depend
 * on which line is current.
 */
#include "engine/hits/triple/triple_descriptions.h"

#include "engine/hits/extra_base_lines.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/animation_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCornerLocations[] = {30, 50, 70, 90};
constexpr int kGapLocations[] = {43, 56, 64, 78, 89};

void NameFielder() {
  game::CurrentPlay& play = game::Game().Play;
  play.FielderNameText = game::FielderName(play.FielderPosition);
}

// The ball told as deep: the batter will stand up at the bag.
void DeepBall(int phrase) {
  game::ExtraBaseHitPlay& extra = game::Game().Play.ExtraBase;
  game::AddPlayLine({narration::Phrase(phrase)});
  // With this flag at 1, location 8 keeps cut-off man 6; without it, and with no ball off the
  // wall, it would get 0.
  extra.DeepBallFlag = 1;
  extra.StandUpDouble = true;
}

// The marker goes on a line not yet written, so callers do this last; another line added by them
// would take the marker's place.
void MarkNextLineOffTheWall() { game::SetMarkerCode(game::Game().Play.PlayLineCount + 1, game::marker::kOffTheWall); }

}  // namespace

void DescribeLineDriveTriple() {
  game::CurrentPlay& play = game::Game().Play;
  game::ExtraBaseHitPlay& extra = play.ExtraBase;
  narration::DescribeLineDriveStart();
  NameFielder();
  // Cleared first so that only the DeepBall calls below can raise it.
  extra.DeepBallFlag = 0;
  if (play.HitPhraseFlag == 1) {
    game::AddPlayLine({narration::Phrase(38)});
    if (game::OneIn(30)) game::SetBobble(game::CurrentPlayLine(), play.FielderPosition);
  }
  if (play.CatchPhraseFlag == 1) DescribeCatchMissed();
  if (play.NoDoublesPhraseFlag == 1) {
    game::AddPlayLine({narration::Phrase(38)});
    if (game::OneIn(2)) {
      // Half the time this phrase takes the place of the one just added, and the batter is then
      // marked to arrive standing.
      game::ReplacePlayLine({narration::Phrase(92)});
      extra.StandUpDouble = true;
    }
  }
  const bool corner = game::OneOf(play.HitLocation, kCornerLocations);
  if (corner) {
    game::AddPlayLine({narration::Phrase(91)});
    ExclaimLine();
  }
  if (game::OneOf(play.HitLocation, kGapLocations) && store::RandomInt(10) <= 7) game::AddPlayLine({narration::Phrase(62)});
  game::AddPlayLine({narration::Phrase(59)});
  extra.ExtraBasesLine = play.PlayLineCount;
  if (corner && store::RandomInt(10) <= 8) DeepBall(61);
  // The two draws are separate, so a corner ball may get both deep phrases, one of them or
  // neither.
  if (store::RandomInt(10) <= 8) DeepBall(60);
  SendBallToOutfielderBehind();
  CheerHomeHit();
  MarkNextLineOffTheWall();
}

void DescribeFlyBallTriple() {
  game::CurrentPlay& play = game::Game().Play;
  narration::DescribeFlyBallStart();
  NameFielder();
  if (play.CatchPhraseFlag == 1 || play.HitPhraseFlag == 1) game::AddPlayLine({game::OneIn(10) ? "he can't get it" : narration::Phrase(71)});
  game::AddPlayLine({game::OneIn(10) ? "it's off the wall" : narration::Phrase(135)});
  // A fly triple is told as off the wall on each path through here, so its cut-off man is kept.
  play.ExtraBaseHitFlag = 1;
  play.ExtraBase.ExtraBasesLine = play.PlayLineCount;
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kOffTheWall);
  CheerHomeHit();
  TellParkWall();
  if (game::OneIn(2)) game::AddPlayLine({narration::Phrase(59)});
  MarkNextLineOffTheWall();
}

void DescribeGroundTriple() {
  game::CurrentPlay& play = game::Game().Play;
  play.HitDepth = game::BallDepth::Long;
  narration::DescribeGrounderStart();
  NameFielder();
  // Grounders count as deep from the start. Location 50 therefore keeps cut-off man 6, and
  // location 30 gets 4 in any case.
  play.ExtraBase.DeepBallFlag = 1;
  game::AddPlayLine({narration::Phrase(91)});
  ExclaimLine();
  if (game::OneIn(2)) game::ReplacePlayLine({"fair ball!"});
  // This draw comes second, so when both succeed the chalk line replaces "fair ball!".
  if (game::OneIn(20)) game::ReplacePlayLine({"just inside the chalk!"});
  CheerHomeHit();
  game::AddPlayLine({narration::Phrase(59)});
  play.ExtraBase.ExtraBasesLine = play.PlayLineCount;
  if (store::RandomInt(10) <= 9) game::AddPlayLine({narration::Phrase(61)});
  game::AddPlayLine({narration::Phrase(60)});
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kJustFair);
  game::PlayAnimationMarks().BallDownTheLine = true;
  if (play.CatchPhraseFlag == 1 || play.HitPhraseFlag == 1) {
    // The ball got past the infielder at the line, so the outfielder on that side takes over.
    if (play.HitLocation == 30) play.FielderPosition = 9;
    if (play.HitLocation == 50) play.FielderPosition = 7;
  }
}

}  // namespace zephra::engine
