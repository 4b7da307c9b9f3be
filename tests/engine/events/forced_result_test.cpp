#include "engine/events/forced_result.h"

#include <gtest/gtest.h>

#include "support/outcome_test.h"

namespace zephra::engine {
namespace {

class ForcedResultTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    CurrentPlay& play = Game().Play;
    play.Result = ResultCode::GroundBall;
    play.FielderPosition = 6;
    play.HitLocation = 56;
    play.HitDepth = BallDepth::Medium;
    play.HitDepthDetail = BallDepth::Medium;
  }
  ForcedResultPanel& Panel() { return Game().ForcedResult; }
  const CurrentPlay& Play() { return Game().Play; }
};

TEST_F(ForcedResultTest, AnEmptyPanelChangesNothing) {
  ApplyForcedResult();
  EXPECT_EQ(Play().Result, ResultCode::GroundBall);
  EXPECT_EQ(Play().FielderPosition, 6);
  EXPECT_EQ(Play().HitLocation, 56);
  EXPECT_EQ(Play().HitDepth, BallDepth::Medium);
}

TEST_F(ForcedResultTest, TheResultIsTakenTrimmedInCapitals) {
  Panel().FakeText = " fo ";
  ApplyForcedResult();
  EXPECT_EQ(Play().Result, ResultCode::FlyOut);
  EXPECT_EQ(Panel().FakeText, std::string_view("FO"));
}

TEST_F(ForcedResultTest, AFielderOfTenOrALocationOfZeroIsIgnored) {
  struct Case {
    std::string_view fielder;
    std::string_view location;
    int position;
    int hitLocation;
  };
  for (const Case& c : {Case{"10", "0", 6, 56}, Case{"8", "", 8, 8}, Case{"4", "43", 4, 43}, Case{"", "-5", 6, 56},
                        Case{"0", "78", 6, 78}}) {
    SetUp();
    Panel().FakeFielderText = c.fielder;
    Panel().FakeLocationText = c.location;
    ApplyForcedResult();
    EXPECT_EQ(Play().FielderPosition, c.position) << c.fielder;
    EXPECT_EQ(Play().HitLocation, c.hitLocation) << c.location;
  }
}

TEST_F(ForcedResultTest, TheDepthSetsTheLetterAndTheDetail) {
  struct Case {
    std::string_view text;
    BallDepth depth;
    BallDepth detail;
  };
  for (const Case& c : {Case{"s", BallDepth::Short, BallDepth::Short}, Case{"L+", BallDepth::Long, BallDepth::LongPlus},
                        Case{"L++", BallDepth::Medium, BallDepth::LongPlusPlus},
                        Case{"X", BallDepth::Medium, BallDepth::Medium}}) {
    SetUp();
    Panel().FakeFlyballGrounderText = c.text;
    ApplyForcedResult();
    EXPECT_EQ(Play().HitDepth, c.depth) << c.text;
    EXPECT_EQ(Play().HitDepthDetail, c.detail) << c.text;
  }
}

// The depth box also names a double's kind; a single gets none.
TEST_F(ForcedResultTest, AForcedDoubleOnTheGroundIsAGroundDouble) {
  Panel().FakeText = "D";
  Panel().FakeFlyballGrounderText = "G";
  ApplyForcedResult();
  EXPECT_EQ(Play().Result, ResultCode::Double);
  EXPECT_EQ(Play().Double, DoubleKind::Ground);
  SetUp();
  Panel().FakeText = "S";
  ApplyForcedResult();
  EXPECT_EQ(Play().Double, DoubleKind::None);
}

TEST_F(ForcedResultTest, TheSingleBoxReplacesTheResult) {
  Panel().AltFakeText = " hr";
  ApplyAltForcedResult();
  EXPECT_EQ(Play().Result, ResultCode::HomeRun);
  Panel().AltFakeText = "  ";
  Game().Play.Result = ResultCode::Ball;
  ApplyAltForcedResult();
  EXPECT_EQ(Play().Result, ResultCode::Ball);
}

}  // namespace
}  // namespace zephra::engine
