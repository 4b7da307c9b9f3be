/*
 * These tests check how sacrifices are scored on the scoresheet and in the batter's and pitcher's
 * lines. For a fly ball, the at-bat is credited first, and CreditSacrificeFly then decides from
 * the batting team's season, the rule option and the base reached whether that at-bat stands. A
 * bunt is credited directly, without an at-bat before it.
 */
#include "engine/credits/sacrifice_credits.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/credits/at_bat_credits.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/scoring_test.h"

namespace zephra::engine {
namespace {

class SacrificeCreditsTest : public test::ScoringTest {
 protected:
  // Copies the cell into a string, so the text can be compared after the game state moves on.
  static std::string BatterCell() {
    return std::string(game::Game().Sheet.ScoresheetCells(1, 1)[kBatter].View());
  }
};

TEST_F(SacrificeCreditsTest, AFlyBallThatMovesARunnerIsScoredByTheBattingTeamsEra) {
  struct Case {
    int season;
    int ruleOption;  // 1: the modern rules for every season
    int reached;
    bool pending;
    const char* cell;
    int atBats, sacrificeFlies;
  };
  // There are three outcomes. A plain fly keeps its at-bat, a pending sacrifice also keeps it but
  // adds /SH to the cell, and a sacrifice fly takes it away and adds /SF. A run scored in 1953 is
  // a plain fly, while the same play in 1954 is a sacrifice fly. Option 1 applies the later
  // scoring to 1927 and 1930 as well.
  for (const Case& k : {Case{1927, 0, 3, true, "F8/SH ", 1, 0}, Case{1939, 0, 3, false, "F8 ", 1, 0},
                        Case{1939, 0, 4, true, "F8/SH ", 1, 0}, Case{1945, 0, 4, false, "F8 ", 1, 0},
                        Case{1912, 0, 3, false, "F8 ", 1, 0}, Case{1905, 0, 4, false, "F8 ", 1, 0},
                        Case{1927, 1, 4, false, "F8/SF ", 0, 1}, Case{2019, 0, 3, false, "F8 ", 1, 0},
                        Case{1954, 0, 4, false, "F8/SF ", 0, 1}, Case{1953, 0, 4, false, "F8 ", 1, 0},
                        Case{1935, 0, 4, false, "F8 ", 1, 0}, Case{1930, 0, 4, true, "F8/SH ", 1, 0},
                        Case{1928, 0, 3, true, "F8/SH ", 1, 0}, Case{1925, 0, 4, true, "F8/SH ", 1, 0},
                        Case{1908, 0, 3, false, "F8 ", 1, 0}, Case{1907, 0, 4, false, "F8 ", 1, 0},
                        Case{1930, 1, 4, false, "F8/SF ", 0, 1}}) {
    SetUp();
    store::Teams(kVisitors).Season = static_cast<std::int16_t>(k.season);
    // Set for each case so that option 1 from one row cannot carry into the next.
    store::League().LeagueRules.SacrificeRule = static_cast<std::uint8_t>(k.ruleOption);
    game::Game().CurrentMonth = 6;
    // The cell ends in a space, and the mark goes before it: "F8 " becomes "F8/SF ".
    game::Game().Sheet.ScoresheetCells(1, 1)[kBatter] = "F8 ";
    // Must come before the sacrifice, which takes this at-bat back when it counts as a sacrifice
    // fly. That is how the expected at-bats drop from 1 to 0.
    CreditAtBat();
    Counts().CurrentRunnerBase = k.reached;
    CreditSacrificeFly();
    const std::string name = std::to_string(k.season) + " to " + std::to_string(k.reached);
    // Pending goes with the /SH cells. The lines checked below still show one at-bat and no
    // sacrifice fly in those cases.
    EXPECT_EQ(game::Game().Scoring.SacrificePending, k.pending) << name;
    EXPECT_EQ(BatterCell(), k.cell) << name;
    for (int set = 2; set <= 3; ++set) {
      EXPECT_EQ(Player(1, kBatter).Batting(set, 2).AB, k.atBats) << name;
      EXPECT_EQ(Player(1, kBatter).Batting(set, 2).SF, k.sacrificeFlies) << name;
      EXPECT_EQ(Player(2, kPitcher).Against(set, 2).AB, k.atBats) << name;
      EXPECT_EQ(Player(2, kPitcher).Against(set, 2).SF, k.sacrificeFlies) << name;
    }
    // June is month 6 and uses entry 3, so the monthly total must follow the at-bat when it is
    // taken back.
    EXPECT_EQ(Player(1, kBatter).MonthlyAtBats[3], k.atBats) << name;
    EXPECT_EQ(Player3(1, kBatter).OppAB[kHome], k.atBats) << name;
    EXPECT_EQ(Player3(1, kBatter).OppSF[kHome], k.sacrificeFlies) << name;
    EXPECT_EQ(Player2(2, kPitcher).DayNightAgainst[1].SF, k.sacrificeFlies) << name;
    EXPECT_EQ(Player(2, kPitcher).AgainstHome.AB, k.atBats) << name;
  }
}

TEST_F(SacrificeCreditsTest, ASacrificeBuntIsASacrificeHitOnEveryLine) {
  CreditSacrificeBunt();
  for (int set = 2; set <= 3; ++set) {
    EXPECT_EQ(Player(1, kBatter).Batting(set, 2).SH, 1);
    EXPECT_EQ(Player(2, kPitcher).Against(set, 2).SH, 1);
    EXPECT_EQ(Player(1, kBatter).Batting(set, 2).AB, 0);
  }
  EXPECT_EQ(Player(2, kPitcher).AgainstHome.SH, 1);
  // The visiting batter's home line stays at 0, although the home pitcher's home line rises.
  EXPECT_EQ(Player(1, kBatter).BattingHome.SH, 0);
  EXPECT_EQ(Player2(1, kBatter).DayNightBatting[1].SH, 1);
  EXPECT_EQ(Player3(1, kBatter).OppSH[kHome], 1);
  EXPECT_EQ(Player3(2, kPitcher).OppSHAllowed[kVisitors], 1);
  game::Game().PlayoffGame = true;
  CreditSacrificeBunt();
  EXPECT_EQ(Playoffs(1, kBatter).PlayoffBatting[2].SH, 1);
  EXPECT_EQ(Playoffs(2, kPitcher).PlayoffAgainst[2].SH, 1);
  // The playoff bunt must leave the regular line at the 1 from the first bunt.
  EXPECT_EQ(Player(1, kBatter).Batting(2, 2).SH, 1);
}

}  // namespace
}  // namespace zephra::engine
