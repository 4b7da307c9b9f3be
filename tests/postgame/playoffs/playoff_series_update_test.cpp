/*
 * Calls UpdatePlayoffSeries on a bracket record and a game description that the fixture owns,
 * without the shared store. One call credits the win, files the result and sets the next date, and
 * on the deciding win it also places the winner in a later series. The tests vary the wins already
 * held and the day played.
 */
#include "postgame/playoffs/playoff_series_update.h"

#include <gtest/gtest.h>

#include <memory>

namespace zephra::postgame {
namespace {

class PlayoffSeriesUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Four wins make it a best of seven, in which the default winner, team 5, is the first team of
    // series 3.
    b.RoundWins[1] = 4;
    b.SeriesTeamA[3] = 5;
    b.SeriesTeamB[3] = 44;
    game.Series = 3;
    game.Round = 1;
    game.Month = 10;
    game.Day = 9;
    game.VisitorsName = "Boston";
    game.VisitorsRuns = 5;
    game.HomeName = "New York";
    game.HomeRuns = 3;
    game.BoxFileName = "BOX212";
    game.WinnerTeam = 5;
  }
  std::unique_ptr<store::PlayoffsRecord> held = std::make_unique<store::PlayoffsRecord>();
  // Bound to the record above, so held must stay declared first: members are initialized in order
  // of declaration.
  store::PlayoffsRecord& b = *held;
  SeriesGame game;
};

TEST_F(PlayoffSeriesUpdateTest, AGameIsCreditedDatedAndRecorded) {
  b.SeriesWinsB[3] = 1;  // game 2 of the series: a travel day follows
  UpdatePlayoffSeries(b, game);
  EXPECT_EQ(b.SeriesWinsA[3], 1);
  EXPECT_EQ(b.LastGameDay[3], 9);
  EXPECT_EQ(b.NextGameMonth[3], 10);
  // Two games are now played, so a travel day is added and the 9th leads to the 11th, not the
  // 10th.
  EXPECT_EQ(b.NextGameDay[3], 11);
  const int entry = store::GameEntry(3, 2);
  EXPECT_EQ(b.GameResults[entry].Str(), "Boston 5 New York 3");
  EXPECT_EQ(b.GameBoxFiles[entry].Str(), "BOX212");
  EXPECT_EQ(b.PlayedDay[entry], 9);
}

TEST_F(PlayoffSeriesUpdateTest, TheFourthWinOfABestOfSevenAddsNoTravelDayAndMovesTheWinnerOn) {
  b.SeriesWinsA[3] = 3;
  b.SeriesWinsB[3] = 1;  // after this game 5 are played, a travel-day game for an undecided series
  // The last day of October also tests the month change. Without a travel day the next date is
  // November 1; with one it would be the 2nd.
  game.Day = 31;
  UpdatePlayoffSeries(b, game);
  EXPECT_EQ(b.NextGameMonth[3], 11);
  EXPECT_EQ(b.NextGameDay[3], 1);
  // The winner of series 3 goes to series 10 and takes its first place when that is empty.
  EXPECT_EQ(b.SeriesTeamA[10], 5);
  EXPECT_EQ(b.SeriesTeamB[10], 0);
}

TEST_F(PlayoffSeriesUpdateTest, AWinnerJoinsASeriesThatHasItsFirstTeamAsSecond) {
  b.SeriesWinsA[3] = 3;
  b.SeriesTeamA[10] = 22;
  // A leftover date in the next series must be cleared to 0 when its second team arrives.
  b.NextGameDay[10] = 15;
  UpdatePlayoffSeries(b, game);
  EXPECT_EQ(b.SeriesTeamA[10], 22);
  EXPECT_EQ(b.SeriesTeamB[10], 5);
  EXPECT_EQ(b.NextGameDay[10], 0);
}

TEST_F(PlayoffSeriesUpdateTest, ThreeWinRoundUnderOptionZeroCreditsTheWinner) {
  b.RoundWins[1] = 3;
  game.WinnerTeam = 44;
  UpdatePlayoffSeries(b, game);
  EXPECT_EQ(b.SeriesWinsB[3], 1);
  EXPECT_EQ(b.NextGameDay[3], 10);
  // The same game is posted again, still dated the 9th. The first call gave the 10th, and this one
  // gives the 11th because two games are now played.
  UpdatePlayoffSeries(b, game);  // two played: option 0 travels after game 2
  EXPECT_EQ(b.NextGameDay[3], 11);
}

}  // namespace
}  // namespace zephra::postgame
