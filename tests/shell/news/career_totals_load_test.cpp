#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/news/career_totals_load.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/records/record_codec.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/career_records.h"
#include "support/raw_file.h"
#include "support/store_test.h"

namespace zephra::shell {
namespace {

// One league player, Al Smith born 1990, and the "Classic" encyclopedia
// holding his career.
class CareerTotalsLoadTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().DataRoot = folder_.Path();
    store::Setup().EncyclopediaNames[1] = "Classic";
    store::Setup().CurrentEncyclopedia = 0;
    store::PlayerRecord p;
    p.FirstName = "Al";
    p.LastName = "Smith";
    p.Season = 2025;
    p.Age = 35;
    p.Bats = "R";
    p.Throws = "R";
    store::PlayerTables().Players = {p};
    store::PlayerTables().LeaguePlayerCount = 1;
    store::CareerRecord c;
    c.FirstName = "Al";
    c.LastName = "Smith";
    c.BirthYear = 1990;
    c.Bats = "R";
    c.Throws = "R";
    c.HomeRuns = 321;
    const std::vector<std::uint8_t> bytes = store::EncodeRecord(c);
    test::WriteRaw(folder_ / "Career-Classic", std::string(bytes.begin(), bytes.end()));
  }
};

TEST_F(CareerTotalsLoadTest, TheLeaguesPlayersGetTheirCareersOnlyWhenTheLeagueShowsThem) {
  store::League().LeagueRules.DisplayCareerStats = 0;
  LoadCareerTot();
  EXPECT_TRUE(store::CareerTotalsLoaded());
  EXPECT_EQ(store::CareerOf(1).HomeRuns, 0);

  store::League().LeagueRules.DisplayCareerStats = 1;
  LoadCareerTot();
  EXPECT_EQ(store::CareerOf(1).HomeRuns, 321);
}

TEST_F(CareerTotalsLoadTest, TheCareerFileIsTheOneOfTheEncyclopediaTheWindowsShow) {
  store::League().LeagueRules.DisplayCareerStats = 1;
  // Past the last slot the current encyclopedia is slot 1, as everywhere else.
  store::Setup().CurrentEncyclopedia = 60;
  store::Setup().EncyclopediaNames[50] = "Fiftieth";
  LoadCareerTot();
  EXPECT_EQ(store::CareerOf(1).HomeRuns, 321);
}

TEST_F(CareerTotalsLoadTest, AnEncyclopediaNameNeverLeavesTheDataFolder) {
  store::League().LeagueRules.DisplayCareerStats = 1;
  store::Setup().EncyclopediaNames[1] = "Sub/Classic";
  std::filesystem::create_directories(folder_ / "Career-Sub");
  std::filesystem::copy_file(folder_ / "Career-Classic", folder_ / "Career-Sub" / "Classic");
  LoadCareerTot();
  EXPECT_EQ(store::CareerOf(1).HomeRuns, 0);
}

}  // namespace
}  // namespace zephra::shell
