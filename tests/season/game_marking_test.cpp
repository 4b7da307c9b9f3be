/*
 * Checks how play commands change the status letters of scheduled games: 'U' unplayed, 'N' marked
 * to play, 'P' played, with 'D' left alone. Each test adds a few games to an otherwise small
 * schedule, gives a command and reads back the statuses, the recorded dialogs and the shared run
 * and game state. The tests cover the date choices, the league filter, refusals and questions, and
 * the clearing of marks on pause and on closing.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/game_marking.h"
#include "season/schedule_fixture.h"
#include "season/state.h"
#include "season/autoplay/unattended_game.h"
#include "store/league/league_tables.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::season {
namespace {

using test::AddScheduledGame;
using test::StatusOf;

class GameMarkingTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Schedule saves go to the league folder, so it is pointed at the test's own folder once the
    // base set-up is done.
    store::Folders().LeagueFolder = folder_.Path();
  }
  test::RecordingDialogs dialogs_;
};

TEST_F(GameMarkingTest, PlayThroughMarksEveryUnplayedGameUpToTheDate) {
  const int march = AddScheduledGame({.month = 3, .day = 30});
  const int april = AddScheduledGame({.month = 4, .day = 28});
  const int may1 = AddScheduledGame({.month = 5, .day = 1});
  const int may10 = AddScheduledGame({.month = 5, .day = 10});
  const int may11 = AddScheduledGame({.month = 5, .day = 11});
  const int june = AddScheduledGame({.month = 6, .day = 2});
  // Its date lies within the range, so only its status keeps it from being marked.
  const int played = AddScheduledGame({.month = 4, .day = 2, .status = 'P'});
  MarkPlayDay(PlayDayChoice::Through, 5, 10);
  for (int n : {march, april, may1, may10}) EXPECT_EQ(StatusOf(n), 'N') << n;
  for (int n : {may11, june}) EXPECT_EQ(StatusOf(n), 'U') << n;
  EXPECT_EQ(StatusOf(played), 'P');
}

TEST_F(GameMarkingTest, ThePlayButtonsMarkTheirDates) {
  struct Case {
    PlayDayChoice choice;
    std::string expected;  // the statuses of the five games after marking
  };
  // Letter i is the status of game i. Month gives "NNNUD": May 4 is marked although it comes
  // before the chosen May 5, July 5 is not, and the 'D' game stays as it was even on the chosen
  // day.
  const Case cases[] = {{PlayDayChoice::Day, "UNUUD"},
                        {PlayDayChoice::Month, "NNNUD"},
                        {PlayDayChoice::AllGames, "NNNND"}};
  for (const Case& c : cases) {
    // Emptying the schedule makes the next five games numbers 1 to 5 again, which the loop below
    // relies on.
    store::League().ScheduleCount = 0;
    AddScheduledGame({.month = 5, .day = 4});
    AddScheduledGame({.month = 5, .day = 5});
    AddScheduledGame({.month = 5, .day = 31});
    AddScheduledGame({.month = 7, .day = 5});
    AddScheduledGame({.month = 5, .day = 5, .status = 'D'});
    MarkPlayDay(c.choice, 5, 5);
    std::string statuses;
    for (int n = 1; n <= 5; ++n) statuses += StatusOf(n);
    EXPECT_EQ(statuses, c.expected);
  }
}

// League 2 is teams 41..80 and 221..240: a game of two extra league-1 teams
// (201..220) is not one of league 2's.
TEST_F(GameMarkingTest, TheLeagueFilterFollowsTheTeamsLeagues) {
  const int mixed = AddScheduledGame({.visitor = 3, .home = 45});
  const int extraOne = AddScheduledGame({.visitor = 205, .home = 210});
  const int extraTwo = AddScheduledGame({.visitor = 225, .home = 1});
  const int leagueOne = AddScheduledGame({.visitor = 1, .home = 2});
  struct Case {
    int filter;
    std::string expected;
  };
  // One team in the league is enough. Filter 2 takes the first game for its home team 45 and the
  // third for its visitor 225; filter 1 takes those same games for teams 3 and 1. Filter 0 takes
  // every game.
  for (const Case& c : {Case{0, "NNNN"}, Case{1, "NNNN"}, Case{2, "NUNU"}}) {
    // The previous filter's marks would otherwise carry over and hide a game that this one leaves
    // out.
    for (int n : {mixed, extraOne, extraTwo, leagueOne}) store::SetStatus(store::League().Schedule[n], 'U');
    store::League().LeagueRules.AutoplayDisplayChoice = static_cast<std::uint8_t>(c.filter);
    MarkPlayDay(PlayDayChoice::AllGames, 4, 1);
    std::string statuses;
    for (int n : {mixed, extraOne, extraTwo, leagueOne}) statuses += StatusOf(n);
    EXPECT_EQ(statuses, c.expected) << c.filter;
  }
}

TEST_F(GameMarkingTest, PlayingOutOfOrderIsAskedAndNoPlaysNothing) {
  const int april3 = AddScheduledGame({.day = 3});
  const int april5 = AddScheduledGame({.day = 5});
  PlayDayCommand(PlayDayChoice::Day, 4, 5);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].kind, "yesno");
  EXPECT_EQ(dialogs_.shown[0].text, "There are unplayed games for Apr 3. Continue out of order?");
  EXPECT_EQ(dialogs_.shown[0].title, "Play games out of order?");
  // Marking comes before the question, and declining does not undo it: the April 5 game keeps its
  // 'N' although no run starts and no game becomes current.
  EXPECT_EQ(StatusOf(april5), 'N');
  EXPECT_EQ(StatusOf(april3), 'U');
  EXPECT_FALSE(RunState().AutoPlayTimerOn);
  EXPECT_EQ(game::Game().CurrentScheduleGame, 0);
}

TEST_F(GameMarkingTest, ACommandWithNothingMarkedSaysSo) {
  // A played game is not marked again, so even the widest choice finds nothing to play.
  AddScheduledGame({.status = 'P'});
  PlayDayCommand(PlayDayChoice::AllGames, 4, 1);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "No games are selected to play");
  EXPECT_FALSE(game::Game().GameInProgress);
}

// A game whose teams are not league teams is put back and named once the
// run is over, so the next run does not stop on it again; the run does not
// claim that every requested game was played.
TEST_F(GameMarkingTest, AGameOfNonLeagueTeamsIsUnmarkedAndNamed) {
  const int game = AddScheduledGame({.visitor = 7, .home = 8, .month = 6, .day = 2});
  PlayDayCommand(PlayDayChoice::AllGames, 6, 2);
  EXPECT_EQ(StatusOf(game), 'U');
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  // Only the part that names the game is matched, so the wording around it may change freely.
  EXPECT_NE(dialogs_.shown[0].text.find("Game 1, 6/2, team 7 at team 8"), std::string::npos);
  EXPECT_FALSE(RunState().AutoPlayTimerOn);
}

TEST_F(GameMarkingTest, TileCommandsRefuseHumanGamesAndWaitForTheGameInProgress) {
  // One human manager out of the two is enough for the refusal.
  const int human = AddScheduledGame({.managers = "HC"});
  TileAutoCommand(human);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Invalid choice for a human managed game!");
  EXPECT_EQ(dialogs_.shown[0].title, "Invalid Selection!");
  EXPECT_EQ(StatusOf(human), 'U');
  const int computer = AddScheduledGame({});
  // Set by hand, without a real game. The computer game is otherwise acceptable, so its unchanged
  // 'U' comes from this flag.
  game::Game().GameInProgress = true;
  TileAutoCommand(computer);
  TilePlayCommand(computer);
  EXPECT_EQ(StatusOf(computer), 'U');
}

TEST_F(GameMarkingTest, PauseAndClosingClearTheMarksAndSaveThem) {
  AddScheduledGame({.status = 'N'});
  AddScheduledGame({.status = 'P'});
  PauseCommand();
  EXPECT_EQ(StatusOf(1), 'U');
  EXPECT_TRUE(RunState().PauseRequested);
  // Read back from disk, since the status in memory alone would not show that the cleared mark was
  // saved. Record numbers start at 1, like the schedule's.
  const store::RecordFile file(store::Folders().LeagueFolder / store::League().ScheduleFileName, store::kScheduleRecordLength);
  EXPECT_TRUE(store::HasStatus(file.Read<store::ScheduleRecord>(1), 'U'));

  store::SetStatus(store::League().Schedule[1], 'N');
  game::Game().GameInProgress = true;
  // The order of the two calls matters: the first finds a game in progress, refuses to close,
  // clears the marks and ends the game; the second then finds nothing in the way and agrees.
  EXPECT_FALSE(QueryUnload());
  EXPECT_EQ(StatusOf(1), 'U');
  EXPECT_FALSE(game::Game().GameInProgress);
  EXPECT_TRUE(QueryUnload());
}

// A game that stops being in progress without being over ends the wait.
TEST_F(GameMarkingTest, AGameStoppedBeforeItsEndIsNotWaitedOn) {
  // Both flags false is the state of a game broken off: neither running nor finished. The result
  // must be false, and the call must return rather than wait for an end.
  game::Game().GameInProgress = false;
  game::Game().GameOver = false;
  EXPECT_FALSE(PlayToTheEnd());
}

}  // namespace
}  // namespace zephra::season
