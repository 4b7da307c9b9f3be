/*
 * Checks the choice between editing real and replay statistics, and the naming of the listed
 * players. The choice is kept in the shared SheetEditing().EditStatSet (1 real, 2 replay), so the
 * tests read that value after a call, together with the messages the recording dialogs collected.
 */
#include "teams/stat_sheets/stat_set_choice.h"

#include <gtest/gtest.h>

#include "store/league/league_tables.h"
#include "support/recording/recording_dialogs.h"
#include "teams/stat_sheets/sheet_state.h"
#include "teams/stat_sheets/sheet_test.h"

namespace zephra::teams {
namespace {

class StatSetChoiceTest : public SheetTest {
 protected:
  test::RecordingDialogs dialogs_;
};

TEST_F(StatSetChoiceTest, TheRealSetIsRefusedInALeagueHidingRealStats) {
  SheetEditing().EditStatSet = 2;
  ChooseRealStatistics();
  EXPECT_EQ(SheetEditing().EditStatSet, 1);
  EXPECT_TRUE(dialogs_.shown.empty());
  // The set is 1 at this point, so the 2 found afterwards shows that a refusal actively switches
  // to the replay set.
  store::League().LeagueRules.HideRealStats = 1;
  ChooseRealStatistics();
  EXPECT_EQ(SheetEditing().EditStatSet, 2);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Not available for leagues hiding real stats!");
  EXPECT_EQ(dialogs_.shown[0].title, "Invalid Choice!");
}

TEST_F(StatSetChoiceTest, TheReplaySetIsChosenOnlyWhenConfirmed) {
  // With no answer queued the question counts as declined, and the set stays as it was.
  EXPECT_FALSE(ChooseReplayStatistics());
  EXPECT_EQ(SheetEditing().EditStatSet, 1);
  dialogs_.yesNoAnswers = {true};
  EXPECT_TRUE(ChooseReplayStatistics());
  EXPECT_EQ(SheetEditing().EditStatSet, 2);
  EXPECT_EQ(dialogs_.shown.back().text, "Confirm, edit REPLAY statistics?");
}

TEST_F(StatSetChoiceTest, TheDisplayListNamesEachListedPlayerLastNameFirst) {
  Listed(3, "Al", "Able");
  Listed(1, "Bo", "Baker");
  EXPECT_EQ(DisplayListEntries(kSide, slots_), (std::vector<std::string>{"Able,Al", "Baker,Bo"}));
}

}  // namespace
}  // namespace zephra::teams
