/*
 * Checks the per-player rates that SetPitchCountData writes into the shared pitch model for
 * batters and pitchers, by hand index 1 to 3. Expected values start from the era's pitches per
 * plate appearance and add or drop the strikeout and walk terms. Era tables, team seasons and
 * player records must be set before the call, since it derives the rates from them.
 */
#include "engine/outcome/pitch_model/pitch_count_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/outcome/pitch_model/era_rates.h"
#include "store/state/cursors.h"
#include "support/fixtures/outcome_test.h"

namespace zephra::engine {
namespace {

class PitchCountModelTest : public test::OutcomeTest {
 protected:
  static constexpr int kBlank = 20;

  void SetUp() override {
    OutcomeTest::SetUp();
    // An empty record in this slot gives the tests a player whose statistics are known exactly.
    store::Sides().SidePlayers(1, kBlank) = {};
    store::Cursor().CurrentSide = 1;
    // The cursor starts on the spare slot, so a league looked up through the current player
    // instead of the side's team would show.
    store::Cursor().PlayerSlot = store::kSpareSlot;
  }

  // The model's base for a season after 2014.
  static double Base(const store::EraRecord& era) { return (EraPitchesPerPA(era) + 0.1) * 0.95; }
};

TEST_F(PitchCountModelTest, ABatterWithNoStatistics) {
  SetPitchCountData();
  const PitchCountModel& m = PitchModel();
  for (int hand = 1; hand <= 3; ++hand) {
    EXPECT_DOUBLE_EQ(m.BatterInPlayRate(1, kBlank)[hand], 1);
    // With no strikeouts or walks of his own the player ends 0.91 pitches below the base.
    EXPECT_NEAR(m.BatterPitchesPerPA(1, kBlank)[hand], Base(generator::ModernEraRow()) - 0.91, 1e-12);
  }
}

// The league is the one of the side's team's season, whatever player the
// cursor is left on.
TEST_F(PitchCountModelTest, TheLeagueIsThatOfTheSidesTeamSeason) {
  store::EraRecord era1990 = generator::ModernEraRow();
  era1990.StrikeoutRate = 180;
  era1990.WalkRate = 110;
  store::EraTable(1, 1990) = era1990;
  store::Teams(kVisitors).Season = 1990;
  SetPitchCountData();
  // The factor 0.95 is absent because 1990 is not after 2014; only the added 0.1 and the 0.91
  // remain.
  EXPECT_NEAR(PitchModel().BatterPitchesPerPA(1, kBlank)[3], EraPitchesPerPA(era1990) + 0.1 - 0.91, 1e-12);
  EXPECT_EQ(game::Game().Outcome.EraSeason, 1990);
}

TEST_F(PitchCountModelTest, AnEraWithoutStrikeoutsOrWalksLeavesThoseTerms) {
  store::EraRecord empty = generator::ModernEraRow();
  // League rates of zero cannot serve as divisors, so the terms built on them have to drop out
  // instead of spreading infinity or NaN through the model.
  empty.StrikeoutRate = 0;
  empty.WalkRate = 0;
  store::EraTable(1, kSeason) = empty;
  SetPitchCountData();
  const PitchCountModel& m = PitchModel();
  for (int slot : {kBlank, kBatter, kPitcher}) {
    for (int hand = 1; hand <= 3; ++hand) {
      EXPECT_TRUE(std::isfinite(m.BatterPitchesPerPA(1, slot)[hand])) << slot;
      EXPECT_TRUE(std::isfinite(m.PitcherPitchesPerPA(1, slot)[hand])) << slot;
    }
  }
  // Both terms at the league's level: the base itself.
  EXPECT_NEAR(m.BatterPitchesPerPA(1, kBlank)[1], Base(empty), 1e-12);
}

TEST_F(PitchCountModelTest, APitcherAtTheLeaguesRatesKeepsTheBase) {
  const store::EraRecord era = generator::ModernEraRow();
  store::PlayerRecord& p = store::Sides().SidePlayers(1, kBlank);
  // 1000 plate appearances (PA1 = 1018 + 1.1 W, minus one for the added 1) at the league's rates.
  const double pa = EraPlateAppearances(era);
  p.Against(1, 1).AB = static_cast<std::int16_t>(std::lround(pa - 1 - era.WalkRate));
  p.Against(1, 1).BB = static_cast<std::int16_t>(era.WalkRate);
  p.Against(1, 1).K = static_cast<std::int16_t>(era.StrikeoutRate);
  SetPitchCountData();
  // The tolerance is wide because the record holds whole numbers, so the player's rates only come
  // close to the league's.
  EXPECT_NEAR(PitchModel().PitcherPitchesPerPA(1, kBlank)[1], Base(era), 0.01);
}

}  // namespace
}  // namespace zephra::engine
