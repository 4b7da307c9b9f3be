/*
 * Builds small leagues in memory, has the standings report written to disk and checks the printed
 * lines column by column. The fixture points the league folder at a temporary one and resets the
 * shared standings request before and after each test. Helpers enter teams and unplayed games, and
 * Report runs the display and reads its file back as lines. The cases cover ranking, games behind,
 * elimination numbers, clinch marks, streaks and wild cards. Exact blanks matter because the
 * report is laid out in fixed columns.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reports/standings_report.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/teams/manager_record.h"
#include "store/records/record_file.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

class StandingsReportTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The report file is written to the league folder, so this has to be set before
    // DisplayStandings runs.
    store::Folders().LeagueFolder = folder_.Path();
    Standings() = StandingsRequest{};
    Standings().View = StandingsView::Replay;
    Standings().SeasonDateText = "Final";
    store::League().LeagueRules.DivisionNames[1].Set("East");
    store::League().LeagueRules.League1Name.Set("Continental");
  }
  void TearDown() override {
    // The request is shared state that outlives the fixture; left alone, a changed view would
    // carry over to the next test.
    Standings() = StandingsRequest{};
    StoreTest::TearDown();
  }

  // The team number decides the division: here 1 and 2 print under the first division name, 11 and
  // 12 belong to the second, and 41 and 42 to the second league.
  static void Team(int t, const char* city, int w, int l) {
    store::TeamRecord& r = store::Teams(t);
    r.InLeague = 1;
    r.City.Set(city);
    r.Wins = static_cast<std::int16_t>(w);
    r.Losses = static_cast<std::int16_t>(l);
  }
  // Unplayed games between the two teams.
  static void Unplayed(int visitor, int home, int games) {
    store::LeagueTables& league = store::League();
    for (int i = 0; i < games; ++i) {
      // The count is raised before it is used as an index, so the first game goes to entry 1, and
      // repeated calls add to the schedule instead of replacing it.
      store::ScheduleRecord& g = league.Schedule[++league.ScheduleCount];
      g.VisitorTeam = static_cast<std::uint8_t>(visitor);
      g.HomeTeam = static_cast<std::uint8_t>(home);
      store::SetStatus(g, 'U');
    }
  }

  std::vector<std::string> Report() const {
    DisplayStandings();
    // Opened in binary so that line ends arrive unchanged on every platform; the carriage return
    // is then taken off by hand.
    std::ifstream in(folder_.Path() / store::kReportFile, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  static std::string LineOf(const std::vector<std::string>& lines, const std::string& city) {
    for (const std::string& line : lines) {
      if (line.find(city) != std::string::npos) return line;
    }
    // An absent city gives an empty string, on which a later substr with a start above 0 throws
    // and so fails the test.
    return {};
  }
};

// The key 1000 W/(W+L) + W - L puts 10-5 (671.7) above 20-12 (633), and the
// games behind from W - L come out below zero. With no games left the
// leader has clinched.
TEST_F(StandingsReportTest, TheRankingKeyCanGiveANegativeGamesBehind) {
  Team(1, "Elmwood", 20, 12);
  Team(2, "Fairport", 10, 5);
  const std::vector<std::string> lines = Report();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 25), " Replay Standings - Final");
  EXPECT_EQ(lines[2], "  Continental         ");
  EXPECT_EQ(lines[3].substr(0, 66), "  East             "
                                    "  W    L    Pct    GB"
                                    "  L10  Stk Runs  Opp  Diff");
  EXPECT_EQ(lines[4].substr(0, 40), "x-Fairport         " " 10" " " "   5" "   .667" "     -");
  // Games behind are half the difference of the W - L figures: (5 - 8) / 2 = -1.5.
  EXPECT_EQ(lines[5].substr(0, 40), "  Elmwood          " " 20" " " "  12" "   .625" "  -1.5");
}

TEST_F(StandingsReportTest, TheEliminationColumnWaitsForTheShareOfTheSeason) {
  store::Setup().StandingsMagicChoice = 3;
  struct Case {
    int played;
    bool shown;
  };
  // 120 of 162 games are 74.1 percent of the season and 122 are 75.3, so the column has to appear
  // between these two.
  for (const Case& c : {Case{120, false}, Case{122, true}}) {
    // Unplayed adds games, so without this reset the second round would still hold the 42 of the
    // first and the season would be longer than 162.
    store::League().ScheduleCount = 0;
    Team(1, "Elmwood", c.played / 2 + 10, c.played / 2 - 10);
    Team(2, "Fairport", c.played / 2, c.played / 2);
    Unplayed(1, 2, 162 - c.played);
    // Removed between reports so that the lines read back come from the next call alone.
    std::filesystem::remove(folder_.Path() / store::kReportFile);
    const std::vector<std::string> lines = Report();
    EXPECT_EQ(lines[3].find("    E# ") != std::string::npos, c.shown) << c.played;
    const std::string second = LineOf(lines, "Fairport");
    if (c.shown) {
      // At 122 games the leader is 71-51 and the second team 61-61: 162 + 1 - 71 wins - 61 losses
      // = 31.
      EXPECT_EQ(second.substr(40, 7), "    31 ") << c.played;
    }
  }
}

TEST_F(StandingsReportTest, ALeaderClinchesAndAOneTeamDivisionNeverDoes) {
  Team(1, "Elmwood", 90, 10);
  Team(2, "Fairport", 10, 90);
  // With four games left Fairport can reach 14 wins at most, far below Elmwood's 90.
  Unplayed(1, 2, 4);
  Team(11, "Glenview", 3, 1);
  store::League().LeagueRules.DivisionNames[2].Set("West");
  const std::vector<std::string> lines = Report();
  EXPECT_EQ(LineOf(lines, "Elmwood").substr(0, 2), "x-");
  EXPECT_EQ(LineOf(lines, "Glenview").substr(0, 2), "  ");
  Standings().View = StandingsView::Real;
  store::Teams(1).RealWins = 90;
  store::Teams(1).RealLosses = 10;
  std::filesystem::remove(folder_.Path() / store::kReportFile);
  const std::vector<std::string> real = Report();
  EXPECT_EQ(real[0].substr(real[0].size() - 15), " Real Standings");
  // The real standings carry no clinch mark, although the same 90-10 record earned one in the
  // replay view. The date text is missing from their title too.
  EXPECT_EQ(LineOf(real, "Elmwood").substr(0, 2), "  ");
}

TEST_F(StandingsReportTest, StreaksTakeFourColumns) {
  struct Case {
    int streak;
    const char* text;
  };
  // The sign gives the letter, positive for wins and negative for losses. The number is set right
  // in two places with its letter directly before it, and a streak of 0 leaves the column blank.
  for (const Case& c : {Case{12, "W12 "}, Case{-3, " L3 "}, Case{0, "    "}}) {
    Team(1, "Elmwood", 20, 12);
    store::Teams(1).Streak = static_cast<std::int16_t>(c.streak);
    std::filesystem::remove(folder_.Path() / store::kReportFile);
    const std::string line = LineOf(Report(), "Elmwood");
    EXPECT_EQ(line.substr(47, 4), c.text) << c.streak;
  }
}

// Wild cards list the extra teams 201..240 of each league with the others;
// split counts come from memory, not from an older manager file.
TEST_F(StandingsReportTest, WildCardsListExtraTeamsAndSplitsComeFromMemory) {
  store::League().LeagueRules.WildCardStandings = 1;
  Team(1, "Elmwood", 20, 10);
  Team(2, "Fairport", 18, 12);
  Team(11, "Glenview", 15, 15);
  Team(12, "Hillcrest", 12, 18);
  Team(205, "Ironwood", 19, 11);
  Team(206, "Juniper", 25, 5);
  store::Managers(2).WinsVsLeftStarters = 7;
  // An empty manager record on disk competes with the 7 in memory; a report that read the file
  // would lose that 7.
  store::RecordFile(folder_.Path() / store::kManagerFile, store::kManagerRecordLength).Write(2, store::ManagerRecord{});
  const std::vector<std::string> lines = Report();
  std::size_t wild = 0;
  while (wild < lines.size() && lines[wild] != "  Wild Card Standings") ++wild;
  ASSERT_LT(wild + 3, lines.size());
  // Elmwood, Glenview and Juniper lead their groups and are left out, so the list opens with
  // Ironwood although Juniper is 25-5. Games behind count from the first team listed: (8 - 6) / 2
  // = 1.0 for Fairport.
  EXPECT_EQ(lines[wild + 2].substr(0, 37), "  Ironwood        " " 19" " " " 11" " " " .633" " " "    -");
  EXPECT_EQ(lines[wild + 3].substr(0, 37), "  Fairport        " " 18" " " " 12" " " " .600" " " "  1.0");
  EXPECT_NE(lines[wild + 4].find("Hillcrest"), std::string::npos);
  EXPECT_EQ(LineOf(lines, "Fairport").substr(92, 3), "  7");
}

// With each league shown as one division, the printed slots are 1 and 2:
// the first league's wild cards and their heading come before the second's.
TEST_F(StandingsReportTest, OneDivisionPerLeagueListsTheWildCardsOfBothLeagues) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.WildCardStandings = 1;
  // Glenview, otherwise the leader of its own division, now ranks below Elmwood and so becomes a
  // wild card team.
  rules.StandingsOneDivision = 1;
  rules.League2Name.Set("Frontier");
  Team(1, "Elmwood", 20, 10);
  Team(2, "Fairport", 18, 12);
  Team(11, "Glenview", 15, 15);
  Team(41, "Kingston", 22, 8);
  Team(42, "Lakeside", 10, 20);
  const std::vector<std::string> lines = Report();
  std::size_t wild = 0;
  while (wild < lines.size() && lines[wild] != "  Wild Card Standings") ++wild;
  ASSERT_LT(wild + 6, lines.size()) << "no first league's wild cards";
  EXPECT_EQ(lines[wild - 1], "");
  EXPECT_EQ(lines[wild + 1].substr(0, 13), "  Continental");
  EXPECT_NE(lines[wild + 1].find("    W   L   Pct    GB"), std::string::npos);
  EXPECT_EQ(lines[wild + 2].substr(0, 37), "  Fairport        " " 18" " " " 12" " " " .600" " " "    -");
  EXPECT_EQ(lines[wild + 3].substr(0, 37), "  Glenview        " " 15" " " " 15" " " " .500" " " "  3.0");
  EXPECT_EQ(lines[wild + 4], "");
  // The second league follows after an empty line with its own name, without repeating the wild
  // card title.
  EXPECT_EQ(lines[wild + 5].substr(0, 10), "  Frontier");
  EXPECT_EQ(lines[wild + 6].substr(0, 37), "  Lakeside        " " 10" " " " 20" " " " .333" " " "    -");
  // The list must end here: a leader such as Kingston printed by mistake would add a line.
  EXPECT_EQ(wild + 7, lines.size()) << "the leaders are left out";

  // Without wild cards nothing follows the last division.
  rules.WildCardStandings = 0;
  std::filesystem::remove(folder_.Path() / store::kReportFile);
  const std::vector<std::string> plain = Report();
  ASSERT_FALSE(plain.empty());
  EXPECT_NE(plain.back().find("Lakeside"), std::string::npos);
}

}  // namespace
}  // namespace zephra::reports
