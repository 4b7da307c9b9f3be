#pragma once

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

}  // namespace zephra::platform
