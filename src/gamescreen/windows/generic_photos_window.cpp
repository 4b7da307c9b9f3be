/*
 * Runs the home-run banner's timer: it is created stopped, SetTimerOn starts and stops it, and
 * each tick runs the banner's routine before the callback redraws, so the redraw shows that tick's
 * changes.
 */
#include "gamescreen/windows/generic_photos_window.h"

#include "gamescreen/scoreboard/home_run_banner.h"

namespace zephra::gamescreen {

BBGenericPlayerPhotos::BBGenericPlayerPhotos(QWidget* parent, std::function<void()> redrawn)
    : QWidget(parent), timer_(new QTimer(this)), redrawn_(std::move(redrawn)) {
  setObjectName("BBGenericPlayerPhotos");
  hide();
  timer_->setObjectName("ScoreBoardHomeRunTimer");
  timer_->setInterval(kHomeRunTimerInterval);
  connect(timer_, &QTimer::timeout, this, [this] {
    ScoreBoardHomeRunTimer_Timer();
    redrawn_();
  });
}

void BBGenericPlayerPhotos::SetTimerOn(bool on) {
  if (on) {
    timer_->start();
  } else {
    timer_->stop();
  }
}

}  // namespace zephra::gamescreen
