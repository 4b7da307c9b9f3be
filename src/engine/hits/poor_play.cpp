/*
 * Counts a fielder's poor play and grades the current line with it. GradePoorPlayAt checks
 * position, slot and batting order before it calls RecordPoorPlay, which checks none of them
 * itself.
 */
#include "engine/hits/poor_play.h"

#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

bool InFieldingBattingOrder(int slot) {
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrder(c.FieldingSide, spot) == slot) return true;
  }
  return false;
}

void RecordPoorPlay(int position, int slot) {
  game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  if (g.PlayoffGame) {
    std::uint8_t& poor = store::Sides().SidePlayoffStats(side, slot).PlayoffPoorPlays[position];
    // The byte stops at 255 instead of wrapping to 0.
    if (poor < 255) ++poor;
  } else {
    for (int set = 2; set <= 3; ++set) ++store::Sides().SidePlayers2(side, slot).PoorPlays(position, set);
  }
  // A negative position marks the poor play: -7 for the left fielder.
  g.Play.Cues.PlayFieldingGrade[game::CurrentPlayLine()] = -position;
}

void GradePoorPlayAt(int position) {
  if (position < 1 || position > 9) return;
  const int slot = game::FielderSlot(position);
  if (slot != 0 && InFieldingBattingOrder(slot)) RecordPoorPlay(position, slot);
}

}  // namespace zephra::engine
