#include "season/autoplay/unattended_game.h"

#include <array>
#include <cstddef>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "narration/vocabulary/word_lists.h"
#include "season/autoplay/autoplay_state.h"
#include "store/state/sides.h"

namespace zephra::season {

void MarkStartersPositions() {
  game::GameState& g = game::Game();
  for (int side = 1; side <= 2; ++side) {
    for (int spot = 1; spot <= 9; ++spot) {
      if (g.Lineup.SpotPlayerCount(side, spot) != 0) continue;
      const int slot = g.Counts.BattingOrder(side, spot);
      const int position = g.Counts.BattingOrderPosition(side, spot);
      if (slot < 1 || slot > store::kRosterSlots || position < 0 || position > 12) continue;
      if (g.Lineup.SubstituteCodes(side, slot).Empty()) {
        g.Lineup.SubstituteCodes(side, slot) = narration::kPositionAbbreviations[static_cast<std::size_t>(position)];
      }
    }
  }
}

namespace {

// No plate appearance lasts this many steps: a game that has not moved on
// in them never will (a side left without the players to field).
constexpr int kMostStepsWithoutProgress = 2000;

// Nine batters and nine fielders on each side: a team short of players (an
// empty roster, say) cannot take the field and its game would never start.
bool BothSidesFielded(const game::GameCounts& c) {
  for (int side = 1; side <= 2; ++side) {
    for (int i = 1; i <= 9; ++i) {
      if (c.BattingOrder(side, i) == 0 || c.Fielders(side, i) == 0) return false;
    }
  }
  return true;
}

std::array<int, 6> Progress(const game::GameCounts& c) {
  return {c.Inning, c.Outs, c.BattingSpot[1], c.BattingSpot[2], c.TeamRuns[1], c.TeamRuns[2]};
}

}  // namespace

bool PlayToTheEnd() {
  game::GameState& g = game::Game();
  if (!BothSidesFielded(g.Counts)) {
    g.GameInProgress = false;
    return false;
  }
  std::array<int, 6> last = Progress(g.Counts);
  int stalled = 0;
  while (!g.GameOver) {
    if (!g.GameInProgress) return false;
    if (RunState().GameTakenOver) return true;
    engine::PlayNextPitch();
    const std::array<int, 6> now = Progress(g.Counts);
    stalled = now == last ? stalled + 1 : 0;
    last = now;
    if (stalled >= kMostStepsWithoutProgress) {
      g.GameInProgress = false;
      return false;
    }
  }
  return true;
}

}  // namespace zephra::season
