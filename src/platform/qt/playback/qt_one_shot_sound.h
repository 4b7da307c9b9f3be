#pragma once

#include <memory>

#include "platform/playback/one_shot_sound.h"

class QSoundEffect;

// One-shot sounds over Qt Multimedia's sound effect, made on first use
// where a player can be made here; silent otherwise. A new sound stops the
// one still playing.
namespace zephra::platform {

class QtOneShotSound : public OneShotSound {
 public:
  QtOneShotSound();
  ~QtOneShotSound() override;
  void Play(std::string_view path) override;

 private:
  std::unique_ptr<QSoundEffect> effect_;
  bool unavailable_ = false;
};

}  // namespace zephra::platform
