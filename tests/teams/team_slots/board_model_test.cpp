/*
 * Tests how BuildBoard turns the league's teams into ordered, coloured tiles under division
 * columns. Tests put teams into the in-memory store, build a board and inspect its tiles and
 * columns. Building also writes to the store: it sets the cursor's stat set and corrects a
 * negative third colour. A last test covers the shortened folder text for recent leagues.
 */
#include <gtest/gtest.h>

#include <string>

#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "support/fixtures/store_test.h"
#include "teams/team_slots/board_model.h"

// The board's model over teams set up in memory: no file is read.
namespace zephra::teams {
namespace {

class BoardModelTest : public test::StoreTest {
 protected:
  // Only the record chosen by the flag is written, so a second call for the same team adds its
  // real record beside the replay one. The reference lets a test change further fields.
  static store::TeamRecord& Team(int t, const char* city, int wins, int losses, bool replay = false) {
    store::TeamRecord& team = store::Teams(t);
    team.InLeague = 1;
    team.City.Set(city);
    (replay ? team.Wins : team.RealWins) = static_cast<std::int16_t>(wins);
    (replay ? team.Losses : team.RealLosses) = static_cast<std::int16_t>(losses);
    return team;
  }

  // The pointer leads into the board's own tiles and is valid only while that board lives. It is
  // null for a team without a tile, so the tests dereference it only for teams they placed.
  static const BoardTile* TileOf(const Board& board, int team) {
    for (const BoardTile& tile : board.Tiles) {
      if (tile.Team == team) return &tile;
    }
    return nullptr;
  }
};

TEST_F(BoardModelTest, TheTeamNumberWeighsAgainstTheWinningShare) {
  Team(1, "Alpha", 81, 81, true);   // .500
  Team(9, "Beta", 101, 99, true);   // .505
  Team(4, "Gamma", 0, 12, true);    // no win: lowered by its losses
  Team(5, "Delta", 0, 0, true);     // no game: city only
  // The key is 1300 less the team number, plus 1000 for a shown slot, plus 1000 times the winning
  // share: 1299 + 1000 + 500 = 2799. Team 9 gains 5 by its share but loses 8 by its number, giving
  // 2796, and larger keys come first.
  EXPECT_DOUBLE_EQ(TileOrderKey(store::Teams(1), 1, true, true), 2799);
  EXPECT_DOUBLE_EQ(TileOrderKey(store::Teams(9), 9, true, true), 2796);
  // A real season of 200 games or more counts as no share.
  Team(9, "Beta", 101, 99);
  EXPECT_DOUBLE_EQ(TileOrderKey(store::Teams(9), 9, false, true), 2291);
  EXPECT_DOUBLE_EQ(TileOrderKey(store::Teams(9), 9, false, false), 1291) << "a hidden slot lacks the 1000";
  const Board board = BuildBoard(false, false);
  ASSERT_EQ(board.Tiles.size(), 4u);
  EXPECT_EQ(board.Tiles[0].Team, 1);
  EXPECT_EQ(board.Tiles[1].Team, 9);
  EXPECT_EQ(board.Tiles[2].Team, 5) << "0-0 (key 2295) before 0-12 (key 2284)";
  EXPECT_EQ(board.Tiles[3].Team, 4);
  EXPECT_EQ(board.Tiles[0].Text, "Alpha 81-81");
  EXPECT_EQ(board.Tiles[2].Text, "Delta");
  EXPECT_EQ(board.Tiles[0].Place, 1);
  EXPECT_EQ(board.Tiles[0].Tile, 1);
  EXPECT_EQ(store::Cursor().StatSet, 2);
}

TEST_F(BoardModelTest, OneReplayGameTurnsEveryTileToReplayRecords) {
  Team(1, "Alpha", 90, 72);
  // A single replay win is enough. Real records then disappear from the tiles, and team 1, without
  // a replay game, shows its city alone.
  Team(2, "Beta", 80, 82).Wins = 1;
  const Board board = BuildBoard(false, false);
  EXPECT_TRUE(board.Replay);
  EXPECT_EQ(TileOf(board, 1)->Text, "Alpha");
  EXPECT_EQ(TileOf(board, 2)->Text, "Beta 1-0");
  EXPECT_EQ(store::Cursor().StatSet, 2);
}

TEST_F(BoardModelTest, SixDivisionsInALeagueRowDropTheRecordsAndNarrowTheFont) {
  // A division spans ten team numbers, and numbers from 201 continue with division 9. These six
  // teams therefore fill six columns of one row.
  for (int t : {1, 11, 21, 31, 201, 211}) Team(t, "City", 50, 40);
  const Board board = BuildBoard(false, false);
  EXPECT_EQ(board.MaxRowDivisions, 6);
  EXPECT_TRUE(board.NarrowFont);
  EXPECT_EQ(store::Cursor().StatSet, 1) << "no replay game: real records";
  EXPECT_DOUBLE_EQ(board.ColumnShare, 0.95 / 6);
  EXPECT_EQ(TileOf(board, 211)->Text, "City");
  // Each column takes ten tile places, so the fifth starts at 4 x 10 + 1 = 41.
  EXPECT_EQ(TileOf(board, 201)->Tile, 41) << "division 9 is the fifth column";
  ASSERT_EQ(board.Columns.size(), 6u);
  EXPECT_EQ(board.Columns[4].Division, 9);
  EXPECT_EQ(board.Columns[4].Position, 5);

  // Six divisions are still in use, but team 41 belongs to the other row. The first row drops to
  // five, which brings the records and the normal font back.
  Team(41, "Other", 50, 40);
  store::Teams(31).InLeague = 0;
  const Board five = BuildBoard(false, false);
  EXPECT_FALSE(five.NarrowFont);
  EXPECT_EQ(TileOf(five, 41)->Text, "Other 50-40");
}

TEST_F(BoardModelTest, OpenSlotsShowWhiteAfterTheTeamsOfTheirDivision) {
  store::TeamRecord& team = Team(3, "Alpha", 10, 5);
  team.HomeBackColor = 0x123456;
  team.HomeForeColor = 0xABCDEF;
  store::Managers(3).ThirdColor = -5;
  const Board board = BuildBoard(true, false);
  // Open slots are included here, so the board is full whatever the number of teams: twelve
  // divisions of ten.
  EXPECT_EQ(board.Tiles.size(), 120u);
  EXPECT_EQ(board.Tiles[0].Team, 3);
  EXPECT_EQ(board.Tiles[0].Fill, 0x123456);
  EXPECT_EQ(board.Tiles[0].TextColor, 0xABCDEF);
  EXPECT_EQ(board.Tiles[0].Border, 0);
  EXPECT_EQ(store::Managers(3).ThirdColor, 0) << "a negative third colour is made black";
  EXPECT_EQ(board.Tiles[1].Division, 1);
  EXPECT_TRUE(board.Tiles[1].Open);
  EXPECT_EQ(board.Tiles[1].Text, "-----");
  EXPECT_EQ(board.Tiles[1].Fill, 0xFFFFFF);
  // Without open slots, a division that has no team gets no heading either.
  EXPECT_EQ(BuildBoard(false, false).Columns.size(), 1u);
}

TEST_F(BoardModelTest, AnEmptyLeagueShowsNoHeadingAndNoTile) {
  const Board board = BuildBoard(false, false);
  EXPECT_TRUE(board.Columns.empty());
  EXPECT_TRUE(board.Tiles.empty());
}

TEST_F(BoardModelTest, TheReversedOrderTurnsTheFirstFourDivisionsOfEachRow) {
  Team(1, "A", 0, 0);
  Team(31, "B", 0, 0);
  const Board board = BuildBoard(false, true);
  ASSERT_EQ(board.Columns.size(), 2u);
  EXPECT_EQ(board.Columns[0].Division, 4);
  // Division 4 moves to the first column, so team 31 takes tile 1 and team 1 takes 3 x 10 + 1 =
  // 31.
  EXPECT_EQ(TileOf(board, 31)->Tile, 1);
  EXPECT_EQ(TileOf(board, 1)->Tile, 31);
}

TEST(RecentLeagueTextTest, ShowsTheStartAndTheLastFolder) {
  const struct {
    const char* folder;
    const char* shown;
  } kCases[] = {
      {"C:\\1969\\", "C:\\...1969"},
      {"C:\\Seasons\\1969 Season\\", "C:\\...1969 Season"},
      {"/home/fan/Seasons/Demo League/", "/ho...Demo League"},
      {"C:\\", "C:\\"},
      {"C\\x", "C\\x"},
      {"  D:\\Old\\  ", "D:\\...Old"},
  };
  for (const auto& c : kCases) EXPECT_EQ(RecentLeagueText(c.folder), c.shown) << c.folder;
}

}  // namespace
}  // namespace zephra::teams
