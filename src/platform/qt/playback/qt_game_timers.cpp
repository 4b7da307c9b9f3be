/*
 * Makes one interval timer per game timer as a child of the owner, which thereby deletes them, and
 * passes handler, start and stop calls on to it.
 */
#include "platform/qt/playback/qt_game_timers.h"

namespace zephra::platform {

QtGameTimers::QtGameTimers(QObject* owner) {
  for (GameTimer timer : {GameTimer::Pause, GameTimer::Ambience, GameTimer::Plate, GameTimer::BaseCoach}) {
    auto* qtimer = new QTimer(owner);
    qtimer->setInterval(TimerInterval(timer));
    timers_[static_cast<std::size_t>(timer)] = qtimer;
  }
}

void QtGameTimers::SetHandler(GameTimer timer, std::function<void()> handler) {
  QTimer* qtimer = Timer(timer);
  // Without this a new handler would join the old one, and each timeout would run both.
  QObject::disconnect(qtimer, &QTimer::timeout, nullptr, nullptr);
  QObject::connect(qtimer, &QTimer::timeout, qtimer, std::move(handler));
}

void QtGameTimers::Start(GameTimer timer) { Timer(timer)->start(); }
void QtGameTimers::Stop(GameTimer timer) { Timer(timer)->stop(); }
bool QtGameTimers::Running(GameTimer timer) const { return Timer(timer)->isActive(); }

}  // namespace zephra::platform
