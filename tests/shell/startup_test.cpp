#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/source_folders.h"
#include "shell/startup.h"
#include "narration/state.h"
#include "ratings/state.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/eras_parks/park_tables.h"
#include "store/setup/setup_state.h"
#include "support/data_tree_test.h"

namespace zephra::shell {
namespace {

namespace fs = std::filesystem;

class StartupTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ratings::ResetRatingsState();
    setenv("ZEPHRA_SHIPPED_DATA", zephra::test::ShippedDataFolder().c_str(), 1);
  }
  void TearDown() override {
    unsetenv("ZEPHRA_SHIPPED_DATA");
    DataTreeTest::TearDown();
  }

  fs::path DemoFolder() const { return DataRoot() / "Seasons" / "Demo League"; }
};

TEST_F(StartupTest, AFirstStartOpensTheDemoLeague) {
  RunStartup();
  EXPECT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text;
  EXPECT_EQ(ActiveLeagueName(), "Demo League");
  EXPECT_TRUE(fs::exists(DemoFolder() / "BBPLAYER"));
  EXPECT_EQ(store::Teams(1).City.Str(), "Harbor City");
  EXPECT_EQ(store::Teams(54).InLeague, 1);
  EXPECT_EQ(store::Ballparks().Parks[2].ParkName.Str(), "Lighthouse Field");
  // Each park's picture, and the stock one a park without its own shows.
  for (const char* picture : {"StockPark.jpg", "Park2.jpg"}) {
    EXPECT_GT(fs::file_size(DataRoot() / "Ballparks" / picture), 1000u) << picture;
  }
  // The shipped era table carries the real league averages.
  EXPECT_DOUBLE_EQ(store::EraTable(2, 1927).LeagueAverage, 0.285);
  EXPECT_NEAR(store::EraTable(2, 1927).HomeRunRate, 1000.0 * 439 / 42117, 1e-9);
  // The seasons' run weights are filled before the league opens.
  EXPECT_EQ(ratings::RunWeights().SeasonRunWeights(ratings::kHomeRunWeight, 2003), 2.0);
  // The vocabulary loads in order: positions before the names built on them.
  EXPECT_EQ(fs::file_size(drive_ / "program" / "BasePbp.BBp"), 200000u);
  EXPECT_EQ(narration::Phrases().Table.Text(4, 2), "towards second");
  EXPECT_EQ(narration::Names().StatColumnNames[310], "Games/P");
  EXPECT_EQ(store::Setup().ReportLayoutNames[4].Str(), "Fielding: P");
}

TEST_F(StartupTest, ALaterStartKeepsTheUsersFiles) {
  RunStartup();
  // A file the user emptied is the user's, not a missing one.
  std::ofstream(drive_ / "program" / "ParkLayouts", std::ios::trunc);
  std::ofstream(DataRoot() / "Ballparks" / "Park2.jpg", std::ios::trunc) << "the user's own";
  store::ResetStoreState();
  RunStartup();
  EXPECT_EQ(ActiveLeagueName(), "Demo League");
  EXPECT_EQ(fs::file_size(drive_ / "program" / "ParkLayouts"), 0u);
  EXPECT_EQ(fs::file_size(DataRoot() / "Ballparks" / "Park2.jpg"), 14u);
}

}  // namespace
}  // namespace zephra::shell
