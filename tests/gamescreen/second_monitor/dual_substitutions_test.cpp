/*
 * Drives the second monitor's pinch hitting, lineup clicks and pitching changes, and checks both
 * what the person is asked and what the game then holds. Yes/no answers are queued in dialogs_
 * before the call, and the dialogs shown, the beeps and the play lines are inspected after it. A
 * refused substitution must leave the batting order and the mound untouched, so the refusal tests
 * check those as well as the message or beep.
 */
#include "gamescreen/second_monitor/dual_substitutions.h"

#include <gtest/gtest.h>

#include "dual_test.h"
#include "gamescreen/screen_state.h"
#include "store/setup/setup_state.h"
#include "manager/relief/pitching_change_execution.h"
#include "narration/state.h"

namespace zephra::gamescreen::test {
namespace {

constexpr int kReliever = 21;

class DualSubstitutionsTest : public DualTest {
 protected:
  // The visitors bat with spot 4 up; the home side fields with slot 9 on the mound.
  void SetUp() override {
    DualTest::SetUp();
    game::GameCounts& c = game::Game().Counts;
    c.BattingSpot[1] = 4;
    c.BattingOrder(1, 4) = 4;
    c.BattingOrderPosition(1, 4) = 10;
    c.Fielders(2, 1) = 9;
    c.Outs = 0;
    c.Inning = 3;
  }
};

TEST_F(DualSubstitutionsTest, APinchHitterTakesTheSpotOnceConfirmed) {
  // One queued yes for the single question a pinch hitter raises; the change is made after that
  // answer.
  dialogs_.yesNoAnswers = {true};
  DualPinchHit(1, 20);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Enter First Last1x20 to pinch hit?");
  EXPECT_EQ(dialogs_.shown[0].title, dialogs_.shown[0].text);
  EXPECT_EQ(dialogs_.shown[0].icon, platform::DialogIcon::Critical) << "the critical-stop icon";
  EXPECT_EQ(game::Game().Counts.BattingOrder(1, 4), 20);
  EXPECT_EQ(game::Game().Counts.BattingOrderPosition(1, 4), 10) << "the designated hitter's spot keeps its position";
  EXPECT_EQ(LastPlayLine(), "Short20 is now batting for Rivertown");
}

TEST_F(DualSubstitutionsTest, TheLineupsPlayerCardArrangesTheGameWindowAgain) {
  store::Setup().DiamondSize = 0;
  // A scale other than the layout's own, so that its return to 1 proves the click arranged the
  // window again.
  Screen().PlayCallScale = 0.5;
  DualLineupClick(1, 4);
  EXPECT_EQ(Screen().PlayCallScale, 1) << "the three-quarter layout's play box";
}

TEST_F(DualSubstitutionsTest, RefusedPinchHittersOnlyBeep) {
  struct Case {
    const char* what;
    int side;
    bool pinchHitterIn;
    int slot;
  };
  // One reason for refusal per row. In the first the side and player would be acceptable, so the
  // pinch hitter already in is what stops the change.
  for (const Case& k : {Case{"a second pinch hitter", 1, true, 20}, Case{"the fielding side's bench", 2, false, 20},
                        Case{"an empty row", 1, false, 0}}) {
    Fresh();
    game::Game().PlateAppearance.PinchHitterIn = k.pinchHitterIn;
    // Beeps are compared with the count just before the click, so earlier cases don't matter.
    const int beeps = view_.beeps;
    DualPinchHit(k.side, k.slot);
    EXPECT_EQ(view_.beeps, beeps + 1) << k.what;
    EXPECT_TRUE(dialogs_.shown.empty()) << k.what;
    EXPECT_EQ(game::Game().Counts.BattingOrder(1, 4), 4) << k.what;
  }
}

TEST_F(DualSubstitutionsTest, TheMinimumOfBattersHoldsThroughTheHalfInning) {
  struct Case {
    const char* what;
    int outs;
    int outsToday;
    int inning;
    int runnerOnSecond;
    bool extraRunnerRule;
    bool allowed;
  };
  // The pitcher has faced 1 batter of the required 3 in each row. He may leave when a half-inning
  // has just begun, or when his outs today exceed the inning's, as 2 against 1 shows he finished
  // an earlier one. A runner on second with nobody out is ignored just when the extra-inning rule
  // put him there.
  for (const Case& k : {Case{"mid-inning", 1, 1, 3, 0, false, false},
                        Case{"start of the next half-inning", 0, 0, 3, 0, false, true},
                        Case{"more outs than this inning has", 1, 2, 3, 0, false, true},
                        Case{"extra inning's automatic runner", 0, 0, 10, 3, true, true},
                        Case{"a runner on second without the rule", 0, 0, 10, 3, false, false}}) {
    // Gives each case a new game and an empty dialog list; the rules and counts of the case
    // therefore come after it.
    Fresh();
    store::League().LeagueRules.MinimumBattersFaced = 3;
    store::League().LeagueRules.ExtraInningsRunnerOn2nd = k.extraRunnerRule ? 1 : 0;
    game::GameCounts& c = game::Game().Counts;
    c.Outs = k.outs;
    c.Inning = k.inning;
    c.RunnerOnBase[2] = k.runnerOnSecond;
    P(2, 9).Pitching[3].BF = 1;
    P(2, 9).Pitching[3].Outs = static_cast<std::int16_t>(k.outsToday);
    // Not a plain query: a refusal also shows the message, so it is called once per case and
    // exactly one dialog is expected.
    EXPECT_EQ(MinimumBattersMet(2), k.allowed) << k.what;
    if (!k.allowed) {
      ASSERT_EQ(dialogs_.shown.size(), 1u) << k.what;
      EXPECT_EQ(dialogs_.shown[0].text, "Short9 must face at least 3 batters!");
    }
  }
}

TEST_F(DualSubstitutionsTest, APitchingChangeRefusedByTheMinimumAsksNothing) {
  store::League().LeagueRules.MinimumBattersFaced = 3;
  game::Game().Counts.Outs = 1;
  P(2, 9).Pitching[3].BF = 1;
  // No answer is queued, because the minimum is tested before the question. The one dialog is the
  // refusal itself.
  DualPitchingChange(2, kReliever);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Short9 must face at least 3 batters!");
  EXPECT_EQ(game::Game().Counts.Fielders(2, 1), 9);
}

TEST_F(DualSubstitutionsTest, APitcherWhoFacedNobodyStays) {
  // The pitcher has no batters faced and no minimum is set in this test, so the one-batter rule
  // holds by itself.
  DualPitchingChange(2, kReliever);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Short9 must face at least one batter!");
  EXPECT_EQ(game::Game().Counts.Fielders(2, 1), 9);
}

TEST_F(DualSubstitutionsTest, AFirstReliefOutingAnnouncesTheAppearanceOfTheSeason) {
  // Connects the manager's announcement to the service table before the change, which reaches it
  // through this entry.
  SubstitutionServiceTable().TellNewPitcher = [](int side, int slot) { manager::TellNewPitcher(side, slot); };
  narration::Names().OrdinalTexts[5] = "5th";
  P(2, 9).Pitching[3].BF = 4;
  // Four games so far make this the fifth, which is why ordinal 5 is the one filled in above.
  P(2, kReliever).Pitching[2].G = 4;
  dialogs_.yesNoAnswers = {true};
  DualPitchingChange(2, kReliever);
  game::GameCounts& c = game::Game().Counts;
  EXPECT_EQ(c.Fielders(2, 1), kReliever);
  EXPECT_EQ(c.BattingOrder(2, 9), kReliever);
  EXPECT_EQ(LastPlayLine(), "making his 5th appearance of the season");
  // The index below counts back two from PlayLineCount, so at least two lines must have been
  // written.
  const game::CurrentPlay& play = game::Game().Play;
  EXPECT_EQ(game::TrimmedText(play.PlayLines[play.PlayLineCount - 2].View()), "") << "the skipped line is blank";
}

TEST_F(DualSubstitutionsTest, AColdRelieverComesInOnlyWhenThePersonInsists) {
  store::League().LeagueRules.BullpenWarmUp = 1;
  // Past the one-batter rule, so that the warm-up question is reached.
  P(2, 9).Pitching[3].BF = 4;
  // Yes to the change, then no to bringing him in cold. The second answer must cancel the whole
  // change, leaving slot 9 on the mound.
  dialogs_.yesNoAnswers = {true, false};
  DualPitchingChange(2, kReliever);
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].text, "Short21 is not warmed up. Enter him anyway?");
  EXPECT_EQ(game::Game().Counts.Fielders(2, 1), 9);
}

}  // namespace
}  // namespace zephra::gamescreen::test
