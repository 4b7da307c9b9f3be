/*
 * Holds the one editing state, created at its first use.
 */
#include "teams/stat_sheets/sheet_state.h"

namespace zephra::teams {

SheetEditingState& SheetEditing() {
  static SheetEditingState state;
  return state;
}

}  // namespace zephra::teams
