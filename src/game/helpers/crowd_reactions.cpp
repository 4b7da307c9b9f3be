#include "game/helpers/crowd_reactions.h"

#include "game/parts/play_cues.h"
#include "game/state.h"

namespace zephra::game {

// Until the crowd's volumes are worked out: the sound ids only, by the
// side in the field (the home crowd groans at the home side's misfortune).
void SetCrowdReaction() {
  GameState& g = Game();
  const int line = g.Play.PlayLineCount;
  if (line < 1 || line > kPlayLineCapacity || g.Play.PlayCrowdSounds[line] > 0) return;
  if (g.Play.Result == ResultCode::GoodBunt) return;
  g.Play.PlayCrowdSounds[line] = g.Counts.FieldingSide == 1 ? sound::kGroan : sound::kHomeCheer;
}

void SetCrowdReactionByTeam() {
  GameState& g = Game();
  const int line = g.Play.PlayLineCount;
  if (line < 1 || line > kPlayLineCapacity) return;
  g.Play.PlayCrowdSounds[line] = g.Counts.FieldingSide == 2 ? sound::kGroan : sound::kHomeCheer;
}

}  // namespace zephra::game
