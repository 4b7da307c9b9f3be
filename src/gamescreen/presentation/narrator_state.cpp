/*
 * Holds the narrator's one run-long state, built on first use, and clears its marks for a new game
 * or a single batter.
 */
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

void ForgetBatterAnnounced(int column, int side, int slot) {
  // A column, side or slot outside the arrays is ignored.
  if (column < 0 || column >= kAnnouncedColumns || side < 1 || side > 2 || slot < 1 || slot > store::kRosterSlots) return;
  Narrator().BatterAnnounced[column](side, slot) = false;
}

}  // namespace zephra::gamescreen
