#pragma once

#include <string>
#include <vector>

#include "platform/playback/speech.h"

namespace zephra::test {

// Records every call to the narrator's voice in order, as "voice 0",
// "volume 50", "rate 1" and "speak 1 <text>" (the speak flags, then the text
// exactly as given); offers the voices a test sets. Installs itself while it
// lives.
class RecordingSpeech : public platform::Speech {
 public:
  RecordingSpeech() { platform::InstallSpeech(this); }
  ~RecordingSpeech() override { platform::InstallSpeech(nullptr); }
  RecordingSpeech(const RecordingSpeech&) = delete;
  RecordingSpeech& operator=(const RecordingSpeech&) = delete;

  std::vector<std::string> Voices() override { return VoiceNames; }
  void SetVoice(int index) override { Calls.push_back("voice " + std::to_string(index)); }
  void SetVolume(int volume) override { Calls.push_back("volume " + std::to_string(volume)); }
  void SetRate(int rate) override { Calls.push_back("rate " + std::to_string(rate)); }
  void Speak(std::string_view text, platform::SpeakMode mode) override {
    Calls.push_back("speak " + std::to_string(static_cast<int>(mode)) + " " + std::string(text));
    Spoken.emplace_back(text);
  }

  std::vector<std::string> Calls;
  std::vector<std::string> Spoken;  // the texts alone, in order
  std::vector<std::string> VoiceNames;
};

}  // namespace zephra::test
