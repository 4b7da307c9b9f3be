#pragma once

#include <QObject>
#include <QTimer>
#include <array>

#include "platform/playback/game_timers.h"

// The game timers as Qt timers owned by a window.
namespace zephra::platform {

class QtGameTimers : public GameTimers {
 public:
  explicit QtGameTimers(QObject* owner);
  void SetHandler(GameTimer timer, std::function<void()> handler) override;
  void Start(GameTimer timer) override;
  void Stop(GameTimer timer) override;
  bool Running(GameTimer timer) const override;

 private:
  QTimer* Timer(GameTimer timer) const { return timers_[static_cast<std::size_t>(timer)]; }
  std::array<QTimer*, 4> timers_{};
};

}  // namespace zephra::platform
