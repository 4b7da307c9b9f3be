/*
 * Sets up a game's batting lines, errors and league average, writes the news for one side, and
 * compares the stored items as text. Items are loaded back after writing, so the checks cover what
 * reached the news file. An item's text starts with the club or player, and carriage returns
 * separate its parts.
 */
#include "postgame/game_news.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state.h"
#include "postgame/state.h"
#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/news.h"
#include "support/fixtures/box_game_test.h"

namespace zephra::postgame {
namespace {

// Each test starts from a game with cleared lines, no team errors or hits and a league average of
// 260, so an item can come only from what the test adds.
class GameNewsTest : public test::BoxGameTest {
 protected:
  void SetUp() override {
    BoxGameTest::SetUp();
    Box().BoxFileName = "BOX12";
    game::Game().Counts.TeamErrors = {};
    game::Game().Counts.TeamHits = {};
    ClearGameLines();
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= kPlayers; ++slot) Player(side, slot).Season = 1990;
    }
    SetLeagueAverage(260);
  }

  // The season must match the 1990 given to the players in SetUp, or the average set here would
  // not be the one for their season.
  static void SetLeagueAverage(double hitsPer1000) { store::EraTable(1, 1990).HitsRate = hitsPer1000; }

  // The side must be set before writing. Items pile up in the file BBnews between calls, so a test
  // that calls this again after an item was written removes the file first.
  static std::vector<std::string> News(int side) {
    store::Cursor().CurrentSide = side;
    WriteGameNews();
    store::LoadNews();
    std::vector<std::string> texts;
    for (const store::NewsRecord& item : store::LeagueNews().News) texts.push_back(item.Text.Str());
    return texts;
  }

  // Row 3 holds the figures of this game. Season totals, such as the 40 home runs in the milestone
  // test, go into row 2.
  static store::BattingStatLine& Bats(int slot) { return Player(1, slot).Batting(3, 2); }

  // John Smith of the visitors goes 2 for 4 with two home runs and 4 RBI.
  static void TwoHomerGame() {
    Player(1, 3).FirstName = "John";
    Player(1, 3).LastName = "Smith";
    Bats(3).AB = 4;
    Bats(3).H = 2;
    Bats(3).HR = 2;
    Bats(3).RBI = 4;
  }
};

TEST_F(GameNewsTest, FourErrorsMakeNewsFrom1946OnlyEarlierSeasonsNeedMore) {
  struct Case {
    int season, errors;
    bool item;
  };
  // The limits fall as the seasons advance: 6 errors in 1920, 5 in 1935 and 4 in 1946. Five errors
  // are therefore news in 1935 but not in 1920.
  const Case cases[] = {{1946, 4, true}, {1935, 4, false}, {1935, 5, true}, {1920, 5, false}, {1920, 6, true}};
  for (const Case& c : cases) {
    std::filesystem::remove(folder_ / "BBnews");
    store::Teams(kVisitors).Season = static_cast<std::int16_t>(c.season);
    game::Game().Counts.TeamErrors[1] = c.errors;
    const std::vector<std::string> news = News(1);
    EXPECT_EQ(news.size(), c.item ? 1u : 0u) << c.season << " " << c.errors;
    // The size check above does not stop the test, so the list is tested again before its first
    // item is read.
    if (c.item && !news.empty()) {
      EXPECT_EQ(news[0], "Rivertown\r" + std::to_string(c.errors) + " Errors");
    }
  }
}

TEST_F(GameNewsTest, FourHitsNeedFiveInAHighAverageLeague) {
  Player(1, 3).FirstName = "John";
  Player(1, 3).LastName = "Smith";
  Bats(3).AB = 5;
  Bats(3).H = 4;
  Bats(3).RBI = 2;
  SetLeagueAverage(265);
  // At 265 four hits are enough for an item, and the 2 RBI go unmentioned. At 275 the same line
  // gives nothing.
  EXPECT_EQ(News(1), std::vector<std::string>{"John Smith - RIV\r4 hits"});
  std::filesystem::remove(folder_ / "BBnews");
  SetLeagueAverage(275);
  EXPECT_TRUE(News(1).empty());
}

TEST_F(GameNewsTest, HomeRunsThatAreAllTheHitsLeaveTheHitsOut) {
  TwoHomerGame();
  const std::vector<std::string> news = News(1);
  ASSERT_EQ(news.size(), 1u);
  EXPECT_EQ(news[0], "John Smith - RIV\r2 HR's 4 RBI");
  const store::NewsRecord& item = store::LeagueNews().News[0];
  EXPECT_EQ(item.Kind.Str(), "P");
  // The item must lead back to its player, box file and date, not just carry the text.
  EXPECT_EQ(item.PlayerNumber, PlayerNumber(1, 3));
  EXPECT_EQ(item.BoxFileName.Str(), "BOX12");
  EXPECT_EQ(item.Month, 10);
  EXPECT_EQ(item.Day, 12);
}

TEST_F(GameNewsTest, AMilestoneReachedTodayJoinsTheDaysItem) {
  TwoHomerGame();
  // Two homers today bring the season total to 40, so the mark was reached in this game and is
  // added to the item the game already earned.
  Player(1, 3).Batting(2, 1).HR = 40;
  Player(1, 4).FirstName = "Ann";
  Player(1, 4).LastName = "Lee";
  // One hit in four at bats is no news by itself, so the streak must produce this item alone.
  Player(1, 4).BattingExtra[2].HitStreak = 60;
  Bats(4).AB = 4;
  Bats(4).H = 1;
  const std::vector<std::string> news = News(1);
  ASSERT_EQ(news.size(), 2u);
  EXPECT_EQ(news[0], "John Smith - RIV\r2 HR's 4 RBI\r40 HR's for season");
  EXPECT_EQ(news[1], "Ann Lee - RIV\r60 game hitting streak");
}

TEST_F(GameNewsTest, GrandSlamsMakeTeamNewsFromFive) {
  // The slams are summed over the team: 2 and 2 make 4 and stay silent, 2 and 3 make 5 and are
  // reported.
  Player(1, 2).BattingExtra[3].GrandSlams = 2;
  Player(1, 5).BattingExtra[3].GrandSlams = 2;
  EXPECT_TRUE(News(1).empty());
  Player(1, 5).BattingExtra[3].GrandSlams = 3;
  EXPECT_EQ(News(1), std::vector<std::string>{"Rivertown\r5 Grand Slams"});
}

TEST_F(GameNewsTest, APlayoffGameWritesNoNews) {
  game::Game().PlayoffGame = true;
  // Nine errors exceed even the 6 needed in 1920, so only the playoff flag can account for the
  // missing item.
  game::Game().Counts.TeamErrors[1] = 9;
  EXPECT_TRUE(News(1).empty());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "BBnews"));
}

}  // namespace
}  // namespace zephra::postgame
