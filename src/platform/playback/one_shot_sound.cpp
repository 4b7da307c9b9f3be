/*
 * Keeps the pointer to the sound player in use, with a silent one as fallback.
 */
#include "platform/playback/one_shot_sound.h"

namespace zephra::platform {

namespace {

OneShotSound*& Installed() {
  static OneShotSound* sound = nullptr;
  return sound;
}

}  // namespace

SilentOneShotSound& DefaultOneShotSound() {
  static SilentOneShotSound sound;
  return sound;
}

OneShotSound& CurrentOneShotSound() { return Installed() != nullptr ? *Installed() : DefaultOneShotSound(); }

// Not owned: the object must live as long as it is installed.
void InstallOneShotSound(OneShotSound* sound) { Installed() = sound; }

}  // namespace zephra::platform
