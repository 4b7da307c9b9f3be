/*
 * Builds the out call that is joined to the end of a play line. MergedOutCall begins with a plain
 * wording and lets each later draw that succeeds replace it, so the last success wins and every
 * version starts again from the untouched text.
 */
#include "engine/outs/out_calls.h"

#include <initializer_list>

#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

game::PlayLine Joined(std::string_view text, std::initializer_list<std::string_view> parts) {
  game::PlayLine line(text);
  for (std::string_view part : parts) line += part;
  return line;
}

// A draw of 1 in n that comes only when `applies` when the draws wait for
// their condition.
bool OneInWhen(bool applies, int n, OutCallDraws draws) {
  // With Always the draw below is made even when the condition fails, so the random sequence moves
  // on by the same step either way.
  if (draws == OutCallDraws::WhenItApplies && !applies) return false;
  return store::RandomInt(n) == 1 && applies;
}

}  // namespace

game::PlayLine MergedOutCall(std::string_view text, int outNumber, OutCallDraws draws) {
  const game::GameCounts& c = game::Game().Counts;
  if (outNumber == 3) {
    game::PlayLine line = Joined(text, {" to retire the side"});
    if (store::RandomInt(5) == 1) line = Joined(text, {" for out #3"});
    // The bar is 4 to 6 runs: with 5 in the inning, draws 1 and 2 pass and 3 does not.
    if (c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) >= store::RandomInt(3) + 3) {
      line = Joined(text, {" to finally retire the side"});
    }
    return line;
  }
  game::PlayLine line = Joined(text, {" for the out"});
  if (store::RandomInt(5) == 1) line = Joined(text, {" for out #", game::NumberText(outNumber).View()});
  if (OneInWhen(outNumber == 1, 10, draws)) line = Joined(text, {" for the first out"});
  const std::string_view batter = game::BatterName();
  if (OneInWhen(c.BaseSituation == game::BaseState::Empty && text.size() < 30, 2, draws)) {
    line = Joined(text, {" to retire ", batter});
    if (store::RandomInt(3) == 1) line = Joined(text, {" and ", batter, " is retired"});
  }
  return line;
}

}  // namespace zephra::engine
