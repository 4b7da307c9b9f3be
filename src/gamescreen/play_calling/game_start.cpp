/*
 * Readies the flags and the game window between the preferences and the first call.
 * ComputerManagersConfirmed can hold the start back with a question, while the other functions
 * only set state and controls. PrepareGameScreen depends mainly on whether both managers are
 * computers, so the manager types must be settled before it runs.
 */
#include "gamescreen/play_calling/game_start.h"

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/preferences/park_choices.h"
#include "gamescreen/play_calling/internet_host_start.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/drawing/screen_refresh.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "platform/dialogs.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

bool BothComputer() {
  const game::GameState& g = game::Game();
  return g.SideManagerType[1] == game::ManagerType::Computer && g.SideManagerType[2] == game::ManagerType::Computer;
}

}  // namespace

void ResetGameDisplay() {
  Screen().SpectatorPaused = false;
  game::Game().Play.HomeRunNote.Clear();
}

bool ComputerManagersConfirmed() {
  const game::GameState& g = game::Game();
  if (!g.GameInProgress || g.GameType == game::GameKind::Exhibition || !BothComputer()) return true;
  return platform::CurrentDialogs().AskYesNo("You have selected 'computer' managers for both teams. Continue?",
                                             "Game Preferences");
}

void MarkGameSetUp() {
  Screen().PregameSetupDone = true;
  // Lets the first call of the new game consider the short-rest question again.
  PlayList().StartingPitcherAsked = false;
}

void PrepareGameScreen() {
  game::GameState& g = game::Game();
  ScreenTable& t = GameScreen();
  GameScreenState& st = Screen();
  g.PlayWithoutScreen = false;
  // Changed preferences reach the remote machine at once.
  if (g.GameUnderWay && g.IsInternetHost) HostStartServiceTable().SendRules();
  if (BothComputer()) t.SetVisible("PregameFrame", false);
  if (!BothComputer() && !g.GameUnderWay && store::Setup().NarratorPreGame == 0) {
    const TwipsRect frame = t.Get("PregameFrame").Rect;
    // Half the window less half the frame centres it: a width of 12000 and a frame of 4000 put the
    // left edge at 4000.
    t.Move("PregameFrame", st.WindowWidth / 2 - frame.Width / 2, st.WindowHeight / 2 - frame.Height / 2);
    t.SetVisible("PregameFrame", true);
    t.Raise("PregameFrame");
  }
  DisplayParkImage();
  t.SetEnabled("SpectatorPauseCommand", true);
  if (BothComputer() && store::Setup().ComputerGameMode == 1) {
    // The screen is arranged and drawn before the pause is set, so the waiting game already shows
    // its park.
    ArrangeGameScreen();
    DisplayBallpark();
    RefreshGameScreen();
    t.SetCaption("SpectatorPauseCommand", "Continue");
    st.SpectatorPaused = true;
  }
  // The copy is needed because `SideManagerType` changes during play, for instance when
  // ComputerCall hands one call to the computer.
  for (int side = 1; side <= 2; ++side) g.Step.SavedManagerTypes[side] = g.SideManagerType[side];
}

}  // namespace zephra::gamescreen
