/*
 * Brings a restored game up on the game window. The setup is loaded before the window, the screen
 * is reset before anything is put on it, and the window is shown last, with its park, last filmed
 * play and play list in place.
 */
#include <QListWidget>

#include "engine/saves/resume_game.h"
#include "game/state.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/screen_reset.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_setup/openers.h"
#include "narration/play_display/play_effects.h"
#include "platform/qt/qt_text.h"
#include "store/setup/setup_file.h"

namespace zephra::gamescreen {

void ShowResumedGame() {
  store::LoadSetupFile();
  // Until its preferences are done: the activation after them lays the
  // restored game out again.
  game::Game().RestoringGame = true;
  BBPLAYGAME& window = BBPLAYGAME::Load();
  ResetGameScreen();
  Screen().PregameSetupDone = false;
  GameScreen().SetVisible("PregameFrame", false);
  LoadParkImage();
  narration::ShowLastFilmedPlay();
  window.ApplyTable();
  if (auto* list = window.findChild<QListWidget*>("PBPlist")) {
    // Emptied first, so that entries already there do not mix with the film's.
    list->clear();
    for (const std::string& line : engine::PlayListFromFilm()) list->addItem(platform::ToQString(line));
  }
  ShowGameScreen();
}

}  // namespace zephra::gamescreen
