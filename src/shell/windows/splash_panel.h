#pragma once

#include <QFrame>
#include <array>

#include "shell/splash/splash_photos.h"

class QLabel;

namespace zephra::shell {

// `SplashPicture`: the start-up splash over the centre of the main window,
// with the splash image, the logo in its frame, the loading line and up
// to eleven league players' photos. A click hides it.
class SplashPanel : public QFrame {
  Q_OBJECT

 public:
  explicit SplashPanel(QWidget* parent);

  // `DisplaySplashScreen`: lays the splash out over the opening screen's
  // left panel `news` (in the parent's coordinates), fills and shows it.
  void Display(const QRect& news);
  // Lays a shown splash out again over `news`, as the window takes its size.
  void FitTo(const QRect& news);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void LayOut(const QRect& news);
  bool ShowPhoto(const SplashPhoto& photo);

  QLabel* splashImage_;
  QLabel* logo_;
  QFrame* logoFrame_;
  QLabel* loading_;
  std::array<QLabel*, kSplashSlots> slots_{};
};

}  // namespace zephra::shell
