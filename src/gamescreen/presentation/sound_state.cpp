/*
 * Owns the one `SoundState`, built on first use, and clears the marks a new game must not inherit.
 */
#include "gamescreen/presentation/sound_state.h"

#include "game/state.h"
#include "gamescreen/presentation/narrator_state.h"

namespace zephra::gamescreen {

SoundState& Sound() {
  static SoundState state;
  return state;
}

void ResetGameSounds() {
  Sound().WalkUpPlayed = {};
  ResetNarratorMarks();
  // Far past the 10 + R(10) ticks that `HearTheGame` asks for before a rally sound.
  game::Game().Turns.AmbienceTicks = 9999;
}

}  // namespace zephra::gamescreen
