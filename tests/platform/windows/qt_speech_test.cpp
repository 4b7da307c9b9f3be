#include "platform/qt/playback/qt_speech.h"

#include <gtest/gtest.h>

#include "platform/qt/playback/qt_waits.h"
#include "platform/playback/waits.h"

namespace zephra::platform {
namespace {

// Speaks a word through the machine's voice, silently; a machine without a
// voice skips it.
TEST(QtSpeechTest, AWordIsSpokenAndWaitedForThroughTheInstalledVoice) {
  QtSpeech speech;
  if (!speech.HasVoice()) GTEST_SKIP() << "no text-to-speech voice on this machine";
  const std::vector<std::string> voices = speech.Voices();
  ASSERT_FALSE(voices.empty());
  speech.SetVoice(static_cast<int>(voices.size()));  // no such voice: the one in use stays
  speech.SetVoice(0);
  speech.SetVolume(0);
  speech.SetRate(1);
  QtWaiter waiter;
  InstallWaiter(&waiter);
  speech.Speak(" one", SpeakMode::Queue);
  speech.Speak(" two", SpeakMode::PurgeAndWait);
  InstallWaiter(nullptr);
}

}  // namespace
}  // namespace zephra::platform
