#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/qt_modal.h"
#include "store/setup/setup_state.h"
#include "support/demo_league.h"

namespace zephra::gamescreen {
namespace {

class WeatherMenuWindowTest : public GameWindowTest {
 protected:
  void SetUp() override {
    SetUpTwoPeoplesDemoGame();
  }
};

// Reports > "Weather" shows the report; weather is drawn only for a game
// that has none, so a report never changes a chosen day's rain.
TEST_F(WeatherMenuWindowTest, TheWeatherEntryShowsTheReportAndDrawsOnlyMissingWeather) {
  BBPLAYGAME& window = Shown();
  QAction* entry = window.findChild<QAction*>("WeatherMenu");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), "Weather");
  for (const int temperature : {0, 65}) {
    game::GameWeather& w = game::Game().Weather;
    w.Temperature = temperature;
    w.RainChance = 35;
    Screen().SkipNextActivation = false;
    QString shown;
    platform::ActOnNextModal([&shown](QWidget* report) {
      shown = report->objectName();
      report->hide();
    });
    entry->trigger();
    platform::ActOnNextModal({});
    EXPECT_EQ(shown, "BBWEATHER") << temperature;
    EXPECT_TRUE(Screen().SkipNextActivation) << temperature;
    if (temperature > 0) {
      EXPECT_EQ(w.Temperature, temperature);
      EXPECT_EQ(w.RainChance, 35);
    } else {
      EXPECT_GT(w.Temperature, 0) << "the weather is drawn first";
    }
  }
}

// A click on the weather icon, the wind or the pre-game frame's weather
// picture opens the same report.
TEST_F(WeatherMenuWindowTest, TheWeatherIconsAndTheWindOpenTheReport) {
  BBPLAYGAME& window = Shown();
  for (const char* name : {"WeatherImage", "WindLabel", "PlayBallWeatherImage"}) {
    auto* control = window.findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name;
    QString shown;
    platform::ActOnNextModal([&shown](QWidget* report) {
      shown = report->objectName();
      report->hide();
    });
    // Sent straight to the control: the icon shows only once weather is drawn.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    platform::ActOnNextModal({});
    EXPECT_EQ(shown, "BBWEATHER") << name;
  }
}

}  // namespace
}  // namespace zephra::gamescreen
