/*
 * Opens a line first and compares counts, so only a line really added is taken back: 4 to 5
 * returns to 4, while a count stuck at 4 stays.
 */
#include "narration/ball_in_play/batted_ball_opening.h"

#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/pre_pitch/pitch_scene.h"

namespace zephra::narration {

bool OpenBattedBallLine(int upTo) {
  game::CurrentPlay& play = game::Game().Play;
  const int before = play.PlayLineCount;
  game::OpenPlayLine();
  const bool back = Draw(10) <= upTo;
  if (!back || before < 1 || play.PlayLineCount != before + 1) return false;
  --play.PlayLineCount;
  play.BatterPronounNext = false;
  return true;
}

}  // namespace zephra::narration
