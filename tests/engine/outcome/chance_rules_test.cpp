#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/outcome/adjustments/chance_bounds.h"
#include "engine/outcome/chance_table.h"
#include "engine/outcome/adjustments/defence_quality.h"
#include "engine/outcome/adjustments/matchup_adjustments.h"
#include "engine/outcome/adjustments/matchup_projection.h"
#include "engine/outcome/adjustments/retaliation.h"
#include "engine/outcome/adjustments/situation_modifiers.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class ChanceRulesTest : public test::OutcomeTest {
 protected:
  void SetChances(double hits, double walks, double strikeouts) {
    Chances() = {};
    Chances().HitChance = hits;
    Chances().WalkChance = walks;
    Chances().StrikeoutChance = strikeouts;
  }
};

TEST_F(ChanceRulesTest, PitchStrategyOfTheDefence) {
  struct Case {
    game::PitchStrategy strategy;
    double walks, strikeouts, walksAfter, strikeoutsAfter;
  };
  for (const Case& c : {Case{game::PitchStrategy::Around, 80, 150, 186, 45}, Case{game::PitchStrategy::Aggressive, 80, 150, 48, 185},
                        Case{game::PitchStrategy::Normal, 80, 150, 80, 150}}) {
    SetChances(200, c.walks, c.strikeouts);
    game::Game().Play.Calls.Strategy = c.strategy;
    ApplyPitchStrategy();
    EXPECT_DOUBLE_EQ(Chances().WalkChance, c.walksAfter) << Text(c.strategy);
    EXPECT_DOUBLE_EQ(Chances().StrikeoutChance, c.strikeoutsAfter) << Text(c.strategy);
  }
}

// A draft nine whose weighted fielding values come to 558, a quarter above
// the average defence of 557.75, gives up a fortieth of a hit fewer per
// 1000. With the shortstop out of position (value 0) and the others making
// up his share, so that the nine still come to 558, 15 hits more.
TEST_F(ChanceRulesTest, TheDefenceBehindThePitcherAgainstTheAverage) {
  store::Teams(1).Season = 1989;  // before the league-mix step
  game::Game().Outcome.Lineup = game::LineupKind::Draft;
  struct Case {
    std::array<int, 10> values;  // by position 1..9
    double hits;
  };
  for (const Case& c :
       {Case{{0, 5, 5, 5, 6, 6, 6, 5, 5, 5}, 249.975}, Case{{0, 5, 10, 7, 10, 10, 0, 5, 5, 5}, 264.975}}) {
    for (int pos = 1; pos <= 9; ++pos) {
      store::FieldingTables().FieldingValues(2, pos)[pos] = c.values[static_cast<std::size_t>(pos)];
    }
    SetChances(250, 0, 0);
    ApplyDefenceBehindPitcher();
    EXPECT_NEAR(Chances().HitChance, c.hits, 1e-9) << c.values[6];
  }
}

// A real nine (each of the home side's slots 2..9 played 150 of his 150
// games at his own position) weighed against the nine on the field. A
// game's pitches keep the real team's shares of games from its first pitch;
// each later pitch must still read the hurt flags and fielding values as
// they stand, and a new game the real seasons of its own players. Each step
// changes one of them, and the game's pitch must agree with an analysis,
// which works everything out afresh, and with the sum worked by hand.
TEST_F(ChanceRulesTest, TheRealTeamsDefenceFollowsWhatChangesInAGame) {
  store::Teams(1).Season = 1989;  // before the league-mix step
  game::GameState& g = game::Game();
  g.Outcome.Lineup = game::LineupKind::Pro;
  constexpr int kWeight[10] = {0, 3, 4, 9, 18, 13, 27, 8, 11, 7};
  const auto defenceHits = [&](bool analysis) {
    g.ChanceAnalysisOnly = analysis;
    SetChances(250, 0, 0);
    ApplyDefenceBehindPitcher();
    g.ChanceAnalysisOnly = false;
    return Chances().HitChance;
  };
  struct Case {
    const char* change;
    std::function<void()> apply;
    std::array<double, 10> shares;  // counted games at positions 1..9
    double games;                   // the unrounded sum of the shares
  };
  const std::array<double, 10> whole = {0, 150, 150, 150, 150, 150, 150, 150, 150, 150};
  std::array<double, 10> hurtShortstop = whole;
  hurtShortstop[6] = 112;  // 150 * 0.75 rounded half to even
  std::array<double, 10> fewerCatcherGames = hurtShortstop;
  fewerCatcherGames[2] = 100;
  const Case cases[] = {
      {"the first pitch", [] {}, whole, 1200},
      {"the shortstop plays hurt", [&] { g.Players.PlayingHurt(2, 6) = 1; }, hurtShortstop, 1200},
      {"the shortstop's fielding value rises",
       [] { store::FieldingTables().FieldingValues(2, 6)[6] = 8; }, hurtShortstop, 1200},
      {"a new game whose catcher played fewer real games",
       [] {
         store::Sides().SidePlayers(2, 2).BattingExtra[1].G = 100;
         ForgetRealTeamDefence();
       },
       fewerCatcherGames, 1150},
  };
  for (const Case& c : cases) {
    c.apply();
    double value = 0;
    double onField = 0;
    for (int pos = 1; pos <= 9; ++pos) {
      const int fielding = store::FieldingTables().FieldingValues(2, pos)[pos];
      if (pos >= 2) value += c.shares[static_cast<std::size_t>(pos)] * fielding * kWeight[pos];
      onField += fielding * kWeight[pos];
    }
    const double byHand = 250 + 0.1 * (value / (c.games + 1) * 9 - 557.75) + 0.1 * (557.75 - onField);
    const double pitch = defenceHits(false);
    EXPECT_EQ(pitch, defenceHits(true)) << c.change;
    EXPECT_NEAR(pitch, byHand, 1e-9) << c.change;
  }
}

// The matchup and situation steps leave a fast batter the same doubles and
// triples as a slow one: his stretches are the hit's own stretch plays,
// added to the drawn hits, not a share taken from them beforehand.
TEST_F(ChanceRulesTest, ASpeedyBatterKeepsTheDoublesAndTriplesOfASlowOne) {
  const auto afterModifiers = [&](int baseRunning) {
    test::ResetProgramState();
    SetUp();
    BatterRecord().BaseRun = static_cast<std::uint8_t>(baseRunning);
    SetChances(250, 80, 200);
    Chances().DoubleChance = 45;
    Chances().TripleChance = 5;
    Chances().HomeRunChance = 35;
    store::SeedRandom(7);
    ApplySituationModifiers();
    return std::array<double, 3>{Chances().HitChance, Chances().DoubleChance, Chances().TripleChance};
  };
  const std::array<double, 3> slow = afterModifiers(0);
  for (const int fast : {5, 10}) {
    const std::array<double, 3> speedy = afterModifiers(fast);
    EXPECT_DOUBLE_EQ(speedy[0], slow[0]) << "hits, base running " << fast;
    EXPECT_DOUBLE_EQ(speedy[1], slow[1]) << "doubles, base running " << fast;
    EXPECT_DOUBLE_EQ(speedy[2], slow[2]) << "triples, base running " << fast;
  }
  EXPECT_GT(slow[1], 30.0);
  EXPECT_GT(slow[2], 2.0);
}

TEST_F(ChanceRulesTest, PitcherFatigueNearAndPastTheLimit) {
  store::FatigueTables().PitchLimitToday(2, kPitcher) = 100;
  struct Case {
    int thrown;
    double hits, walks, strikeouts;
  };
  for (const Case& c : {Case{130, 273.22, 161.68, 162}, Case{100, 202.8, 101.4, 200}, Case{80, 199.8, 99.9, 200}}) {
    game::Game().PitchesThrown(2, kPitcher) = c.thrown;
    SetChances(200, 100, 200);
    ApplyPitcherFatigue();
    EXPECT_NEAR(Chances().HitChance, c.hits, 1e-9) << c.thrown;
    EXPECT_NEAR(Chances().WalkChance, c.walks, 1e-9) << c.thrown;
    EXPECT_NEAR(Chances().StrikeoutChance, c.strikeouts, 1e-9) << c.thrown;
  }
}

class ChanceTableTest : public ChanceRulesTest {
 protected:
  void SetUp() override {
    ChanceRulesTest::SetUp();
    store::EraRecord era1991 = generator::ModernEraRow();
    era1991.HitsRate = 270;
    era1991.HitByPitchRate = 30;
    store::EraTable(1, 1991) = era1991;
    game::OutcomeState& o = game::Game().Outcome;
    o.BatterEraSeason = o.EraSeason = kSeason;
    o.BatterEraLeague = o.EraLeague = 1;
    // Both players hit exactly at their own era's rate.
    for (game::MatchupLine* line : {&o.BatterMatchupLine, &o.PitcherMatchupLine}) {
      *line = {};
      line->AtBats = 1000;
      line->Hits = 252;
      line->Walks = 95;
      line->HitByPitch = 11;
    }
    game::Game().ChanceAnalysisOnly = true;
  }
};

TEST_F(ChanceTableTest, TheGameEraChoosesTheNormsOfTheHits) {
  struct Case {
    int gameEra;
    double hitsRate;
  };
  for (const Case& c : {Case{0, 252}, Case{1, 270}}) {
    game::Game().GameEra = c.gameEra;
    BuildChanceTable();
    const game::ChanceTable& t = Chances();
    EXPECT_NEAR(t.HitChance, (1000 - t.WalkChance - t.HitByPitchChance) * c.hitsRate / 1000, 1e-9) << c.gameEra;
  }
  // The hit-by-pitch norm stays the batter's own in the cross-era average.
  game::Game().GameEra = 0;
  BuildChanceTable();
  const double ownEra = Chances().HitByPitchChance;
  game::Game().GameEra = 1;
  BuildChanceTable();
  EXPECT_DOUBLE_EQ(Chances().HitByPitchChance, ownEra);
}

TEST_F(ChanceTableTest, RunnersGoingLeaveNoHitBatsman) {
  BuildChanceTable();
  EXPECT_GT(Chances().HitByPitchChance, 0);
  game::Game().Play.Calls.RunnersGoing = true;
  BuildChanceTable();
  EXPECT_EQ(Chances().HitByPitchChance, 0);
}

TEST(Log5Test, ANormOfZeroSkipsTheStep) {
  EXPECT_DOUBLE_EQ(Log5(100, 0.3, 0.25, 0.2, 0.25), 100 * 1.2 * 0.8);
  EXPECT_DOUBLE_EQ(Log5(100, 0.3, 0, 0.2, 0.25), 100);
  EXPECT_DOUBLE_EQ(Log5(100, 0.3, 0.25, 0.2, 0), 100);
}

TEST_F(ChanceRulesTest, UsageAtRealPlayingTimeReachesLevel99) {
  store::UsagePenaltyTable& table = store::League().LeagueRules.BatUsagePenalties;
  store::Penalty(table, 0, 99) = 3;
  EXPECT_DOUBLE_EQ(UsageFactor(table, 200, 200, 200, kVisitors), 0.85);
  EXPECT_DOUBLE_EQ(UsageFactor(table, 200, 199, 199, kVisitors), 1);
  store::LeagueTeamTables().TeamUsageFactors[kVisitors] = 0;
  EXPECT_DOUBLE_EQ(UsageFactor(table, 200, 200, 200, kVisitors), 1);
}

TEST_F(ChanceRulesTest, TenPenaltyStepsHalveABattersChancesAndDoubleAPitchers) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  BatterRecord().Batting(2, 2).AB = 100;
  PitcherRecord().Pitching[2].BF = 60;
  PitcherRecord().Pitching[2].Outs = 45;
  struct Case {
    store::UsagePenaltyTable* table;
    double factor;
    int batterFlag, pitcherFlag;
  };
  for (const Case& c : {Case{&rules.BatUsagePenalties, 0.5, 1, 0}, Case{&rules.PitchUsagePenalties, 2, 0, 1}}) {
    for (int level = 0; level <= 300; ++level) store::Penalty(*c.table, 0, level) = 10;
    Chances() = {100, 40, 4, 30, 80, 10, 200};
    CalcMatchupProjection();
    const game::ChanceTable& t = Chances();
    EXPECT_DOUBLE_EQ(t.HitChance, 100 * c.factor);
    EXPECT_DOUBLE_EQ(t.DoubleChance, 40 * c.factor);
    EXPECT_DOUBLE_EQ(t.TripleChance, 4 * c.factor);
    EXPECT_DOUBLE_EQ(t.HomeRunChance, 30 * c.factor);
    EXPECT_DOUBLE_EQ(t.WalkChance, 80 * c.factor);
    EXPECT_DOUBLE_EQ(t.HitByPitchChance, 10);
    EXPECT_DOUBLE_EQ(t.StrikeoutChance, 200);
    EXPECT_EQ(game::Game().Outcome.BatterUsagePenalized, c.batterFlag);
    EXPECT_EQ(game::Game().Outcome.PitcherUsagePenalized, c.pitcherFlag);
    for (int level = 0; level <= 300; ++level) store::Penalty(*c.table, 0, level) = 0;
  }
}

// The OPS exemption reads this batter's own lines: .400/.400 against
// left-handers, .200/.200 against right-handers, .300/.300 over both.
TEST_F(ChanceRulesTest, TheOpsExemptionReadsTheBattersOwnLines) {
  store::PlayerRecord& b = BatterRecord();
  b.Batting(1, 1) = {};
  b.Batting(1, 1).AB = 100;
  b.Batting(1, 1).H = 40;
  b.Batting(1, 2) = {};
  b.Batting(1, 2).AB = 100;
  b.Batting(1, 2).H = 20;
  b.Batting(2, 2).AB = 150;
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  for (int level = 0; level <= 300; ++level) store::Penalty(rules.BatUsagePenalties, 0, level) = 2;
  struct Case {
    double ops;
    int penalized;
  };
  for (const Case& c : {Case{0, 1}, Case{0.7, 1}, Case{0.81, 0}}) {
    rules.UsageExceptionOPS = c.ops;
    Chances() = {100, 40, 4, 30, 80, 10, 200};
    CalcMatchupProjection();
    EXPECT_EQ(game::Game().Outcome.BatterUsagePenalized, c.penalized) << c.ops;
  }
  const game::OutcomeState& o = game::Game().Outcome;
  EXPECT_EQ(o.OnBaseTexts[1], " .400");
  EXPECT_EQ(o.SluggingTexts[2], " .200");
  EXPECT_EQ(o.OnBaseTexts[3], " .300");
  EXPECT_EQ(o.SluggingTexts[3], " .300");
}

TEST_F(ChanceRulesTest, RetaliationAfterABatterWasHit) {
  game::GameCounts& c = game::Game().Counts;
  c.TeamRuns[2] = 5;
  c.Inning = 5;
  c.HalfInningHitBatsmen = 1;
  SetChances(200, 80, 200);
  Chances().HitByPitchChance = 10;
  {
    test::ScriptedDraws draws;
    draws.Int(10, 2).Int(2, 1);
    ApplyRetaliationChance();
  }
  EXPECT_DOUBLE_EQ(Chances().HitByPitchChance, 440);
  EXPECT_EQ(game::Game().Play.RetaliationPitch, 1);
  EXPECT_EQ(c.RetaliationCount, 1);

  // Never in a playoff game, and nothing is drawn.
  game::Game().PlayoffGame = true;
  Chances().HitByPitchChance = 10;
  test::ScriptedDraws none;
  ApplyRetaliationChance();
  EXPECT_DOUBLE_EQ(Chances().HitByPitchChance, 10);
}

class ChanceBoundsTest : public ChanceRulesTest {
 protected:
  void SetUp() override {
    ChanceRulesTest::SetUp();
    game::Game().ChanceAnalysisOnly = true;
    game::Game().Outcome.BatterRatePA = 330;
    game::Game().Outcome.PitcherRatePA = 330;
    game::Game().Outcome.BatterEraSeason = kSeason;
  }
};

TEST_F(ChanceBoundsTest, ABatterWithoutARealHomeRunHitsNone) {
  for (int hand = 1; hand <= 2; ++hand) BatterRecord().Batting(1, hand).HR = 0;
  Chances() = {250, 45, 5, 40, 90, 10, 220};
  test::ScriptedDraws none;
  BoundChancesToRecord();
  EXPECT_EQ(Chances().HomeRunChance, 0);
  EXPECT_GT(Chances().DoubleChance, 0);
}

TEST_F(ChanceBoundsTest, HitsAndWalksAboveThreeQuartersAreScaledDown) {
  Chances() = {500, 50, 5, 20, 500, 10, 150};
  test::ScriptedDraws none;
  BoundChancesToRecord();
  EXPECT_DOUBLE_EQ(Chances().HitChance, 375);
  EXPECT_DOUBLE_EQ(Chances().WalkChance, 375);
}

TEST_F(ChanceBoundsTest, APitcherWithASmallSampleIsCappedInRealPlay) {
  game::Game().ChanceAnalysisOnly = false;
  game::Game().Outcome.PitcherRatePA = 12;
  Chances() = {420, 160, 20, 110, 260, 10, 150};
  test::ScriptedDraws draws;
  draws.Int(20, 5);
  BoundChancesToRecord();
  EXPECT_DOUBLE_EQ(Chances().HitChance, 400);
  EXPECT_DOUBLE_EQ(Chances().WalkChance, 200);
}

}  // namespace
}  // namespace zephra::engine
