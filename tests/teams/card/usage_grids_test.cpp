/*
 * Checks the card's batting and pitching usage grids, which compare a player's replay use with his
 * real season and project it over the club's whole schedule. Each test sets the games played and
 * left, fills real lines (index 1) and replay lines (index 2), draws the card and reads the value
 * column. Its five rows are the use so far, the real total, the share of it, the pace for the full
 * season and the pace's share. A warning label depends on the same figures.
 */
#include <gtest/gtest.h>

#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/league/schedule_record.h"
#include "teams/card/card_test.h"

namespace zephra::teams {
namespace {

class UsageGridsTest : public PlayerCardTest {
 protected:
  // The base fixture must run first; the rules are then set to 0 so that use is counted in at-bats
  // and no fixed season length is set.
  void SetUp() override {
    PlayerCardTest::SetUp();
    store::LeagueRulesRecord& rules = store::League().LeagueRules;
    rules.BattingQualifierBasis = 0;
    rules.PitchingQualifierBasis = 0;
    rules.RulesSeasonGames = 0;
  }

  // The club has played `played` games with `left` still to play.
  void Season(int played, int left) {
    store::Teams(kTeam).Wins = static_cast<std::int16_t>(played / 2);
    // Losses take the remainder, so an odd count still adds up: 81 games become 40 wins and 41
    // losses.
    store::Teams(kTeam).Losses = static_cast<std::int16_t>(played - played / 2);
    store::LeagueTables& league = store::League();
    league.ScheduleCount = left;
    // Schedule entries count from 1, and each is reset first so that nothing from an earlier
    // schedule remains in it.
    for (int g = 1; g <= left; ++g) {
      league.Schedule[g] = store::ScheduleRecord{};
      league.Schedule[g].VisitorTeam = kTeam;
      league.Schedule[g].HomeTeam = 2;
      store::SetStatus(league.Schedule[g], 'U');
    }
  }

  std::vector<std::string> Values(const char* grid) {
    std::vector<std::string> values;
    for (int row = 1; row <= 5; ++row) values.push_back(Grid(grid).Cell(row, 1));
    return values;
  }
};

TEST_F(UsageGridsTest, BattingPaceAtMidSeason) {
  // 300 at-bats in 81 of 162 games project to 600, the same as the real 250 + 350, so the pace
  // share is 100%.
  Season(81, 81);
  Player().Batting(1, 1).AB = 250;
  Player().Batting(1, 2).AB = 350;
  Player().Batting(2, 1).AB = 100;
  Player().Batting(2, 2).AB = 200;
  Show();
  EXPECT_EQ(Values("BattingUsageGrid"), (std::vector<std::string>{"300", "600", "50%", "600", "100%"}));
  EXPECT_EQ(Grid("BattingUsageGrid").Cell(1, 0), "AB");
  EXPECT_EQ(Grid("BattingUsageGrid").Cell(2, 0), "Real AB");
}

TEST_F(UsageGridsTest, NoRealSeasonCountsAsOne) {
  Season(0, 162);
  // With no real at-bats the share divides by 1, so 50 becomes 5000% while the real total stays
  // blank. The pitcher already has 40 outs against 10 real ones, which gives the warning without
  // any pace.
  Player().Batting(2, 1).AB = 50;
  Player().Pitching[1].Outs = 10;
  Player().Pitching[2].Outs = 40;
  Show();
  EXPECT_EQ(Values("BattingUsageGrid"), (std::vector<std::string>{"50", "", "5000%", "", ""}))
      << "before the first game the pace rows stay empty";
  EXPECT_TRUE(Label("PitchingUsageWarningLabel").Visible);
  EXPECT_EQ(Label("PitchingUsageWarningLabel").Text, "Exceeded Real Life Total!");
}

TEST_F(UsageGridsTest, OnPaceToExceedAndHiddenRealStats) {
  Season(81, 81);
  Player().Pitching[1].Outs = 300;  // 100 innings
  Player().Pitching[2].Outs = 180;  // 60 innings: on pace for 120
  Show();
  EXPECT_EQ(Values("PitchingUsageGrid"), (std::vector<std::string>{"60", "100", "60%", "120", "120%"}));
  // 60 innings are still below the real 100, so only the pace of 120 sets off this milder text.
  EXPECT_EQ(Label("PitchingUsageWarningLabel").Text, "On Pace To Exceed Real Life!");
  // Hiding real stats empties all five values, his own replay innings included, and takes the
  // warning away.
  store::League().LeagueRules.HideRealStats = 1;
  Show();
  EXPECT_EQ(Values("PitchingUsageGrid"), (std::vector<std::string>(5, "")));
  EXPECT_FALSE(Label("PitchingUsageWarningLabel").Visible);
}

TEST_F(UsageGridsTest, ClubWithoutAUsageFactorLeavesItsPaceShareEmpty) {
  Season(81, 81);
  // Basis 1 counts plate appearances, so walks are included: 580 + 20 = 600 real and 290 + 10 =
  // 300 in the replay.
  store::League().LeagueRules.BattingQualifierBasis = 1;
  Player().Batting(1, 1).AB = 580;
  Player().Batting(1, 1).BB = 20;
  Player().Batting(2, 1).AB = 290;
  Player().Batting(2, 1).BB = 10;
  store::LeagueTeamTables().TeamUsageFactors[kTeam] = 0;
  Show();
  EXPECT_EQ(Values("BattingUsageGrid"), (std::vector<std::string>{"300", "600", "50%", "600", ""}));
  EXPECT_EQ(Grid("BattingUsageGrid").Cell(1, 0), "PA");
  // The factor sits in a shared table, so it is not left at 0 for whatever runs next.
  store::LeagueTeamTables().TeamUsageFactors[kTeam] = 1;
}

TEST_F(UsageGridsTest, ConsecutiveDaysLabel) {
  Player().ConsecutiveDaysPlayed = 12;
  Player().ReturnMonth = 99;
  Show();
  EXPECT_EQ(Label("UsageConsecutiveLabel").Text, "12 consecutive day(s) played");
  EXPECT_EQ(Label("UsageConsecutiveLabel").Fore, 255) << "red: he needs a rest day";
  // The rest day is still stored, but a count of 0 hides the label whatever its colour would be.
  Player().ConsecutiveDaysPlayed = 0;
  Show();
  EXPECT_FALSE(Label("UsageConsecutiveLabel").Visible);
}

}  // namespace
}  // namespace zephra::teams
