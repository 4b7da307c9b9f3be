/*
 * Checks two tools that rework a season's statistics: the scaling to 162 games and the estimate of
 * sacrifices. Setup gives the clubs in the league a real record of 25-35, so their factor is 162 /
 * 60 = 2.7. The tests write small batting lines, answer the question with Yes, and compare the
 * saved records with figures that can be worked out by hand.
 */
#include "tools/data/projection/season_scaling.h"

#include <gtest/gtest.h>

#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::tools::data {
namespace {

class SeasonScalingTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    for (const int t : store::kTeamNumbers) {
      if (store::Teams(t).InLeague != 1) continue;
      store::Teams(t).RealWins = 25;
      store::Teams(t).RealLosses = 35;
      store::WriteTeamRecord(t);
    }
  }

  static int Rostered(int team) {
    for (int slot = 1; slot <= 100; ++slot) {
      if (store::Teams(team).Roster[slot] > 0) return store::Teams(team).Roster[slot];
    }
    return 0;
  }

  // Home runs go into one split and 100 at-bats into the other. Both must be scaled and then added
  // up for the season totals to come out right.
  static void SetLine(int number, int team, int homeRuns) {
    store::PlayerRecord p = store::ReadPlayer(number);
    p.Team = static_cast<std::int16_t>(team);
    p.Batting(1, 1) = {};
    p.Batting(1, 2) = {};
    p.Batting(1, 1).HR = static_cast<std::uint8_t>(homeRuns);
    p.Batting(1, 2).AB = 100;
    p.BattingExtra[1].G = 10;
    store::WritePlayer(number, p);
  }
};

// A club that went 25-35 ends 68-94; its player's 10 home runs become 27,
// as do a free agent's (162 / 60); an extra club's player goes by his
// club's games, and a club without games keeps its counts.
TEST_F(SeasonScalingTest, TheSeasonIsScaledTo162GamesByEachClubsRealGames) {
  const int number = Rostered(1);
  ASSERT_GT(number, 0);
  SetLine(number, 1, 10);
  // SetLine overwrites the record it is given, so the four players need different numbers. This
  // one and the two chosen below step around those already taken.
  const int freeAgent = number == 1 ? 2 : 1;
  SetLine(freeAgent, store::kFreeAgentTeam, 10);
  int extra = 3;
  while (extra == number || extra == freeAgent) ++extra;
  store::Teams(205).RealWins = 40;
  store::Teams(205).RealLosses = 41;
  SetLine(extra, 205, 10);
  int idle = extra + 1;
  while (idle == number || idle == freeAgent) ++idle;
  // No games would mean a factor of 162 / 0, so this club's player has to keep his 10 home runs.
  store::Teams(206).RealWins = 0;
  store::Teams(206).RealLosses = 0;
  SetLine(idle, 206, 10);

  talk_.Answers = {true};
  ASSERT_TRUE(ExtrapolateTo162Games(LeagueFolder(), talk_));

  const store::PlayerRecord p = store::ReadPlayer(number);
  EXPECT_EQ(p.Batting(1, 1).HR, 27);
  EXPECT_EQ(p.Batting(1, 2).AB, 270);
  EXPECT_EQ(p.SeasonBatting.HR, 27) << "the totals are the splits' sums";
  EXPECT_EQ(p.SeasonBatting.AB, 270);
  EXPECT_EQ(p.BattingExtra[1].G, 27);
  EXPECT_EQ(store::ReadPlayer(freeAgent).Batting(1, 1).HR, 27);
  EXPECT_EQ(store::ReadPlayer(extra).Batting(1, 1).HR, 20) << "162 / 81";
  EXPECT_EQ(store::ReadPlayer(idle).Batting(1, 1).HR, 10);
  store::LoadLeagueTeams();
  // Scaling gives 25 x 2.7 = 67.5 and 35 x 2.7 = 94.5. The expected 68 and 94 still add up to 162.
  EXPECT_EQ(store::Teams(1).RealWins, 68);
  EXPECT_EQ(store::Teams(1).RealLosses, 94);
  EXPECT_EQ(store::League().LeagueRules.RulesSeasonGames, 162);
  EXPECT_EQ(store::League().LeagueRules.UseDailyLineups, 0);
  EXPECT_EQ(talk_.Said.back().Text, "162 done!");

  // The second run is refused by team 1's 162 games.
  EXPECT_FALSE(ExtrapolateTo162Games(LeagueFolder(), talk_));
  EXPECT_EQ(talk_.Said.back().Text,
            std::string(store::Teams(1).City.Str().substr(0, store::Teams(1).City.Str().find_last_not_of(' ') + 1)) +
                " already updated! ");
}

TEST_F(SeasonScalingTest, SacrificesAreEstimatedFromHitsDoublesAndHomeRuns) {
  store::PlayerRecord batter = store::ReadPlayer(1);
  // Without games pitched he is estimated as a batter, at .025. The second player has 2 games and
  // gets the pitchers' rate of .15.
  batter.Pitching[1].G = 0;
  batter.Batting(1, 1) = {};
  batter.Batting(1, 1).AB = 300;
  batter.Batting(1, 1).H = 80;
  batter.Batting(1, 1).Doubles = 15;
  batter.Batting(1, 1).HR = 10;
  batter.Batting(1, 2) = {};
  batter.Batting(1, 2).AB = 20;
  batter.Batting(1, 2).HR = 5;
  store::WritePlayer(1, batter);
  store::PlayerRecord pitcher = store::ReadPlayer(2);
  pitcher.Pitching[1].G = 2;
  pitcher.Batting(1, 1) = {};
  pitcher.Batting(1, 1).AB = 40;
  pitcher.Batting(1, 1).H = 5;
  pitcher.Batting(1, 1).Doubles = 1;
  pitcher.Batting(1, 2) = {};
  store::WritePlayer(2, pitcher);

  EXPECT_FALSE(EstimateSacrifices(LeagueFolder(), talk_));
  EXPECT_EQ(talk_.Said.back().Title, "IMPORTANT!");
  talk_.Answers = {true};
  ASSERT_TRUE(EstimateSacrifices(LeagueFolder(), talk_));

  const store::PlayerRecord b = store::ReadPlayer(1);
  EXPECT_EQ(b.Batting(1, 1).SF, 2) << "2.3";
  // The 45 is what remains of the at-bats after the hits, 5 for each double and 10 for each home
  // run: 300 - 80 - 75 - 100.
  EXPECT_EQ(b.Batting(1, 1).SH, 1) << "45 x .025";
  // Here 20 at-bats less 50 for five home runs is -30, and the estimate stops at 0 instead of
  // going negative.
  EXPECT_EQ(b.Batting(1, 2).SH, 0) << "more extra-base weight than outs";
  EXPECT_EQ(b.Batting(1, 2).SF, 0) << "0.5, halves to even";
  EXPECT_EQ(b.SeasonBatting.SF, 2);
  EXPECT_EQ(b.SeasonBatting.SH, 1);
  // The 30 comes about in the same way, 40 - 5 - 5. Rounding halves up would give 5 here, so this
  // line pins down the rounding.
  EXPECT_EQ(store::ReadPlayer(2).Batting(1, 1).SH, 4) << "30 x .15 = 4.5, halves to even";
}

}  // namespace
}  // namespace zephra::tools::data
