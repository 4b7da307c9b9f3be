#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/reports/leader_orders.h"
#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "shell/state.h"

namespace zephra::shell {
namespace {

class LeaderOrdersTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetShellState(); }
  void TearDown() override { ResetShellState(); }

  // A batter row: player number, home runs, qualified.
  static void AddBatter(int player, const char* homeRuns, bool qualified) {
    store::GridTable& grid = News().BatterGrid;
    const int row = grid.AddRow();
    grid.Cell(row, kBatterPlayer) = std::to_string(player);
    grid.Cell(row, kBatterHomeRuns) = homeRuns;
    grid.Cell(row, kBatterQualified) = qualified ? "1" : "0";
  }

  static std::vector<int> Players(const gamescreen::LeaderOrder& order) {
    std::vector<int> players;
    for (const gamescreen::LeaderRow& row : order) players.push_back(row.Player);
    return players;
  }
};

// The game screen ranks from the main window's tables through the installed
// service: highest first by value, not by text, each with its qualification.
TEST_F(LeaderOrdersTest, TheGameScreenRanksTheOpeningScreensTable) {
  AddBatter(7, "9", true);
  AddBatter(3, "12", false);
  AddBatter(5, "30", true);
  const gamescreen::BattingLeaderOrders orders = gamescreen::NewsBattingOrders();
  EXPECT_EQ(Players(orders.HomeRuns), (std::vector<int>{5, 3, 7}));
  EXPECT_FALSE(orders.HomeRuns[1].Qualified);
  EXPECT_EQ(gamescreen::NewsPitchingOrders().Wins.size(), 0u);
  NewsView().DisplayStatSet = 2;
  EXPECT_EQ(gamescreen::LeaderServiceTable().DisplayStatSet(), 2);
}

// Lists ranked from a table are ranked again only when its digest moves:
// any changed cell moves it, the same cells again do not.
TEST_F(LeaderOrdersTest, TheTableDigestFollowsEveryCell) {
  const auto digest = [] { return gamescreen::LeaderServiceTable().BattingTableDigest(); };
  AddBatter(7, "12", true);
  AddBatter(3, "4", true);
  const auto first = digest();
  EXPECT_EQ(digest(), first);

  News().BatterGrid.Cell(2, kBatterHomeRuns) = "5";
  const auto changed = digest();
  EXPECT_NE(changed, first);

  // The same text split at another cell boundary.
  News().BatterGrid.Cell(1, kBatterHomeRuns) = "1";
  News().BatterGrid.Cell(1, kBatterHomeRuns + 1) = "2";
  EXPECT_NE(digest(), changed);

  News().BatterGrid.ClearData();
  AddBatter(7, "12", true);
  AddBatter(3, "4", true);
  EXPECT_EQ(digest(), first);
  EXPECT_NE(gamescreen::LeaderServiceTable().PitchingTableDigest(), first);
}

}  // namespace
}  // namespace zephra::shell
