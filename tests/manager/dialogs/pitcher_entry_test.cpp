/*
 * Checks how a human manager brings in a reliever, from the refusals through the question and the
 * choice of lineup spot to the records of the change. BringPitcherIn reaches the user by two
 * routes: notices and yes/no warnings go to the recorded dialogs, while the entry question and the
 * lineup box are the callbacks in EntryWindows. The fixture answers the question from its confirm
 * flag and logs the text, so an empty log means a rule stopped the change first. Tests whose
 * change goes through without the pitcher staying in to hit must supply ChooseLineupSpot.
 */
#include "manager/dialogs/pitcher_entry.h"

#include <gtest/gtest.h>

#include "manager/dialogs/dialog_facts.h"
#include "manager/dialogs/hitter_questions.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/relief_test.h"

namespace zephra::manager::dialogs {
namespace {

// Ray Relief (slot 10) comes in from the quick bullpen for the starter
// (slot 1, third name "Starter"), who bats ninth.
class PitcherEntryTest : public test::ReliefTest {
 protected:
  void SetUp() override {
    ReliefTest::SetUp();
    game::GameState& g = game::Game();
    g.PlayWithoutScreen = false;
    g.SideManagerType[kSide] = game::ManagerType::Human;
    store::PlayerRecord& p = Reliever(10, 50);
    p.FirstName = "Ray";
    p.LastName = "Relief";
    p.ShortName = "Relief";
    store::Sides().SidePlayers(kSide, 1).ShortName = "Starter";
    // The callback captures the fixture, so a test can flip confirm between two calls without
    // installing a new one.
    windows.AskRelief = [this](const std::string& question) {
      asked.push_back(question);
      return confirm;
    };
  }

  bool Enter(int slot = 10) { return BringPitcherIn(kSide, slot, false, windows); }
  int Batter(int spot) const { return game::Game().Counts.BattingOrder(kSide, spot); }
  // The position code in a batting spot: 1 is the pitcher and 10 the designated hitter in the
  // tests below.
  int Code(int spot) const { return game::Game().Counts.BattingOrderPosition(kSide, spot); }
  // Guards against calling back() on an empty vector, which is undefined behaviour.
  std::string LastShown() const { return dialogs.shown.empty() ? std::string() : dialogs.shown.back().text; }

  test::RecordingDialogs dialogs;
  EntryWindows windows;
  std::vector<std::string> asked;
  bool confirm = true;
};

TEST_F(PitcherEntryTest, TheRelieverTakesThePitchersSpotAndIsRecorded) {
  game::GameState& g = game::Game();
  // With two entries logged, the line for the change is expected at index 3.
  g.Play.PitchLogCount = 2;
  // The trip count, bullpen status and warm-up count start above zero so that the zeros expected
  // at the end prove a reset.
  g.Rules.MoundTripCount = 1;
  g.Players.BullpenStatus(kSide, 10) = kReady;
  g.Players.WarmUpCount(kSide, 10) = 5;
  // Choosing spot 9 puts the reliever where the old pitcher bats, so the rest of the order stays
  // as it was.
  windows.ChooseLineupSpot = [](int, int) { return SwitchChoice{9, false}; };
  ASSERT_TRUE(Enter());
  EXPECT_EQ(asked, std::vector<std::string>{"Enter Ray Relief to pitch?"});
  EXPECT_EQ(OnMound(), 10);
  EXPECT_EQ(Batter(9), 10);
  EXPECT_EQ(Code(9), 1);
  EXPECT_EQ(g.PitchersUsedCount[kSide], 2);
  EXPECT_EQ(g.PitchersUsed(kSide, 2), 10);
  EXPECT_EQ(g.Play.PitchLog[3].Inning, 199);
  EXPECT_EQ(g.Play.PitchLog[3].Description.Str(), ">Relief pitching");
  // Spot times 20 plus 1 for a pitcher: 9 * 20 + 1 = 181.
  EXPECT_EQ(g.Players.GameEntryCodes(kSide, 10), 9 * 20 + 1);
  EXPECT_EQ(g.Lineup.SubstituteCodes(kSide, 10).View(), "P");
  EXPECT_EQ(g.Rules.MoundTripCount, 0);
  EXPECT_EQ(g.Records.PendingEntryCode, 91);
  EXPECT_EQ(g.Players.BullpenStatus(kSide, 10), 0);
  EXPECT_EQ(g.Players.WarmUpCount(kSide, 10), 0);
}

TEST_F(PitcherEntryTest, ACancelledQuestionOrDoubleSwitchBoxChangesNothing) {
  confirm = false;
  EXPECT_FALSE(Enter());
  confirm = true;
  // A default SwitchChoice is how the box reports a cancel. The question was answered with yes
  // this time, so the box alone stops the change.
  windows.ChooseLineupSpot = [](int, int) { return SwitchChoice{}; };
  EXPECT_FALSE(Enter());
  EXPECT_EQ(OnMound(), 1);
  EXPECT_EQ(Batter(9), 1);
  EXPECT_EQ(game::Game().PitchersUsedCount[kSide], 1);
}

// The pitcher in the field must face a batter unless he could not.
TEST_F(PitcherEntryTest, APitcherWhoFacedNobodyStaysUnlessEjectedAfterAHitBatsman) {
  store::Sides().SidePlayers(kSide, 1).Pitching[3].BF = 0;
  EXPECT_FALSE(Enter());
  EXPECT_EQ(LastShown(), "Starter must face at least one batter!");
  // The refusal comes before the entry question is put.
  EXPECT_TRUE(asked.empty());
  // The flag alone lifts the minimum; the batters faced are still zero.
  game::Game().Records.HitBatsmanFlag = true;
  windows.ChooseLineupSpot = [](int, int) { return SwitchChoice{9, false}; };
  EXPECT_TRUE(Enter());
}

TEST_F(PitcherEntryTest, NoChangeWhileTheSideIsAtBat) {
  game::Game().Counts.BattingSide = kSide;
  EXPECT_FALSE(Enter());
  EXPECT_EQ(LastShown(), "You may not change pitchers while at bat!");
}

// Minimum 3 batters; the pitcher has faced 1 this inning's start.
TEST_F(PitcherEntryTest, TheMinimumHoldsOnlyOnceTheHalfInningIsUnderWay) {
  store::League().LeagueRules.MinimumBattersFaced = 3;
  store::Sides().SidePlayers(kSide, 1).Pitching[3].BF = 1;
  struct Case {
    const char* name;
    int runnerOn1st, runnerOn2nd, inning;
    bool extraRunnerRule, allowed;
  };
  // A runner on base shows that the half inning is under way, unless the rule put him there: on
  // second in the 10th of a game scheduled for 9 he does not count, but in the 5th he does.
  const Case cases[] = {
      {"inning just begun", 0, 0, 5, false, true},
      {"runner on first", 7, 0, 5, false, false},
      {"automatic runner on second", 0, 7, 10, true, true},
      {"runner on second in the 5th", 0, 7, 5, true, false},
  };
  windows.ChooseLineupSpot = [](int, int) { return SwitchChoice{9, false}; };
  for (const Case& k : cases) {
    game::GameCounts& c = game::Game().Counts;
    c.RunnerOnBase[1] = k.runnerOn1st;
    c.RunnerOnBase[2] = k.runnerOn2nd;
    c.Inning = k.inning;
    c.ScheduledInnings = 9;
    store::League().LeagueRules.ExtraInningsRunnerOn2nd = k.extraRunnerRule ? 1 : 0;
    dialogs.shown.clear();
    confirm = false;  // stop at the question: the rule's verdict is all we read
    asked.clear();
    // The result is ignored because confirm is false and the change fails either way. Whether the
    // question was asked tells if the rule let the change through.
    Enter();
    EXPECT_EQ(!asked.empty(), k.allowed) << k.name;
    if (!k.allowed) {
      EXPECT_EQ(LastShown(), "Starter must face at least 3 batters!") << k.name;
    }
  }
}

TEST_F(PitcherEntryTest, AColdRelieverNeedsAYesAndComesInCold) {
  store::League().LeagueRules.BullpenWarmUp = 1;
  game::Game().Players.BullpenStatus(kSide, 10) = kWarming;
  windows.ChooseLineupSpot = [](int, int) { return SwitchChoice{9, false}; };
  // No answer is queued yet, and that counts as a no: the reliever stays out and the starter keeps
  // the mound.
  EXPECT_FALSE(Enter());
  EXPECT_EQ(LastShown(), "Relief is not warmed up. Enter him anyway?");
  EXPECT_EQ(OnMound(), 1);
  dialogs.yesNoAnswers = {true};
  EXPECT_TRUE(Enter());
  // The level is kept by side, not by player.
  EXPECT_EQ(game::Game().Players.ColdRelieverLevel[kSide], 1);
}

// The pitcher bats ninth while the designated hitter is in force and the
// rule lets a pulled pitcher stay in to hit.
TEST_F(PitcherEntryTest, TheLeavingPitcherStaysOnAsDesignatedHitterAndTheRelieverDoesNotBat) {
  game::GameState& g = game::Game();
  g.Lineup.UseDHThisGame = true;
  g.Rules.SideUsesDH[kSide] = true;
  store::League().LeagueRules.ReliefRuleOption = 1;
  bool boxOpened = false;
  windows.ChooseLineupSpot = [&](int, int) {
    boxOpened = true;
    // This would cancel the change if the box were opened, so the successful Enter also shows that
    // it was skipped.
    return SwitchChoice{};
  };
  windows.AskRelief = [](const std::string&) {
    EXPECT_EQ(PitcherToHitterOffer(kSide), "Leave Starter in the game as the DH?");
    // The choice has to be made while the question is open, because BringPitcherIn acts on it once
    // the callback returns true.
    KeepPitcherAsHitter(kSide);
    return true;
  };
  store::Sides().SidePlayers(kSide, 1).LastName = "Starter";
  ASSERT_TRUE(Enter());
  EXPECT_FALSE(boxOpened);
  EXPECT_EQ(Batter(9), 1);
  EXPECT_EQ(Code(9), 10);
  EXPECT_EQ(g.Lineup.PitcherDHSpot[kSide], 9);
  // Spot 10 lies outside the nine that bat and holds the pitcher. The old pitcher keeps spot 9
  // with code 10, and the reliever goes to spot 10 with code 1.
  EXPECT_EQ(g.Lineup.DesignatedHitterSpot[kSide], 10);
  EXPECT_EQ(Batter(10), 10);
  EXPECT_EQ(Code(10), 1);
  EXPECT_EQ(OnMound(), 10);
}

TEST_F(PitcherEntryTest, TheDesignatedHitterBoxIsOfferedOnlyWhenEveryConditionHolds) {
  game::GameState& g = game::Game();
  struct Case {
    const char* name;
    bool rule, dhInForce, alreadyKept;
    int pitcherSpot;
    bool offered;
  };
  // The first row meets every condition and each later row breaks just one, so a failure points to
  // the condition at fault.
  const Case cases[] = {
      {"all hold", true, true, false, 9, true},
      {"rule off", false, true, false, 9, false},
      {"no designated hitter", true, false, false, 9, false},
      {"an earlier pitcher kept", true, true, true, 9, false},
      {"the pitcher does not bat", true, true, false, 10, false},
  };
  for (const Case& k : cases) {
    store::League().LeagueRules.ReliefRuleOption = k.rule ? 1 : 0;
    g.Lineup.UseDHThisGame = g.Rules.SideUsesDH[kSide] = k.dhInForce;
    // An earlier pitcher who stayed in is set up in two places that must agree: his spot here and
    // code 10 in the order at that spot.
    g.Lineup.PitcherDHSpot[kSide] = k.alreadyKept ? 4 : 0;
    g.Counts.BattingOrderPosition(kSide, 4) = k.alreadyKept ? 10 : 5;
    g.Lineup.DesignatedHitterSpot[kSide] = k.pitcherSpot;
    EXPECT_EQ(!PitcherToHitterOffer(kSide).empty(), k.offered) << k.name;
  }
}

}  // namespace
}  // namespace zephra::manager::dialogs
