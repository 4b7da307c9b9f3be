/*
 * Drives the league menu entries and checks what they leave behind: the report noted in shown_,
 * the team flags and the all-star voting state. The injury and standings tests follow a text file
 * into report lines, while the all-star tests call SelectAllStarTeams and read the shared tables
 * directly. Those tables keep their values from one case to the next, so a selection has to clear
 * as well as set.
 */
#include "shell/menu_reports/league_menus.h"

#include <fstream>

#include "menu_report_test.h"
#include "reports/league/all_star_voting.h"
#include "store/league/league_tables.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::shell {
namespace {

class LeagueMenusTest : public test::MenuReportTest {};

TEST_F(LeagueMenusTest, NoInjuryHistoryCountsNone) {
  InjuryHistoryClick();
  EXPECT_EQ(shown_.kind, "LEAGUE");
  EXPECT_EQ(shown_.lines, (std::vector<std::string>{"League Injury History", "", "Total: 0 0.0/Team", ""}));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "BBInjuryHistory.txt"));
}

// A comma stays in its line: each injury is one line of the report.
TEST_F(LeagueMenusTest, InjuryHistoryKeepsWholeLines) {
  // Binary mode keeps the line ends exactly as written here.
  std::ofstream(folder_ / "BBInjuryHistory.txt", std::ios::binary)
      << "5/1 Test Player3, TST: sprained ankle\r\n6/2 Test Player12 (RIV) pulled hamstring\r\n";
  const std::vector<std::string> lines = InjuryHistoryLines();
  // Four heading lines and two injuries; a split at the comma would give more than six.
  ASSERT_EQ(lines.size(), 6u);
  // Two injuries over the fixture's two teams are 1.0 a team.
  EXPECT_EQ(lines[2], "Total: 2 1.0/Team");
  EXPECT_EQ(lines[4], "5/1 Test Player3, TST: sprained ankle");
}

// Each entry flags the teams of its leagues by number, the combined lines of
// those leagues and the traded players' line; only its leagues vote.
TEST_F(LeagueMenusTest, AllStarEntriesFlagTheirLeaguesTeams) {
  struct Case {
    int entry;
    std::vector<int> flagged, unflagged;
    bool league1, league2;
  };
  // The numbers are the ends of the ranges: 1 to 40 and 201 to 220 for league 1, 41 to 80 and 221
  // to 240 for league 2. Entry 1 runs first and flags them all, so the unflagged lists of entries
  // 2 and 3 also show that old flags are taken back.
  const Case cases[] = {
      {1, {1, 40, 41, 80, 201, 220, 221, 240, 701, 702, 777}, {101, 0}, true, true},
      {2, {1, 40, 201, 220, 701, 777}, {41, 80, 221, 240, 702}, true, false},
      {3, {41, 80, 221, 240, 702, 777}, {1, 40, 201, 220, 701}, false, true},
  };
  for (const Case& c : cases) {
    SelectAllStarTeams(c.entry);
    const auto& flags = store::Combos().TeamSelectFlags;
    for (const int team : c.flagged) EXPECT_EQ(flags[team], 1) << c.entry << ": " << team;
    for (const int team : c.unflagged) EXPECT_EQ(flags[team], 0) << c.entry << ": " << team;
    EXPECT_EQ(reports::AllStarVotes().AllStarLeagues[1], c.league1) << c.entry;
    EXPECT_EQ(reports::AllStarVotes().AllStarLeagues[2], c.league2) << c.entry;
  }
}

TEST_F(LeagueMenusTest, DesignatedHittersByLeague) {
  struct Case {
    int dh1, dh2, entry, positions;
  };
  // Ten positions need a designated hitter in a league of the entry itself: with 0 and 1, entry 2
  // has league 1 alone and stays at nine. The last case shows that 2 counts as in use just like 1.
  for (const Case& c : {Case{1, 0, 1, 10}, Case{0, 1, 1, 10}, Case{0, 0, 1, 9}, Case{1, 0, 2, 10},
                        Case{0, 1, 2, 9}, Case{1, 0, 3, 9}, Case{0, 2, 3, 10}}) {
    store::League().LeagueRules.UseDHByLeague[1] = static_cast<std::uint8_t>(c.dh1);
    store::League().LeagueRules.UseDHByLeague[2] = static_cast<std::uint8_t>(c.dh2);
    SelectAllStarTeams(c.entry);
    EXPECT_EQ(reports::AllStarVotes().AllStarPositionCount, c.positions) << c.dh1 << c.dh2 << c.entry;
  }
}

// The standings never show an older report's text: the file is emptied
// before they are appended.
TEST_F(LeagueMenusTest, StandingsReplaceTheLastReport) {
  reports::WriteReportFile({"an older report"});
  StandingsReportRealClick();
  ASSERT_EQ(shown_.shown, 1);
  // Without this an empty report would pass the loop below.
  ASSERT_FALSE(shown_.lines.empty());
  for (const std::string& line : shown_.lines) EXPECT_EQ(line.find("an older report"), std::string::npos);
  EXPECT_EQ(reports::Standings().View, reports::StandingsView::Real);
}

}  // namespace
}  // namespace zephra::shell
