#include "gamescreen/presentation/sound_state.h"

#include "game/state.h"

namespace zephra::gamescreen {

SoundState& Sound() {
  static SoundState state;
  return state;
}

void ResetGameSounds() {
  Sound().WalkUpPlayed = {};
  game::Game().Turns.AmbienceTicks = 9999;
}

}  // namespace zephra::gamescreen
