#include "engine/outcome/plate_appearance_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/outcome/find_pitch_result.h"
#include "support/outcome_test.h"
#include "support/scripted_draws.h"

namespace zephra::engine {
namespace {

class PlateAppearanceDrawTest : public test::OutcomeTest {
 protected:
  // Cumulative thresholds: home runs 1..30, triples ..35, doubles ..80,
  // singles ..250, walks ..340, hit batsmen ..350, strikeouts ..570.
  void SetUp() override {
    OutcomeTest::SetUp();
    Chances() = {250, 80, 35, 30, 340, 350, 570};
  }
  ResultCode Draw(int r) {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    draws.Int(1000, r);
    DrawPlateAppearance();
    return Game().Play.Result;
  }
};

TEST_F(PlateAppearanceDrawTest, TheNumberFallsInOneBand) {
  struct Case {
    int r;
    ResultCode result;
  };
  for (const Case& c : {Case{30, ResultCode::HomeRun}, Case{31, ResultCode::Triple}, Case{80, ResultCode::Double},
                        Case{81, ResultCode::Single}, Case{340, ResultCode::Walk}, Case{341, ResultCode::HitByPitch},
                        Case{570, ResultCode::Strikeout}}) {
    EXPECT_EQ(Draw(c.r), c.result) << c.r;
  }
}

TEST_F(PlateAppearanceDrawTest, TheTopOfTheRangeIsTheBangBangPlay) {
  Game().Play.InfieldHitChance = 10;
  EXPECT_EQ(Draw(980), ResultCode::BangBang);
  EXPECT_TRUE(Game().Play.BangBangPlay);
  EXPECT_EQ(Draw(1000), ResultCode::BangBang);
  Game().Play.BangBangPlay = false;
  EXPECT_NE(Draw(979), ResultCode::BangBang);
  EXPECT_FALSE(Game().Play.BangBangPlay);
}

TEST_F(PlateAppearanceDrawTest, ALateHitThatWinsTheGameIsScoredShorter) {
  GameCounts& c = Game().Counts;
  c.BattingSide = 2;
  c.FieldingSide = 1;
  c.BattingSpot[2] = kBatter;
  c.CurrentBatter = kBatter;
  c.CurrentPitcher = kPitcher;
  c.Inning = 9;
  c.BaseSituation = BaseState::SecondThird;
  EXPECT_EQ(Draw(33), ResultCode::Single);
  EXPECT_EQ(Draw(60), ResultCode::Single);
  c.BaseSituation = BaseState::Second;
  EXPECT_EQ(Draw(33), ResultCode::Double);
  c.Inning = 8;
  EXPECT_EQ(Draw(33), ResultCode::Triple);

  // The finishing conversions: a runner on third and the home side one run behind.
  c.Inning = 9;
  c.TeamRuns[1] = 1;
  c.BaseSituation = BaseState::FirstThird;
  Game().Play.Result = ResultCode::Triple;
  ApplyWalkOffConversions();
  EXPECT_EQ(Game().Play.Result, ResultCode::Single);
}

TEST_F(PlateAppearanceDrawTest, TheLeaguesFlyOutsSetTheGroundBallShare) {
  struct Case {
    double flyOutShare, groundBalls;
  };
  for (const Case& c : {Case{0.5, 38.54}, Case{0.82, 47}, Case{0, 47}, Case{0.25, 65}}) {
    Game().Balance.LeagueFlyOutShare = c.flyOutShare;
    EXPECT_NEAR(GroundBallShare(), c.groundBalls, 1e-9) << c.flyOutShare;
  }
}

// 20,000 plate appearances of an average batter against an average pitcher
// in at-bat mode, the whole decision: each kind of result comes about as
// often as its band of the thresholds says, within four and a half standard
// errors.
TEST_F(PlateAppearanceDrawTest, ASeededRunFollowsTheChanceTable) {
  store::SeedRandom(2024);
  std::map<ResultCode, int> counts;
  constexpr int kPlateAppearances = 20000;
  for (int i = 0; i < kPlateAppearances; ++i) {
    FindPitchResult();
    ++counts[Game().Play.Result];
  }
  const ChanceTable& t = Chances();
  struct Band {
    const char* name;
    double width;
    int observed;
  };
  const int hits = counts[ResultCode::Single] + counts[ResultCode::Double] + counts[ResultCode::Triple] +
                   counts[ResultCode::HomeRun];
  for (const Band& b : {Band{"walks", t.WalkChance - t.HitChance, counts[ResultCode::Walk]},
                        Band{"strikeouts", t.StrikeoutChance - t.HitByPitchChance, counts[ResultCode::Strikeout]},
                        Band{"hits", t.HitChance, hits}, Band{"home runs", t.HomeRunChance, counts[ResultCode::HomeRun]}}) {
    const double p = b.width / 1000;
    const double rate = static_cast<double>(b.observed) / kPlateAppearances;
    EXPECT_GT(p, 0.01) << b.name;
    EXPECT_NEAR(rate, p, 4.5 * std::sqrt(p * (1 - p) / kPlateAppearances)) << b.name;
  }
  // Every plate appearance is one of the draw's results or its error form,
  // but for the few rare events that replace a result.
  int drawn = 0;
  for (ResultCode code :
       {ResultCode::Single, ResultCode::Double, ResultCode::Triple, ResultCode::HomeRun, ResultCode::Walk,
        ResultCode::HitByPitch, ResultCode::Strikeout, ResultCode::StrikeoutError, ResultCode::StrikeoutErrorSecond,
        ResultCode::GroundBall, ResultCode::GroundBallError, ResultCode::FlyOut, ResultCode::FlyOutError,
        ResultCode::LineOut, ResultCode::PopOut, ResultCode::PopOutError, ResultCode::FoulError, ResultCode::BangBang}) {
    drawn += counts[code];
  }
  EXPECT_GE(drawn, kPlateAppearances - kPlateAppearances / 200);
}

}  // namespace
}  // namespace zephra::engine
