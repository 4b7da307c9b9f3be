/*
 * Plays a game forward with the computer managing both sides, up to a target code or the game's
 * end. For a target, one SetPlayBox call runs the whole chain of turns and returns once the play
 * box stops; the managers are then restored before the screen is refreshed and the game saved. For
 * the game's end, the pitches are stepped here with the screen off, and SetPlayBox follows to run
 * the closing sequence.
 */
#include "engine/turns/quick_zoom.h"

#include "engine/saves/autosave.h"
#include "engine/step/play_next_pitch.h"
#include "engine/step/substitutions.h"
#include "engine/turns/play_box.h"
#include "engine/turns/zoom_hand_back.h"
#include "game/game_view.h"
#include "game/state.h"
#include "platform/dialogs.h"
#include "postgame/saves/save_names.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

constexpr int kEndOfGame = 9;

void BothSidesComputer() {
  game::GameState& g = game::Game();
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
}

// The zoom leaves a snapshot of the inning it stopped at.
void SaveWhereTheZoomStopped() {
  game::GameState& g = game::Game();
  if (g.GameType == game::GameKind::Exhibition || g.GameOver) return;
  g.Saves.AutosaveFileName = postgame::AutosaveNameNow();
  AutoSaveGame();
  SaveCurrentPlay();
}

}  // namespace

std::string ZoomTargetFor(int entry) {
  if (entry >= 1 && entry <= 8) return std::to_string(entry);
  // Each range counts up from its first code: entry 11 gives 301 + 11 - 10 = 302, and entry 22
  // gives 101 + 22 - 14 = 109. Entry 9 and numbers outside 1..31 fall through to "N".
  if (entry == 10 || entry == 11) return std::to_string(301 + entry - 10);
  if (entry == 12 || entry == 13) return std::to_string(401 + entry - 12);
  if (entry >= 14 && entry <= 22) return std::to_string(101 + entry - 14);
  if (entry >= 23 && entry <= 31) return std::to_string(201 + entry - 23);
  return "N";
}

ZoomEnd QuickZoom(int entry) {
  game::GameState& g = game::Game();
  if (g.IsInternetClient) {
    platform::CurrentDialogs().ShowMessage("Zoom is not available as remote player!", "Invalid Choice!");
    return ZoomEnd::Refused;
  }
  g.ZoomTarget = ZoomTargetFor(entry);
  store::Setup().ComputerGameMode = 0;
  // A copy by value, taken before both sides become the computer's; taken later, it would hold the
  // computer twice.
  const game::PerSide<game::ManagerType> managers = g.SideManagerType;
  ZoomManagers() = ZoomHandBack{entry != kEndOfGame, managers[1], managers[2]};
  BothSidesComputer();
  if (entry == kEndOfGame) {
    g.ZoomTarget = "N";
    g.PlayWithoutScreen = true;
    // The cap of 20000 steps ends the loop even if GameOver is never set.
    for (int steps = 0; !g.GameOver && steps < 20000; ++steps) PlayNextPitch();
    SetPlayBox();
    return ZoomEnd::GameOver;
  }
  SetPlayBox();
  ZoomManagers().Pending = false;
  g.SideManagerType = managers;
  game::GameView& view = game::CurrentGameView();
  view.RefreshGameScreen();
  DescribeLineupChanges();
  // The game can end before the target is reached, so the flag, not the entry, picks the result.
  const bool over = g.GameOver;
  if (!over) platform::CurrentDialogs().ShowMessage("Zoom Complete!", "Zoom Complete!");
  view.RefreshGameScreen();
  SaveWhereTheZoomStopped();
  return over ? ZoomEnd::GameOver : ZoomEnd::Stopped;
}

bool ZoomFillsTicker() {
  const game::GameState& g = game::Game();
  return !g.GameOver && !g.IsInternetClient && g.GameType != game::GameKind::Exhibition &&
         store::League().LeagueRules.TenMinuteTicker != 0;
}

}  // namespace zephra::engine
