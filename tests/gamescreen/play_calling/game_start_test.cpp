/*
 * Checks what happens between the OK of the game setup and the first pitch: the question about two
 * computer managers, the clearing of the display and the pregame frame. The manager types, game
 * kind and setup options decide the course taken. PrepareGameScreen turns them into visible
 * controls, a possible pause for the spectator and a saved copy of the manager types.
 */
#include "gamescreen/play_calling/game_start.h"

#include <gtest/gtest.h>

#include "gamescreen/play_calling/play_calling_test.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen::test {
namespace {

using GameStartTest = PlayCallingTest;

TEST_F(GameStartTest, TwoComputerManagersAreConfirmedOutsideExhibitions) {
  game::GameState& g = game::Game();
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
  struct Case {
    game::GameKind kind;
    bool asked;
  };
  for (const Case& c : {Case{game::GameKind::League, true}, Case{game::GameKind::Exhibition, false}}) {
    // Emptied for each case, so the count below covers this case alone.
    dialogs_.shown.clear();
    g.GameType = c.kind;
    // With no answer queued the question counts as "No", so being asked gives false. An exhibition
    // is confirmed without a question.
    EXPECT_EQ(ComputerManagersConfirmed(), !c.asked);  // "No" to the question
    ASSERT_EQ(dialogs_.shown.size(), c.asked ? 1u : 0u);
  }
  g.GameType = game::GameKind::League;
  EXPECT_EQ(dialogs_.shown.size(), 0u);
  ComputerManagersConfirmed();
  EXPECT_EQ(dialogs_.shown[0].text, "You have selected 'computer' managers for both teams. Continue?");
  // A queued "Yes" lets the same two managers through.
  dialogs_.yesNoAnswers = {true};
  EXPECT_TRUE(ComputerManagersConfirmed());
}

TEST_F(GameStartTest, EachOkStartsTheDisplayAfresh) {
  // Both values are set to something first; on fresh state the checks would pass even if nothing
  // were reset.
  Screen().SpectatorPaused = true;
  game::Game().Play.HomeRunNote = std::string_view("Smith's 30th");
  ResetGameDisplay();
  EXPECT_FALSE(Screen().SpectatorPaused);
  EXPECT_TRUE(game::Game().Play.HomeRunNote.View().empty());
}

TEST_F(GameStartTest, PregameFrameShowsForAPersonUnlessTheNarratorAnnounces) {
  game::GameState& g = game::Game();
  GameScreen().SetRect("PregameFrame", {0, 0, 3600, 1800});
  PrepareGameScreen();
  EXPECT_TRUE(GameScreen().Get("PregameFrame").Visible);
  // The frame is centred by its own width of 3600, half of the remaining design width going to
  // each side.
  EXPECT_EQ(GameScreen().Get("PregameFrame").Rect.Left, (kDesignWidth - 3600) / 2);
  EXPECT_EQ(g.Step.SavedManagerTypes[1], game::ManagerType::Human);

  // The call above left the frame visible, so it is hidden again to show that the second call does
  // not raise it.
  GameScreen().SetVisible("PregameFrame", false);
  store::Setup().NarratorPreGame = 1;
  PrepareGameScreen();
  EXPECT_FALSE(GameScreen().Get("PregameFrame").Visible);

  // A watched computer game waits for the spectator's "Continue".
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
  store::Setup().ComputerGameMode = 1;
  PrepareGameScreen();
  EXPECT_EQ(GameScreen().Get("SpectatorPauseCommand").Caption, "Continue");
  EXPECT_TRUE(Screen().SpectatorPaused);
  // The saved types are taken anew at each call: the first saved a human manager, this one a
  // computer.
  EXPECT_EQ(g.Step.SavedManagerTypes[2], game::ManagerType::Computer);
}

}  // namespace
}  // namespace zephra::gamescreen::test
