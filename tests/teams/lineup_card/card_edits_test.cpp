/*
 * Tests the edits a user makes on the lineup card itself: dragging spots, clearing the card,
 * confirming it with OK and choosing a spot by click. Each test brings the shared game and screen
 * state into a situation through the fixture, performs one edit and then reads the lineup arrays
 * and the last dialog. Rows passed to the card functions count from 0 while batting spots count
 * from 1, so row 2 is spot 3. A refused edit must leave the lineup as it was.
 */
#include "teams/lineup_card/card_edits.h"

#include "lineup_card_test.h"

namespace zephra::teams::test {
namespace {

using CardEditsTest = LineupCardTest;

// In this fixture's lineup spot 3 holds player 3 at position 4 and spot 7 holds player 7 at
// position 8. Batter and position move together, so the Fielders table needs no change. The
// selection goes back to 0, which ends the drag.
TEST_F(CardEditsTest, DraggingOneSpotOntoAnotherSwapsBattersAndPositions) {
  BeforeFirstPitch();
  PickFromCard(2);  // spot 3
  EXPECT_TRUE(DropOnCard(6));  // spot 7
  EXPECT_EQ(C().BattingOrder(1, 3), 7);
  EXPECT_EQ(C().BattingOrderPosition(1, 3), 8);
  EXPECT_EQ(C().BattingOrder(1, 7), 3);
  EXPECT_EQ(C().BattingOrderPosition(1, 7), 4);
  EXPECT_EQ(C().Fielders(1, 4), 3) << "each player keeps his position";
  EXPECT_EQ(RosterScreen().SelectedPlayerSlot, 0);
}

TEST_F(CardEditsTest, DropsThatMoveNobody) {
  BeforeFirstPitch();
  const game::GameCounts before = C();
  PickFromCard(2);
  EXPECT_FALSE(DropOnCard(9));  // the tenth line
  // Set directly, because picking from the card could only select somebody who is already on it.
  RosterScreen().SelectedPlayerSlot = 20;  // a player not on the card
  EXPECT_FALSE(DropOnCard(4));
  RosterScreen().SelectedPlayerSlot = 0;
  PickFromCard(2);
  RosterScreen().LineupDoubleClickDone = true;  // the mouse-up after a double-click
  EXPECT_FALSE(DropOnCard(4));
  // One comparison after all three refused drops is enough, as none of them may move a batter.
  for (int spot = 1; spot <= 10; ++spot) EXPECT_EQ(C().BattingOrder(1, spot), before.BattingOrder(1, spot)) << spot;
  game::Game().GameUnderWay = true;
  // The selection must be 0 before the pick, or the check below could not tell a refused pick from
  // an old selection.
  RosterScreen().SelectedPlayerSlot = 0;
  PickFromCard(2);
  EXPECT_EQ(RosterScreen().SelectedPlayerSlot, 0) << "no drag once the game is under way";
}

// The same card is tried twice and only the under-way flag differs. Clearing covers ten entries,
// so the pitcher's line goes along with the nine batting spots.
TEST_F(CardEditsTest, ClearingTheCardIsRefusedOnceTheGameIsUnderWay) {
  UnderWayInTheField();
  EXPECT_FALSE(ClearCard());
  EXPECT_EQ(LastText(), "You can't change lineups after the game has started!");
  EXPECT_EQ(LastTitle(), "Invalid Choice!");
  game::Game().GameUnderWay = false;
  EXPECT_TRUE(ClearCard());
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(C().BattingOrder(1, i), 0);
    EXPECT_EQ(C().Fielders(1, i), 0);
  }
}

TEST_F(CardEditsTest, OkChecksTheCardDuringAGame) {
  // The arrange functions are plain pointers without captures, so they change the game through the
  // global accessors. An empty text means that no dialog appeared.
  struct Case {
    const char* name;
    void (*arrange)();
    bool closes;
    const char* text;
  };
  const Case cases[] = {
      {"full card", [] {}, true, ""},
      {"a pinch hitter and eight fielders", [] { C().BattingOrderPosition(1, 2) = kPinchHitter; }, true, ""},
      {"empty spot", [] { C().BattingOrder(1, 5) = 0; }, false,
       "Your lineup is not complete!\r\nPress \"Computer Lineup\", or fill batting spots 1 to 9 yourself."},
      // The computer's lineup of this side waits for the other side's starter.
      {"empty spot, the other side without a starter",
       [] {
         C().BattingOrder(1, 5) = 0;
         C().Fielders(2, 1) = 0;
       },
       false,
       "Your lineup is not complete!\r\nThe computer's lineup is made against the other team's starting pitcher, and "
       "that team has none yet: press \"View Opponent\" and \"Computer Lineup\" for it, then \"View Opponent\" and "
       "\"Computer Lineup\" again for this team. Or fill batting spots 1 to 9 yourself."},
      {"two spots", [] { C().BattingOrder(1, 5) = 2; }, false, "Last1x2 is in more than one lineup spot!"},
      {"two catchers", [] { C().BattingOrderPosition(1, 5) = 2; }, false, "You have more than one Catcher in the lineup!"},
      {"no position", [] { C().BattingOrderPosition(1, 5) = 0; }, false, "Invalid position for #5 First Last1x5!"},
  };
  for (const Case& c : cases) {
    // The loop runs the fixture's setup and teardown itself, so each case damages a fresh lineup
    // and no leftover from the case before can set off a different message.
    SetUp();
    dialogs_.shown.clear();
    BeforeFirstPitch();
    c.arrange();
    EXPECT_EQ(ConfirmCard(20, 10), c.closes) << c.name;
    EXPECT_EQ(LastText(), c.text) << c.name;
    TearDown();
  }
}

TEST_F(CardEditsTest, OkWarnsOfTheRosterLimitOnlyBeforeTheFirstOut) {
  BeforeFirstPitch();
  C().Inning = 1;
  // A roster of 27 against 25 allowed gives the 2 in the message. With one out in the first inning
  // the same call closes the card and asks nothing.
  store::League().LeagueRules.RosterLimitChoice = 11;  // 25 players
  EXPECT_FALSE(ConfirmCard(27, 10));
  EXPECT_EQ(LastText(), "Rivertown is 2 over the roster limit! Continue over limit?");
  EXPECT_EQ(LastTitle(), "Over Roster Limit!");
  dialogs_.shown.clear();
  C().Outs = 1;
  EXPECT_TRUE(ConfirmCard(27, 10));
  EXPECT_TRUE(dialogs_.shown.empty());
}

// Neither game helper is called, so no lineup is checked. OK just copies the selected month and
// day to the team's manager record.
TEST_F(CardEditsTest, OutsideAGameOkStoresTheRosterDateWithoutChecks) {
  store::League().SelectedMonth = 6;
  store::League().SelectedDay = 14;
  EXPECT_TRUE(ConfirmCard(20, 10));
  EXPECT_EQ(store::Managers(kTeams[1]).CurrentMonth, 6);
  EXPECT_EQ(store::Managers(kTeams[1]).CurrentDay, 14);
}

// In an internet game a click on the opponent's card is refused with the
// message and chooses no spot of the user's own card; a click on the
// user's own card chooses its spot.
TEST_F(CardEditsTest, AClickOnTheOpponentsCardOfAnInternetGameChoosesNoSpot) {
  UnderWayInTheField();
  game::Game().LocalInternetSide = 1;
  game::Game().IsInternetHost = true;
  RosterScreen().SelectedLineupRow = 2;
  store::Cursor().CurrentSide = 2;  // "View Opponent"
  store::Cursor().CurrentTeam = kTeams[2];

  // The refusal also turns the view back to the local side. That is why the same click succeeds
  // the second time: row 4 now means spot 5 of the user's own card, and no further dialog is
  // added.
  EXPECT_FALSE(ChooseCardSpot(4));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(LastText(), "You may not change your opponents lineup!");
  EXPECT_EQ(LastTitle(), "You may not change your opponents lineup!");
  EXPECT_EQ(RosterScreen().SelectedLineupRow, 2) << "the user's own card keeps its spot";
  EXPECT_EQ(store::Cursor().CurrentSide, 1) << "the local side becomes current";
  EXPECT_EQ(store::Cursor().CurrentTeam, kTeams[1]);

  EXPECT_TRUE(ChooseCardSpot(4));
  EXPECT_EQ(RosterScreen().SelectedLineupRow, 5);
  EXPECT_EQ(dialogs_.shown.size(), 1u);
}

}  // namespace
}  // namespace zephra::teams::test
