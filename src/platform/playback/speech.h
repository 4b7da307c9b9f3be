#pragma once

#include <string>
#include <string_view>
#include <vector>

// The narrator's text-to-speech voice. Voices are listed by description and
// chosen by their index, counted from 0; the volume runs 0..100 and the rate
// -10..10 (0 the voice's normal pace). The text is plain single-byte text:
// nothing in it is read as speech markup.
namespace zephra::platform {

// How `Speak` treats the text.
enum class SpeakMode {
  Wait = 0,          // speak and return once it is spoken
  Queue = 1,         // speak in the background, behind what is queued
  PurgeAndWait = 2,  // drop what is queued, then speak and wait
};

class Speech {
 public:
  virtual ~Speech() = default;
  virtual std::vector<std::string> Voices() = 0;
  // An index without a voice keeps the voice in use.
  virtual void SetVoice(int index) = 0;
  virtual void SetVolume(int volume) = 0;
  virtual void SetRate(int rate) = 0;
  virtual void Speak(std::string_view text, SpeakMode mode) = 0;
};

// Speaks nothing and offers no voice.
class SilentSpeech : public Speech {
 public:
  std::vector<std::string> Voices() override { return {}; }
  void SetVoice(int) override {}
  void SetVolume(int) override {}
  void SetRate(int) override {}
  void Speak(std::string_view, SpeakMode) override {}
};

Speech& CurrentSpeech();
// nullptr puts the silent voice back.
void InstallSpeech(Speech* speech);

// The speak flags 0, 1 and 2 as a mode; any other value waits.
SpeakMode SpeakModeOf(int flags);

}  // namespace zephra::platform
