/*
 * Puts small sets of marked games into the test store and checks which one NextMarkedGame picks.
 * The date decides first, then computer before human managers, then the lower start value, and the
 * place in the schedule settles ties. AddScheduledGame returns the schedule number the
 * expectations compare, and a game whose status is no longer 'N' drops out of the choice.
 */
#include <gtest/gtest.h>

#include "season/game_selection.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/store_test.h"
#include "season/schedule_fixture.h"

namespace zephra::season {
namespace {

using test::AddScheduledGame;

// Home teams 2 and 42 lie three time zones apart, so a test picks a game's zone by its home team.
class GameSelectionTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Managers(2).TimeZone = 0;   // eastern
    store::Managers(42).TimeZone = 3;  // western
  }
};

TEST_F(GameSelectionTest, AnEasternNightGameStartsAfterAWesternDayGame) {
  const int eastNight = AddScheduledGame({.visitor = 1, .home = 2, .status = 'N', .dayNight = 'N'});
  const int westDay = AddScheduledGame({.visitor = 41, .home = 42, .status = 'N', .dayNight = 'D'});
  EXPECT_EQ(StartValue(eastNight), 7);
  EXPECT_EQ(StartValue(westDay), 4);
  EXPECT_EQ(NextMarkedGame(), westDay);
}

// One 'H' on either side makes a game human. Both games share home team 2, so the time zone can't
// break the tie.
TEST_F(GameSelectionTest, TiesGoToTheHigherComputerGameAndTheLowerHumanGame) {
  struct Case {
    const char* managers;
    int expected;  // 1 the first entry, 2 the second
  };
  for (const Case& c : {Case{"CC", 2}, Case{"HC", 1}, Case{"CH", 1}}) {
    // Without this, the marked games of the last case would still compete with the two added here.
    store::League().ScheduleCount = 0;
    const int first = AddScheduledGame({.visitor = 1, .home = 2, .status = 'N', .managers = c.managers});
    const int second = AddScheduledGame({.visitor = 41, .home = 2, .status = 'N', .managers = c.managers});
    EXPECT_EQ(NextMarkedGame(), c.expected == 1 ? first : second) << c.managers;
  }
}

// The human game is a western day game and the computer game an eastern night game, so the manager
// outranks the start time. The game of day 1 then beats both, though two humans manage it.
TEST_F(GameSelectionTest, ComputerGamesOfTheDateComeBeforeHumanOnesAndEarlierDatesFirst) {
  const int human = AddScheduledGame({.home = 42, .day = 3, .status = 'N', .managers = "HC", .dayNight = 'D'});
  const int computer = AddScheduledGame({.home = 2, .day = 3, .status = 'N', .managers = "CC", .dayNight = 'N'});
  EXPECT_EQ(NextMarkedGame(), computer);
  const int earlier = AddScheduledGame({.home = 2, .day = 1, .status = 'N', .managers = "HH"});
  EXPECT_EQ(NextMarkedGame(), earlier);
  store::SetStatus(store::League().Schedule[earlier], 'P');
  store::SetStatus(store::League().Schedule[computer], 'P');
  EXPECT_EQ(NextMarkedGame(), human);
  // With no 'N' left the answer is 0, which is no schedule number.
  store::SetStatus(store::League().Schedule[human], 'U');
  EXPECT_EQ(NextMarkedGame(), 0);
}

TEST_F(GameSelectionTest, TheFirstGameOfADoubleHeaderGoesFirst) {
  const int second = AddScheduledGame({.status = 'N', .dayNight = 'D', .gameOfDay = 2});
  const int first = AddScheduledGame({.status = 'N', .dayNight = 'D', .gameOfDay = 1});
  EXPECT_EQ(StartValue(first), 0);
  EXPECT_EQ(StartValue(second), 4);
  EXPECT_EQ(NextMarkedGame(), first);
}

// Manager letters other than "C" and "H", and start values past 20, are
// still taken, as the earliest marked game.
TEST_F(GameSelectionTest, AGameNeitherPassTakesIsTheFallback) {
  const int odd = AddScheduledGame({.status = 'N', .managers = "XY"});
  EXPECT_EQ(NextMarkedGame(), odd);
}

}  // namespace
}  // namespace zephra::season
