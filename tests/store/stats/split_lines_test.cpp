/*
 * Checks two calculations on split lines. CompleteSplitLines works on the player under the cursor
 * and derives the line against right-handers as the season less the line against left-handers, for
 * batters and pitchers alike. CalcLeagueRunsCreatedTexts works on a league player and fills three
 * run rate texts: one for each split and one overall. Both take their player from the shared
 * cursor, so the helpers set it before each call.
 */
#include <gtest/gtest.h>

#include "store/stats/batting_line_totals.h"
#include "store/league/league_players.h"
#include "store/state/sides.h"
#include "store/stats/split_lines.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

class SplitLinesTest : public test::StoreTest {
 protected:
  PlayerRecord& Player() { return Sides().SidePlayers(1, 4); }
  // Points the cursor at side 1, slot 4, the same player that Player() returns.
  void Complete() {
    Cursor().CurrentSide = 1;
    Cursor().PlayerSlot = 4;
    CompleteSplitLines(0);
  }
};

TEST_F(SplitLinesTest, LineAgainstRightHandersIsTheSeasonLessTheLeftLine) {
  PlayerRecord& p = Player();
  p.SeasonBatting.AB = 500;
  p.SeasonBatting.H = 140;
  p.SeasonBatting.HR = 12;
  p.SeasonBatting.BB = 60;
  p.Batting(1, 1).AB = 150;
  p.Batting(1, 1).H = 45;
  p.Batting(1, 1).HR = 5;
  p.Batting(1, 1).BB = 20;
  // A wrong value left in the derived line must be overwritten: 12 - 5 = 7.
  p.Batting(1, 2).HR = 99;
  Complete();
  EXPECT_EQ(p.Batting(1, 2).AB, 350);
  EXPECT_EQ(p.Batting(1, 2).H, 95);
  EXPECT_EQ(p.Batting(1, 2).HR, 7);
  EXPECT_EQ(p.Batting(1, 2).BB, 40);
  EXPECT_EQ(Cursor().StatSet, 1);
  EXPECT_EQ(Cursor().HandIndex, 2);
}

TEST_F(SplitLinesTest, SacrificesNeverEndBelowBothLines) {
  struct Case {
    int season, left, right, seasonAfter, rightAfter;
  };
  // A season of 3 is less than 1 + 4, so it is raised to 5 and the right line stays 4. A season of
  // 6 is enough and gives 6 - 1 = 5. In the last case 10 + 250 = 260 does not fit a byte, so the
  // season stays 250 and the right line becomes 240.
  for (const Case c : {Case{3, 1, 4, 5, 4}, Case{6, 1, 4, 6, 5}, Case{0, 0, 0, 0, 0}, Case{250, 10, 250, 250, 240}}) {
    PlayerRecord& p = Player();
    p.SeasonBatting.SH = static_cast<std::uint8_t>(c.season);
    p.Batting(1, 1).SH = static_cast<std::uint8_t>(c.left);
    p.Batting(1, 2).SH = static_cast<std::uint8_t>(c.right);
    Complete();
    EXPECT_EQ(p.SeasonBatting.SH, c.seasonAfter) << c.season << " " << c.left << " " << c.right;
    EXPECT_EQ(p.Batting(1, 2).SH, c.rightAfter) << c.season << " " << c.left << " " << c.right;
  }
}

TEST_F(SplitLinesTest, PitcherLinesAndCountersThatDoNotFit) {
  PlayerRecord& p = Player();
  p.SeasonAgainst.AB = 700;
  p.SeasonAgainst.H = 180;
  p.Against(1, 1).AB = 300;
  p.Against(1, 1).H = 80;
  p.Against(1, 2).HR = 9;        // season shows none: kept
  p.Against(1, 1).Doubles = 12;  // season 0 less 12 does not fit a byte: kept
  p.Against(1, 2).Doubles = 7;
  Complete();
  // At-bats and hits fit, so they are derived as usual, 700 - 300 and 180 - 80, beside the
  // counters that are kept.
  EXPECT_EQ(p.Against(1, 2).AB, 400);
  EXPECT_EQ(p.Against(1, 2).H, 100);
  EXPECT_EQ(p.Against(1, 2).HR, 9);
  EXPECT_EQ(p.Against(1, 2).Doubles, 7);
  EXPECT_EQ(p.Batting(1, 2).HR, 0);  // no home runs anywhere as batter
}

class LeagueRunRateTest : public test::StoreTest {
 protected:
  void SetUp() override {
    test::StoreTest::SetUp();
    PlayerTables().Players.resize(3);
    PlayerTables().LeaguePlayerCount = 3;
  }
  const Array1<std::string, 1, 3>& Texts(int number, int statSet) {
    Cursor().PlayerSlot = number;
    Cursor().StatSet = statSet;
    const PlayerRecord& p = PlayerTables().LeaguePlayers(number);
    // The at-bats of both splits must be summed before the call, since the calculation works with
    // this shared total.
    BattingTotals().SumAtBats = p.Batting(statSet, 1).AB + p.Batting(statSet, 2).AB;
    CalcLeagueRunsCreatedTexts(0);
    // A reference to the shared texts, which the next call overwrites; check one player's texts
    // before asking for another's.
    return BattingTotals().RunRateTexts;
  }
};

TEST_F(LeagueRunRateTest, Texts) {
  for (int pass = 1; pass <= 3; ++pass) EXPECT_EQ(Texts(1, 1)[pass], " 0.0");
  EXPECT_EQ(Cursor().HandIndex, 4);

  PlayerRecord& strikeouts = PlayerTables().LeaguePlayers(2);
  strikeouts.Batting(2, 2).AB = 10;
  strikeouts.Batting(2, 2).K = 3;
  const auto& texts = Texts(2, 2);
  // A split without a line shows " 0.0", while one with at-bats and strikeouts but no hits gives
  // an empty text, and so does the overall line.
  EXPECT_EQ(texts[1], " 0.0");
  EXPECT_EQ(texts[2], "");
  EXPECT_EQ(texts[3], "");

  PlayerRecord& hitter = PlayerTables().LeaguePlayers(3);
  BattingStatLine& vsLeft = hitter.Batting(1, 1);
  vsLeft.AB = 150;
  vsLeft.H = 45;
  vsLeft.HR = 6;
  vsLeft.BB = 20;
  BattingStatLine& vsRight = hitter.Batting(1, 2);
  vsRight.AB = 350;
  vsRight.H = 105;
  vsRight.Doubles = 30;
  vsRight.Triples = 5;
  vsRight.HR = 14;
  vsRight.BB = 40;
  vsRight.IBB = 5;
  vsRight.K = 100;
  vsRight.HBP = 5;
  vsRight.SH = 2;
  vsRight.SF = 4;
  hitter.BattingExtra[1].SB = 10;
  hitter.BattingExtra[1].CS = 5;
  hitter.BattingExtra[1].GIDP = 10;
  // Overall: the line of 500 at-bats whose rate is 6.69.
  EXPECT_EQ(Texts(3, 1)[3], "6.7 ");
  EXPECT_EQ(BattingTotals().SumAtBats, 500);
  // Walks are summed without the intentional ones: 20 + 40 - 5 = 55.
  EXPECT_EQ(BattingTotals().SumWalks, 55);
}

}  // namespace
}  // namespace zephra::store
