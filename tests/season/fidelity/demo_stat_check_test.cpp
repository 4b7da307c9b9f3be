#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/files/folders.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "season/autoplay/autoplay_run.h"
#include "shell/menu_reports/stat_check/league_stat_check.h"
#include "store/basics/random.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/season_fidelity.h"

namespace zephra::shell {
namespace {

class CountedReports : public reports::ReportDisplay {
 public:
  CountedReports() { reports::InstallReportDisplay(this); }
  ~CountedReports() override { reports::InstallReportDisplay(nullptr); }
  void ShowReportModal() override { ++shown; }
  int shown = 0;
};

class DemoStatCheckTest : public test::DataTreeTest {};

// The League Stat Check of the whole demo season autoplayed from seed 1
// writes every section to the end of the split listings with every line
// formed, and its run time is printed. With ZEPHRA_STAT_CHECK_COPY set the
// report is copied to that file, the yardstick of the outcome model.
TEST_F(DemoStatCheckTest, TheCheckOfAReplayedSeasonIsWrittenWhole) {
  test::OpenShippedDemoLeague(drive_);
  store::LoadSchedule();
  store::SeedRandom(1);
  ASSERT_GT(test::MarkComputerGames(store::League().ScheduleCount), 1000);
  season::StartRun();
  std::filesystem::create_directories(platform::DeveloperRoot());
  CountedReports shown;
  const auto start = std::chrono::steady_clock::now();
  LeagueStatCheck();
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  std::cout << "League Stat Check of the demo season: " << took.count() << " ms\n";
  EXPECT_EQ(shown.shown, 1);
  const std::vector<std::string> lines = reports::ReadReportFileLines();
  if (const char* copy = std::getenv("ZEPHRA_STAT_CHECK_COPY"); copy != nullptr) {
    std::ofstream out(copy, std::ios::binary);
    for (const std::string& line : lines) out << line << "\n";
  }
  ASSERT_GT(lines.size(), 300u);
  const auto has = [&lines](const std::string& prefix) {
    return std::ranges::any_of(lines, [&prefix](const std::string& l) { return l.starts_with(prefix); });
  };
  for (const char* line : {"Pitches/Batter: ", "NL Pitchers/G ", "AL Pitchers/G ",
                           "Games 160+", "Big Splits:Righty", "REVERSE Splits:Righty"})
    EXPECT_TRUE(has(line)) << line;
  EXPECT_FALSE(has("Lines not computed:"));
}

}  // namespace
}  // namespace zephra::shell
