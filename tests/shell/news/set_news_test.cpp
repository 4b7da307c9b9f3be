#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/run_flags.h"
#include "game/state.h"
#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "shell/state.h"
#include "shell/news/player_corrections.h"
#include "store/league/league_players.h"
#include "store/league/league_summary.h"
#include "store/league/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::shell {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SetNewsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    test::OpenShippedDemoLeague(drive_);
    // The demo league is the active one of the recent-leagues list.
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    league_ = store::Folders().LeagueFolder;
  }
  fs::path league_;
};

TEST_F(SetNewsTest, ALoadFillsTheTablesAndASecondLoadChangesNoFile) {
  LoadLeagueForNews();
  EXPECT_TRUE(game::Run().NewsRefreshed);
  EXPECT_GT(News().BatterGrid.Rows(), 100);
  EXPECT_GT(News().PitcherGrid.Rows(), 50);
  EXPECT_EQ(store::Summary().NewsLeaders[static_cast<int>(store::NewsLeaderCategory::HomeRuns)].Count, 50);
  EXPECT_EQ(store::LeagueTeamTables().SeasonLengthFactor, 1);
  EXPECT_EQ(NewsView().LoadedPlayerCount, store::PlayerTables().LeaguePlayerCount);
  const std::string players = Bytes(league_ / "BBPLAYER");
  const std::string players2 = Bytes(league_ / "BBPLAYER2");
  game::Run().NewsRefreshed = false;
  LoadLeagueForNews();
  EXPECT_TRUE(game::Run().NewsRefreshed);
  EXPECT_EQ(Bytes(league_ / "BBPLAYER"), players);
  EXPECT_EQ(Bytes(league_ / "BBPLAYER2"), players2);
  EXPECT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text;
}

TEST_F(SetNewsTest, RepairsAreWrittenBackWithTheirMarks) {
  const store::RecordFile file(league_ / "BBPLAYER", store::kPlayerRecordLength);
  store::PlayerRecord p;
  file.Read(1, p);
  p.TeamMigrated = 0;
  p.OldTeamNumber = static_cast<std::uint8_t>(p.Team);
  p.Season = 1920;
  p.Field1089 = 0;
  p.BattingExtra[1].SB = 10;
  p.BattingExtra[1].CS = 0;
  store::RecordFile(league_ / "BBPLAYER", store::kPlayerRecordLength).Write(1, p);
  LoadLeagueForNews();
  store::PlayerRecord stored;
  file.Read(1, stored);
  EXPECT_EQ(stored.TeamMigrated, 251);
  EXPECT_EQ(stored.Team, p.Team);
  EXPECT_EQ(stored.Field1089, kEstimatesDone);
  EXPECT_EQ(stored.BattingExtra[1].CS, 5);
}

TEST_F(SetNewsTest, TheLoadIsHeldBackByAGameTheSkipFlagAndTheBlock) {
  store::Screen().RefreshSkipOnce = true;
  LoadLeagueForNews();
  EXPECT_FALSE(game::Run().NewsRefreshed);
  EXPECT_FALSE(store::Screen().RefreshSkipOnce);
  store::Screen().RefreshBlocked = true;
  LoadLeagueForNews();
  EXPECT_FALSE(game::Run().NewsRefreshed);
  store::Screen().RefreshBlocked = false;
  game::Game().GameInProgress = true;
  LoadLeagueForNews();
  EXPECT_FALSE(game::Run().NewsRefreshed);
  game::Game().GameInProgress = false;
  LoadLeagueForNews();
  EXPECT_TRUE(game::Run().NewsRefreshed);
}

}  // namespace
}  // namespace zephra::shell
