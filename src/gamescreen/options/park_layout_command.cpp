/*
 * Clears the play line count, then answers from two things: the back color of ControlShape and
 * whether the park tables name an image file.
 */
#include "gamescreen/options/park_layout_command.h"

#include "game/state.h"
#include "gamescreen/screen_table.h"
#include "store/eras_parks/park_tables.h"

namespace zephra::gamescreen {

bool ParkLayoutMayOpen() {
  game::GameState& g = game::Game();
  g.Play.PlayLineCount = 0;
  ScreenTable& t = GameScreen();
  // Done before the red test, so a light left red outside an internet game no longer refuses.
  if (!g.IsInternetHost && !g.IsInternetClient) t.SetColors("ControlShape", t.Get("ControlShape").Fore, kBlack);
  if (t.Get("ControlShape").Back == kRed) return false;
  return !store::Ballparks().ParkImageFile.empty();
}

}  // namespace zephra::gamescreen
