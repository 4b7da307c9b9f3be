/*
 * Brings a bench player or a reliever into the game from a row of the lineup panels and checks
 * everything the change must update together: batting order, fielders, current batter or pitcher,
 * usage counts, pitch log and play text. A change passes through the calling side, the playing
 * rules and a yes/no question before it touches the game. Answers are queued beforehand and used
 * in the order the questions come, so a refusal without a dialog shows that it fell before the
 * question.
 */
#include "gamescreen/substitutions/row_changes.h"

#include <gtest/gtest.h>

#include "substitutions_test.h"

namespace zephra::gamescreen::test {
namespace {

constexpr int kBenchPlayer = 20;
constexpr int kReliever = 21;

class RowChangesTest : public SubstitutionsTest {
 protected:
  // The visitors bat with spot 4 up; row 3 of their bench lists slot 20.
  void SetUp() override {
    // The base setup resets the lineup panels, so the row can be listed only after it.
    SubstitutionsTest::SetUp();
    game::Game().Counts.BattingSpot[1] = 4;
    List(3, LineupList::Bench, kBenchPlayer);
    ShowOffenceBox();
  }
};

TEST_F(RowChangesTest, APinchHitterTakesTheSpotAndTheDesignatedHitterKeepsHisPosition) {
  struct Case {
    int position;  // of the replaced batter
    int strikes;
    int positionAfter;
    bool fieldEmptied;
  };
  // The designated hitter's substitute stays at 10 and no fielder changes. The substitute for a
  // man at position 5 gets 11, a batter without a place in the field, and position 5 is left
  // empty.
  for (const Case& k : {Case{10, 0, 10, false}, Case{5, 2, 11, true}}) {
    Fresh();
    game::GameState& g = game::Game();
    game::GameCounts& c = g.Counts;
    c.BattingOrderPosition(1, 4) = k.position;
    // Only positions up to 9 have a fielder entry; slot 4 is the batter about to be replaced.
    if (k.position <= 9) c.Fielders(1, k.position) = 4;
    c.Strikes = k.strikes;
    // Queued after Fresh(), which clears the answers.
    dialogs_.yesNoAnswers = {true};

    PinchHitFromBench(3);

    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Enter First Last1x20 to pinch hit?");
    EXPECT_EQ(dialogs_.shown[0].title, "Please Confirm!");
    EXPECT_EQ(c.BattingOrder(1, 4), kBenchPlayer);
    EXPECT_EQ(c.CurrentBatter, kBenchPlayer);
    EXPECT_EQ(c.BattingOrderPosition(1, 4), k.positionAfter) << k.position;
    if (k.position <= 9) {
      EXPECT_EQ(c.Fielders(1, k.position) == 0, k.fieldEmptied);
    }
    EXPECT_TRUE(g.PlateAppearance.PinchHitterIn);
    // With two strikes the replaced batter's slot, 4, is remembered; with fewer the pending mark
    // stays off and the slot is 0.
    EXPECT_EQ(g.Step.PinchHitPending, k.strikes == 2);
    EXPECT_EQ(g.Step.ReplacedBatterSlot, k.strikes == 2 ? 4 : 0);
    EXPECT_EQ(g.Lineup.SpotPlayerCount(1, 4), 1);
    EXPECT_EQ(g.Players.GameEntryCodes(1, kBenchPlayer), 4 * 20 + 1);
    EXPECT_EQ(g.Lineup.SubstituteCodes(1, kBenchPlayer).View(), "PH");
    EXPECT_EQ(store::Sides().SidePlayers(1, kBenchPlayer).BattingExtra[3].G, 1);
    EXPECT_EQ(LastPitchLogNote(), ">Last1x20 batting");
    EXPECT_EQ(LastPlayLine(), "Short20 is now batting for Rivertown");
    EXPECT_EQ(g.Records.PendingEntryCode, 100);
    // The defence may answer before the next pitch.
    EXPECT_EQ(g.Step.Calling, game::CallingSide::Defense);
    EXPECT_EQ(Calls().playBoxes, 2);
  }
}

TEST_F(RowChangesTest, APinchHitterIsRefusedWithoutAnOffenceCallOrAYes) {
  struct Case {
    const char* what;
    bool defenceCalling;
    bool answer;
    bool asked;
  };
  // The first case has a yes waiting and still shows no dialog: the calling side is checked before
  // the question.
  for (const Case& k : {Case{"defence calling", true, true, false}, Case{"answered no", false, false, true}}) {
    Fresh();
    if (k.defenceCalling) ShowDefenceBox();
    dialogs_.yesNoAnswers = {k.answer};

    PinchHitFromBench(3);

    EXPECT_EQ(dialogs_.shown.size(), k.asked ? 1u : 0u) << k.what;
    EXPECT_EQ(game::Game().Counts.BattingOrder(1, 4), 4) << k.what;
    EXPECT_FALSE(game::Game().PlateAppearance.PinchHitterIn) << k.what;
    EXPECT_EQ(game::Game().Play.PitchLogCount, 0) << k.what;
  }
}

TEST_F(RowChangesTest, ASecondPinchHitterWaitsForAFreshReliever) {
  game::GameState& g = game::Game();
  g.PlateAppearance.PinchHitterIn = true;
  // The pitcher has already faced five batters, so he is not fresh. The click is dropped silently,
  // even with a yes queued.
  store::Sides().SidePlayers(2, 9).Pitching[3].BF = 5;
  dialogs_.yesNoAnswers = {true};
  PinchHitFromBench(3);
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(g.Counts.BattingOrder(1, 4), 4);
}

// The home side fields; row 12 of its bullpen lists slot 21.
class RelieverRowTest : public SubstitutionsTest {
 protected:
  void SetUp() override {
    SubstitutionsTest::SetUp();
    // Row 12 lies past the first side's rows, so List() puts this entry on side 2's panel.
    List(12, LineupList::Bullpen, kReliever);
    ShowDefenceBox();
  }
};

TEST_F(RelieverRowTest, APitcherWhoFacedNobodyStaysUnlessAHitBatsmanExcusesHim) {
  struct Case {
    int battersFaced;
    bool hitBatsman;
    bool accepted;
  };
  // Nobody faced is refused, a hit batsman lifts that rule, and three batters faced satisfy it.
  for (const Case& k : {Case{0, false, false}, Case{0, true, true}, Case{3, false, true}}) {
    Fresh();
    game::GameState& g = game::Game();
    store::Sides().SidePlayers(2, 9).Pitching[3].BF = static_cast<std::int16_t>(k.battersFaced);
    g.Records.HitBatsmanFlag = k.hitBatsman;
    // Starts at one trip, so the zero expected below shows that a new pitcher clears the count.
    g.Rules.MoundTripCount = 1;
    dialogs_.yesNoAnswers = {true};

    RelieverFromBullpen(12);

    ASSERT_FALSE(dialogs_.shown.empty());
    if (!k.accepted) {
      // The refusal is the first dialog, so the person is not asked to confirm a change that
      // cannot be made.
      EXPECT_EQ(dialogs_.shown[0].text, "Short9 must face at least one batter!");
      EXPECT_EQ(dialogs_.shown[0].title, "Invalid Choice!");
      EXPECT_EQ(g.Counts.Fielders(2, 1), 9);
      EXPECT_EQ(g.PitchersUsedCount[2], 1);
      continue;
    }
    EXPECT_EQ(dialogs_.shown[0].text, "Enter First Last2x21 to pitch?") << k.battersFaced;
    EXPECT_EQ(g.Counts.Fielders(2, 1), kReliever);
    // The reliever takes over the spot of the pitcher he replaces as well as the mound.
    EXPECT_EQ(g.Counts.BattingOrder(2, 9), kReliever);
    EXPECT_EQ(g.Counts.BattingOrderPosition(2, 9), 1);
    EXPECT_EQ(g.Counts.CurrentPitcher, kReliever);
    EXPECT_EQ(g.PitchersUsedCount[2], 2);
    EXPECT_EQ(g.PitchersUsed(2, 2), kReliever);
    EXPECT_EQ(store::Sides().SidePlayers(2, kReliever).Pitching[3].G, 1);
    EXPECT_EQ(LastPitchLogNote(), ">Last2x21 pitching");
    EXPECT_EQ(g.Rules.MoundTripCount, 0);
    EXPECT_EQ(g.Records.PendingEntryCode, 91);
    EXPECT_EQ(SubCalls().newPitchersTold, 1);
  }
}

TEST_F(RelieverRowTest, AColdRelieverComesInOnlyWhenThePersonInsists) {
  struct Case {
    int status;
    bool answer;
    int coldLevel;  // -1: not brought in
  };
  // The stored level is 2 minus the status: sitting gives 2, warming 1 and ready 0.
  for (const Case& k : {Case{0, true, 2}, Case{1, true, 1}, Case{1, false, -1}, Case{2, true, 0}}) {
    Fresh();
    store::League().LeagueRules.BullpenWarmUp = 1;
    game::GameState& g = game::Game();
    // One batter faced is enough to get past the must-face-a-batter rule, leaving only the warm-up
    // question to test.
    store::Sides().SidePlayers(2, 9).Pitching[3].BF = 1;
    g.Players.BullpenStatus(2, kReliever) = k.status;
    // The first answer confirms the change and the second goes to the warm-up question, which a
    // ready reliever never raises.
    dialogs_.yesNoAnswers = {true, k.answer};

    RelieverFromBullpen(12);

    const bool asked = k.status != 2;
    ASSERT_EQ(dialogs_.shown.size(), asked ? 2u : 1u) << k.status;
    if (asked) {
      EXPECT_EQ(dialogs_.shown[1].text, "Short21 is not warmed up yet...enter him anyway?");
    }
    EXPECT_EQ(g.Counts.Fielders(2, 1), k.coldLevel < 0 ? 9 : kReliever);
    if (k.coldLevel >= 0) {
      EXPECT_EQ(g.Players.ColdRelieverLevel[2], k.coldLevel);
    }
  }
}

TEST_F(RelieverRowTest, ARelieverComesInOnlyForThePersonInTheField) {
  store::Sides().SidePlayers(2, 9).Pitching[3].BF = 1;
  dialogs_.yesNoAnswers = {true};
  // Replaces the defence box from setup. Everything else would allow the change, so the calling
  // side alone stops it.
  ShowOffenceBox();
  RelieverFromBullpen(12);
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(game::Game().Counts.Fielders(2, 1), 9);
}

}  // namespace
}  // namespace zephra::gamescreen::test
