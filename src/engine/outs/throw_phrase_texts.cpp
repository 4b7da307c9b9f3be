/*
 * Holds helpers shared by the throw descriptions: dropping a leading "he", cueing the screen for a
 * throw to first, wording an out and looking up a runner's name.
 */
#include "engine/outs/throw_phrase_texts.h"

#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "gamescreen/marker_spots.h"
#include "store/random.h"

namespace zephra::engine {

std::string_view WithoutHeNowAndThen(std::string_view phrase) {
  // Dropping three characters takes "he" and the space after it, so "he throws" becomes "throws".
  // A phrase of three characters or fewer would leave nothing and becomes empty.
  if (phrase.starts_with("he") && store::RandomInt(2) == 1) return phrase.size() > 3 ? phrase.substr(3) : "";
  return phrase;
}

void CueThrowToFirst(int line) {
  if (line < 1 || line > kPlayLineCapacity) return;
  CurrentPlay& play = Game().Play;
  const gamescreen::MarkerSpotTable& spots = gamescreen::MarkerSpots();
  const auto cue = [&](int receiver) {
    play.Cues.PlayThrowLeft(line, receiver) = spots.MarkerSpotLeft[1] - 100;
    play.Cues.PlayThrowTop(line, receiver) = spots.MarkerSpotTop[1];
  };
  // The receiver is 3 unless a cover flag is set; with both flags set, 1 and 4 are both cued.
  if (!play.FielderCoversBase && !play.ThrowToCoverFlag) cue(3);
  if (play.FielderCoversBase) cue(1);
  if (play.ThrowToCoverFlag) cue(4);
  play.Cues.PlayMarkerCode[line] = marker::kThrowToFirst;
}

void ReplaceWithOutCall() {
  const std::string_view batter = BatterName();
  switch (store::RandomInt(10)) {
    case 1: ReplacePlayLine({"he's out"}); break;
    case 2: ReplacePlayLine({"for the out"}); break;
    case 3: ReplacePlayLine({"and ", batter, " is out"}); break;
    case 4: ReplacePlayLine({"and ", batter, " is retired"}); break;
    default: ReplacePlayLine({"out"}); break;
  }
}

std::string_view StartingRunnerName(int base) {
  const GameState& g = Game();
  const store::PlayerRecord* runner = PlayerAt(g.Counts.BattingSide, g.Scoring.RunnerPlayerSlots[base]);
  // No record gives an empty name, so callers can splice the result into a line without a test.
  return runner != nullptr ? TrimmedText(runner->LastName.Raw()) : std::string_view();
}

}  // namespace zephra::engine
