#include "postgame/box_file/box_pitch_log_entry.h"

#include "store/state/sides.h"

namespace zephra::postgame {

void RestoreLogEntry(const BoxPitchLogEntry& from, game::PitchLogEntry& to) {
  to = from;
  // The batter's slot and side index the rosters: others name no batter.
  if (from.BatterSlot > store::kRosterSlots || from.BattingSide > 2) {
    to.BatterSlot = 0;
    to.BattingSide = 0;
  }
}

}  // namespace zephra::postgame
