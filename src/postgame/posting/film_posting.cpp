/*
 * Decides whether a finished game's film is written and whether it first needs a closing page.
 * Exhibitions and unwanted films leave at once.
 */
#include "postgame/posting/film_posting.h"

#include "game/parts/fixed_line.h"
#include "game/quiet_step.h"
#include "game/state.h"
#include "postgame/saves/game_film.h"

namespace zephra::postgame {

namespace {

// The film's last page does not yet hold the last play.
bool LastPlayMissing() {
  const game::GameState& g = game::Game();
  const int count = g.Saves.FilmPageCount;
  // A page count outside the capacity counts as missing, which also keeps the index below within
  // the pages.
  if (count < 1 || count > game::kFilmPageCapacity) return true;
  return game::TrimmedText(g.Saves.FilmPages[count].Lines[1].Raw()) !=
         game::TrimmedText(g.Play.PlayLines[1].View());
}

}  // namespace

void PostGameFilm() {
  const game::GameState& g = game::Game();
  if (g.GameType == game::GameKind::Exhibition || !game::FilmWanted()) return;
  const bool personManaged =
      g.SideManagerType[1] == game::ManagerType::Human || g.SideManagerType[2] == game::ManagerType::Human;
  // The page has to be added before the write, or the written film would lack the last play.
  if (personManaged && LastPlayMissing()) postgame::AddFilmPage();
  postgame::WriteGameFilm();
}

}  // namespace zephra::postgame
