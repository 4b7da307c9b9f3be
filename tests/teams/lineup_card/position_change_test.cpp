/*
 * Drives ChangePosition, which gives the player in the selected lineup row a new position. A
 * change touches BattingOrderPosition, indexed by row, and Fielders, indexed by position, and the
 * tests check that the two still agree afterwards. They also cover the refusals, the question
 * about playing out of position, the removal of the DH, and the play line and pitch log entries a
 * change leaves behind.
 */
#include "teams/lineup_card/position_change.h"

#include "lineup_card_test.h"

namespace zephra::teams::test {
namespace {

using PositionChangeTest = LineupCardTest;

TEST_F(PositionChangeTest, RefusedClicksChangeNothing) {
  struct Case {
    const char* name;
    void (*arrange)();
    int row;
    int position;
    const char* text;
  };
  const Case cases[] = {
      {"while at bat",
       [] {
         C().BattingSide = 1;
         C().FieldingSide = 2;
       },
       3, 6, "You can't change defensive positions while at bat!"},
      {"an empty row", [] { C().BattingOrder(1, 3) = 0; }, 3, 6, "You must highlight an occupied lineup spot!"},
      {"the DH's place", [] {}, 3, 10, "You may not change the DH lineup location!"},
      {"no pitcher yet", [] { C().Fielders(1, 1) = 0; }, 3, 6,
       "A new pitcher must be selected before assigning new defensive positions!"},
  };
  for (const Case& c : cases) {
    SetUp();
    dialogs_.shown.clear();
    UnderWayInTheField();
    c.arrange();
    // Read after arrange has run, so the comparison covers just what ChangePosition did to the
    // row.
    const int before = C().BattingOrderPosition(1, c.row);
    RosterScreen().SelectedLineupRow = c.row;
    ChangePosition(c.position);
    EXPECT_EQ(LastText(), c.text) << c.name;
    EXPECT_EQ(C().BattingOrderPosition(1, c.row), before) << c.name;
    TearDown();
  }
}

TEST_F(PositionChangeTest, ThePitcherRowKeepsItsPosition) {
  UnderWayInTheField();
  // Row 10 is the pitcher's own row. The request is dropped without a message, unlike the refusals
  // above.
  RosterScreen().SelectedLineupRow = 10;
  ChangePosition(6);
  EXPECT_EQ(C().BattingOrderPosition(1, 10), 1);
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(PositionChangeTest, TakingAPositionHeldElsewhereLeavesThatRowWithoutOne) {
  UnderWayInTheField();
  // Games at shortstop keep the out of position question from coming up, so no answer has to be
  // queued.
  store::Sides().SidePlayers(1, 3).Fielding(6, 1).G = 5;
  RosterScreen().SelectedLineupRow = 3;  // the second baseman
  ChangePosition(6);
  EXPECT_EQ(C().BattingOrderPosition(1, 3), 6);
  EXPECT_EQ(C().BattingOrderPosition(1, 5), 0) << "the old shortstop";
  EXPECT_EQ(C().Fielders(1, 6), 3);
  // Slot 3 moves from position 4 to 6. Slot 5, who held 6, is not moved to second base in
  // exchange, so position 4 stays open.
  EXPECT_EQ(C().Fielders(1, 4), 0);
  EXPECT_EQ(PlayLine(0), "Short3 is now playing SS for Rivertown");
}

TEST_F(PositionChangeTest, NoPlayLineBeforeTheFirstOutOfTheGame) {
  UnderWayInTheField();
  C().Inning = 1;
  C().BattingSide = 1;
  C().FieldingSide = 2;
  // Side 1 is now at bat, and a side at bat may not change positions, so the cursor moves to side
  // 2.
  store::Cursor().CurrentSide = 2;
  store::Cursor().CurrentTeam = kTeams[2];
  store::Sides().SidePlayers(2, 3).Fielding(6, 1).G = 5;
  RosterScreen().SelectedLineupRow = 3;
  ChangePosition(6);
  EXPECT_EQ(C().BattingOrderPosition(2, 3), 6);
  EXPECT_EQ(game::Game().Play.PlayLineCount, 0);
}

TEST_F(PositionChangeTest, OutOfPositionIsAskedExceptInALoadedGameBeforeItsFirstPitch) {
  BeforeFirstPitch();
  RosterScreen().SelectedLineupRow = 3;
  ChangePosition(2);
  // Slot 3 has no games at catcher either, but before the first pitch he is placed there unasked.
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(C().BattingOrderPosition(1, 3), 2);

  // This fills both cards again, so the move just made is undone and slot 4 is back at position 5.
  UnderWayInTheField();
  RosterScreen().SelectedLineupRow = 4;
  ChangePosition(2);
  EXPECT_EQ(LastText(), "First Last1x4 is not a Catcher! Play him there?");
  EXPECT_EQ(LastTitle(), "Player Out Of Position!");
  EXPECT_EQ(C().BattingOrderPosition(1, 4), 5) << "answered No";
}

TEST_F(PositionChangeTest, RemovingTheDesignatedHitterKeepsABatterInEverySpot) {
  UnderWayInTheField();
  game::GameState& g = game::Game();
  g.Lineup.UseDHThisGame = true;
  g.Rules.SideUsesDH[1] = true;
  // The DH bats fourth for the third baseman; the pitcher bats ninth.
  C().BattingOrderPosition(1, 4) = kDesignatedHitter;
  C().Fielders(1, 5) = 0;
  C().Fielders(1, 10) = 4;
  // The DH state is spread over several tables, and they have to agree: row 4 holds the DH
  // position, Fielders row 10 names slot 4, third base is open, and PitcherDHSpot points at spot
  // 4.
  g.Lineup.PitcherDHSpot[1] = 4;
  dialogs_.yesNoAnswers = {true, true};
  RosterScreen().SelectedLineupRow = 4;
  ChangePosition(6);  // the DH goes to shortstop
  // The question about the DH comes first, so it is read from the front of the list and not from
  // the end.
  EXPECT_EQ(dialogs_.shown.front().text, "Remove the DH who is hitting for the 3B?");
  EXPECT_EQ(C().BattingOrderPosition(1, 4), 6);
  EXPECT_EQ(C().Fielders(1, 6), 4);
  // Slot 4 takes position 6 from slot 5, which would leave slot 5 without a position and third
  // base empty. Slot 5 moves to position 5, which fills both gaps.
  EXPECT_EQ(C().BattingOrderPosition(1, 5), 5) << "the former shortstop covers third";
  EXPECT_EQ(C().Fielders(1, 5), 5);
  for (int spot = 1; spot <= 9; ++spot) EXPECT_NE(C().BattingOrder(1, spot), 0) << spot;
  // Removing the DH switches it off for the side and clears the recorded spot, so no later step
  // finds half of it still set.
  EXPECT_FALSE(g.Rules.SideUsesDH[1]);
  EXPECT_EQ(g.Lineup.PitcherDHSpot[1], 0);
}

TEST_F(PositionChangeTest, APitcherBackOnTheMoundIsSaidToBeBack) {
  UnderWayInTheField();
  // A game in this pitching line marks slot 7 as having pitched today, which makes the play line
  // say he is back.
  store::Sides().SidePlayers(1, 7).Pitching[3].G = 1;
  dialogs_.yesNoAnswers = {true};
  RosterScreen().SelectedLineupRow = 7;
  ChangePosition(1);
  EXPECT_EQ(C().Fielders(1, 1), 7);
  // Row 10 follows whoever is on the mound, so it changes from slot 9 to slot 7.
  EXPECT_EQ(C().BattingOrder(1, 10), 7);
  EXPECT_EQ(PlayLine(0), "Short7 is back on the mound");
  EXPECT_EQ(game::Game().Play.PitchLog[1].Inning, 199);
}

// The save check counts a pitcher back on the mound as one coming in; a
// pitcher new to the game is already one.
TEST_F(PositionChangeTest, APitcherBackOnTheMoundIsMarkedReturning) {
  const struct {
    int gamesToday;
    bool returning;
  } cases[] = {{1, true}, {0, false}};
  // The two passes differ in gamesToday alone. Both put slot 7 on the mound, so ReturningPitcher
  // depends on his earlier work and not on the move itself.
  for (const auto& c : cases) {
    SetUp();
    UnderWayInTheField();
    store::Sides().SidePlayers(1, 7).Pitching[3].G = c.gamesToday;
    dialogs_.yesNoAnswers = {true};
    RosterScreen().SelectedLineupRow = 7;
    ChangePosition(1);
    EXPECT_EQ(C().Fielders(1, 1), 7) << c.gamesToday;
    EXPECT_EQ(game::Game().Records.ReturningPitcher, c.returning) << c.gamesToday;
    TearDown();
  }
}

}  // namespace
}  // namespace zephra::teams::test
