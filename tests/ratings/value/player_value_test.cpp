/*
 * Tests the player valuation at two levels. The first group stores a record in the league table,
 * points the cursor at it, runs the whole valuation and reads the results from the league and side
 * tables, so weights, rules, table size and cursor must be set before the call. The second group
 * calls single steps with inputs made by hand, where the result can be worked out exactly. Both
 * start from the same 1990 shortstop and change what the case needs.
 */
#include "ratings/value/player_value.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ratings/ratings.h"
#include "ratings/state.h"
#include "ratings/value/draft_value.h"
#include "ratings/value/run_weights.h"
#include "ratings/value/value_inputs.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_codec.h"
#include "store/state/state.h"
#include "support/fixtures/ratings_test.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;

// A regular shortstop of 1990.
PlayerRecord Shortstop() {
  PlayerRecord p;
  p.Team = 5;
  p.Season = 1990;
  p.League = 1;
  p.HomePark = 1;
  p.Age = 27;
  p.Bats = "R";
  p.BaseRun = 6;
  p.Range[6] = 7;
  p.DPPivot = 7;
  // The two split rows add up to the season row below: 150 + 400 = 550 at-bats, 5 + 15 = 20 home
  // runs, 40 + 110 = 150 hits. Keep them in step when changing the base record, so that a
  // calculation from either source describes the same season.
  p.Batting(1, 1) = {.AB = 150, .HR = 5, .Triples = 1, .Doubles = 8, .H = 40, .BB = 15, .K = 25};
  p.Batting(1, 2) = {.AB = 400, .HR = 15, .Triples = 2, .Doubles = 22, .H = 110, .BB = 40, .K = 70};
  p.SeasonBatting = {.AB = 550, .HR = 20, .Triples = 3, .Doubles = 30, .H = 150, .BB = 55, .K = 95};
  p.BattingExtra[1].G = 150;
  p.Fielding(6, 1) = {.G = 148, .PO = 230, .A = 420, .E = 15};
  return p;
}

class PlayerValueTest : public test::RatingsTest {
 protected:
  void SetUp() override {
    RatingsTest::SetUp();
    SetWARValues();
    store::League().LeagueRules.ValueMinimum = 76;
    // Value() stores straight into this table, so it must already have room for the highest player
    // number used here, 150.
    store::PlayerTables().Players.resize(200);
    store::Cursor().CurrentSide = 1;
    store::Cursor().StatSet = 1;
  }

  // Values player at number `slot`; the record as the valuation left it.
  PlayerRecord& Value(const PlayerRecord& player, int slot = 7) {
    // The record is copied in, so the caller's own stays unchanged and can be compared with the
    // result. The returned reference is to the table's copy, which the next call for the same slot
    // overwrites.
    store::PlayerTables().LeaguePlayers(slot) = player;
    store::Cursor().PlayerSlot = slot;
    SetRatingSalaryWAR();
    return store::PlayerTables().LeaguePlayers(slot);
  }

  // Marks the outputs of a player number and its side slot with values the
  // valuation never writes.
  void MarkOutputs(int slot) {
    // Room has to be made before the league tables are written at this number. The side table ends
    // at the spare slot, so higher numbers are not marked there.
    LeagueValues().MakeRoomFor(slot);
    LeagueValues().LeagueSalaryValues(slot) = -1;
    LeagueValues().LeagueWARValues(slot) = -99;
    if (slot <= store::kSpareSlot) store::ValueTables().PlayerSalaries(1, slot) = -1;
  }
  static bool OutputsMarked(int slot) {
    return LeagueValues().LeagueSalaryValues(slot) == -1 && LeagueValues().LeagueWARValues(slot) == -99;
  }
};

TEST_F(PlayerValueTest, ARegularIsValuedIntoTheLeagueAndSideTables) {
  // Side 2 replaces the fixture's side 1, so that the last check can see side 1 still at zero.
  store::Cursor().CurrentSide = 2;
  Value(Shortstop(), 7);
  const auto& side = store::ValueTables();
  LeagueValueTables& league = LeagueValues();
  EXPECT_GT(league.LeagueSalaryValues(7), 76);
  EXPECT_GT(league.LeagueRatingValues(7), 20);
  EXPECT_GT(league.LeagueWARValues(7), 0.5);
  EXPECT_LT(league.LeagueWARValues(7), 10);
  EXPECT_EQ(side.PlayerSalaries(2, 7), league.LeagueSalaryValues(7));
  EXPECT_EQ(side.SideRatingValues(2, 7), league.LeagueRatingValues(7));
  EXPECT_EQ(side.SideWARValues(2, 7), league.LeagueWARValues(7));
  // Aged 27 with no potential left: the present term alone, (33 - 27)^2 / 2.
  EXPECT_DOUBLE_EQ(league.LeagueProspectValues(7), 18);
  EXPECT_EQ(side.SideDraftValue(2, 7), 18);
  EXPECT_EQ(side.PlayerSalaries(1, 7), 0) << "only the current side";
}

TEST_F(PlayerValueTest, NothingIsWrittenForAnEmptyRecordOrOutsideTheTables) {
  struct Case {
    const char* name;
    void (*edit)(PlayerRecord&);
  };
  const Case cases[] = {
      {"empty record", [](PlayerRecord& p) { p.Team = 0; }},
      {"league 21", [](PlayerRecord& p) { p.League = 21; }},
      {"season 2051", [](PlayerRecord& p) { p.Season = 2051; }},
      {"season 1849", [](PlayerRecord& p) { p.Season = 1849; }},
      // An era row without data would divide by zero: like an unloaded era table.
      {"empty era row", [](PlayerRecord& p) { p.League = 4; }},
  };
  for (const Case& c : cases) {
    MarkOutputs(7);
    PlayerRecord player = Shortstop();
    // The valuation changes such a record when it is valid: it repairs runs that are below the
    // earned runs and cuts a potential of 9 at age 35. An untouched record therefore shows that
    // the refusal comes before the first change.
    player.Pitching[1].ER = 50;
    player.Age = 35;
    player.Potential = 9;
    c.edit(player);
    EXPECT_EQ(store::EncodeRecord(Value(player, 7)), store::EncodeRecord(player)) << c.name << ": record untouched";
    EXPECT_TRUE(OutputsMarked(7)) << c.name;
    EXPECT_EQ(store::ValueTables().PlayerSalaries(1, 7), -1) << c.name;
  }
}

TEST_F(PlayerValueTest, AnUnloadedEraTableValuesNothing) {
  MarkOutputs(7);
  // This one field of the 1977 row is how the valuation recognises an unloaded table. The
  // shortstop's own 1990 row is still intact, so nothing else here would stop him from being
  // valued.
  store::EraTable(1, 1977).HitsRate = 9;
  Value(Shortstop(), 7);
  EXPECT_TRUE(OutputsMarked(7));
}

TEST_F(PlayerValueTest, PlayerNumbersAbove100WriteNoSideTable) {
  MarkOutputs(101);
  MarkOutputs(150);
  Value(Shortstop(), 101);
  Value(Shortstop(), 150);
  EXPECT_FALSE(OutputsMarked(101));
  EXPECT_FALSE(OutputsMarked(150));
  // The side table does have a slot 101, which MarkOutputs() filled with -1, so a write to it
  // would show.
  EXPECT_EQ(store::ValueTables().PlayerSalaries(1, 101), -1);
}

TEST_F(PlayerValueTest, AnOddStatSetBecomesTheRealSeason) {
  Value(Shortstop(), 7);
  const double real = LeagueValues().LeagueWARValues(7);
  store::Cursor().StatSet = 3;
  // Cleared so that the last comparison needs a newly written value and cannot pass on the one
  // left by the first run.
  LeagueValues().LeagueWARValues(7) = 0;
  Value(Shortstop(), 7);
  EXPECT_EQ(store::Cursor().StatSet, 1);
  EXPECT_EQ(LeagueValues().LeagueWARValues(7), real);
}

TEST_F(PlayerValueTest, RunsBelowEarnedRunsAreRepairedInTheLeagueRecord) {
  PlayerRecord pitcher = Shortstop();
  // Earned runs are a part of all runs, so 40 runs with 50 earned cannot be right. The valuation
  // estimates new runs from the earned ones: 50 x 4.83 / 4.49 = 53.79, which rounds to 54, not
  // merely up to 50.
  pitcher.Pitching[1].R = 40;
  pitcher.Pitching[1].ER = 50;
  const PlayerRecord& valued = Value(pitcher, 7);
  // floor(50 x 4.83 / 4.49 + 0.5)
  EXPECT_EQ(valued.Pitching[1].R, 54);
}

TEST_F(PlayerValueTest, AgeCapsThePotentialAndEndsTheProspectValueAfter32) {
  // Each player starts with a potential of 15, so from age 28 on the value that comes back is the
  // cap itself. It falls by 2 a year, from 10 at 28 to 0 at 33; at 27 the full 15 is still
  // allowed.
  const struct {
    int age;
    int potential;
  } cases[] = {{27, 15}, {28, 10}, {29, 8}, {30, 6}, {31, 4}, {32, 2}, {33, 0}, {40, 0}};
  for (const auto& c : cases) {
    PlayerRecord player = Shortstop();
    player.Age = static_cast<std::uint8_t>(c.age);
    player.Potential = 15;
    EXPECT_EQ(Value(player).Potential, c.potential) << c.age;
    if (c.age > 32) {
      EXPECT_EQ(LeagueValues().LeagueProspectValues(7), 0) << c.age;
    }
  }
}

TEST_F(PlayerValueTest, APitcherWhoBattedFourTimesHisGamesIsValuedAsABatterWithThePitchersEraFactor) {
  // Default weights for every season, so only the era factor differs.
  ResetRatingsState();
  // With the usual minimum of 76 a low salary could be lifted and the ratios compared below would
  // no longer hold.
  store::League().LeagueRules.ValueMinimum = 0;
  PlayerRecord pitcher = Shortstop();
  // His fielding makes him a pitcher, with 100 games at position 1 and none elsewhere. His 550
  // at-bats are far more than 4 x 100 games, so he is valued by his batting.
  pitcher.Fielding(6, 1) = {};
  pitcher.Fielding(1, 1).G = 100;
  pitcher.BattingExtra[1].G = 100;
  pitcher.Pitching[1].G = 100;
  pitcher.Pitching[1].GS = 0;
  int salary[3] = {};
  const int seasons[3] = {1950, 1990, 2010};
  for (int i = 0; i < 3; ++i) {
    pitcher.Season = static_cast<std::int16_t>(seasons[i]);
    Value(pitcher);
    salary[i] = LeagueValues().LeagueSalaryValues(7);
    // The pitcher model would give no WAR for no innings.
    EXPECT_GT(LeagueValues().LeagueWARValues(7), 1) << seasons[i];
  }
  // The factors are 0.8 for 1950, 1 for 1990 and 1.15 for 2010, and the salaries keep these
  // ratios. The tolerance of 2 allows for salaries being whole numbers.
  EXPECT_NEAR(salary[0], 0.8 * salary[1], 2);
  EXPECT_NEAR(salary[2], 1.15 * salary[1], 2);
}

TEST_F(PlayerValueTest, FewerThanFivePlateAppearancesEarnOnlyTheFieldingAndTheMinimum) {
  PlayerRecord batter = Shortstop();
  // Three at-bats and one walk make 4 plate appearances, one too few for the batting to count.
  // Fielding and games are cleared as well, so nothing is left to earn a rating and the salary
  // falls to the minimum.
  batter.Batting(1, 1) = {.AB = 1, .H = 1};
  batter.Batting(1, 2) = {.AB = 2, .H = 1, .BB = 1};
  batter.SeasonBatting = {.AB = 3, .H = 2, .BB = 1};
  batter.Fielding(6, 1) = {};
  batter.BattingExtra[1].G = 0;
  Value(batter);
  EXPECT_EQ(LeagueValues().LeagueRatingValues(7), 0);
  EXPECT_EQ(LeagueValues().LeagueSalaryValues(7), 76);
}

class ValueStepsTest : public test::RatingsTest {
 protected:
  // The inputs refer to the player and do not copy him: a later change to p is seen by the step
  // that is called. The record must therefore live as long as the inputs do.
  ValueInputs Inputs(const PlayerRecord& p, const store::EraRecord& era) {
    return {.Player = p,
            .StatSet = 1,
            .Season = p.Season,
            .Era = era,
            .Park = store::Parks(1),
            .Weights = kDefaultEventWeights,
            .LeagueWoba = 0.3};
  }
};

TEST_F(ValueStepsTest, SmallSamplesScaleTheWeightedOnBaseAverage) {
  PlayerRecord batter = Shortstop();
  batter.Batting(1, 1) = {.AB = 20, .HR = 1, .Doubles = 2, .H = 6, .BB = 2};
  batter.Batting(1, 2) = {.AB = 34, .H = 9, .BB = 4};  // 60 plate appearances
  store::EraRecord era = generator::ModernEraRow();
  era.SeasonGames = 120;  // 60 is half the season: not scaled
  const double full = RelativeBatting(Inputs(batter, era));
  // Half of 154 is 77, so 60 plate appearances are now too few and the result is multiplied by 0.2
  // + 0.7 x 60 / 154, about 0.473.
  era.SeasonGames = 154;
  EXPECT_NEAR(RelativeBatting(Inputs(batter, era)), full * (0.2 + 0.7 * 60 / 154), 1e-12);
  // Only 4 plate appearances: the result is 0 although he had a hit in every at-bat.
  batter.Batting(1, 1) = {.AB = 2, .H = 2};
  batter.Batting(1, 2) = {.AB = 1, .H = 1, .BB = 1};
  EXPECT_EQ(RelativeBatting(Inputs(batter, era)), 0);
}

TEST_F(ValueStepsTest, TheSureHandsTermDependsOnThePositionsParAlone) {
  PlayerRecord fielder = Shortstop();
  const store::EraRecord& era = store::EraTable(1, 1990);
  ValueInputs in = Inputs(fielder, era);
  // Inputs() does not fill in the games in the field, so they are set here to agree with the 148
  // of the record.
  in.FieldGames = 148;
  const double steady = FieldingValue(in);
  fielder.Fielding(6, 1).E = 60;  // far below par
  EXPECT_EQ(FieldingValue(in), steady);
  // 3 putouts and 3 assists are 6 chances. The difference checked below is 39 x 0.029 x 1.5 x 0.2,
  // about 0.339, and the error count plays no part in it.
  fielder.Fielding(6, 1) = {.G = 148, .PO = 3, .A = 3, .E = 0};  // under 10 chances: no term
  // 39 x (1 - .971) x 1.5 x 0.2 of the shortstop's term is gone.
  EXPECT_NEAR(steady - FieldingValue(in), 39 * (1 - 0.971) * 1.5 * 0.2, 1e-12);
}

TEST(ValueRulesTest, ABattersWARAboveTenCountsAThird) {
  // Only the 3 above ten are divided: 10 + 3 / 3 = 11. Exactly ten and negative values pass
  // through unchanged.
  EXPECT_DOUBLE_EQ(LimitBatterWAR(13), 11);
  EXPECT_DOUBLE_EQ(LimitBatterWAR(10), 10);
  EXPECT_DOUBLE_EQ(LimitBatterWAR(-2), -2);
}

TEST(ValueRulesTest, PitchersEraFactorRisesWithTheSeasonBetweenItsLimits) {
  // Between 1975 and 1980 the factor gains 0.035, or 0.007 a year. Carried back to 1950 that line
  // would give 0.783, so the lower limit of 0.8 applies there. After the level stretch at 1 it
  // rises again, up to the limit of 1.25.
  const struct {
    int season;
    double factor;
  } cases[] = {{1900, 0.8}, {1950, 0.8}, {1975, 0.958}, {1980, 0.993}, {1990, 1}, {2001, 1}, {2010, 1.15},
               {2020, 1.25}, {2030, 1.25}};
  for (const auto& c : cases) EXPECT_NEAR(PitchersEraFactor(c.season), c.factor, 1e-12) << c.season;
}

TEST_F(ValueStepsTest, A2020SeasonIsScaledOnlyWhenCountedInFullSeasonFigures) {
  PlayerRecord player = Shortstop();
  store::EraRecord era = generator::ModernEraRow();
  player.Season = 2020;
  era.SeasonGames = 60;
  // A factor of 2.7 is 162 / 60: the counts were already raised to a full season, so the scale
  // takes that out again. With a factor of 1 the 60-game counts stay as they are and are not
  // stretched to 162.
  store::LeagueTeamTables().SeasonLengthFactor = 2.7;
  EXPECT_DOUBLE_EQ(SeasonLengthScale(player, era), 1 / 2.7);
  store::LeagueTeamTables().SeasonLengthFactor = 1;
  EXPECT_DOUBLE_EQ(SeasonLengthScale(player, era), 1);
  // Other seasons are stretched to 162 games even while the factor is 1; for 154 games that is
  // about 1.052.
  player.Season = 1950;
  era.SeasonGames = 154;
  EXPECT_DOUBLE_EQ(SeasonLengthScale(player, era), 162.0 / 154);
}

TEST_F(ValueStepsTest, TheFinalSalaryBlendsScalesAndKeepsTheMinimum) {
  store::League().LeagueRules.ValueMinimum = 76;
  // 0.55 x 500 + 0.45 x 300 = 410; x 1.19 = 487.9.
  EXPECT_EQ(FinalSalary(500, 300, false, 1990), 488);
  // A 2010 pitcher: 0.55 x 600 + 0.45 x 200 = 420; x 1.15 = 483; x 1.19 = 574.77.
  EXPECT_EQ(FinalSalary(600, 200, true, 2010), 575);
  // 0.55 x 20 + 0.45 x 40 = 29, and x 1.19 that is about 34.5, so the minimum takes over.
  EXPECT_EQ(FinalSalary(20, 40, false, 1990), 76);
}

TEST_F(ValueStepsTest, TheProspectValueMixesPresentValueWithPotential) {
  PlayerRecord prospect = Shortstop();
  prospect.Age = 20;
  prospect.Season = 2025;
  prospect.Potential = 4;
  // Present: (33 - 20 + 7)^2 + 100 x 0.05 x 7 = 435. Potential: 12 years to
  // 32 at 1.2 a year, (14.4 + 4)^2.7.
  EXPECT_NEAR(ProspectValue(prospect, 100, false), 0.5 * 435 + 0.5 * std::pow(18.4, 2.7), 1e-9);
  // A pitcher of few innings and saves: the potential term at most his innings.
  prospect.Pitching[1].Outs = 150;
  // 150 outs are 50 innings. The potential term, 18.4^2.7 or roughly 2600, is cut to 50, which
  // leaves 217.5 + 25 = 242.5.
  EXPECT_NEAR(ProspectValue(prospect, 100, true), 0.5 * 435 + 0.5 * 50, 1e-9);
  // (14.4 + 20)^2.7 is about 14,000. Even half of it is far above 2500, where the result is cut
  // off.
  prospect.Potential = 20;
  EXPECT_EQ(ProspectValue(prospect, 100, false), 2500);
}

}  // namespace
}  // namespace zephra::ratings
