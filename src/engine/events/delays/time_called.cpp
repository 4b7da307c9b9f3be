/*
 * Starts one of three kinds of batted ball and ends each with the same closing lines. The helpers
 * put the fielder and the hit's location into the current play before they call the narration that
 * describes the ball, since those functions take no arguments.
 */
#include "engine/events/delays/time_called.h"

#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

void LineDriveToOutfield() {
  game::CurrentPlay& play = game::Game().Play;
  narration::ColorBatterSwingPhrase();
  // The draw of 1..3 becomes 7..9, the three outfield positions.
  play.FielderPosition = play.HitLocation = RandomInt(3) + 6;
  narration::DescribeLineDriveStart();
  narration::DescribeBaseHit();
}

// Fielded by the first or second baseman, the third baseman or the
// shortstop; the last line is marked.
void BallOnInfield() {
  game::CurrentPlay& play = game::Game().Play;
  game::AddPlayLine({narration::Phrase(19)});
  if (RandomInt(7) == 1) {
    play.PlayEventFlagA = 1;
    game::AddPlayLine({narration::Phrase(292)});
  }
  if (RandomInt(2) == 1) game::AddPlayLine({"on the infield"});
  // Gives 3..6, so neither pitcher nor catcher is picked; the same number also serves as the
  // phrase number below.
  const int position = RandomInt(4) + 2;
  play.FielderPosition = play.HitLocation = position;
  game::AddPlayLine({narration::Phrase(position)});
  play.FielderNameText = game::FielderName(position);
  game::AddPlayLine({narration::Phrase(35), " ", play.FielderNameText.View()});
  game::AddPlayLine({narration::Phrase(34)});
  // Marks the line just added by its number. The count is tested before it is raised, so the index
  // never passes kHi, and with a full list the mark is dropped.
  if (play.MarkedLineCount < decltype(play.MarkedLines)::kHi) play.MarkedLines[++play.MarkedLineCount] = play.PlayLineCount;
}

void DeepFly() {
  game::CurrentPlay& play = game::Game().Play;
  narration::ColorBatterSwingPhrase();
  play.HitLocation = RandomInt(2) == 1 ? 89 : 78;
  play.FielderPosition = 8;
  play.HitDepthDetail = game::BallDepth::LongPlus;
  narration::DescribeFlyBallStart();
  game::AddPlayLine({narration::Phrase(54)});
  game::AddPlayLine({narration::Phrase(44)});
}

}  // namespace

void ResolveTimeCalled() {
  const int d = RandomInt(100);
  // Of 100 draws, 20 give the line drive, 50 the infield ball and 30 the deep fly.
  if (d <= 20) {
    LineDriveToOutfield();
  } else if (d <= 70) {
    BallOnInfield();
  } else {
    DeepFly();
  }
  game::AddPlayLine({"..."});
  game::AddPlayLine({narration::Phrase(298)});
  game::AddPlayLine({narration::Phrase(349)});
}

}  // namespace zephra::engine
