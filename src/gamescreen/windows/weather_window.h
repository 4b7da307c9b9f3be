#pragma once

#include <QDialog>

class QLabel;

namespace zephra::gamescreen {

// `BBWEATHER` ("Weather Report"): the weather of the game in progress, with
// the game window's weather picture. "Ok" hides it.
class BBWEATHER : public QDialog {
  Q_OBJECT

 public:
  explicit BBWEATHER(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();

  QLabel* weatherImage_;
  QLabel* dayNightLabel_;
  QLabel* tempLabel_;
  QLabel* windLabel_;
  QLabel* precipLabel_;
  QLabel* cloudCoverLabel_;
};

// Shows the weather report modally.
void OpenBBWEATHER();
// The game window's Reports > "Weather": a game without weather draws it
// first; after the report the game window skips its next activation.
void WeatherMenuClick();

}  // namespace zephra::gamescreen
