/*
 * Drives the display menus' choices and checks both the value stored and the OptionAfter result,
 * which tells the caller whether to redraw, lay out again or do nothing. The tests put starting
 * values into the shared setup record or game state, make a choice by menu name, index and
 * caption, and read the same record back. A refused choice is seen through the recorded dialogs, a
 * stopped sound through the recording media players.
 */
#include <gtest/gtest.h>

#include "gamescreen/drawing_test.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/options/display_options.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/recording/recording_media_players.h"

namespace zephra::gamescreen {
namespace {

class DisplayOptionsTest : public test::DrawingTest {
 protected:
  // Passes index 0 whatever the caption, so on the chalkboard menu it is the caption that picks
  // the item. The last argument says that the window is not busy.
  static OptionAfter Chalk(std::string_view caption) {
    return ChooseDisplayOption("DisplayChalkboardLabelsMenu", 0, caption, false);
  }
};

TEST_F(DisplayOptionsTest, ToggleSetsTheDistanceFromOne) {
  struct Case {
    int before, after;
  };
  // The new value is the distance of the old one from 1, not a plain flip: 0 gives 1, while 3
  // gives 2. Repeated choices from 3 therefore run 2, 1, 0, 1.
  for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{2, 1}, Case{3, 2}}) {
    store::Setup().ChalkboardSize = static_cast<std::uint8_t>(c.before);
    EXPECT_EQ(Chalk("Large Icons"), OptionAfter::Redraw);
    EXPECT_EQ(store::Setup().ChalkboardSize, c.after) << c.before;
  }
}

TEST_F(DisplayOptionsTest, AThirdChalkboardLabelIsRefused) {
  store::SetupRecord& s = store::Setup();
  s.ChalkBoardIconPosition = 1;
  s.ChalkBoardIconRating = 1;
  Chalk("Initials");
  EXPECT_EQ(s.ChalkBoardIconInitials, 0);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "A maximum of two chalkboard items may be selected!");
  // Choosing Ratings again switches it off and leaves Position as the one label, so Initials now
  // fits and no second dialog appears.
  Chalk("Ratings");
  Chalk("Initials");
  EXPECT_EQ(s.ChalkBoardIconInitials, 1);
  EXPECT_EQ(dialogs_.shown.size(), 1u);
}

TEST_F(DisplayOptionsTest, ExactlyOneIconShapeStaysOn) {
  store::SetupRecord& s = store::Setup();
  s.ChalkBoardIconCircle = 1;
  s.ChalkBoardIconSquare = 0;
  Chalk("Small Square");
  EXPECT_EQ(s.ChalkBoardIconCircle, 0);
  EXPECT_EQ(s.ChalkBoardIconSquare, 1);
  // Choosing the shape that is already on hands over to the other one: circle and square go from 0
  // and 1 back to 1 and 0, so the pair can't end at 0 and 0.
  Chalk("Small Square");
  EXPECT_EQ(s.ChalkBoardIconCircle, 1);
  EXPECT_EQ(s.ChalkBoardIconSquare, 0);
}

TEST_F(DisplayOptionsTest, EachItemChangesOnlyItsSettingAndIsSaved) {
  store::Setup().GameDisplayOptionInjuryIcon = 1;
  store::Setup().GameDisplayOptionEjectionIcon = 0;
  store::Setup().FieldersLabelFieldingRange = 0;
  EXPECT_EQ(ChooseDisplayOption("DisplayMiscMenu", 5, "Ejection Icon", false), OptionAfter::Redraw);
  EXPECT_EQ(store::Setup().GameDisplayOptionEjectionIcon, 1);
  EXPECT_EQ(store::Setup().GameDisplayOptionInjuryIcon, 1);
  EXPECT_EQ(ChooseDisplayOption("DisplayFielderLabelsMenu", 3, "Range", false), OptionAfter::Relayout);
  // The record in memory is emptied before loading, so the two values below can come from nowhere
  // but the saved file.
  store::Setup() = {};
  store::LoadSetupFile();
  EXPECT_EQ(store::Setup().GameDisplayOptionEjectionIcon, 1);
  EXPECT_EQ(store::Setup().FieldersLabelFieldingRange, 1);
}

TEST_F(DisplayOptionsTest, BusyWindowChangesNothing) {
  store::Setup().GameDisplayOptionPitchSpeed = 0;
  EXPECT_EQ(ChooseDisplayOption("DisplayMiscMenu", 1, "Pitch Speed", true), OptionAfter::Busy);
  EXPECT_EQ(store::Setup().GameDisplayOptionPitchSpeed, 0);
  EXPECT_EQ(SwitchScreenSize(true), OptionAfter::Busy);
}

// The screen size switch stops the plays' sounds and the plate music; the
// crowd goes on.
TEST_F(DisplayOptionsTest, ScreenSizeStopsEverySoundButTheCrowd) {
  test::RecordingMediaPlayers players;
  // Each player starts with a file name, so an empty name afterwards means that the switch stopped
  // that player. Players 2 to 10 are expected to stop; the others keep their file.
  for (int player = 0; player < platform::kMediaPlayerCount; ++player) players.Files[player] = "playing.wav";
  store::Setup().DiamondSize = 0;
  EXPECT_EQ(SwitchScreenSize(false), OptionAfter::Relayout);
  EXPECT_EQ(store::Setup().DiamondSize, 1);
  for (int player = 0; player < platform::kMediaPlayerCount; ++player) {
    EXPECT_EQ(players.Files[player].empty(), player >= 2 && player <= 10) << player;
  }
}

TEST_F(DisplayOptionsTest, LineupItemSetsTheEntryOfTheLayout) {
  store::Setup().DiamondSize = 1;
  // With DiamondSize 1 the choice lands in the large layout's field, index 8 being stored as 7,
  // and the small layout's field stays 0.
  EXPECT_EQ(ChooseDisplayOption("LineupMenu", 8, "Name + Real Avg (Full Screen)", false), OptionAfter::LineupLayout);
  EXPECT_EQ(store::Setup().LineupDisplayTypeLarge, 7);
  EXPECT_EQ(store::Setup().LineupDisplayTypeSmall, 0);
}

TEST_F(DisplayOptionsTest, TickerOnlyInAutoplayWithTheRule) {
  // TickerAvailable is more than a query: when the answer is no, it also shows the dialog.
  EXPECT_FALSE(TickerAvailable());
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "The ten minute ticker is not available!");
  EXPECT_EQ(dialogs_.shown[0].title, "Invalid Choice!");
  game::Run().AutoPlayActive = true;
  store::League().LeagueRules.TenMinuteTicker = 1;
  EXPECT_TRUE(TickerAvailable());
}

TEST_F(DisplayOptionsTest, PitchByPitchLabelIsIdleInAnInternetGame) {
  game::Game().IsInternetHost = true;
  // A click on the label is ignored while hosting an internet game, but the menu's toggle still
  // switches the mode and repaints the label.
  PitchByPitchLabelClicked();
  EXPECT_EQ(game::Game().PitchByPitchMode, 0);
  TogglePitchByPitchFromMenu();
  EXPECT_EQ(game::Game().PitchByPitchMode, 1);
  EXPECT_EQ(GameScreen().Get("PitchByPitchLabel").Caption, " Pitch Mode ");
  EXPECT_EQ(GameScreen().Get("PitchByPitchLabel").Fore, kRed);
}

}  // namespace
}  // namespace zephra::gamescreen
