/*
 * Opens the "Ballpark Info" window from the menu of a running demo game and checks that it shows
 * the current park with the factors of the home team's season. The tests plant factors in
 * store::Parks first, read the boxes while the modal window is up, and look at the tables again
 * after it has closed. Showing a normal park leaves its factors alone, while showing the neutral
 * park sets those of the home season back to 100.
 */
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "gamescreen/windows/game_window_test.h"
#include "park_windows_fixture.h"
#include "platform/qt/qt_modal.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"

// "Ballpark Info", from the game window's "Ball Park &Info".
namespace zephra::gamescreen {
namespace {

class BallparkInfoWindowTest : public GameWindowTest {
 protected:
  void SetUp() override { SetUpTwoPeoplesDemoGame(); }

  void FromTheGame(const std::function<void(QWidget*)>& act) {
    BBPLAYGAME& window = Shown();
    bool opened = false;
    // The trigger below blocks while the modal window is open, so the checks and the closing click
    // must be handed over beforehand.
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = true;
      EXPECT_EQ(shown->objectName(), "BBBALLPARKINFO");
      act(shown);
      zephra::test::SaveWindowShots(*shown);
      shown->findChild<QPushButton*>("Command1")->click();
      EXPECT_FALSE(shown->isVisible());
    });
    window.findChild<QAction*>("BallParkInfoMenu")->trigger();
    // Clears the action if no window came up. It refers to locals of this function and must not
    // run for a later modal window.
    platform::ActOnNextModal({});
    EXPECT_TRUE(opened);
  }
  static QString Text(QWidget* window, const char* name) { return window->findChild<QLineEdit*>(name)->text(); }
};

TEST_F(BallparkInfoWindowTest, ShowsTheHomeParkAndItsFactorsOfTheHomeSeason) {
  // The game's park: the home team's.
  const int park = store::Teams(41).HomePark;
  store::Ballparks().CurrentPark = park;
  const int season = store::Teams(41).Season;
  // Boxes show the distance from 100, so 112 reads "12" and 91 reads "-9". The 140 belongs to 1990
  // and shows as "40" once that season is chosen.
  store::Parks(park).HitFactors(season, 2) = 112;
  store::Parks(park).InfieldErrorFactors[season] = 91;
  store::Parks(park).HomeRunFactors(1990, 1) = 140;
  FromTheGame([&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Ballpark Info");
    EXPECT_EQ(Text(window, "NAMEText"), "Timber Park");
    EXPECT_EQ(window->findChild<QGroupBox*>("STATFRAME")->title(), "Timber Park Statistical Impact");
    EXPECT_EQ(window->findChild<QListWidget*>("YEARLIST")->currentItem()->text(), QString::number(season));
    EXPECT_EQ(Text(window, "HText(2)"), "12");
    EXPECT_EQ(Text(window, "EText"), "-9");
    EXPECT_TRUE(window->findChild<QLineEdit*>("DISTANCEText(3)")->isReadOnly());
    window->findChild<QListWidget*>("YEARLIST")->setCurrentRow(1990 - 1876);
    EXPECT_EQ(Text(window, "HRText(1)"), "40");
  });
  EXPECT_EQ(store::Parks(park).HitFactors(season, 2), 112) << "nothing is edited";
}

TEST_F(BallparkInfoWindowTest, TheNeutralParkShowsItsHomeSeasonNeutral) {
  store::Ballparks().CurrentPark = 1;
  const int season = store::Teams(41).Season;
  // Two neighbouring seasons get the same wrong value, so the test can tell a reset of the home
  // season from a reset of the whole table.
  store::Parks(1).DoubleFactors(season, 1) = 130;
  store::Parks(1).DoubleFactors(season - 1, 1) = 130;
  FromTheGame([&](QWidget* window) {
    for (const char* name : {"HText(1)", "DText(1)", "TText(2)", "HRText(2)", "EText"}) {
      EXPECT_EQ(Text(window, name), "0") << name;
    }
  });
  EXPECT_EQ(store::Parks(1).DoubleFactors(season, 1), 100);
  EXPECT_EQ(store::Parks(1).DoubleFactors(season - 1, 1), 130) << "only the home season's factors";
}

}  // namespace
}  // namespace zephra::gamescreen
