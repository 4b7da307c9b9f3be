/*
 * Builds batting and pitching leader tables from hand-made orders and compares single lines of the
 * result with fixed text. An order gives the sequence of players and who qualifies; the names,
 * clubs and figures come from the fixture's player map through the ReadPlayer callback. A batting
 * table holds two blocks of three columns, with rank r of the first block at index r + 1.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "gamescreen/reports/leaders_report.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/store_test.h"

namespace zephra::gamescreen {
namespace {

// Players 1..12 of team 5 (league 1), each with i * 10 at-bats and i hits
// in the real season; player 13 of team 45 (league 2); player 14 without an
// at-bat.
class LeadersReportTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Teams(5).Abbreviation = "HAR";
    store::Teams(45).Abbreviation = "LAK";
    for (int n = 1; n <= 14; ++n) {
      store::PlayerRecord& p = players_[n];
      p.LastName = ("Player" + std::to_string(n)).c_str();
      p.Team = n == 13 ? 45 : 5;
      if (n <= 13) {
        // At-bats and hits go into different entries, so the expected average needs both added up:
        // player 3 has 30 at-bats and 3 hits, which gives .100, as for each player up to 13.
        p.Batting(1, 1).AB = static_cast<std::int16_t>(10 * n);
        p.Batting(1, 2).H = static_cast<std::int16_t>(n);
        p.Batting(1, 2).HR = static_cast<std::uint8_t>(n);
      }
      // 27 * n outs are 9 * n innings, so n earned runs give an average of 1.00 whatever n is.
      // Player 14 keeps 14 earned runs with no outs, the case where a division would fail.
      p.Pitching[1].Outs = n == 14 ? 0 : static_cast<std::int16_t>(27 * n);
      p.Pitching[1].ER = static_cast<std::int16_t>(n);
    }
    // The map holds 1 to 14, so at() throws if the report tries to read the blank row's player 0.
    in_.ReadPlayer = [this](int n) { return players_.at(n); };
  }

  // Rows 1..14, the first 13 qualified, with a blank row in front.
  static LeaderOrder Order() {
    // The blank row makes the index equal the player number, which lets a test change player 13
    // through element 13.
    LeaderOrder order{{0, true}};
    for (int n = 1; n <= 14; ++n) order.push_back({n, n <= 13});
    return order;
  }

  std::map<int, store::PlayerRecord> players_;
  LeaderInputs in_;
};

TEST_F(LeadersReportTest, RanksAreRightAlignedAndEmptyCountsLeaveTheirColumn) {
  BattingLeaderOrders orders;
  orders.Average = Order();
  orders.HomeRuns = Order();
  const std::vector<std::string> lines = BattingLeaderLines(orders, in_);
  // One line in front, a heading, 20 ranks, two lines between with the second heading at 23, 20
  // ranks and a last line: 45 in all.
  ASSERT_EQ(lines.size(), 1u + 1 + 20 + 1 + 1 + 20 + 1);
  EXPECT_EQ(lines[1], "      Batting Average              Home Runs                     RBI");
  EXPECT_EQ(lines[2], "    1 Player1       HAR .100     1 Player1       HAR   1");
  EXPECT_EQ(lines[11], "   10 Player10      HAR .100    10 Player10      HAR  10");
  // Player 14 has no at-bat and no home run: rank 14 stays empty.
  EXPECT_EQ(lines[15], "");
  EXPECT_EQ(lines[23], "     Doubles                       Triples                       Stolen Bases");
}

TEST_F(LeadersReportTest, UnselectedLeagueAndUnqualifiedRowsAreSkipped) {
  // Index 2 stands for league 2, so player 13 of team 45 is the one candidate left. He moves up to
  // rank 1 when qualified, and otherwise the first rank stays empty.
  in_.SelectedLeagues = {false, false, true};
  BattingLeaderOrders orders;
  orders.Average = Order();
  orders.Average[13].Qualified = false;
  EXPECT_EQ(BattingLeaderLines(orders, in_)[2], "");
  orders.Average[13].Qualified = true;
  EXPECT_EQ(BattingLeaderLines(orders, in_)[2], "    1 Player13      LAK .100");
}

TEST_F(LeadersReportTest, FewQualifiedBattersLeaveTheLaterAveragesEmptyButNotTheCounts) {
  BattingLeaderOrders orders;
  orders.Average = Order();
  for (LeaderRow& row : orders.Average) row.Qualified = row.Player <= 3;
  orders.HomeRuns = Order();
  const std::vector<std::string> lines = BattingLeaderLines(orders, in_);
  EXPECT_EQ(lines[4], "    3 Player3       HAR .100     3 Player3       HAR   3");
  // The empty average column is filled with spaces, so the 4 stands right under the 3 of the line
  // above.
  EXPECT_EQ(lines[5], std::string(32, ' ') + " 4 Player4       HAR   4");
}

TEST_F(LeadersReportTest, PitcherWithoutOutsIsListedAtZero) {
  PitchingLeaderOrders orders;
  // No blank row leads this order, and its first entry still takes rank 1.
  orders.EarnedRunAverage = {{14, true}, {2, true}};
  const std::vector<std::string> lines = PitchingLeaderLines(orders, in_);
  EXPECT_EQ(lines[1], "      Earned Run Average           Wins                          Saves");
  EXPECT_EQ(lines[2], "    1 Player14       HAR 0.00");
  EXPECT_EQ(lines[3], "    2 Player2        HAR 1.00");
  EXPECT_EQ(lines[23], "     Strikeouts");
}

}  // namespace
}  // namespace zephra::gamescreen
