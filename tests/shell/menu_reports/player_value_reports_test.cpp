/*
 * Checks the rating and salary lists, first on computed salaries and then on real ones written
 * into the second player file. Most expectations are golden files; the real salary test instead
 * changes a few players and spells out the rows. Player changes go to the files before the lines
 * are built.
 */
#include "shell/menu_reports/player_value_reports.h"

#include "menu_report_test.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"

namespace zephra::shell {
namespace {

class PlayerValueReportsTest : public test::MenuReportTest {
 protected:
  // Reads the whole second record and writes it back with only the salary changed, so the player's
  // other values there stay.
  static void RealSalary(int player, int salary) {
    store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile2, store::kPlayerRecord2Length);
    store::PlayerRecord2 p2 = file.Read<store::PlayerRecord2>(player);
    p2.Salary = salary;
    file.Write(player, p2);
  }
};

TEST_F(PlayerValueReportsTest, RatingAndSalaryTexts) {
  // Ratings are held in tenths, so 87 reads 8.7, filled with blanks to eight characters; salaries
  // are filled to twelve.
  EXPECT_EQ(RatingText(87), "     8.7");
  EXPECT_EQ(SalaryText(52 * 10000), "     520,000");
}

TEST_F(PlayerValueReportsTest, RatingsAndComputedSalariesMatchTheirGoldens) {
  TopRatingsClick();
  EXPECT_EQ(shown_.kind, "LEAGUE");
  ASSERT_EQ(shown_.lines.size(), 3u + 50u + 3u);
  ExpectGolden(shown_.lines, "player_ratings.txt");
  TopSalariesClick();
  // The length does not follow the league: a hundred rows are written for twenty players.
  ASSERT_EQ(shown_.lines.size(), 3u + 100u);
  ExpectGolden(shown_.lines, "player_salaries.txt");
}

// Real salaries: two real pitching games make a batter, a player of team
// 150 is in neither list, a free agent shows "FA".
TEST_F(PlayerValueReportsTest, RealSalariesPlaceEachPlayerInOneList) {
  store::League().LeagueRules.SalaryScale = 1;
  store::PlayerRecord two = store::ReadPlayer(2);
  // This puts player 2 in the left half, with the batters; players 6 and 8 stand in the right one.
  two.Pitching[1].G = 2;
  store::WritePlayer(2, two);
  store::PlayerRecord away = store::ReadPlayer(4);
  away.Team = 150;
  store::WritePlayer(4, away);
  store::PlayerRecord free = store::ReadPlayer(6);
  free.Team = 99;
  store::WritePlayer(6, free);
  RealSalary(2, 900000);
  // The highest salary of the four, so player 4 would head a list if his team were let in.
  RealSalary(4, 950000);
  RealSalary(6, 800000);
  RealSalary(8, 700000);
  const std::vector<std::string> lines = TopPlayerSalaryLines();
  ASSERT_EQ(lines.size(), 103u);
  const std::string gap(16, ' ');
  // The left half takes 47 characters and the gap 18, which is why a row without a batter starts
  // with 65 blanks.
  EXPECT_EQ(lines[3], "  1 Test Player2" + gap + "TST     900,000" + std::string(18, ' ') + "  1 Test Player6" + gap +
                          " FA     800,000");
  EXPECT_EQ(lines[4], std::string(65, ' ') + "  2 Test Player8" + gap + "TST     700,000");
  EXPECT_EQ(lines[5], std::string(65, ' ')) << "both halves empty, the line still written";
  for (const std::string& line : lines) EXPECT_EQ(line.find("Player4 "), std::string::npos);
}

TEST_F(PlayerValueReportsTest, TeamSalariesMatchTheirGolden) {
  SalaryReportClick();
  ExpectGolden(shown_.lines, "league_salaries.txt");
  EXPECT_EQ(shown_.lines.size(), 1u + 2u + 2u);
}

}  // namespace
}  // namespace zephra::shell
