#include "gamescreen/presentation/narrator_state.h"

namespace zephra::gamescreen {

NarratorState& Narrator() {
  static NarratorState state;
  return state;
}

void ResetNarratorMarks() {
  NarratorState& n = Narrator();
  n.PitcherAnnounced = {};
  n.BatterAnnounced = {};
  n.BatterSpoken = false;
  n.AnthemStarted = false;
  n.AnthemPlayed = false;
  n.PregameTextBuffer.clear();
  n.PreGameIntroductionShown = false;
}

}  // namespace zephra::gamescreen
