/*
 * Keeps the pointer to the voice in use and turns numeric speak flags into modes.
 */
#include "platform/playback/speech.h"

namespace zephra::platform {

namespace {

Speech*& Installed() {
  static Speech* speech = nullptr;
  return speech;
}

SilentSpeech& Silent() {
  static SilentSpeech speech;
  return speech;
}

}  // namespace

Speech& CurrentSpeech() { return Installed() != nullptr ? *Installed() : Silent(); }

void InstallSpeech(Speech* speech) { Installed() = speech; }

SpeakMode SpeakModeOf(int flags) {
  // Flags are matched as whole values, not as bits, so 3 waits like 0.
  switch (flags) {
    case 1:
      return SpeakMode::Queue;
    case 2:
      return SpeakMode::PurgeAndWait;
    default:
      return SpeakMode::Wait;
  }
}

}  // namespace zephra::platform
