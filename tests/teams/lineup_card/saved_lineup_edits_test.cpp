/*
 * Covers the ten saved lineups of a team, which are kept on the players as a spot and a position
 * per lineup number. The tests save a card to a lineup and load it back, edit single spots and
 * positions, build the display rows, count filled spots, rename lineups and let the computer
 * generate them. The queued yes or no answers steer the questions along the way, and a refused
 * action must leave card and players as they were.
 */
#include "teams/lineup_card/saved_lineup_edits.h"

#include <functional>

#include "lineup_card_test.h"
#include "store/league/teams/team_files.h"
#include "store/state/state.h"
#include "store/team_load/saved_lineup_slots.h"

namespace zephra::teams::test {
namespace {

using SavedLineupEditsTest = LineupCardTest;

// Reads a player of side 1. The reference is const, so tests that arrange data go through the
// store instead.
const store::PlayerRecord& P(int slot) { return store::Sides().SidePlayers(1, slot); }

TEST_F(SavedLineupEditsTest, ACardWithTheBattingPitcherSavesItsEightPlayersAndLoadsBackAroundHim) {
  FullCard(1);
  store::Sides().SidePlayers(1, 20).SavedLineupSpot[2] = 4;  // an old entry of lineup 2
  dialogs_.yesNoAnswers = {true};
  SaveCardToLineup(2);
  int stored = 0;
  for (int slot = 1; slot <= 100; ++slot) stored += P(slot).SavedLineupSpot[2] != 0 ? 1 : 0;
  // The count runs over 100 slots to catch leftovers: had slot 20 kept his old entry for spot 4,
  // it would be 9.
  EXPECT_EQ(stored, 8);
  EXPECT_EQ(P(9).SavedLineupSpot[2], 0) << "the pitcher is not saved";
  EXPECT_EQ(P(3).SavedLineupSpot[2], 3);
  // Slot 3 bats third and plays position 4, so spot and position are stored as separate numbers.
  EXPECT_EQ(P(3).SavedLineupPosition[2], 4);

  for (int spot = 1; spot <= 8; ++spot) std::swap(C().BattingOrder(1, spot), C().BattingOrder(1, 9 - spot));
  LoadLineupOntoCard(2);
  for (int spot = 1; spot <= 8; ++spot) {
    EXPECT_EQ(C().BattingOrder(1, spot), spot) << spot;
    EXPECT_EQ(C().BattingOrderPosition(1, spot), spot + 1) << spot;
  }
  EXPECT_EQ(C().BattingOrder(1, 9), 9) << "the card keeps its pitcher";
  EXPECT_EQ(C().Fielders(1, 1), 9);
}

TEST_F(SavedLineupEditsTest, SavingAskAboutAnIncompleteCardAndAnswersNoChangeNothing) {
  FullCard(1);
  C().BattingOrder(1, 4) = 0;
  // The questions take these in order: yes to the first one, then no to the warning about the
  // incomplete card.
  dialogs_.yesNoAnswers = {true, false};
  SaveCardToLineup(1);
  EXPECT_EQ(LastText(), "This lineup is not complete. Save anyway?");
  // Slot 3 stands in spot 3 of the card, so a save would have left a 3 here.
  EXPECT_EQ(P(3).SavedLineupSpot[1], 0);
}

// Both questions that warn before a lineup is kept carry the error icon.
TEST_F(SavedLineupEditsTest, TheWarningQuestionsShowTheErrorIcon) {
  struct Case {
    const char* text;
    const char* title;
    // The first case captures the fixture to queue its answers, which a plain function pointer
    // could not do.
    std::function<void()> ask;
  };
  const Case cases[] = {
      {"This lineup is not complete. Save anyway?", "This lineup is not complete. Save anyway?",
       [this] {
         FullCard(1);
         C().BattingOrder(1, 4) = 0;
         dialogs_.yesNoAnswers = {true, false};
         SaveCardToLineup(1);
       }},
      {"Play Last1x21 out of position?", "Play Out Of Position?",
       [] {
         PlaceInSavedLineup(5, 2, 21);
         // Slot 21 has no games at position 6, so this request brings up the question.
         SetSavedLineupPosition(5, 2, 6);
       }},
  };
  for (const Case& c : cases) {
    c.ask();
    // An assertion that ends the test, because back() on an empty list is undefined.
    ASSERT_FALSE(dialogs_.shown.empty()) << c.text;
    // The recorder is not cleared between the cases, so the newest dialog is the one to read.
    EXPECT_EQ(dialogs_.shown.back().kind, "yesno") << c.text;
    EXPECT_EQ(dialogs_.shown.back().text, c.text);
    EXPECT_EQ(dialogs_.shown.back().title, c.title);
    EXPECT_EQ(dialogs_.shown.back().icon, platform::DialogIcon::Critical) << c.text;
  }
}

TEST_F(SavedLineupEditsTest, ALineupWithADesignatedHitterIsRefusedInAGameWithoutOne) {
  BeforeFirstPitch();
  // A single DH entry is enough to refuse the whole lineup in a game that plays without one.
  store::Sides().SidePlayers(1, 20).SavedLineupSpot[3] = 4;
  store::Sides().SidePlayers(1, 20).SavedLineupPosition[3] = kDesignatedHitter;
  LoadLineupOntoCard(3);
  EXPECT_EQ(LastText(), "This lineup contains a DH!");
  // Spot 4 still holds slot 4 and not slot 20, so the refusal came before the card was touched.
  EXPECT_EQ(C().BattingOrder(1, 4), 4);
}

TEST_F(SavedLineupEditsTest, ALineupTheGameCannotUseLeavesTheCardAsItWas) {
  BeforeFirstPitch();
  // Makes the service report that the lineup cannot be used. The load then has to hand back the
  // card as it stood.
  CardServiceTable().ApplySavedLineup = [](int) { return false; };
  LoadLineupOntoCard(4);
  for (int spot = 1; spot <= 10; ++spot) {
    // Slot 9 fills both spot 9 and row 10, hence the exception for the tenth row.
    EXPECT_EQ(C().BattingOrder(1, spot), spot == 10 ? 9 : spot) << spot;
    EXPECT_NE(C().BattingOrderPosition(1, spot), 0) << spot;
  }
  EXPECT_EQ(C().Fielders(1, 2), 1);
}

TEST_F(SavedLineupEditsTest, NoLoadOnceTheGameIsUnderWay) {
  UnderWayInTheField();
  LoadLineupOntoCard(1);
  EXPECT_EQ(LastText(), "You can't change lineups after the game has started!");
  EXPECT_EQ(C().BattingOrder(1, 1), 1);
}

TEST_F(SavedLineupEditsTest, TheSavedLineupViewPlacesPlayersAndPositions) {
  store::Sides().SidePlayers(1, 20).Fielding(6, 1).G = 30;
  PlaceInSavedLineup(5, 2, 20);
  PlaceInSavedLineup(5, 2, 21);  // replaces him
  EXPECT_EQ(P(20).SavedLineupSpot[5], 0);
  EXPECT_EQ(P(21).SavedLineupSpot[5], 2);
  // A placed player gets his position from his games. Slot 21 has none, so it stays 0 until one is
  // set by hand.
  EXPECT_EQ(P(21).SavedLineupPosition[5], 0) << "no games anywhere";

  // Spot 0 means that no lineup slot is highlighted, so there is no player to give the position
  // to.
  EXPECT_FALSE(SetSavedLineupPosition(5, 0, 6));
  EXPECT_EQ(LastText(), "Highlight a lineup slot and then a position!");
  // The question is answered no here. False means the position was not stored; the same call
  // returns true after a yes.
  EXPECT_FALSE(SetSavedLineupPosition(5, 2, 6));
  EXPECT_EQ(LastText(), "Play Last1x21 out of position?");
  dialogs_.yesNoAnswers = {true};
  EXPECT_TRUE(SetSavedLineupPosition(5, 2, 6));
  EXPECT_EQ(P(21).SavedLineupPosition[5], 6);
}

TEST_F(SavedLineupEditsTest, TheSavedLineupViewShowsEachSpotAndThePitchers) {
  store::PlayerRecord& p = store::Sides().SidePlayers(1, 20);
  p.Bats.Set("L");
  p.Range[6] = 7;
  p.SavedLineupSpot[4] = 2;
  p.SavedLineupPosition[4] = 6;
  // Slot 21 has position 1 but no batting spot, which puts him in the pitchers' row at the end.
  store::Sides().SidePlayers(1, 21).SavedLineupPosition[4] = 1;
  const std::vector<std::string> rows = SavedLineupRows(4);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0], "1");
  // The row is built from spot 2, bats L, the padded short name, position 6 as SS, and the 7 from
  // Range[6].
  EXPECT_EQ(rows[1], "2 L Short20         SS  7");
  EXPECT_EQ(rows[9], "P Short21        ");
  store::League().LeagueRules.HideRealStats = 1;
  // Hiding the real statistics drops the range and keeps the rest of the row.
  EXPECT_EQ(SavedLineupRows(4)[1], "2 L Short20         SS ");
  // Lineup numbers end at 10, so 11 gives no rows at all instead of ten blank ones.
  EXPECT_TRUE(SavedLineupRows(11).empty());
}

TEST_F(SavedLineupEditsTest, FilledSpotsAreCountedOncePerSpot) {
  store::Sides().SidePlayers(1, 1).SavedLineupSpot[1] = 1;
  store::Sides().SidePlayers(1, 2).SavedLineupSpot[1] = 1;  // the same spot
  store::Sides().SidePlayers(1, 3).SavedLineupSpot[1] = 10;
  store::Sides().SidePlayers(1, 4).SavedLineupSpot[1] = 11;  // a row below the tenth
  store::Sides().SidePlayers(1, 5).SavedLineupSpot[2] = 3;
  store::Sides().SidePlayers(1, 6).SavedLineupSpot[2] = 4;
  store::Sides().SidePlayers(1, 6).Team = 9;  // another team's player
  store::CountSavedLineupSlots();
  // Spots 1, 1, 10 and 11 count as 2: the double spot 1 counts once, 10 is still in range and 11
  // is not.
  EXPECT_EQ(store::Sides().SavedLineupFill(1, 1), 2);
  // Spot 3 counts, but spot 4 belongs to a player whose team is no longer the side's.
  EXPECT_EQ(store::Sides().SavedLineupFill(2, 1), 1);
  EXPECT_EQ(store::Sides().SavedLineupFill(3, 1), 0);
}

TEST_F(SavedLineupEditsTest, RenamingWithABlankNameStoresNoName) {
  // Renaming writes to the league, so the folder has to be set first.
  store::Folders().LeagueFolder = folder_.Path();
  std::array<std::string, 10> names{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
  names[6] = "   ";
  EXPECT_FALSE(RenameSavedLineups(names));
  EXPECT_EQ(LastText(), "Missing Lineup Name!");
  // One blank name refuses the whole set: the valid first name was not stored either.
  EXPECT_EQ(store::TeamLineups(kTeams[1]).LineupNames[1].Str(), "");
  names[6] = " Ace lineup ";
  EXPECT_TRUE(RenameSavedLineups(names));
  // The array counts from 0 and the lineups from 1, so names[6] becomes lineup 7. The blanks
  // around the name are trimmed.
  EXPECT_EQ(store::TeamLineups(kTeams[1]).LineupNames[7].Str(), "Ace lineup");
  // The name in memory is wiped first, so the reload can only get it back from what was written.
  store::TeamLineups(kTeams[1]).LineupNames[7].Set("");
  store::LoadManagerRecords(kTeams[1]);
  EXPECT_EQ(store::TeamLineups(kTeams[1]).LineupNames[7].Str(), "Ace lineup") << "written to the league";
  DefaultSavedLineupNames();
  EXPECT_EQ(store::TeamLineups(kTeams[1]).LineupNames[6].Str(), "1 vs Right");
}

}  // namespace
}  // namespace zephra::teams::test

namespace zephra::teams::test {
namespace {

using GenerateSavedLineupsTest = LineupCardTest;

TEST_F(GenerateSavedLineupsTest, RefusedDuringAGameAndAskedOutsideOne) {
  // An entry in lineup 3 shows whether the generator ran: it survives a refusal and is gone after
  // a yes.
  store::Sides().SidePlayers(1, 20).SavedLineupSpot[3] = 4;
  game::GameState& g = game::Game();
  g.SideManagerType[1] = game::ManagerType::Human;
  BeforeFirstPitch();
  EXPECT_FALSE(GenerateSavedLineups());
  EXPECT_TRUE(dialogs_.shown.empty()) << "a loaded game is not asked about";
  EXPECT_TRUE(g.GameInProgress) << "the game's tables stay";

  g.GameInProgress = false;
  dialogs_.yesNoAnswers = {false};
  EXPECT_FALSE(GenerateSavedLineups());
  EXPECT_EQ(LastText(), "Computer Generate Saved Lineups?");
  EXPECT_EQ(P(20).SavedLineupSpot[3], 4) << "No changes nothing";

  dialogs_.yesNoAnswers = {true};
  EXPECT_TRUE(GenerateSavedLineups());
  EXPECT_EQ(P(20).SavedLineupSpot[3], 0) << "lineups other than 1 and 6 are emptied";
  // Generating must not leave the side handed over to the computer manager.
  EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Human) << "the side stays the person's";
}

}  // namespace
}  // namespace zephra::teams::test
