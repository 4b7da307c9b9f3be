/*
 * Checks the bullpen warm-up toggle, the trip to the mound and the remarks on a tired pitcher.
 * ToggleWarmUp and MakeMoundTrip change each reliever's status and count in the global game state,
 * and long warm-ups also lower the fatigue tables. The tests set these values directly through the
 * fixture's accessors, make one call and read them back. Remarks are worded by random draws, which
 * the tests script.
 */
#include "manager/dialogs/warm_ups.h"

#include "manager/dialogs/dialog_facts.h"

#include <gtest/gtest.h>

#include "engine/step/bullpen_warm_up.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/relief_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::manager::dialogs {
namespace {

// The fielding side (1) with relievers in slots 10..12 and the warm-up rule on.
class WarmUpsTest : public test::ReliefTest {
 protected:
  void SetUp() override {
    ReliefTest::SetUp();
    store::League().LeagueRules.BullpenWarmUp = 1;
    game::Game().PlayWithoutScreen = false;
    game::Game().SideManagerType[kSide] = game::ManagerType::Human;
    for (int slot : {10, 11, 12}) Reliever(slot, 50).LastName = "Arm" + std::to_string(slot);
  }
  // Returns a reference into the game state, so tests use the same call to set a value and to
  // check it.
  int& Status(int slot) { return game::Game().Players.BullpenStatus(kSide, slot); }
  int& Count(int slot) { return game::Game().Players.WarmUpCount(kSide, slot); }
  std::int32_t Limit(int slot) { return store::FatigueTables().PitchLimitToday(kSide, slot); }
  std::int32_t Estimate(int slot) { return store::FatigueTables().EstimatedPitchCount(kSide, slot); }

  test::RecordingDialogs dialogs;
};

TEST_F(WarmUpsTest, AThirdPitcherMayNotWarmWhileTwoAreWarmingOrReady) {
  Status(10) = kWarming;
  // A pitcher who is ready still takes up one of the two places, though he is no longer warming.
  Status(11) = kReady;
  EXPECT_FALSE(ToggleWarmUp(kSide, 12));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "You may only warm-up a maximum of two pitchers!");
  EXPECT_EQ(Status(12), 0);
}

TEST_F(WarmUpsTest, AStarterIsWarnedOfTheLongerWarmUpAndSittingDownClearsTheCount) {
  store::PlayerRecord& starter = Reliever(12, 31);
  // Starts in his season line are what make him a starter and bring up the second question.
  starter.Pitching[1].GS = 31;
  // One yes for the warm-up itself and one for the starter's warning. Sitting him down later takes
  // a single yes.
  dialogs.yesNoAnswers = {true, true};
  ASSERT_TRUE(ToggleWarmUp(kSide, 12));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].text, "Arm12 is typically a starter and will require more warm-up time. Continue?");
  EXPECT_EQ(Status(12), kWarming);
  // Set above zero so that the cleared count below is a real change.
  Count(12) = 3;
  dialogs.yesNoAnswers = {true};
  ASSERT_TRUE(ToggleWarmUp(kSide, 12));
  EXPECT_EQ(Status(12), 0);
  EXPECT_EQ(Count(12), 0);
}

TEST_F(WarmUpsTest, WithoutTheRuleNothingWarms) {
  store::League().LeagueRules.BullpenWarmUp = 0;
  EXPECT_FALSE(ToggleWarmUp(kSide, 10));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Bullpen rule is not in use!");
}

// The trip's own step cuts at 9; the half inning's step at 10.
TEST_F(WarmUpsTest, ALongWarmUpCutsTheLimitAtTheTripAndAgainAtTheHalfInningsEnd) {
  Status(10) = kWarming;
  // The trip raises 8 to 9 and cuts limit and estimate from 40 to 35; the half inning's step
  // raises 9 to 10 and cuts both to 30.
  Count(10) = 8;
  store::FatigueTables().PitchLimitToday(kSide, 10) = 40;
  store::FatigueTables().EstimatedPitchCount(kSide, 10) = 40;
  ASSERT_TRUE(MakeMoundTrip(kSide));
  EXPECT_EQ(Count(10), 9);
  EXPECT_EQ(Status(10), kReady);
  EXPECT_EQ(Limit(10), 35);
  EXPECT_EQ(Estimate(10), 35);
  engine::ProgressBullpenWarmUp(true);
  EXPECT_EQ(Count(10), 10);
  EXPECT_EQ(Limit(10), 30);
  EXPECT_EQ(Estimate(10), 30);
}

TEST_F(WarmUpsTest, ASecondTripToTheSamePitcherIsRefusedWhateverTheLimit) {
  store::League().LeagueRules.MoundTrips = 5;
  game::Game().Rules.MoundTripsLeft[kSide] = 5;
  // The first trip is allowed and uses one of the five. The refused second trip must leave the
  // remaining four untouched.
  ASSERT_TRUE(MakeMoundTrip(kSide));
  EXPECT_EQ(game::Game().Rules.MoundTripsLeft[kSide], 4);
  dialogs.shown.clear();
  EXPECT_FALSE(MakeMoundTrip(kSide));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "You may not make a trip to the mound unless you replace the pitcher!");
  EXPECT_EQ(dialogs.shown[0].title, "Warning!");
  EXPECT_EQ(game::Game().Rules.MoundTripsLeft[kSide], 4);
}

TEST_F(WarmUpsTest, TheTripReportsOnThePitcherByHisStrain) {
  store::Sides().SidePlayers(kSide, 1).ShortName = "Starter";
  game::Game().PitchesThrown(kSide, 1) = 140;  // limit and estimate 100: strain 40
  test::ScriptedDraws draws;
  // The remark is built from several draws, so the values have to be given in the order in which
  // the report asks for them.
  draws.Int(10, 5).Int(7, 1).Int(7, 1).Int(10, 2).Int(3, 1);
  EXPECT_EQ(MoundTripReport(kSide), "Starter is completely out of gas. His manager should be fired!");
}

// Excess -12 and -11 lie between the bands: they read "okay", not "strong".
TEST_F(WarmUpsTest, APitcherElevenOrTwelvePitchesShortOfHisLimitIsOkay) {
  store::Sides().SidePlayers(kSide, 1).LastName = "Starter";
  // Against a limit of 100, 88 pitches give 88 - 100 = -12 and 89 give -11, the two ends of the
  // gap.
  for (int thrown : {88, 89}) {
    game::Game().PitchesThrown(kSide, 1) = thrown;
    // Made anew for each count, since every remark uses up its own five draws.
    test::ScriptedDraws draws;
    draws.Int(10, 1).Int(5, 2).Int(2, 2).Int(2, 2).Int(2, 2);
    EXPECT_EQ(FatigueRemark(kSide), "Starter is okay") << thrown;
  }
}

}  // namespace
}  // namespace zephra::manager::dialogs
