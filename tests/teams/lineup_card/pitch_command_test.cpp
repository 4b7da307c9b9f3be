/*
 * Drives PitchCommand, which sends the picked player to the mound for the side under the cursor.
 * Each test starts with side 1 in the field, picks a slot, runs the command, and reads the
 * dialogs, the card and the play records. They cover refusals, a plain change, a double switch and
 * the warm-up question.
 */
#include "teams/lineup_card/pitch_command.h"

#include "lineup_card_test.h"

namespace zephra::teams::test {
namespace {

using PitchCommandTest = LineupCardTest;

TEST_F(PitchCommandTest, TheStartingPitcherIsAlreadyInTheLineup) {
  UnderWayInTheField();
  Pick(9);
  PitchCommand();
  EXPECT_EQ(LastText(), "Short9 is already in the lineup!");
  EXPECT_EQ(LastTitle(), "Already in the lineup!");
}

TEST_F(PitchCommandTest, TheSideAtBatCannotPitch) {
  UnderWayInTheField();
  // Side 1 is in the field, so this puts the cursor on the batting side. The command then does
  // nothing and shows no message.
  store::Cursor().CurrentSide = 2;
  Pick(20);
  PitchCommand();
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(C().Fielders(2, 1), 9);
}

TEST_F(PitchCommandTest, AfterLosingTheDesignatedHitterThePitcherNeedsASpot) {
  UnderWayInTheField();
  // With no position in spot 9 and no DH spot recorded, the card no longer says where a pitcher
  // would bat.
  C().BattingOrderPosition(1, 9) = 0;
  game::Game().Lineup.DesignatedHitterSpot[1] = 0;
  Pick(20);
  PitchCommand();
  EXPECT_EQ(LastText(), "After pulling the DH you must specify where to place the pitcher.");
  EXPECT_EQ(LastTitle(), "Pitcher spot not specified");
}

TEST_F(PitchCommandTest, AReliefPitcherTakesTheMoundAndThePitchersSpot) {
  UnderWayInTheField();
  Pick(20);
  PitchCommand();
  EXPECT_EQ(Card().ReliefQuestionText, "Enter Short20 to pitch?");
  EXPECT_EQ(C().Fielders(1, 1), 20);
  EXPECT_EQ(C().BattingOrder(1, 9), 20);
  EXPECT_EQ(C().BattingOrderPosition(1, 9), 1);
  // The starter filled both spot 9 and row 10, so the newcomer has to replace him in both.
  EXPECT_EQ(C().BattingOrder(1, 10), 20);
  EXPECT_EQ(game::Game().PitchersUsedCount[1], 2);
  EXPECT_EQ(game::Game().Play.PitchLog[1].Description.Str(), ">Last1x20 pitching");
  // PlayLine(1) reads the line before the newest one, so the announcement is not the last line
  // written.
  EXPECT_EQ(PlayLine(1), "First Last1x20 is now pitching for Rivertown");
  EXPECT_EQ(RosterScreen().SelectedPlayerSlot, 0);
}

TEST_F(PitchCommandTest, ADoubleSwitchPutsTheNewPitcherInTheChosenSpot) {
  UnderWayInTheField();
  // The hook stands in for the box and leaves its answer where the command reads it, in
  // DoubleSwitchSpotChoice.
  CardServiceTable().ShowBBDoubleSwitchQuickBox = [] { Card().DoubleSwitchSpotChoice = 6; };
  Pick(20);
  PitchCommand();
  EXPECT_EQ(C().BattingOrder(1, 9), 0);
  EXPECT_EQ(C().BattingOrderPosition(1, 9), 0);
  EXPECT_EQ(C().BattingOrder(1, 6), 20);
  EXPECT_EQ(C().BattingOrderPosition(1, 6), 1);
  EXPECT_EQ(C().Fielders(1, 7), 0) << "the left fielder of spot 6 left with his spot";
  // The recorded spot follows the pitcher from 9 to 6; spot 9 is left blank for another player.
  EXPECT_EQ(game::Game().Lineup.DesignatedHitterSpot[1], 6);

  CardServiceTable().ShowBBDoubleSwitchQuickBox = [] { Card().DoubleSwitchSpotChoice = kDoubleSwitchCancelled; };
  Pick(21);
  PitchCommand();
  EXPECT_EQ(C().Fielders(1, 1), 20) << "a cancelled double switch changes nothing";
}

TEST_F(PitchCommandTest, TheWarmUpQuestionIsAskedWhenNoForcedChangeIsPending) {
  UnderWayInTheField();
  store::League().LeagueRules.BullpenWarmUp = 1;
  game::Game().Players.BullpenStatus(1, 20) = 1;
  Pick(20);
  PitchCommand();
  EXPECT_EQ(LastText(), "Short20 is not warmed up yet...enter him anyway?");
  EXPECT_EQ(C().Fielders(1, 1), 9) << "answered No";

  dialogs_.yesNoAnswers = {true};
  // The player is picked again before the second try, this time with a yes queued.
  Pick(20);
  PitchCommand();
  EXPECT_EQ(C().Fielders(1, 1), 20);
  EXPECT_EQ(game::Game().Players.ColdRelieverLevel[1], 1);

  // Emptied so that the check below sees just the dialogs of the forced change.
  dialogs_.shown.clear();
  game::Game().Records.ForcedPitchingChange = 1;  // he was hurt: no time to warm up
  Pick(21);
  PitchCommand();
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(C().Fielders(1, 1), 21);
}

}  // namespace
}  // namespace zephra::teams::test
