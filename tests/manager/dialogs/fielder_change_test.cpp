/*
 * Checks the change of a fielder, from the list of candidates to the finished substitution.
 * DisplayQuickBench builds the rows for a position, and a test picks one and hands it to
 * SubstituteFielder, which asks through the dialogs and gets the batting spot from the window
 * callback. The results are read from the shared game state: batting order, position codes and
 * fielders. The last tests check the texts of the rows and of the fielder's label.
 */
#include "manager/dialogs/fielder_change.h"

#include <gtest/gtest.h>

#include "support/recording/recording_dialogs.h"
#include "support/fixtures/relief_test.h"

namespace zephra::manager::dialogs {
namespace {

// Side 1 in the field: slot 8 plays centre field in spot 7; slot 20 sits on
// the bench with centre-field games.
class FielderChangeTest : public test::ReliefTest {
 protected:
  void SetUp() override {
    ReliefTest::SetUp();
    game::GameState& g = game::Game();
    g.PlayWithoutScreen = false;
    g.SideManagerType[kSide] = game::ManagerType::Human;
    store::PlayerRecord& bench = Fielder(20, 8, 40);
    bench.FirstName = "Ben";
    bench.LastName = "Bench";
    bench.ShortName = "Bench";
  }

  std::vector<int> Listed(int position) {
    std::vector<int> slots;
    for (const FielderCandidate& c : DisplayQuickBench(kSide, position, false)) slots.push_back(c.Slot);
    return slots;
  }
  // The result refers to one static row that the next call can overwrite, so a caller that needs
  // it for longer takes a copy.
  const FielderCandidate& Row(int position, int slot) {
    static FielderCandidate found;
    for (const FielderCandidate& c : DisplayQuickBench(kSide, position, false)) {
      if (c.Slot == slot) found = c;
    }
    return found;
  }

  test::RecordingDialogs dialogs;
  FielderWindows windows;
};

TEST_F(FielderChangeTest, TheFielderBeingReplacedIsListedWithAStarAndChoosingHimChangesNothing) {
  // An entry code of 0 goes with a bench player who has not been in the game.
  game::Game().Players.GameEntryCodes(kSide, 20) = 0;
  EXPECT_EQ(Listed(8), (std::vector<int>{8, 20}));
  const FielderCandidate current = Row(8, 8);
  EXPECT_TRUE(current.InLineup);
  EXPECT_EQ(current.Text.substr(0, 5), "*CF  ");
  // A copy, not a reference, so the order before the call can be compared with the order after it.
  const game::GameCounts before = game::Game().Counts;
  // The yes is ready in case a question comes, so a false result can't be put down to a no.
  dialogs.yesNoAnswers = {true};
  EXPECT_FALSE(SubstituteFielder(kSide, 8, current, windows));
  for (int spot = 1; spot <= 9; ++spot) {
    EXPECT_EQ(game::Game().Counts.BattingOrder(kSide, spot), before.BattingOrder(kSide, spot));
    EXPECT_EQ(game::Game().Counts.BattingOrderPosition(kSide, spot), before.BattingOrderPosition(kSide, spot));
  }
  EXPECT_EQ(At(8), 8);
}

TEST_F(FielderChangeTest, TheBenchPlayerTakesTheSpotHeChoseAndTheReplacedStarterIsNeverOfferedAgain) {
  int boxPosition = 0;
  // Takes the place of the lineup box: notes the position it is opened for and picks spot 7, where
  // the replaced centre fielder bats.
  windows.ChooseLineupSpot = [&](int, int, int position) {
    boxPosition = position;
    return SwitchChoice{7, false};
  };
  dialogs.yesNoAnswers = {true};
  ASSERT_TRUE(SubstituteFielder(kSide, 8, Row(8, 20), windows));
  EXPECT_EQ(dialogs.shown[0].text, "Enter Ben Bench as the new Center Fielder?");
  EXPECT_EQ(dialogs.shown[0].title, "New Center Fielder?");
  EXPECT_EQ(boxPosition, 8);
  EXPECT_EQ(At(8), 20);
  EXPECT_EQ(game::Game().Counts.BattingOrder(kSide, 7), 20);
  EXPECT_EQ(game::Game().Records.PendingEntryCode, 98);
  // Slot 8 entered the game as a starter with no entry code of his own.
  game::Game().Players.GameEntryCodes(kSide, 8) = 0;
  // Slot 8 now has the same code as an unused bench player, so the code alone can't be what keeps
  // him off the list.
  EXPECT_EQ(Listed(8), std::vector<int>{20});
}

TEST_F(FielderChangeTest, ANewFielderInThePitchersSpotMovesItToTheNearestEmptySpotBeforeTheNextBatter) {
  game::GameState& g = game::Game();
  g.Counts.BattingSpot[kSide] = 4;
  g.Counts.BattingOrder(kSide, 2) = 0;
  g.Counts.BattingOrderPosition(kSide, 2) = 0;
  // The new fielder takes spot 9, where the pitcher bats, so the pitcher needs another spot.
  // Counting back from spot 4, the next to bat, passes 3 and finds 2 empty, long before spot 7,
  // which the replaced man held.
  windows.ChooseLineupSpot = [](int, int, int) { return SwitchChoice{9, false}; };
  dialogs.yesNoAnswers = {true};
  ASSERT_TRUE(SubstituteFielder(kSide, 8, Row(8, 20), windows));
  // DesignatedHitterSpot holds the spot in which the pitcher bats; he himself stays on the mound.
  EXPECT_EQ(g.Lineup.DesignatedHitterSpot[kSide], 2);
  EXPECT_EQ(At(1), 1);
}

// With "Display All Bench Players" a row shows the position asked for when
// he has games or a rating there, else the one he has played most, and
// none for a player who has only scored runs.
TEST_F(FielderChangeTest, EveryBenchPlayerShownShowsThePositionHeCanPlay) {
  struct Case {
    int games3B;
    int range8;
    const char* shown;
  };
  // Neither games nor a rating gives two blanks; a range of 3 in centre field gives the position
  // asked for; 25 games at third base and no centre-field rating give "3B".
  for (const Case& c : {Case{0, 0, "  "}, Case{0, 3, "CF"}, Case{25, 0, "3B"}}) {
    store::PlayerRecord& p = Fielder(30, 5, c.games3B);
    p.BattingExtra[1].R = 12;
    p.Pitching[1].G = 0;
    p.Range[8] = static_cast<std::uint8_t>(c.range8);
    game::Game().Players.GameEntryCodes(kSide, 30) = 0;
    std::string row;
    for (const FielderCandidate& f : DisplayQuickBench(kSide, 8, true)) {
      if (f.Slot == 30) row = f.Text;
    }
    // Stops here if slot 30 is not listed at all, which is a different failure from a row with the
    // wrong position.
    ASSERT_FALSE(row.empty()) << c.games3B << " " << c.range8;
    // A bench row starts with a blank where the man being replaced has a star, then come two
    // characters of position and two blanks.
    EXPECT_EQ(row.substr(0, 5), std::string(" ") + c.shown + "  ") << c.games3B << " " << c.range8;
  }
}

TEST_F(FielderChangeTest, TheLabelShowsRangeNamePercentageAndArm) {
  store::PlayerRecord& cf = store::Sides().SidePlayers(kSide, 8);
  cf.FirstName = "Carl";
  cf.LastName = "Center";
  cf.OutfieldArm = 7;
  // The first 8 is the slot and the one in brackets the position. The label takes its leading 5
  // from this table and shows 0.985 without the zero, as ".985".
  store::FieldingTables().FieldingValues(kSide, 8)[8] = 5;
  store::FieldingTables().FieldingPctByPosition(kSide, 8)[8] = 0.985;
  EXPECT_EQ(FielderLabelText(kSide, 8), "5 Carl Center  .985 Arm 7");
  // With slot 0 at the position there is no player to describe, and a fixed text takes the label's
  // place.
  game::Game().Counts.Fielders(kSide, 8) = 0;
  EXPECT_EQ(FielderLabelText(kSide, 8), "Missing Fielder!");
}

}  // namespace
}  // namespace zephra::manager::dialogs
