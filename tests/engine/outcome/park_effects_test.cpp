/*
 * Checks that ApplyParkEffects scales the hit chances in the shared chance table by the game
 * park's factors, weighed against those of the batter's and pitcher's own park. The fixture makes
 * both parks neutral first, so a test changes just the factors it is about, loads Start() into
 * Chances(), runs the step and compares.
 */
#include "engine/outcome/adjustments/park_effects.h"

#include <gtest/gtest.h>

#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "support/fixtures/outcome_test.h"

namespace zephra::engine {
namespace {

class ParkEffectsTest : public test::OutcomeTest {
 protected:
  static constexpr int kGamePark = 2;

  void SetUp() override {
    OutcomeTest::SetUp();
    store::League().LeagueRules.ParkEffects = 1;
    store::Ballparks().CurrentPark = kGamePark;
    for (int season = store::kFirstFactorSeason; season <= store::kLastFactorSeason; ++season) {
      for (int hand = 1; hand <= 2; ++hand) {
        SetFactors(1, season, hand, 100);
        SetFactors(kGamePark, season, hand, 100);
      }
    }
    game::OutcomeState& o = game::Game().Outcome;
    o.BatterParkNumber = o.PitcherParkNumber = 1;
    o.BatterEraSeason = o.EraSeason = kSeason;
  }

  // Factors are percentages kept in one byte, so a value above 255 would wrap in the cast.
  static void SetFactors(int park, int season, int hand, int factor) {
    store::ParkRecord& p = store::Parks(park);
    for (store::HandFactors* table : {&p.HitFactors, &p.DoubleFactors, &p.TripleFactors, &p.HomeRunFactors}) {
      (*table)(season, hand) = static_cast<std::uint8_t>(factor);
    }
  }

  game::ChanceTable Start() const { return {250, 45, 5, 35, 90, 10, 220}; }
};

TEST_F(ParkEffectsTest, NeutralParksChangeNothing) {
  Chances() = Start();
  ApplyParkEffects();
  EXPECT_EQ(Chances(), Start());
}

TEST_F(ParkEffectsTest, TheGameParkCountsForTheHomeSeason) {
  SetFactors(kGamePark, kSeason, 2, 120);
  Chances() = Start();
  ApplyParkEffects();
  EXPECT_DOUBLE_EQ(Chances().HitChance, 250 * 1.2);
  EXPECT_DOUBLE_EQ(Chances().HomeRunChance, 35 * 1.2);
  EXPECT_DOUBLE_EQ(Chances().WalkChance, 90);
}

TEST_F(ParkEffectsTest, ATripleOrDoubleFactorFarAboveItsValueFallsBackToTwoAndAHalf) {
  SetFactors(kGamePark, kSeason, 2, 250);
  // The own park's 30 counts as 0.65, which is (100 + 30) / 200, once for the batter and once for
  // the pitcher. Triples would reach 5 / 0.65 / 0.65 * 2.5, about 29.6, but the fallback leaves
  // 12.5; hits keep both divisions.
  SetFactors(1, kSeason, 2, 30);
  Chances() = Start();
  ApplyParkEffects();
  EXPECT_DOUBLE_EQ(Chances().TripleChance, 5 * 2.5);
  EXPECT_DOUBLE_EQ(Chances().DoubleChance, 45 * 2.5);
  EXPECT_NEAR(Chances().HitChance, 250 / 0.65 / 0.65 * 2.5, 1e-9);
}

// Without a home season in the parks' years the park step is left out,
// instead of ending the decision without a result.
TEST_F(ParkEffectsTest, NoHomeSeasonInTheParksYearsSkipsTheStep) {
  // A factor other than 100 makes the skip visible, since neutral parks would leave the chances
  // alone even if the step ran.
  SetFactors(kGamePark, kSeason, 2, 120);
  store::Teams(kHome).Season = 1871;
  Chances() = Start();
  ApplyParkEffects();
  EXPECT_EQ(Chances(), Start());

  store::Teams(kHome).Season = kSeason;
  // The season is valid again here, so this call covers the analysis outside a game by itself. The
  // chances need no reload because the first call left them at Start().
  game::Game().GameInProgress = false;
  game::Game().AnalysisOutsideGame = 1;
  ApplyParkEffects();
  EXPECT_EQ(Chances(), Start());
}

}  // namespace
}  // namespace zephra::engine
