/*
 * Checks CalcAwardScore() term by term against expected values worked out in the tests. The call
 * takes no arguments: it finds the player, stat set and position through Cursor() and leaves its
 * result in StatLines(), so the fixture's Score() sets the cursor, calls it and reads the result
 * back. Stat set 1 is the real season and 2 the replay season, and they take season length, team
 * record and fielding from different fields. Scores are rounded down to whole numbers, so the
 * expected values are floored too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "store/stats/award_score.h"
#include "store/league/teams/league_teams.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

class AwardScoreTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The tables must have their one row before Player() is used, because it refers into them.
    PlayerTables().Players.resize(1);
    PlayerTables().Players2.resize(1);
    PlayerTables().LeaguePlayerCount = 1;
    Player().League = 1;
    Player().Season = 1999;
    // The league and season set on the player select this era row; its 162 games are the season
    // length for stat set 1.
    EraTable(1, 1999).SeasonGames = 162;
    Cursor().PlayerSlot = 1;
  }
  PlayerRecord& Player() { return PlayerTables().LeaguePlayers(1); }
  PlayerRecord2& Extended() { return PlayerTables().LeaguePlayers2(1); }

  double Score(int statSet, int position) {
    Cursor().StatSet = statSet;
    Cursor().CurrentPosition = position;
    CalcAwardScore();
    return StatLines().AwardScore;
  }
  // Position 1 scores the player as a pitcher. Only ER and Outs are overwritten, so other pitching
  // counts set by a test stay in force between calls.
  double PitcherScore(int statSet, int earnedRuns, int outs) {
    Player().Pitching[statSet].ER = static_cast<std::int16_t>(earnedRuns);
    Player().Pitching[statSet].Outs = static_cast<std::int16_t>(outs);
    return Score(statSet, 1);
  }
};

TEST_F(AwardScoreTest, RunPreventionTerm) {
  struct Case {
    int earnedRuns;
    int outs;
    double expected;
  };
  // The runs value is 3 runs x 9 over 20 innings plus one, 27 / 21 or about 1.29. The term cubes
  // its distance from 10: 8.71 cubed is about 661.8, x 60 / 50 x 0.25 gives 198.5, floored to 198.
  // With no runs the cube is 1000 and the score 300.
  const double x = 27.0 / 21;
  const Case cases[] = {
      {0, 60, std::floor(1000.0 * 60 / 50 * 0.25)},           // none allowed: the full credit
      {3, 60, std::floor(std::pow(10 - x, 3) * 60 / 50 * 0.25)},  // 3 in 20 innings
      {40, 27, 0},                                             // runs value above 10
  };
  for (const Case& c : cases) EXPECT_EQ(PitcherScore(3, c.earnedRuns, c.outs), c.expected) << c.earnedRuns;
}

TEST_F(AwardScoreTest, FewerEarnedRunsNeverScoreLess) {
  double previous = PitcherScore(3, 0, 90);
  for (int earnedRuns = 1; earnedRuns <= 40; ++earnedRuns) {
    const double score = PitcherScore(3, earnedRuns, 90);
    // Equal scores are allowed, since the term stays at 0 once the runs value passes 10. The
    // strict check after the loop keeps a constant score from passing.
    EXPECT_LE(score, previous) << earnedRuns;
    previous = score;
  }
  EXPECT_GT(PitcherScore(3, 0, 90), PitcherScore(3, 1, 90));
}

TEST_F(AwardScoreTest, InningsRatioFactorRisesWithTheRatio) {
  struct Case {
    int innings;
    double factor;
  };
  const Case cases[] = {{40, 0.1}, {70, 0.8}, {100, 0.85}, {150, 0.9}, {160, 0.9}, {162, 1}, {200, 1}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(InningsRatioFactor(c.innings / 162.0), c.factor) << c.innings;
  // Steps through the ratio one out at a time, up to 200 innings, so that a dip between the listed
  // cases would also be found.
  for (int outs = 1; outs <= 600; ++outs) {
    EXPECT_LE(InningsRatioFactor((outs - 1) / 3.0 / 162), InningsRatioFactor(outs / 3.0 / 162)) << outs;
  }
}

TEST_F(AwardScoreTest, InningsRuleUsesTheSeasonLength) {
  // Real season: 162 games from the era table. 100 innings of no-run ball.
  EXPECT_EQ(PitcherScore(1, 0, 300), std::floor(1000.0 * 300 / 50 * 0.85 * 0.25));
  // 486 outs are 162 innings, a ratio of 1, so no reduction applies: 2430. The 100 innings above
  // have a ratio of 0.62 and the factor 0.85: 1275.
  EXPECT_EQ(PitcherScore(1, 0, 486), std::floor(1000.0 * 486 / 50 * 0.25));
  // Replay season: the team's decisions.
  Player().Team = 4;
  Teams(4).Wins = 30;
  Teams(4).Losses = 30;
  // 30 innings over 60 decisions are a ratio of 0.5, again factor 0.85: 382.5, floored to 382.
  // Against 162 games the ratio would be 0.19 and the factor far lower.
  EXPECT_EQ(PitcherScore(2, 0, 90), std::floor(1000.0 * 90 / 50 * 0.85 * 0.25));
}

TEST_F(AwardScoreTest, PitchingRecordTerms) {
  PitchingStatLine& line = Player().Pitching[3];
  line.ER = 45;  // runs value 10: no run-prevention term
  line.Outs = 3;
  line.W = 10;
  line.L = 5;
  line.G = 60;
  line.GS = 30;
  line.Sv = 2;
  line.ShO = 2;
  line.CG = 4;
  Player().Against(3, 1).K = 30;
  Player().Against(3, 2).K = 30;
  const double record = 2.1 * 10 - 0.7 * 5;
  const double rest = 50.0 * 2 + 60 / 20.0 + 1.5 * 2 + 0.5 * 4;
  // The record is 17.5 and the rest 108, so (115.5 + 108) x 0.25 = 55.875 gives 55. With one start
  // the record part falls to 11.55 and the score to 29.
  EXPECT_EQ(Score(3, 1), std::floor((6.6 * record + rest) * 0.25));
  line.GS = 1;  // a reliever: the won-lost value counts a tenth
  EXPECT_EQ(Score(3, 1), std::floor((6.6 * record * 0.1 + rest) * 0.25));
}

TEST_F(AwardScoreTest, PositionPlayerRunsCreatedAndPositionFactor) {
  BattingStatLine& line = Player().Batting(3, 2);
  line.AB = 27;
  line.H = 10;
  line.HR = 2;
  line.BB = 3;
  line.IBB = 3;  // intentional walks count here
  const double a = 10 + 3;
  const double b = 1.125 * 8 + 3.73 * 2 + 0.29 * 3;
  const double runs = a * b / 30;
  // Runs are 13 x 17.33 / 30, about 7.51. The divisor 1 is the least number of games, used because
  // 17 outs are fewer than 27. The base is then 225.29, which gives 202 at position 10 and 247 at
  // position 2.
  const double base = 10 * (runs + 2 * runs / 1);  // 17 outs are under one game of 27
  struct Case {
    int position;
    double factor;
  };
  for (const Case c : {Case{10, 0.9}, Case{3, 0.94}, Case{2, 1.1}, Case{6, 1.03}, Case{11, 1}}) {
    EXPECT_EQ(Score(3, c.position), std::floor(base * c.factor)) << c.position;
  }
  EXPECT_EQ(StatLines().SumAtBats, 27);
  EXPECT_EQ(StatLines().SumWalks, 3);
}

TEST_F(AwardScoreTest, FieldingTerms) {
  BattingStatLine& line = Player().Batting(1, 1);
  line.AB = 27;
  line.H = 27;
  Player().Batting(2, 1) = line;
  const double a = 27;
  const double runs = a * (1.125 * 27) / 27;
  // The line makes no outs, so the games divisor is 1 again: 30.375 runs give a base of 911.25.
  const double base = 10 * (runs + 2 * runs);

  Player().Range[6] = 8;  // real season: (1 + 2 x 1 + 19) / 20
  EXPECT_EQ(Score(1, 6), std::floor(base * 1.03 * 22 / 20));

  // Replay season: shortstop value 0.5 x 4 great plays + 0.05 x (100 + 200)
  // + 0.1 x 30 = 20 in 300 outs against a league 0.05 per out: 5 runs.
  Extended().OutsAtPosition(6, 2) = 300;
  Player().Fielding(6, 2).Great = 4;
  Player().Fielding(6, 2).PO = 100;
  Player().Fielding(6, 2).A = 200;
  Player().Fielding(6, 2).DP = 30;
  RunEstimates().LeagueAveragePerOut[6] = 0.05;
  // Range is still set from the check above but has no effect on the replay season, which adds the
  // 5 runs instead of multiplying by 22 / 20.
  EXPECT_EQ(Score(2, 6), std::floor(base * 1.03 + 5));
  EXPECT_EQ(Score(2, 10), std::floor(base * 0.9));  // no fielding for the designated hitter
}

TEST_F(AwardScoreTest, TeamFactor) {
  Player().Batting(1, 1) = BattingStatLine{.AB = 27, .H = 27};
  Player().Batting(2, 1) = Player().Batting(1, 1);
  // Position 11 has the factor 1, and with no team set this is the plain score, 911.
  const double base = Score(1, 11);
  Player().Team = 4;
  struct Case {
    int statSet;
    int wins;
    int losses;
    double factor;
  };
  // A 4-0 team gets no bonus and a 5-0 team does, so a short record does not count. Stat set 3
  // ignores the record altogether.
  const Case cases[] = {
      {1, 100, 62, 1.05}, {1, 81, 81, 1}, {1, 20, 19, 1}, {1, 40, 122, 0.95},
      {2, 100, 62, 1.05}, {2, 4, 0, 1},   {2, 5, 0, 1.05}, {3, 100, 62, 1},
  };
  for (const Case& c : cases) {
    // Clears the record of the previous case, since the real and replay seasons use separate win
    // and loss fields.
    Teams(4) = TeamRecord{};
    (c.statSet == 1 ? Teams(4).RealWins : Teams(4).Wins) = static_cast<std::int16_t>(c.wins);
    (c.statSet == 1 ? Teams(4).RealLosses : Teams(4).Losses) = static_cast<std::int16_t>(c.losses);
    Player().Batting(c.statSet, 1) = Player().Batting(1, 1);
    EXPECT_EQ(Score(c.statSet, 11), std::floor(base * c.factor)) << c.statSet << " " << c.wins;
  }
}

TEST_F(AwardScoreTest, NegativeScoreIsZero) {
  Player().Batting(2, 1).AB = 100;
  Player().Batting(2, 1).K = 100;
  EXPECT_EQ(Score(2, 3), 0);
}

}  // namespace
}  // namespace zephra::store
