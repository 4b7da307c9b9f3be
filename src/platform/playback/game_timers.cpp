/*
 * Gives each game timer its interval and keeps the pointer to the timers in use.
 */
#include "platform/playback/game_timers.h"

namespace zephra::platform {

int TimerInterval(GameTimer timer) {
  switch (timer) {
    case GameTimer::Pause:
      return 1;
    case GameTimer::Ambience:
      return 5000;
    case GameTimer::Plate:
    case GameTimer::BaseCoach:
      return 1000;
  }
  // Reached only by a value outside the enum.
  return 1000;
}

namespace {

GameTimers*& Installed() {
  static GameTimers* timers = nullptr;
  return timers;
}

}  // namespace

GameTimers& CurrentGameTimers() {
  static IdleGameTimers idle;
  return Installed() != nullptr ? *Installed() : idle;
}

// The pointer is not owned, so the timers must outlive their installation.
void InstallGameTimers(GameTimers* timers) { Installed() = timers; }

}  // namespace zephra::platform
