#include "postgame/posting/film_posting.h"

#include "engine/game/fixed_line.h"
#include "engine/saves/game_film.h"
#include "engine/state.h"

namespace zephra::postgame {

namespace {

// The film's last page does not yet hold the last play.
bool LastPlayMissing() {
  const engine::GameState& g = engine::Game();
  const int count = g.Saves.FilmPageCount;
  if (count < 1 || count > engine::kFilmPageCapacity) return true;
  return engine::TrimmedText(g.Saves.FilmPages[count].Lines[1].Raw()) !=
         engine::TrimmedText(g.Play.PlayLines[1].View());
}

}  // namespace

void PostGameFilm() {
  const engine::GameState& g = engine::Game();
  if (g.GameType == engine::GameKind::Exhibition || !engine::FilmWanted()) return;
  const bool personManaged =
      g.SideManagerType[1] == engine::ManagerType::Human || g.SideManagerType[2] == engine::ManagerType::Human;
  if (personManaged && LastPlayMissing()) engine::AddFilmPage();
  engine::WriteGameFilm();
}

}  // namespace zephra::postgame
