/*
 * Runs UpdatePlayerPostGameStats on hand-made game lines and checks the best-game entries it keeps
 * for a player. The line of the game just played sits at index 3 of the player's batting and
 * pitching, the results in BestGames of the second player record. An entry carries a value with
 * its game, opponent and date, so the tests read the game number to see whether an entry was
 * taken.
 */
#include <gtest/gtest.h>

#include "game/state.h"
#include "postgame/game_posting.h"
#include "postgame/state.h"
#include "store/state/cursors.h"
#include "support/fixtures/box_game_test.h"

namespace zephra::postgame {
namespace {

class SingleGameHighsTest : public test::BoxGameTest {
 protected:
  void SetUp() override {
    BoxGameTest::SetUp();
    Summary().PlayedGameNumber = 57;
    store::Cursor().CurrentSide = 1;
    // Clears the batting the fixture gave the visitors, so a batting entry can come only from what
    // a test sets.
    for (int slot = 1; slot <= kPlayers; ++slot) {
      store::PlayerRecord& p = Player(1, slot);
      p.Batting(3, 1) = {};
      p.Batting(3, 2) = {};
      p.BattingExtra[3] = {};
    }
  }

  // The visitors' starter: 3 hits, 2 runs (1 earned), 5 strikeouts, 1 walk.
  static void StarterLine(int outs) {
    store::PlayerRecord& p = Player(1, 1);
    p.Pitching[3].Outs = static_cast<std::int16_t>(outs);
    p.Pitching[3].R = 2;
    p.Pitching[3].ER = 1;
    p.Against(3, 2).H = 3;
    p.Against(3, 2).K = 5;
    p.Against(3, 2).BB = 1;
  }

  static const store::BestGameEntry& High(int slot, int entry) { return Player2(1, slot).BestGames[entry]; }
};

TEST_F(SingleGameHighsTest, ALongStartScoresItsGameAndKeepsItsFewestHitsAndRuns) {
  StarterLine(18);
  UpdatePlayerPostGameStats();
  // 50, plus 18 outs, 2 for each of the 2 innings past the fourth and 5 strikeouts, less 2 for
  // each of 3 hits, 4 for the earned run, 2 for the unearned run and 1 for the walk: 64.
  EXPECT_EQ(High(1, 28).Value, 50 + 18 + 2 * (6 - 4) + 5 - 6 - 4 - 2 - 1);
  EXPECT_EQ(High(1, 28).Value, 64);
  EXPECT_EQ(High(1, 28).Opponent, kHome);
  EXPECT_EQ(High(1, 28).GameNumber, 57);
  EXPECT_EQ(High(1, 28).Month, 10);
  EXPECT_EQ(High(1, 28).Day, 12);
  EXPECT_EQ(High(1, 26).Value, 3);
  EXPECT_EQ(High(1, 27).Value, 1);
  EXPECT_EQ(Player2(1, 1).Field4202, 18);
  EXPECT_EQ(High(1, 21).Value, 18);
  EXPECT_EQ(High(1, 20).Value, 61);
  // A later game with more hits does not take the fewest-hits entry.
  Summary().PlayedGameNumber = 60;
  Player(1, 1).Against(3, 2).H = 4;
  UpdatePlayerPostGameStats();
  EXPECT_EQ(High(1, 26).GameNumber, 57);
  // The second game again has 1 earned run, and a tie goes to the newer game.
  EXPECT_EQ(High(1, 27).GameNumber, 60);
}

TEST_F(SingleGameHighsTest, AShortStartLeavesTheLongStartEntriesAndScoresZero) {
  StarterLine(14);
  Player2(1, 1).BestGames[26].Value = 2;
  Player2(1, 1).BestGames[26].GameNumber = 9;
  Player2(1, 1).Field4202 = 21;
  UpdatePlayerPostGameStats();
  EXPECT_EQ(High(1, 26).Value, 2);
  EXPECT_EQ(High(1, 26).GameNumber, 9);
  EXPECT_EQ(High(1, 27).GameNumber, 0);
  EXPECT_EQ(High(1, 28).Value, 0);
  // The zero is filed under this game, so a value of 0 does not mean an unused entry; the game
  // number tells them apart.
  EXPECT_EQ(High(1, 28).GameNumber, 57);
}

TEST_F(SingleGameHighsTest, AWalkWithoutAnAtBatCountsAsAPlateAppearanceOnly) {
  Player(1, 3).Batting(3, 2).BB = 1;
  // Starts entry 9 level with the coming walk but without a game, so game 57 showing up there
  // proves that a tie replaces it.
  Player2(1, 3).BestGames[9].Value = 1;
  UpdatePlayerPostGameStats();
  EXPECT_EQ(High(3, 1).Value, 1);
  EXPECT_EQ(High(3, 9).Value, 1);
  EXPECT_EQ(High(3, 9).GameNumber, 57);
  EXPECT_EQ(High(3, 2).GameNumber, 0);
}

TEST_F(SingleGameHighsTest, APlayerTradedAwayDuringTheGameIsSkipped) {
  Player(1, 4).Batting(3, 2).AB = 4;
  Player(1, 4).Batting(3, 2).H = 2;
  // The player still stands in the side's roster slot, but his team number no longer matches it.
  Player(1, 4).Team = 7;
  UpdatePlayerPostGameStats();
  EXPECT_EQ(High(4, 3).GameNumber, 0);
  EXPECT_EQ(High(4, 2).Value, 0);
}

}  // namespace
}  // namespace zephra::postgame
