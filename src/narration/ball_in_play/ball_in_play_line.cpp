#include "narration/ball_in_play/ball_in_play_line.h"

#include "game/state.h"
#include "narration/ball_in_play/batted_ball_opening.h"

namespace zephra::narration {

namespace {

constexpr int kBallInPlayMarker = 2;

}  // namespace

void OpenOnBallInPlayLine() {
  if (!OpenBattedBallLine(7)) return;
  game::CurrentPlay& play = game::Game().Play;
  const int line = play.PlayLineCount;
  play.BallInPlayLine = line;
  auto& markers = play.Cues.PlayMarkerCode;
  if (markers[line + 1] == kBallInPlayMarker) markers[line + 1] = 0;
  markers[line] = kBallInPlayMarker;
}

}  // namespace zephra::narration
