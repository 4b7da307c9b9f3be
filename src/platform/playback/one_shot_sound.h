#pragma once

#include <string>
#include <string_view>

// A short sound played once without waiting for it, as the connection
// sounds of internet play are. A sound that cannot be played is skipped.
namespace zephra::platform {

class OneShotSound {
 public:
  virtual ~OneShotSound() = default;
  virtual void Play(std::string_view path) = 0;
};

// Plays nothing and keeps the last file asked for.
class SilentOneShotSound : public OneShotSound {
 public:
  void Play(std::string_view path) override { LastFile = path; }
  std::string LastFile;
};

OneShotSound& CurrentOneShotSound();
// nullptr puts the silent one back.
void InstallOneShotSound(OneShotSound* sound);
// The silent one in use while none is installed, for tests to read.
SilentOneShotSound& DefaultOneShotSound();

}  // namespace zephra::platform
