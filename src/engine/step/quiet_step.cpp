/*
 * Folds the screen flag, three internet markers, the film and the line sink into one answer; any
 * watcher makes it false.
 */
#include "engine/step/quiet_step.h"

#include "engine/saves/game_film.h"
#include "engine/state.h"
#include "engine/step/play_line_sink.h"

namespace zephra::engine {

bool QuietStep() {
  const GameState& g = Game();
  const bool internet = g.IsInternetHost || g.IsInternetClient || g.LocalInternetSide != 0;
  return g.PlayWithoutScreen && !internet && !FilmWanted() && !PlayLineSinkAttached();
}

}  // namespace zephra::engine
