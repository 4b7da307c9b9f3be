/*
 * Makes up a ball in play, a line drive, an infield ball or a deep fly, and closes each with the
 * same three lines. The helpers set the fielder and hit location on the current play and add its
 * lines; nothing here records an out, a run or a runner's move.
 */
#include "engine/events/time_called.h"

#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/state.h"
#include "narration/phrase_builders.h"
#include "narration/play_commentary.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

void LineDriveToOutfield() {
  CurrentPlay& play = Game().Play;
  narration::ColorBatterSwingPhrase();
  play.FielderPosition = play.HitLocation = RandomInt(3) + 6;
  narration::DescribeLineDriveStart();
  narration::DescribeBaseHit();
}

// Fielded by the first or second baseman, the third baseman or the
// shortstop; the last line is marked.
void BallOnInfield() {
  CurrentPlay& play = Game().Play;
  AddPlayLine({Phrase(19)});
  if (RandomInt(7) == 1) {
    play.PlayEventFlagA = 1;
    AddPlayLine({Phrase(292)});
  }
  if (RandomInt(2) == 1) AddPlayLine({"on the infield"});
  const int position = RandomInt(4) + 2;
  play.FielderPosition = play.HitLocation = position;
  AddPlayLine({Phrase(position)});
  play.FielderNameText = FielderName(position);
  AddPlayLine({Phrase(35), " ", play.FielderNameText.View()});
  AddPlayLine({Phrase(34)});
  // The marked lines count from 1, so the count is raised before the store; when the list is full
  // the line goes unmarked.
  if (play.MarkedLineCount < decltype(play.MarkedLines)::kHi) play.MarkedLines[++play.MarkedLineCount] = play.PlayLineCount;
}

void DeepFly() {
  CurrentPlay& play = Game().Play;
  narration::ColorBatterSwingPhrase();
  play.HitLocation = RandomInt(2) == 1 ? 89 : 78;
  play.FielderPosition = 8;
  play.HitDepthDetail = BallDepth::LongPlus;
  narration::DescribeFlyBallStart();
  AddPlayLine({Phrase(54)});
  AddPlayLine({Phrase(44)});
}

}  // namespace

void ResolveTimeCalled() {
  // The draw runs from 1 to 100, which gives 20% line drives, 50% infield balls and 30% deep
  // flies.
  const int d = RandomInt(100);
  if (d <= 20) {
    LineDriveToOutfield();
  } else if (d <= 70) {
    BallOnInfield();
  } else {
    DeepFly();
  }
  AddPlayLine({"..."});
  AddPlayLine({Phrase(298)});
  AddPlayLine({Phrase(349)});
}

}  // namespace zephra::engine
