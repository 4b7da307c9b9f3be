/*
 * Drives LeaveRoster, which answers StayOpen with a message when a lineup fails a check and Close
 * when the screen may go. The tests fill both cards, damage one entry in the shared game state,
 * call it and read the last recorded dialog. Before the first pitch a pass also sets GameUnderWay;
 * once the game is on, the tests look at the runners and the side in the field. The last test
 * cleans a card with DropOutOfRangeCardEntries first.
 */
#include "teams/lineup_card/leave_roster.h"

#include "lineup_card_test.h"

namespace zephra::teams::test {
namespace {

using LeaveRosterTest = LineupCardTest;

TEST_F(LeaveRosterTest, StartingLineupsAreValidatedBeforeTheGameGetsUnderWay) {
  struct Case {
    const char* name;
    void (*arrange)();
    const char* text;
    const char* title;
  };
  // On a full card spot 1 already holds position 2, so giving spot 5 that position too makes the
  // second catcher. Fielders is left full there, so the missing fielder check cannot answer first.
  const Case cases[] = {
      {"no pitcher", [] { C().Fielders(2, 1) = 0; }, "Both teams must select a starting pitcher!",
       "Starting Pitcher Missing!"},
      {"spot 5 empty", [] { C().BattingOrder(2, 5) = 0; },
       "Both teams must have all lineup positions filled to start a game. Lakeview slot 5 is blank!",
       "Empty Lineup Spots!"},
      {"no shortstop", [] { C().Fielders(1, 6) = 0; }, "Both teams must have all fielding positions filled to start a game!",
       "Fielder Missing At Shortstop!"},
      {"two catchers", [] { C().BattingOrderPosition(2, 5) = 2; }, "Lakeview has more than one Catcher in the lineup!",
       "Invalid Lineup!"},
  };
  for (const Case& c : cases) {
    // The framework has already run SetUp for the test. Running it again gives each case fresh
    // tables, so the hole made by one case cannot trip the next.
    SetUp();
    dialogs_.shown.clear();
    BeforeFirstPitch();
    c.arrange();
    EXPECT_EQ(LeaveRoster(), LeaveResult::StayOpen) << c.name;
    EXPECT_EQ(LastText(), c.text) << c.name;
    EXPECT_EQ(LastTitle(), c.title) << c.name;
    EXPECT_FALSE(game::Game().GameUnderWay) << c.name;
    TearDown();
  }
}

TEST_F(LeaveRosterTest, PassingLineupsPutTheGameUnderWay) {
  BeforeFirstPitch();
  EXPECT_EQ(LeaveRoster(), LeaveResult::Close);
  EXPECT_TRUE(game::Game().GameUnderWay);
  EXPECT_TRUE(game::Game().Lineup.LineupReady[1]);
}

TEST_F(LeaveRosterTest, ThePitcherBattingDespiteTheDesignatedHitterIsAsked) {
  BeforeFirstPitch();
  game::Game().Lineup.UseDHThisGame = true;
  // The full card bats the pitcher ninth at position 1, so switching the DH on for side 1 is
  // enough to raise the question.
  game::Game().Rules.SideUsesDH[1] = true;
  dialogs_.yesNoAnswers = {false};
  EXPECT_EQ(LeaveRoster(), LeaveResult::StayOpen);
  EXPECT_EQ(LastText(), "Rivertown continue with the pitcher in a batting position even though the DH option is available?");
  dialogs_.yesNoAnswers = {true};
  EXPECT_EQ(LeaveRoster(), LeaveResult::Close);
}

TEST_F(LeaveRosterTest, DuringTheGameAReplacedRunnerStillOnBaseMustBeReplaced) {
  UnderWayInTheField();
  C().BattingSide = 1;
  C().FieldingSide = 2;
  C().RunnerOnBase[2] = 20;
  store::Sides().UsedInGame(1, 20) = 1;
  EXPECT_EQ(LeaveRoster(), LeaveResult::StayOpen);
  EXPECT_EQ(LastText(), "The runner on 2nd must be replaced!");
  EXPECT_EQ(LastTitle(), "Missing Runner!");
  store::Sides().UsedInGame(1, 20) = 0;
  EXPECT_EQ(LeaveRoster(), LeaveResult::Close);
}

TEST_F(LeaveRosterTest, DuringTheGameTheFieldMustBeFull) {
  UnderWayInTheField();
  // Spot 7 still lists position 8 here; the hole is in Fielders alone, and that is enough to keep
  // the screen open.
  C().Fielders(1, 8) = 0;
  EXPECT_EQ(LeaveRoster(), LeaveResult::StayOpen);
  EXPECT_EQ(LastText(), "The team in the field is missing fielders!");
  EXPECT_EQ(LastTitle(), "Missing A Center Fielder!");
}

TEST_F(LeaveRosterTest, APeersOutOfRangeEntriesAreDroppedBeforeUse) {
  BeforeFirstPitch();
  C().BattingOrder(2, 3) = 250;
  C().Fielders(2, 4) = -7;
  C().BattingOrderPosition(2, 6) = 40;
  C().BattingSpot[2] = 33;
  DropOutOfRangeCardEntries(2);
  EXPECT_EQ(C().BattingOrder(2, 3), 0);
  EXPECT_EQ(C().Fielders(2, 4), 0);
  EXPECT_EQ(C().BattingOrderPosition(2, 6), 0);
  // The batting spot falls back to 1, not to 0 as the card entries do.
  EXPECT_EQ(C().BattingSpot[2], 1);
  EXPECT_EQ(C().BattingOrder(2, 5), 5) << "entries in range stay";
  // The dropped entry leaves spot 3 blank and position 4 without a fielder. The blank spot is the
  // one reported.
  EXPECT_EQ(LeaveRoster(), LeaveResult::StayOpen);
  EXPECT_EQ(LastTitle(), "Empty Lineup Spots!");
}

}  // namespace
}  // namespace zephra::teams::test
