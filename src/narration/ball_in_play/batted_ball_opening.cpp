#include "narration/ball_in_play/batted_ball_opening.h"

#include "engine/game/play_lines.h"
#include "engine/state.h"
#include "narration/pre_pitch/pitch_scene.h"

namespace zephra::narration {

namespace {

constexpr int kBallInPlayMarker = 2;

struct LocationPhrase {
  int location, phrase;
};
constexpr LocationPhrase kLocationPhrases[] = {
    {1, 1},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},   {8, 8},   {9, 9},   {50, 10},
    {56, 11}, {64, 12}, {43, 13}, {30, 14}, {70, 15}, {78, 16}, {89, 17}, {90, 18},
};

}  // namespace

int LocationPhraseId(int location) {
  for (const LocationPhrase& p : kLocationPhrases) {
    if (p.location == location) return p.phrase;
  }
  return 0;
}

void StepBackOntoSwingLine() {
  engine::CurrentPlay& play = engine::Game().Play;
  engine::OpenPlayLine();
  // Only a line below the swing line can give way to it.
  if (Draw(10) > 7 || play.PlayLineCount < 2) return;
  --play.PlayLineCount;
  play.BatterPronounNext = false;
  const int line = play.PlayLineCount;
  play.BallInPlayLine = line;
  auto& markers = play.Cues.PlayMarkerCode;
  if (markers[line + 1] == kBallInPlayMarker) markers[line + 1] = 0;
  markers[line] = kBallInPlayMarker;
}

}  // namespace zephra::narration
