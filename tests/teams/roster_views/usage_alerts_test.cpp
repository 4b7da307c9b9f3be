/*
 * Checks the usage alerts, first the rules behind them and then the finished report. The rule
 * tests pass plain numbers for the pace test, the season factors and the EPC box. The report test
 * wipes the usage of the whole roster and gives three players one condition each, so that every
 * expected line can be traced to one player.
 */
#include <gtest/gtest.h>

#include "store/eras_parks/era_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "teams/roster/roster_screen_test.h"
#include "teams/roster_views/usage_alerts.h"

namespace zephra::teams {
namespace {

TEST(UsageAlertsRulesTest, OnPaceNeedsTheReplayShareAheadOfTheSeasonShare) {
  struct Case {
    double share, ratio;
    bool onPace;
  };
  // Being just ahead is not enough: with 0.3 of the season gone, 0.44 of the real usage is not on
  // pace but 0.46 is, so the line lies near one and a half times the share. A share of 0 never
  // counts.
  for (const Case& c : {Case{0.5, 0.8, true}, Case{0.3, 0.44, false}, Case{0.3, 0.46, true}, Case{0, 3, false}}) {
    EXPECT_EQ(OnPaceToExceed(c.share, c.ratio), c.onPace) << c.share << " " << c.ratio;
  }
}

TEST(UsageAlertsRulesTest, AnEraRowWithoutASeasonLengthCountsAFullSeason) {
  // With both season lengths at 0 a season of 162 games is assumed: 81 / 162 gives the share 0.5,
  // and the scale stays 1.
  const SeasonFactors none = UsageSeasonFactors(81, 0, 0);
  EXPECT_DOUBLE_EQ(none.Share, 0.5);
  EXPECT_DOUBLE_EQ(none.Scale, 1);
  const SeasonFactors ruled = UsageSeasonFactors(81, 162, 154);
  EXPECT_DOUBLE_EQ(ruled.Share, 0.5);
  EXPECT_DOUBLE_EQ(ruled.Scale, 162.0 / 154);
  // 10 / 162 is about 0.06, below the least scale, so 1 takes its place.
  EXPECT_DOUBLE_EQ(UsageSeasonFactors(10, 10, 162).Scale, 1);  // a scale below 0.1 is not used
}

TEST(UsageAlertsRulesTest, TheEpcBoxTakesWholeNumbersUpTo255Only) {
  EXPECT_EQ(ParseEpcText("85"), 85);
  EXPECT_EQ(ParseEpcText("0"), 0);
  EXPECT_EQ(ParseEpcText("255"), 255);
  // Text that is not wholly a number in range is refused, not cut down: "8x" does not pass as 8,
  // nor "300" as 255.
  EXPECT_FALSE(ParseEpcText("300"));
  EXPECT_FALSE(ParseEpcText(""));
  EXPECT_FALSE(ParseEpcText("-1"));
  EXPECT_FALSE(ParseEpcText("8x"));
}

class UsageAlertsTest : public RosterScreenTest {};

TEST_F(UsageAlertsTest, TheReportNamesRestExceededAndOnPacePlayers) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.WarnRequiredRest = 1;
  rules.WarnExceededRealLife = 1;
  rules.BattingQualifierBasis = 0;
  rules.PitchingQualifierBasis = 0;
  rules.RulesSeasonGames = 0;
  // Real and replay lines and the return month are cleared for every slot, so that demo players do
  // not match the conditions set up below.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    for (int set = 1; set <= 2; ++set) {
      p.Batting(set, 1) = {};
      p.Batting(set, 2) = {};
      p.Pitching[set] = {};
    }
    p.ReturnMonth = 0;
  }
  // 41 wins and 40 losses make 81 games, half of a 162-game season.
  store::Teams(kTeam).Wins = 41;
  store::Teams(kTeam).Losses = 40;
  const auto slots = TeamSlots(3);
  store::PlayerRecord& tired = store::Sides().SidePlayers(1, slots[0]);
  // 103 is the stronger rest mark, not a month.
  tired.ReturnMonth = 103;
  store::PlayerRecord& over = store::Sides().SidePlayers(1, slots[1]);
  over.Batting(1, 1).AB = 100;
  over.Batting(2, 1).AB = 120;
  store::PlayerRecord& pacing = store::Sides().SidePlayers(1, slots[2]);
  // With no season length in the rules or in this player's era row, the full season applies. His
  // 400 of 500 at bats are then 0.8 at a share of 0.5, which is on pace.
  store::EraTable(pacing.League, pacing.Season).SeasonGames = 0;
  pacing.Batting(1, 1).AB = 500;
  pacing.Batting(2, 1).AB = 400;
  pacing.BattingExtra[1].G = 140;
  pacing.SeasonBatting.AB = 500;
  const std::string name0 = tired.FirstName.Str() + " " + tired.LastName.Str();
  const std::string name1 = over.FirstName.Str() + " " + over.LastName.Str();
  const std::string name2 = pacing.FirstName.Str() + " " + pacing.LastName.Str();
  const auto lines = UsageAlertLines(1);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], store::Teams(kTeam).City.Str() + " Usage Report");
  EXPECT_EQ(lines[1], "");
  const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has(name0 + " REALLY needs a day off."));
  EXPECT_TRUE(has(name1 + " has exceeded his real life AB."));
  EXPECT_TRUE(has(name2 + " is on pace to exceed his real life AB."));
  // 120 of 100 at bats is already past the limit, so the player gets the exceeded line alone and
  // not the pace line as well.
  EXPECT_FALSE(has(name1 + " is on pace to exceed his real life AB."));
}

}  // namespace
}  // namespace zephra::teams
