/*
 * Checks the league maintenance tools in two ways: calculations on records and text built in
 * memory, and tools run on an opened demo league whose files are read back. The hand-split
 * estimate appears in both, first on single records and then through a player stored in the
 * folder, with the same totals so that the same numbers must come out. Tools with a condition or a
 * question are expected to leave the file they would change byte for byte alike when they are
 * refused.
 */
#include "tools/data/maintenance/league_maintenance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {
namespace {

TEST(LeagueHandSplitsTest, TotalsAreSplitByHandAndPlayingTime) {
  store::PlayerRecord p;
  p.Throws = "L";
  p.Against(1, 1).AB = 150;
  p.Against(1, 2).AB = 250;
  p.SeasonAgainst.RBI = 9;
  p.Bats = "R";
  p.Batting(1, 1).AB = 200;
  p.Batting(1, 2).AB = 300;
  p.Batting(1, 2).H = 100;
  p.BattingExtra[1].G = 150;
  EstimateHandSplits(p);
  // The two halves are added up and divided anew: 150 + 250 = 400, of which 112 is 28 percent and
  // 288 the rest. The way the total was split before has no influence.
  EXPECT_EQ(p.Against(1, 1).AB, 112);
  EXPECT_EQ(p.Against(1, 2).AB, 288);
  EXPECT_EQ(p.SeasonAgainst.RBI, 9) << "runs batted in stay";
  // 200 + 300 = 500 at bats, and .31 of them is 155, which leaves 345 for the other hand. The 100
  // hits use a share of their own: .323 gives 32.3, stored as 32.
  EXPECT_EQ(p.Batting(1, 1).AB, 155) << "r about 3.31: s .31";
  EXPECT_EQ(p.Batting(1, 2).AB, 345);
  EXPECT_EQ(p.Batting(1, 1).H, 32) << "a .323";

  store::PlayerRecord light;
  light.Bats = "L";
  // 150 at bats in 100 games keep the ratio below 2, where the share is .22: 150 x .22 = 33.
  light.Batting(1, 1).AB = 150;
  light.BattingExtra[1].G = 100;
  EstimateHandSplits(light);
  EXPECT_EQ(light.Batting(1, 1).AB, 33) << "r below 2: s .22";
}

TEST(WarWeightRowsTest, SeasonsAreWrittenNewestFirstAsDataRows) {
  const std::string table =
      "Season,a,b,wBB,wHBP,w1B,w2B,w3B,wHR,c,d,e,f,g\n"
      "1900,x,y,0.765,0.796,0.959,1.336,1.674,2.095,,,,,\n"
      "2023,x,y,0.696,0.726,0.883,1.244,1.569,2.004,,,,,\n";
  const std::vector<std::string> rows = WarWeightRows(table);
  ASSERT_EQ(rows.size(), 2u);
  // Only the season and the six weights from wBB to wHR are taken over; a and b before them and c
  // to g after them are dropped. The heading line yields no row, so three lines give two.
  EXPECT_EQ(rows[0], "2023,0.696,0.726,0.883,1.244,1.569,2.004");
  EXPECT_EQ(rows[1], "1900,0.765,0.796,0.959,1.336,1.674,2.095");
}

class LeagueMaintenanceTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    // The base class has to set up first, because the demo league is opened on its drive_.
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
  }
};

TEST_F(LeagueMaintenanceTest, ALegacyTestOnALeagueOfNoLegacySeasonChangesNothing) {
  store::League().LeagueRules.LegacySeasonNumber = 0;
  const std::string players = test::ReadRaw(store::Folders().LeagueFolder / store::kPlayerFile);
  // All six steps have to be refused. The file is compared once after the last one, so a change
  // left behind by any step would show.
  for (int step = 0; step <= 5; ++step) {
    EXPECT_FALSE(RunLegacyTest(LeagueFolder(), talk_, step));
    EXPECT_EQ(talk_.Said.back().Text, "Not A Legacy League!");
  }
  EXPECT_EQ(test::ReadRaw(store::Folders().LeagueFolder / store::kPlayerFile), players);
}

TEST_F(LeagueMaintenanceTest, TheManagerUpdateAsksFirst) {
  const std::string managers = test::ReadRaw(store::Folders().LeagueFolder / store::kManagerFile);
  // No answer is queued here, and an unanswered question counts as no.
  EXPECT_FALSE(UpdateDepthAndManagers(LeagueFolder(), talk_));
  EXPECT_EQ(talk_.Said.back().Text, "Reset depth, rotations, managers, etc.?");
  EXPECT_EQ(test::ReadRaw(store::Folders().LeagueFolder / store::kManagerFile), managers);
  talk_.Answers = {true};
  EXPECT_TRUE(UpdateDepthAndManagers(LeagueFolder(), talk_));
  EXPECT_EQ(talk_.Said.back().Text, "Managers Updated!");
}

// The league's breakdown splits a rostered pitcher's faced totals in the
// league folder's file as the one-player estimate does, and says nothing.
TEST_F(LeagueMaintenanceTest, TheLeagueBreakdownSplitsARosteredPlayersTotalsInTheFolder) {
  const int number = store::Teams(1).Roster[1];
  // The roster holds player numbers, and a number of 0 would leave no record to read.
  ASSERT_GT(number, 0);
  store::PlayerRecord p = store::ReadPlayer(number);
  p.Throws = "L";
  // Both lines are emptied as a whole first, so nothing of the demo player's own figures is left
  // beside the 150 and 250 of the one-player test.
  p.Against(1, 1) = {};
  p.Against(1, 2) = {};
  p.Against(1, 1).AB = 150;
  p.Against(1, 2).AB = 250;
  store::WritePlayer(number, p);
  EstimateLeagueHandSplits(LeagueFolder());
  // Read from the folder again, because the tool changes the stored record and not the copy in p.
  const store::PlayerRecord split = store::ReadPlayer(number);
  EXPECT_EQ(split.Against(1, 1).AB, 112);
  EXPECT_EQ(split.Against(1, 2).AB, 288);
  EXPECT_TRUE(talk_.Said.empty());
}

TEST_F(LeagueMaintenanceTest, TheWarWeightTableIsWrittenAsRowsBesideIt) {
  const std::filesystem::path program = store::Folders().ProgramFolder;
  test::WriteRaw(program / "WAR Weights.csv",
                 "Season,a,b,wBB,wHBP,w1B,w2B,w3B,wHR,c,d,e,f,g\n"
                 "1900,x,y,0.765,0.796,0.959,1.336,1.674,2.095,,,,,\n");
  ASSERT_TRUE(RunTool(talk_, [&] { WriteWarWeightRows(talk_); }));
  EXPECT_EQ(talk_.Last(), "DONE!");
  // Rows end in a carriage return and line feed although the source has line feeds alone, and no
  // heading is written.
  EXPECT_EQ(test::ReadRaw(program / "WAR Weight Rows.txt"), "1900,0.765,0.796,0.959,1.336,1.674,2.095\r\n");
}

}  // namespace
}  // namespace zephra::tools::data
