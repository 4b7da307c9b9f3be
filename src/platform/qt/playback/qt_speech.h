#pragma once

#include <deque>
#include <memory>

#include <QString>

#include "platform/playback/speech.h"

class QTextToSpeech;

// The narrator's voice over Qt TextToSpeech, on the flite engine where it is
// installed. The engine is started on first use, so a run that never speaks
// never loads it. Queued texts are spoken one after another; a waiting speak
// keeps the window answering through the installed waiter.
namespace zephra::platform {

class QtSpeech : public Speech {
 public:
  QtSpeech();
  ~QtSpeech() override;
  QtSpeech(const QtSpeech&) = delete;
  QtSpeech& operator=(const QtSpeech&) = delete;

  std::vector<std::string> Voices() override;
  void SetVoice(int index) override;
  void SetVolume(int volume) override;
  void SetRate(int rate) override;
  void Speak(std::string_view text, SpeakMode mode) override;

  // True once the engine started and offers at least one voice.
  bool HasVoice();

 private:
  QTextToSpeech* Engine();
  void SpeakNext();
  bool Busy() const;

  std::unique_ptr<QTextToSpeech> engine_;
  bool engineTried_ = false;
  std::deque<QString> queue_;
  int voice_ = -1;
};

}  // namespace zephra::platform
