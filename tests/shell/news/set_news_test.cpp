/*
 * Checks the whole league load behind the news screen against a demo league on disk.
 * LoadLeagueForNews reads the player files, writes repairs back, builds the grids and leader lists
 * and sets NewsRefreshed, unless a flag holds it back. NewsView().BuiltFrom decides whether a
 * later load may keep the tables it has, so tests that need a full read reset it first. The last
 * test plays a scheduled game after a load to show that the state left behind does not get in its
 * way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/run_flags.h"
#include "game/state.h"
#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "shell/state.h"
#include "season/autoplay/autoplay_run.h"
#include "shell/news/player_corrections.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/stats/run_estimate_table.h"
#include "store/league/league_players.h"
#include "store/league/open/league_summary.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/screen_state.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::shell {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, without newline translation, so that two
// results can be compared exactly.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The base class has to run first, since it provides the drive on which the demo league is opened.
// Each test therefore works on its own opened league and may write to its player files.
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
  // Both resets matter: the flag must come from the second load, and without clearing BuiltFrom
  // that load could keep its tables and never reach the repairs, so equal files would prove
  // nothing.
  game::Run().NewsRefreshed = false;
  NewsView().BuiltFrom.reset();
  LoadLeagueForNews();
  EXPECT_TRUE(game::Run().NewsRefreshed);
  EXPECT_EQ(Bytes(league_ / "BBPLAYER"), players);
  EXPECT_EQ(Bytes(league_ / "BBPLAYER2"), players2);
  // The message after the check is evaluated only on failure, when the list has at least one
  // entry, so front() is not called on an empty list.
  EXPECT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text;
}

// Two records are put back into an unrepaired state in the files themselves, because the load
// takes its players from there. The first needs the team migration and the early season estimate,
// the second the 2018 fielding cap.
TEST_F(SetNewsTest, RepairsAreWrittenBackWithTheirMarksAndASecondLoadChangesNothing) {
  store::RecordFile file(league_ / "BBPLAYER", store::kPlayerRecordLength);
  store::RecordFile file2(league_ / "BBPLAYER2", store::kPlayerRecord2Length);
  store::PlayerRecord p;
  file.Read(1, p);
  p.TeamMigrated = 0;
  // The old and the new field name the same team, so the migration must leave Team as it was and
  // only set the mark to 251.
  p.OldTeamNumber = static_cast<std::uint8_t>(p.Team);
  p.Season = 1920;
  p.Field1089 = 0;
  p.BattingExtra[1].SB = 10;
  p.BattingExtra[1].CS = 0;
  file.Write(1, p);
  // A 2018 shortstop with a weak range factor.
  store::PlayerRecord ss;
  file.Read(2, ss);
  ss.Season = 2018;
  ss.Pitching[1].G = 0;
  ss.BattingExtra[1].G = 150;
  // Clearing the games at every position leaves shortstop as the only one he played, so his range
  // factor there decides the cap.
  for (int pos = 1; pos <= 9; ++pos) ss.Fielding(pos, 1).G = 0;
  ss.Fielding(6, 1).G = 150;
  ss.Fielding(6, 1).PO = 150;
  ss.Fielding(6, 1).A = 150;
  ss.InningsAtPosition[6] = 900;  // range factor 3.0, 0.77 of 3.9
  ss.Range[6] = 7;
  ss.Range[4] = 8;
  file.Write(2, ss);
  store::PlayerRecord2 ss2;
  file2.Read(2, ss2);
  // With the mark still set, the load would leave the player alone and no cap would be seen.
  ss2.Field4579 = 0;
  file2.Write(2, ss2);

  LoadLeagueForNews();
  store::PlayerRecord stored;
  file.Read(1, stored);
  EXPECT_EQ(stored.TeamMigrated, 251);
  EXPECT_EQ(stored.Team, p.Team);
  EXPECT_EQ(stored.Field1089, kEstimatesDone);
  EXPECT_EQ(stored.BattingExtra[1].CS, 5);
  file.Read(2, stored);
  // The 300 plays in 900 innings cap him at 5, which lowers both the 7 at shortstop and the 8 at
  // position 4.
  EXPECT_EQ(stored.Range[6], 5);
  EXPECT_EQ(stored.Range[4], 5);
  file2.Read(2, ss2);
  EXPECT_EQ(ss2.Field4579, kFieldingCapDone);

  // A second load from the files repairs nothing more.
  const std::string players = Bytes(league_ / "BBPLAYER");
  const std::string players2 = Bytes(league_ / "BBPLAYER2");
  // Forces the load to read the repaired records again, so that only their marks keep the repairs
  // from running twice.
  NewsView().BuiltFrom.reset();
  LoadLeagueForNews();
  EXPECT_EQ(Bytes(league_ / "BBPLAYER"), players);
  EXPECT_EQ(Bytes(league_ / "BBPLAYER2"), players2);
}

// The holds end in different ways. RefreshSkipOnce is used up by the load it stops, while
// RefreshBlocked and GameInProgress hold until they are cleared. Being host or client of a
// connection does not hold the load by itself.
TEST_F(SetNewsTest, TheLoadIsHeldBackByAGameTheSkipFlagAndTheBlockButNotByAConnectionAlone) {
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
  // Either machine of an internet connection: held by the connection's game only.
  for (const bool host : {true, false}) {
    SCOPED_TRACE(host ? "host" : "remote");
    game::Game().IsInternetHost = host;
    game::Game().IsInternetClient = !host;
    game::Game().GameInProgress = true;
    // The load just before has set the flag, so it must be cleared for the held load to show that
    // it leaves it false.
    game::Run().NewsRefreshed = false;
    LoadLeagueForNews();
    EXPECT_FALSE(game::Run().NewsRefreshed);
    game::Game().GameInProgress = false;
    LoadLeagueForNews();
    EXPECT_TRUE(game::Run().NewsRefreshed);
  }
}

TEST_F(SetNewsTest, ARepeatedLoadKeepsItsTablesUntilAPlayerFileChanges) {
  LoadLeagueForNews();
  // This is a copy, since the next load may replace the grid in News().
  const store::GridTable batters = News().BatterGrid;
  const store::PlayerRecord* players = store::PlayerTables().Players.data();
  ASSERT_TRUE(NewsView().BuiltFrom.has_value());
  LoadLeagueForNews();
  EXPECT_EQ(store::PlayerTables().Players.data(), players) << "the players were not read again";
  EXPECT_EQ(News().BatterGrid.Rows(), batters.Rows());
  for (int row = 0; row < batters.Rows(); ++row) EXPECT_EQ(News().BatterGrid.Cell(row, 0), batters.Cell(row, 0));

  // A home run written to the file is in the next load's tables.
  const std::string number = batters.Cell(1, kBatterPlayer);
  store::RecordFile file(league_ / "BBPLAYER", store::kPlayerRecordLength);
  store::PlayerRecord p;
  file.Read(std::stoi(number), p);
  // A hundred extra home runs lift this player above the rest in the displayed stat set, so first
  // place in the list shows that the file was read again.
  p.Batting(NewsView().DisplayStatSet, 1).HR += 100;
  file.Write(std::stoi(number), p);
  // Written later than the load, as by a window opened after it.
  const fs::path written = league_ / "BBPLAYER";
  // The load judges by the file's time whether it changed. Moving it two seconds ahead keeps the
  // test from depending on how finely the file system records times.
  fs::last_write_time(written, fs::last_write_time(written) + std::chrono::seconds(2));
  LoadLeagueForNews();
  const store::NewsLeaderList& homeRuns =
      store::Summary().NewsLeaders[static_cast<int>(store::NewsLeaderCategory::HomeRuns)];
  EXPECT_EQ(homeRuns.Leaders[0].PlayerNumber, std::stoi(number));

  // The kept tables equal a load from scratch.
  const store::GridTable kept = News().BatterGrid;
  NewsView().BuiltFrom.reset();
  LoadLeagueForNews();
  ASSERT_EQ(News().BatterGrid.Rows(), kept.Rows());
  for (int row = 0; row < kept.Rows(); ++row) {
    for (int col = 0; col < kept.Cols(); ++col) EXPECT_EQ(News().BatterGrid.Cell(row, col), kept.Cell(row, col));
  }
}

TEST_F(SetNewsTest, AGameAutoplayedAfterALoadStillStarts) {
  LoadLeagueForNews();
  ASSERT_TRUE(game::Run().NewsRefreshed);
  store::LoadSchedule();
  ASSERT_EQ(test::MarkFirstScheduledGames(1), 1);
  // A fixed seed makes the game's random events the same on every run.
  store::SeedRandom(11);
  season::StartRun();
  // The run clears the flag that the load had set, so the news no longer counts as refreshed once
  // a game has been played.
  EXPECT_FALSE(game::Run().NewsRefreshed);
  const store::LeagueTables& league = store::League();
  int played = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) played += store::HasStatus(league.Schedule[n], 'P') ? 1 : 0;
  EXPECT_EQ(played, 1);
  // The game was set up, played to its end and posted: one win, one loss.
  store::LoadLeagueTeams();
  int wins = 0;
  int losses = 0;
  for (const int team : store::kTeamNumbers) {
    wins += store::Teams(team).Wins;
    losses += store::Teams(team).Losses;
  }
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 1);
}

}  // namespace
}  // namespace zephra::shell
