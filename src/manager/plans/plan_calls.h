#pragma once

#include "game/parts/fixed_line.h"
#include "store/records/indexed_array.h"

// What the computer manager's plans leave for the game step and the box
// score beside the game's own calls.
namespace zephra::manager {

// The box score keeps ten lineup-change notes per side.
inline constexpr int kLineupChangeNoteCapacity = 10;

struct ManagerCalls {
  int PickoffBase = 0;  // the base the defence's pickoff throw goes to, 0 none
  // "name moved to position in the inning": a designated hitter who took
  // the field, or a fielder who came back into the designated hitter's spot.
  store::Array1<int, 1, 2> LineupChangeNoteCount{};
  store::Array2<game::FixedLine<60>, 1, 2, 1, kLineupChangeNoteCapacity> LineupChangeNotes{};
};

ManagerCalls& Calls();

}  // namespace zephra::manager
