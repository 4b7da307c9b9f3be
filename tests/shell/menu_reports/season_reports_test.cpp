/*
 * Checks the hitting streak report and the manager of the year rankings. Streaks go through the
 * player file, while runs and games are set on the teams in memory, where the rankings read them.
 * Full reports are compared with golden files, and the edge cases of the expected percentage and
 * of a team without games are worked out here.
 */
#include "shell/menu_reports/season_reports.h"

#include "menu_report_test.h"
#include "shell/snapshot/players/opening_snapshot.h"
#include "store/league/league_players.h"

namespace zephra::shell {
namespace {

class SeasonReportsTest : public test::MenuReportTest {
 protected:
  static void Streaks(int player, int current, int longest) {
    store::PlayerRecord p = store::ReadPlayer(player);
    // Index 2 is the replayed season.
    p.BattingExtra[2].HitStreak = static_cast<std::uint8_t>(current);
    p.BattingExtra[2].LongHitStreak = static_cast<std::uint8_t>(longest);
    store::WritePlayer(player, p);
  }
  static void Runs(int team, int scored, int allowed) {
    // Not written to the team file, so reading the teams again would lose these runs.
    store::Teams(team).BattingTotals[2].R = static_cast<std::int16_t>(scored);
    store::Teams(team).PitchingTotals[2].R = static_cast<std::int16_t>(allowed);
  }
};

TEST_F(SeasonReportsTest, HittingStreaksMatchTheirGolden) {
  Streaks(3, 12, 15);
  // Player 14 leads the longest streaks with 21 but has no current one, so the two halves rank
  // different players.
  Streaks(14, 0, 21);
  Streaks(7, 5, 5);
  HittingStreaksClick();
  EXPECT_EQ(shown_.kind, "LEAGUE");
  ASSERT_EQ(shown_.lines.size(), 3u + 50u);
  ExpectGolden(shown_.lines, "hitting_streaks.txt");
  // The current streak of 0 leaves the left half blank, the line written.
  EXPECT_EQ(shown_.lines[5].substr(0, 40), std::string(40, ' '));
}

TEST_F(SeasonReportsTest, ExpectedPercentage) {
  struct Case {
    int scored, allowed;
    double expected;
  };
  // The squares of the runs decide: 300 x 300 / (300 x 300 + 400 x 400) = 90000 / 250000 = .36.
  // With no runs at all the divisor would be 0, and the result is 0.
  for (const Case& c : {Case{100, 0, 1.0}, Case{0, 0, 0.0}, Case{0, 50, 0.0}, Case{300, 400, 0.36}}) {
    EXPECT_DOUBLE_EQ(ExpectedPercentage(c.scored, c.allowed), c.expected) << c.scored << "-" << c.allowed;
  }
}

TEST_F(SeasonReportsTest, ManagerOfTheYearMatchesItsGolden) {
  Runs(1, 90, 60);
  // No runs allowed gives an expected percentage of 1.0, the upper end.
  Runs(41, 70, 0);
  ManagerOfTheYearClick();
  EXPECT_EQ(shown_.kind, "MANAGER-OF-YEAR");
  ExpectGolden(shown_.lines, "manager_of_the_year.txt");
}

// A team without games has key 0 in both rankings: no percentage in the
// first, .000 and 0-0 expected in the second.
TEST_F(SeasonReportsTest, ATeamWithoutGames) {
  store::Teams(41).Wins = store::Teams(41).Losses = 0;
  store::Teams(41).InLeague = 1;
  Runs(1, 90, 60);
  const std::vector<std::string> lines = ManagerOfTheYearLines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[2], " 2 Sam Rivers" + std::string(11, ' ') + "Riverton" + std::string(8, ' ') + "  0   0  ");
  // The same team in the second ranking, with the first 40 characters skipped.
  EXPECT_EQ(lines[5].substr(40), "  0   0  .000     0   0 ");
}

}  // namespace
}  // namespace zephra::shell
