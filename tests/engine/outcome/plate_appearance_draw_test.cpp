/*
 * Checks that one number from 1 to 1000, laid against cumulative thresholds, picks the result of a
 * plate appearance, and that late-inning situations and the infield hit chance alter it. Most
 * tests put finished thresholds in the shared chance table and script the deciding number through
 * Draw(). The last one runs the whole decision through FindPitchResult many times and compares the
 * frequencies with the bands.
 */
#include "engine/outcome/plate_appearance_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/outcome/find_pitch_result.h"
#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class PlateAppearanceDrawTest : public test::OutcomeTest {
 protected:
  // Cumulative thresholds: home runs 1..30, triples ..35, doubles ..80,
  // singles ..250, walks ..340, hit batsmen ..350, strikeouts ..570.
  void SetUp() override {
    OutcomeTest::SetUp();
    // The fields stand in the order hits, doubles, triples, home runs, walks, hit batsmen,
    // strikeouts, which is not the order of the bands. The values are already summed up, because
    // DrawPlateAppearance is called directly here.
    Chances() = {250, 80, 35, 30, 340, 350, 570};
  }
  game::ResultCode Draw(int r) {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    // Only the deciding number is scripted; the lenient mode is there for whatever else the draw
    // needs.
    draws.Int(1000, r);
    DrawPlateAppearance();
    return game::Game().Play.Result;
  }
};

TEST_F(PlateAppearanceDrawTest, TheNumberFallsInOneBand) {
  struct Case {
    int r;
    game::ResultCode result;
  };
  // Band edges are inclusive at the top: 30 is still a home run and 31 the first triple, 80 the
  // last double and 81 the first single.
  for (const Case& c : {Case{30, game::ResultCode::HomeRun}, Case{31, game::ResultCode::Triple}, Case{80, game::ResultCode::Double},
                        Case{81, game::ResultCode::Single}, Case{340, game::ResultCode::Walk}, Case{341, game::ResultCode::HitByPitch},
                        Case{570, game::ResultCode::Strikeout}}) {
    EXPECT_EQ(Draw(c.r), c.result) << c.r;
  }
}

TEST_F(PlateAppearanceDrawTest, TheTopOfTheRangeIsTheBangBangPlay) {
  // With this chance at 10 the band starts at 980 and reaches the end of the range, far above the
  // last strikeout at 570.
  game::Game().Play.InfieldHitChance = 10;
  EXPECT_EQ(Draw(980), game::ResultCode::BangBang);
  EXPECT_TRUE(game::Game().Play.BangBangPlay);
  EXPECT_EQ(Draw(1000), game::ResultCode::BangBang);
  // The flag is cleared by hand so that the last expectation proves 979 does not set it.
  game::Game().Play.BangBangPlay = false;
  EXPECT_NE(Draw(979), game::ResultCode::BangBang);
  EXPECT_FALSE(game::Game().Play.BangBangPlay);
}

TEST_F(PlateAppearanceDrawTest, ALateHitThatWinsTheGameIsScoredShorter) {
  game::GameCounts& c = game::Game().Counts;
  c.BattingSide = 2;
  c.FieldingSide = 1;
  c.BattingSpot[2] = kBatter;
  c.CurrentBatter = kBatter;
  c.CurrentPitcher = kPitcher;
  c.Inning = 9;
  c.BaseSituation = game::BaseState::SecondThird;
  // 33 lies in the triples band (31 to 35) and 60 in the doubles band (36 to 80). The runner on
  // third already brings in the winning run, so both shrink to a single.
  EXPECT_EQ(Draw(33), game::ResultCode::Single);
  EXPECT_EQ(Draw(60), game::ResultCode::Single);
  c.BaseSituation = game::BaseState::Second;
  // From second base the winning run needs two bases, so the triple becomes a double; in the
  // eighth inning it stays a triple.
  EXPECT_EQ(Draw(33), game::ResultCode::Double);
  c.Inning = 8;
  EXPECT_EQ(Draw(33), game::ResultCode::Triple);

  // The finishing conversions: a runner on third and the home side one run behind.
  c.Inning = 9;
  c.TeamRuns[1] = 1;
  c.BaseSituation = game::BaseState::FirstThird;
  // The result is set directly because ApplyWalkOffConversions works on one already chosen and
  // draws no number from the table.
  game::Game().Play.Result = game::ResultCode::Triple;
  ApplyWalkOffConversions();
  EXPECT_EQ(game::Game().Play.Result, game::ResultCode::Single);
}

TEST_F(PlateAppearanceDrawTest, TheLeaguesFlyOutsSetTheGroundBallShare) {
  struct Case {
    double flyOutShare, groundBalls;
  };
  // Shares of 0 and 0.82 both give 47, a fixed value for shares outside the usable range. Between
  // them fewer fly outs mean more ground balls: 65 at 0.25 against 38.54 at 0.5.
  for (const Case& c : {Case{0.5, 38.54}, Case{0.82, 47}, Case{0, 47}, Case{0.25, 65}}) {
    game::Game().Balance.LeagueFlyOutShare = c.flyOutShare;
    EXPECT_NEAR(GroundBallShare(), c.groundBalls, 1e-9) << c.flyOutShare;
  }
}

// 20,000 plate appearances of an average batter against an average pitcher
// in at-bat mode, the whole decision: each kind of result comes about as
// often as its band of the thresholds says, within four and a half standard
// errors.
TEST_F(PlateAppearanceDrawTest, ASeededRunFollowsTheChanceTable) {
  store::SeedRandom(2024);
  std::map<game::ResultCode, int> counts;
  constexpr int kPlateAppearances = 20000;
  for (int i = 0; i < kPlateAppearances; ++i) {
    FindPitchResult();
    ++counts[game::Game().Play.Result];
  }
  // This reads the table as the last call left it, which stands for all 20,000 because batter,
  // pitcher and situation are meant to be the same throughout.
  const game::ChanceTable& t = Chances();
  struct Band {
    const char* name;
    double width;
    int observed;
  };
  const int hits = counts[game::ResultCode::Single] + counts[game::ResultCode::Double] + counts[game::ResultCode::Triple] +
                   counts[game::ResultCode::HomeRun];
  // The thresholds are cumulative, so a band's width is its threshold minus the one below. Hits
  // and home runs start at the bottom of the range and need no subtraction.
  for (const Band& b : {Band{"walks", t.WalkChance - t.HitChance, counts[game::ResultCode::Walk]},
                        Band{"strikeouts", t.StrikeoutChance - t.HitByPitchChance, counts[game::ResultCode::Strikeout]},
                        Band{"hits", t.HitChance, hits}, Band{"home runs", t.HomeRunChance, counts[game::ResultCode::HomeRun]}}) {
    const double p = b.width / 1000;
    const double rate = static_cast<double>(b.observed) / kPlateAppearances;
    // A band of zero width would pass the next check with no results at all, so each must be wider
    // than one percent.
    EXPECT_GT(p, 0.01) << b.name;
    // For a band of 90 in 1000 the allowance is 4.5 * sqrt(0.09 * 0.91 / 20000), about 0.009, so a
    // rate from 0.081 to 0.099 passes.
    EXPECT_NEAR(rate, p, 4.5 * std::sqrt(p * (1 - p) / kPlateAppearances)) << b.name;
  }
  // Every plate appearance is one of the draw's results or its error form,
  // but for the few rare events that replace a result.
  int drawn = 0;
  for (game::ResultCode code :
       {game::ResultCode::Single, game::ResultCode::Double, game::ResultCode::Triple, game::ResultCode::HomeRun, game::ResultCode::Walk,
        game::ResultCode::HitByPitch, game::ResultCode::Strikeout, game::ResultCode::StrikeoutError, game::ResultCode::StrikeoutErrorSecond,
        game::ResultCode::GroundBall, game::ResultCode::GroundBallError, game::ResultCode::FlyOut, game::ResultCode::FlyOutError,
        game::ResultCode::LineOut, game::ResultCode::PopOut, game::ResultCode::PopOutError, game::ResultCode::FoulError, game::ResultCode::BangBang}) {
    drawn += counts[code];
  }
  // At most 100 of the 20,000 results, half a percent, may fall outside the list.
  EXPECT_GE(drawn, kPlateAppearances - kPlateAppearances / 200);
}

}  // namespace
}  // namespace zephra::engine
