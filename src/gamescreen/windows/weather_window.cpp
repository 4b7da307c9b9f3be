/*
 * Shows a modal weather report whose labels are built once in the constructor and filled anew on
 * every show. WeatherMenuClick first makes sure the game has weather, then OpenBBWEATHER runs the
 * dialog; showEvent calls Fill, which reads the report and borrows the picture of the game window.
 */
#include "gamescreen/windows/weather_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/step/game_weather.h"
#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/weather_report.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"

namespace zephra::gamescreen {

BBWEATHER::BBWEATHER(QWidget* parent) : QDialog(parent) {
  setObjectName("BBWEATHER");
  setWindowTitle("Weather Report");
  auto* layout = new QVBoxLayout(this);
  // The layout stacks the labels in the order of these calls, so moving a call moves its row.
  const auto label = [&](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    layout->addWidget(l);
    return l;
  };
  weatherImage_ = label("WeatherImage");
  dayNightLabel_ = label("DayNightLabel");
  tempLabel_ = label("TempLabel");
  windLabel_ = label("WindLabel");
  precipLabel_ = label("PrecipLabel");
  // Nothing reports a cloud cover: the label stays hidden.
  cloudCoverLabel_ = label("CloudCoverLabel");
  cloudCoverLabel_->hide();
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("Command1");
  layout->addWidget(ok);
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);
}

void BBWEATHER::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Fill();
}

void BBWEATHER::Fill() {
  const WeatherReport report = BuildWeatherReport();
  const BBPLAYGAME* game = BBPLAYGAME::Instance();
  // The lookup goes by object name, so the game window's label must keep the name "WeatherImage".
  // Without a game window the picture is null, and the label below gets an empty pixmap and is
  // hidden.
  const QLabel* picture = game != nullptr ? game->findChild<QLabel*>("WeatherImage") : nullptr;
  // Three text heights, but at least 48: a hint of 20 gives 60, a hint of 12 gives 48.
  const int side = std::max(48, dayNightLabel_->sizeHint().height() * 3);
  weatherImage_->setFixedSize(side, side);
  weatherImage_->setScaledContents(true);
  weatherImage_->setPixmap(picture != nullptr ? picture->pixmap() : QPixmap());
  // isVisible is also false while the game window itself is hidden.
  weatherImage_->setVisible(picture != nullptr && picture->isVisible());
  dayNightLabel_->setText(platform::ToQString(report.DayNightText));
  dayNightLabel_->setStyleSheet(report.Day ? "QLabel { color: black; background: yellow; }"
                                           : "QLabel { color: white; background: #000080; }");
  tempLabel_->setText(platform::ToQString(report.TempText));
  windLabel_->setText(platform::ToQString(report.WindText));
  precipLabel_->setText(platform::ToQString(report.PrecipText));
}

void OpenBBWEATHER() {
  BBWEATHER window;
  platform::RunModal(&window);
}

void WeatherMenuClick() {
  // With weather chosen the draw would only clear the rain chance: a
  // report leaves the game as it is.
  if (game::Game().Weather.Temperature <= 0) engine::SetGameWeather();
  OpenBBWEATHER();
  Screen().SkipNextActivation = true;
}

}  // namespace zephra::gamescreen
