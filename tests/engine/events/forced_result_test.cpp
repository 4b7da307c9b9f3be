/*
 * Checks how text typed into the forced-result panel overrides a play that has already been found.
 * Each test starts from a planted play, writes one or more panel boxes, calls ApplyForcedResult or
 * ApplyAltForcedResult, and reads the play back. Panel and play both sit in the one global game
 * state, so tests that try several entries plant the play again between them.
 */
#include "engine/events/forced_result.h"

#include <gtest/gtest.h>

#include "support/fixtures/outcome_test.h"

namespace zephra::engine {
namespace {

class ForcedResultTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    game::CurrentPlay& play = game::Game().Play;
    play.Result = game::ResultCode::GroundBall;
    play.FielderPosition = 6;
    play.HitLocation = 56;
    play.HitDepth = game::BallDepth::Medium;
    play.HitDepthDetail = game::BallDepth::Medium;
  }
  game::ForcedResultPanel& Panel() { return game::Game().ForcedResult; }
  const game::CurrentPlay& Play() { return game::Game().Play; }
};

TEST_F(ForcedResultTest, AnEmptyPanelChangesNothing) {
  ApplyForcedResult();
  EXPECT_EQ(Play().Result, game::ResultCode::GroundBall);
  EXPECT_EQ(Play().FielderPosition, 6);
  EXPECT_EQ(Play().HitLocation, 56);
  EXPECT_EQ(Play().HitDepth, game::BallDepth::Medium);
}

TEST_F(ForcedResultTest, TheResultIsTakenTrimmedInCapitals) {
  Panel().FakeText = " fo ";
  ApplyForcedResult();
  EXPECT_EQ(Play().Result, game::ResultCode::FlyOut);
  EXPECT_EQ(Panel().FakeText, std::string_view("FO"));
}

// A fielder who is taken without a location also moves the hit location to his own number: "8"
// with a blank gives 8 and 8, while "4" with "43" keeps the typed 43. A refused entry leaves the
// planted 6 or 56 standing.
TEST_F(ForcedResultTest, AFielderOfTenOrALocationOfZeroIsIgnored) {
  struct Case {
    std::string_view fielder;
    std::string_view location;
    int position;
    int hitLocation;
  };
  // Entries are rounded before the range test: "9.6" is no fielder, "0.4" no location.
  for (const Case& c : {Case{"10", "0", 6, 56}, Case{"8", "", 8, 8}, Case{"4", "43", 4, 43}, Case{"", "-5", 6, 56},
                        Case{"0", "78", 6, 78}, Case{"9.6", "0.4", 6, 56}, Case{"9.4", "0.6", 9, 1},
                        Case{"0.6", "77.5", 1, 78}}) {
    // Each case must start from 6 and 56 again, or a refused entry would show the previous case's
    // values.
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
    game::BallDepth depth;
    game::BallDepth detail;
  };
  // "L+" sets the depth to Long and the detail to LongPlus, but "L++" changes only the detail and
  // leaves the planted Medium depth. An unknown letter such as "X" touches neither.
  for (const Case& c : {Case{"s", game::BallDepth::Short, game::BallDepth::Short}, Case{"L+", game::BallDepth::Long, game::BallDepth::LongPlus},
                        Case{"L++", game::BallDepth::Medium, game::BallDepth::LongPlusPlus},
                        Case{"X", game::BallDepth::Medium, game::BallDepth::Medium}}) {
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
  EXPECT_EQ(Play().Result, game::ResultCode::Double);
  EXPECT_EQ(Play().Double, game::DoubleKind::Ground);
  SetUp();
  Panel().FakeText = "S";
  ApplyForcedResult();
  EXPECT_EQ(Play().Double, game::DoubleKind::None);
}

// A text that names no result is still the result: no resolver plays it.
TEST_F(ForcedResultTest, AnUnknownTextIsAResultNothingPlays) {
  Panel().FakeText = " xyz";
  ApplyForcedResult();
  EXPECT_EQ(Play().Result, game::ResultCode::Unhandled);
  EXPECT_EQ(Panel().FakeText, std::string_view("XYZ"));
  // The first call left Unhandled behind, so a known result is planted again; otherwise the second
  // expectation would hold even if ApplyAltForcedResult did nothing.
  game::Game().Play.Result = game::ResultCode::GroundBall;
  Panel().AltFakeText = "zz";
  ApplyAltForcedResult();
  EXPECT_EQ(Play().Result, game::ResultCode::Unhandled);
}

TEST_F(ForcedResultTest, TheSingleBoxReplacesTheResult) {
  Panel().AltFakeText = " hr";
  ApplyAltForcedResult();
  EXPECT_EQ(Play().Result, game::ResultCode::HomeRun);
  // Two blanks count as an empty box. Ball is planted so that neither the earlier home run nor a
  // changed result could pass for it.
  Panel().AltFakeText = "  ";
  game::Game().Play.Result = game::ResultCode::Ball;
  ApplyAltForcedResult();
  EXPECT_EQ(Play().Result, game::ResultCode::Ball);
}

}  // namespace
}  // namespace zephra::engine
