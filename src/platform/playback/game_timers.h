#pragma once

#include <array>
#include <cstddef>
#include <functional>

// The game's timers: `PauseTimer` (1 ms) steps a watched computer game,
// `AmbienceTimer` (5000 ms) keeps the crowd's sound going, `PlateTimer`
// (1000 ms) times the walk-up music, and the base coach's clock (1000 ms)
// counts a question's seconds down. Each runs its handler on every tick
// while it is on.
namespace zephra::platform {

enum class GameTimer { Pause, Ambience, Plate, BaseCoach };

// The timer's interval in milliseconds.
int TimerInterval(GameTimer timer);

class GameTimers {
 public:
  virtual ~GameTimers() = default;
  virtual void SetHandler(GameTimer timer, std::function<void()> handler) = 0;
  virtual void Start(GameTimer timer) = 0;
  virtual void Stop(GameTimer timer) = 0;
  virtual bool Running(GameTimer timer) const = 0;
};

// Timers that never tick: they only remember whether each is on.
class IdleGameTimers : public GameTimers {
 public:
  void SetHandler(GameTimer, std::function<void()>) override {}
  void Start(GameTimer timer) override { on_[static_cast<std::size_t>(timer)] = true; }
  void Stop(GameTimer timer) override { on_[static_cast<std::size_t>(timer)] = false; }
  bool Running(GameTimer timer) const override { return on_[static_cast<std::size_t>(timer)]; }

 private:
  std::array<bool, 4> on_{};
};

// The game window's timers, which the sounds of a game switch on and off;
// idle timers until the window installs its own (nullptr puts them back).
GameTimers& CurrentGameTimers();
void InstallGameTimers(GameTimers* timers);

}  // namespace zephra::platform
