#include <gtest/gtest.h>

#include "engine/game/play_lines.h"
#include "engine/hits/double/double_steps.h"
#include "engine/hits/hit_resolvers.h"
#include "store/eras_parks/park_tables.h"
#include "support/scripted_draws.h"
#include "support/single_test.h"

namespace zephra::engine {
namespace {

class DoubleTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    store::ParkRecord& park = store::Parks(store::Ballparks().CurrentPark);
    const int walls[] = {330, 375, 400, 375, 330};
    for (int wall = 1; wall <= 5; ++wall) park.WallDistances[wall] = static_cast<std::int16_t>(walls[wall - 1]);
    Game().Play.Result = ResultCode::Double;
    Player(1, kBatter).Batting(1, 1) = {.AB = 500, .HR = 10, .Triples = 3, .Doubles = 25};
  }

  void PlayDouble(std::uint64_t seed, BaseState bases) {
    PutRunners(bases);
    static_cast<PlayValues&>(Game().Play) = PlayValues{};
    Game().Play.PlayLineCount = 0;
    Game().Play.Result = ResultCode::Double;
    Game().Play.Continuation = ContinuationCode::None;
    Game().Scoring = PlayScoring{};
    Game().Credits.LastCreditedBatter = 0;
    Game().Runs.ScoredThisPitch = {};
    *CurrentBatterCell() = std::string_view();
    store::SeedRandom(seed);
    ResolveDouble();
  }

  static bool AnyLine(std::string_view text) {
    for (int line = 1; line <= Game().Play.PlayLineCount; ++line) {
      if (PlayLineText(line).find(text) != std::string_view::npos) return true;
    }
    return false;
  }
};

TEST_F(DoubleTest, AlignmentsTurnDoublesIntoFlyBalls) {
  struct Case {
    InfieldAlignment infield;
    OutfieldAlignment outfield;
    DoubleKind kind;
    int draw;  // the RandomInt(10) of the no-doubles outfield, 0 none
    DoubleKind expected;
  };
  const Case cases[] = {
      {InfieldAlignment::Normal, OutfieldAlignment::NoDoubles, DoubleKind::Ground, 9, DoubleKind::Fly},
      {InfieldAlignment::Normal, OutfieldAlignment::NoDoubles, DoubleKind::Ground, 10, DoubleKind::Ground},
      {InfieldAlignment::Normal, OutfieldAlignment::NoDoubles, DoubleKind::LineDrive, 4, DoubleKind::Fly},
      {InfieldAlignment::Normal, OutfieldAlignment::NoDoubles, DoubleKind::LineDrive, 5, DoubleKind::LineDrive},
      {InfieldAlignment::Guard, OutfieldAlignment::Normal, DoubleKind::Ground, 0, DoubleKind::Fly},
      {InfieldAlignment::Guard, OutfieldAlignment::NoDoubles, DoubleKind::Ground, 10, DoubleKind::Fly},
      {InfieldAlignment::Guard, OutfieldAlignment::Normal, DoubleKind::Hustle, 0, DoubleKind::Hustle},
  };
  for (const Case& c : cases) {
    Game().Play.Calls.Infield = c.infield;
    Game().Play.Calls.Outfield = c.outfield;
    test::ScriptedDraws draws;
    if (c.draw != 0) draws.Int(10, c.draw);
    EXPECT_EQ(AdjustDoubleKindForAlignments(c.kind), c.expected) << c.draw;
  }
}

TEST_F(DoubleTest, AnInfieldGuardingTheLinesNeverSeesAGroundDouble) {
  Game().Play.Calls.Infield = InfieldAlignment::Guard;
  Player(1, kBatter).BaseRun = 10;
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    store::SeedRandom(seed);
    ASSERT_NE(DrawDoubleKind(), DoubleKind::Ground) << seed;
  }
}

TEST_F(DoubleTest, ABatterWithoutDoublesHitsLineDrives) {
  Player(1, kBatter).Batting(1, 1).Doubles = 0;
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    store::SeedRandom(seed);
    const DoubleKind kind = DrawDoubleKind();
    ASSERT_TRUE(kind == DoubleKind::LineDrive || kind == DoubleKind::GroundRuleInterference) << seed;
  }
}

TEST_F(DoubleTest, AGroundRuleFlyAtAHighWallStaysInThePark) {
  store::ParkRecord& park = store::Parks(store::Ballparks().CurrentPark);
  for (int wall = 1; wall <= 5; ++wall) park.WallHeights[wall] = 12;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    store::SeedRandom(seed);
    Game().Play.Double = DoubleKind::GroundRuleFly;
    PlaceGroundRuleDouble();
    const int location = Game().Play.HitLocation;
    const bool walled = location == 7 || location == 78 || location == 8 || location == 89 || location == 9;
    EXPECT_EQ(Game().Play.Double, walled ? DoubleKind::Fly : DoubleKind::GroundRuleFly) << location;
    EXPECT_NE(location, 70);
    EXPECT_NE(location, 90);
  }
}

TEST_F(DoubleTest, HustleGroundAndCollisionDoublesLeaveNoContinuation) {
  int seen = 0;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    PlayDouble(seed, BaseState::First);
    const DoubleKind kind = Game().Play.Double;
    if (kind != DoubleKind::Hustle && kind != DoubleKind::Ground && kind != DoubleKind::InfieldCollision) continue;
    ++seen;
    EXPECT_EQ(Game().Play.Continuation, ContinuationCode::None) << seed;
    EXPECT_EQ(Counts().RunnerOnBase[2], kBatter) << seed;
  }
  EXPECT_GT(seen, 20);
}

TEST_F(DoubleTest, ARunnerFromSecondScoresAndTheBatterStandsOnSecond) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    Counts().TeamRuns[1] = 0;
    PlayDouble(seed, BaseState::Second);
    EXPECT_EQ(Counts().TeamRuns[1], 1) << seed;
    EXPECT_EQ(TrimmedText(Cell()).substr(0, 5), "D ,2H") << seed;
  }
}

TEST_F(DoubleTest, AGroundRuleDoubleWritesNoCycleLine) {
  // The game line already has a single, a triple and a home run.
  Player(1, kBatter).Batting(3, 1) = {.AB = 3, .HR = 1, .Triples = 1, .H = 3};
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  draws.Int(4, 2).Uniform(0.5F).Int(2, 2).Int(5, 2).Int(7, 7).Int(3, 2).Int(4, 2).Int(15, 15).Int(4, 4).Int(7, 7);
  draws.Int(3, 1).Int(30, 30).Int(2, 2).Int(2, 2).Int(5, 5).Int(50, 2).Int(5000, 2).Int(1500, 1);
  PlayDouble(0, BaseState::Empty);
  EXPECT_EQ(Game().Play.Double, DoubleKind::GroundRuleInterference);
  EXPECT_FALSE(AnyLine("cycle"));
  EXPECT_TRUE(AnyLine("ground rule double for Slugger"));
  EXPECT_EQ(Game().Play.Continuation, ContinuationCode::None);
  EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
}

}  // namespace
}  // namespace zephra::engine
