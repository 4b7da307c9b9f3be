/*
 * Builds the whole website from a small league played for up to seven dates, then compares two
 * pages with stored ones and checks every page for unescaped names. SetUp seeds the random numbers
 * before the first game and reads scores and player records after the last, so that Build works
 * from the finished week. Unlike a build with an empty callback, this one loads teams through
 * LoadTeam.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "loading/team_load.h"
#include "reports/leader_boards/board_state.h"
#include "reports/website/site_build.h"
#include "reports/website/site_page.h"
#include "season/autoplay/game_marking.h"
#include "season/tiny_season_test.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_players.h"
#include "store/league/teams/team_files.h"
#include "store/basics/random.h"
#include "support/fixed_clock.h"
#include "support/source_folders.h"

namespace zephra::reports {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenFolder = test::SourceFolder() / "tests/reports/website/golden";

// A golden file that cannot be opened reads as empty, and so differs from a page with text.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The tiny league after a seeded week, its site built with every page
// chosen and the last ten games.
class SiteGoldenTest : public test::TinySeasonTest {
 protected:
  void SetUp() override {
    TinySeasonTest::SetUp();
    store::SeedRandom(7);
    std::vector<int> dates;
    const store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& g = league.Schedule[n];
      // Month and day make one number that sorts by calendar, the 2nd of May as 502, and are split
      // again below by / 100 and % 100.
      if (g.VisitorTeam != 0 && store::HasStatus(g, 'U')) dates.push_back(g.Month * 100 + g.Day);
    }
    std::ranges::sort(dates);
    // unique drops only equal neighbours, hence the sort first; a date with several games is then
    // played once.
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    for (std::size_t i = 0; i < dates.size() && i < 7; ++i) {
      season::PlayDayCommand(season::PlayDayChoice::Day, dates[i] / 100, dates[i] % 100);
    }
    store::LoadGameScores();
    store::ReadLeaguePlayers();
    store::ReadLeaguePlayers2();
    LeaderBoardState& board = Board();
    for (int p = 1; p <= store::PlayerTables().LeaguePlayerCount; ++p) {
      board.BatterCandidates.push_back(p);
      board.PitcherCandidates.push_back(p);
    }
  }

  static bool Build() {
    // Filled by position, so a field added or moved in WebsiteChoices shifts what these values
    // choose.
    const WebsiteChoices all{true, true, true, true, true, true, true, true, 1};
    return BuildWebsite(all, [](int team, int side) { loading::LoadTeam(team, side); });
  }

  test::FixedClock clock_{2026, 10, 1};
};

TEST_F(SiteGoldenTest, IndexAndTeamChartsMatchTheirGoldens) {
  ASSERT_TRUE(Build());
  for (const char* page : {"index.htm", "TeamCharts.htm"}) {
    const std::string built = Contents(WebsiteFolder() / page);
    if (std::getenv("ZEPHRA_UPDATE_GOLDEN") != nullptr) {
      // The temporary stream closes at the end of this statement, so the comparison below already
      // reads the new golden.
      std::ofstream(kGoldenFolder / page, std::ios::binary) << built;
    }
    EXPECT_EQ(built, Contents(kGoldenFolder / page)) << page << " differs from its golden";
  }
}

// A city and a manager that look like markup come out as text on every
// page. With ZEPHRA_SITE_CHECK_DIR set the site is copied there for the
// markup check that follows this test.
TEST_F(SiteGoldenTest, LeagueTextIsEscapedOnEveryPage) {
  const int team = LeagueTeams().front();
  store::Teams(team).City.Set("A&B <b>");
  store::Teams(team).ManagerName.Set("<script>");
  // Stored as well as set in memory, so that a team loaded during Build carries the same names.
  store::WriteTeamRecord(team);
  ASSERT_TRUE(Build());
  int pages = 0;
  for (const auto& entry : fs::directory_iterator(WebsiteFolder())) {
    ++pages;
    const std::string text = Contents(entry.path());
    EXPECT_EQ(text.find("<b>"), std::string::npos) << entry.path();
    EXPECT_EQ(text.find("<script>"), std::string::npos) << entry.path();
  }
  EXPECT_GE(pages, 8 + 4 + 1);
  // The loop shows only that raw markup is absent; this shows that the name did reach the index,
  // escaped.
  EXPECT_NE(Contents(WebsiteFolder() / "index.htm").find("A&amp;B &lt;b&gt;"), std::string::npos);
  if (const char* copy = std::getenv("ZEPHRA_SITE_CHECK_DIR"); copy != nullptr) {
    // Deletes everything the named folder held, so pages of an earlier run cannot linger among the
    // new ones.
    fs::remove_all(copy);
    fs::create_directories(copy);
    fs::copy(WebsiteFolder(), copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
}

}  // namespace
}  // namespace zephra::reports
