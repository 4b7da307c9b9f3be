#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

namespace zephra::gamescreen {

// The hidden window that holds the home-run banner's 333 ms timer; the
// generic player pictures it stands for are files of the program folder.
class BBGenericPlayerPhotos : public QWidget {
 public:
  // `redrawn` applies the game window's table after each tick.
  BBGenericPlayerPhotos(QWidget* parent, std::function<void()> redrawn);

  void SetTimerOn(bool on);
  QTimer& ScoreBoardHomeRunTimer() { return *timer_; }

 private:
  QTimer* timer_;
  std::function<void()> redrawn_;
};

}  // namespace zephra::gamescreen
