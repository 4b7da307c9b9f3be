/*
 * Labels lineup spots that have no substitute code with their position, and plays a game pitch by
 * pitch until it ends, stops or is taken over.
 */
#include "season/unattended_game.h"

#include <cstddef>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "narration/word_lists.h"
#include "season/autoplay_state.h"
#include "store/sides.h"

namespace zephra::season {

void MarkStartersPositions() {
  game::GameState& g = game::Game();
  for (int side = 1; side <= 2; ++side) {
    for (int spot = 1; spot <= 9; ++spot) {
      if (g.Lineup.SpotPlayerCount(side, spot) != 0) continue;
      const int slot = g.Counts.BattingOrder(side, spot);
      const int position = g.Counts.BattingOrderPosition(side, spot);
      if (slot < 1 || slot > store::kRosterSlots || position < 0 || position > 12) continue;
      // Only an empty code is filled; one already set stays.
      if (g.Lineup.SubstituteCodes(side, slot).Empty()) {
        g.Lineup.SubstituteCodes(side, slot) = narration::kPositionAbbreviations[static_cast<std::size_t>(position)];
      }
    }
  }
}

bool PlayToTheEnd() {
  game::GameState& g = game::Game();
  while (!g.GameOver) {
    // GameOver is tested first, so false means play stopped before the end. A takeover also
    // returns true.
    if (!g.GameInProgress) return false;
    if (RunState().GameTakenOver) return true;
    engine::PlayNextPitch();
  }
  return true;
}

}  // namespace zephra::season
