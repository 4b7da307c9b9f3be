#include "gamescreen/presentation/play_presentation.h"
#include "gamescreen/windows/game_window/game_window.h"

// The window runs the shown play's animation and shows each change.
namespace zephra::gamescreen {

void BBPLAYGAME::BeginPlayAnimation() {
  BeginShownPlay();
  ApplyTable();
}

bool BBPLAYGAME::AnimatePlayLine(int line) {
  const bool shown = gamescreen::AnimatePlayLine(line);
  ApplyTable();
  return shown;
}

void BBPLAYGAME::AnimateAddedLine(int line) {
  gamescreen::AnimateAddedLine(line);
  ApplyTable();
}

void BBPLAYGAME::FinishPlayAnimation() {
  FinishShownPlay();
  ApplyTable();
}

}  // namespace zephra::gamescreen
