/*
 * Keeps the one service table, do-nothing defaults until filled, and forwards showing the window.
 */
#include "gamescreen/screen_services.h"

#include "gamescreen/game_screen_entry.h"

namespace zephra::gamescreen {

ScreenServices& ScreenServiceTable() {
  static ScreenServices table;
  return table;
}

void ShowGameScreen() { ScreenServiceTable().ShowGameWindow(); }

}  // namespace zephra::gamescreen
