/*
 * Small helpers for the throw texts: they trim a phrase, place the cue of a throw to first, draw
 * an out call and look up a runner's name.
 */
#include "engine/outs/throws/throw_phrase_texts.h"

#include "game/helpers/marker_spots.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

// "he fires" becomes "fires", and a bare "he" becomes empty. The result is a view into the
// argument, whose text must outlive it.
std::string_view WithoutHeNowAndThen(std::string_view phrase) {
  if (phrase.starts_with("he") && store::RandomInt(2) == 1) return phrase.size() > 3 ? phrase.substr(3) : "";
  return phrase;
}

void CueThrowToFirst(int line) {
  // The cue arrays are indexed by play line from 1, so a line outside the capacity is ignored.
  if (line < 1 || line > game::kPlayLineCapacity) return;
  game::CurrentPlay& play = game::Game().Play;
  const game::MarkerSpotTable& spots = game::MarkerSpots();
  const auto cue = [&](int receiver) {
    play.Cues.PlayThrowLeft(line, receiver) = spots.MarkerSpotLeft[1] - 100;
    play.Cues.PlayThrowTop(line, receiver) = spots.MarkerSpotTop[1];
  };
  // The first baseman takes the throw unless a cover flag is set. With both flags set, positions 1
  // and 4 each get a target.
  if (!play.FielderCoversBase && !play.ThrowToCoverFlag) cue(3);
  if (play.FielderCoversBase) cue(1);
  if (play.ThrowToCoverFlag) cue(4);
  play.Cues.PlayMarkerCode[line] = game::marker::kThrowToFirst;
}

void ReplaceWithOutCall() {
  const std::string_view batter = game::BatterName();
  switch (store::RandomInt(10)) {
    case 1: game::ReplacePlayLine({"he's out"}); break;
    case 2: game::ReplacePlayLine({"for the out"}); break;
    case 3: game::ReplacePlayLine({"and ", batter, " is out"}); break;
    case 4: game::ReplacePlayLine({"and ", batter, " is retired"}); break;
    // Draws 5 to 10 land here, six in ten.
    default: game::ReplacePlayLine({"out"}); break;
  }
}

std::string_view StartingRunnerName(int base) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord* runner = game::PlayerAt(g.Counts.BattingSide, g.Scoring.RunnerPlayerSlots[base]);
  return runner != nullptr ? game::TrimmedText(runner->LastName.Raw()) : std::string_view();
}

}  // namespace zephra::engine
