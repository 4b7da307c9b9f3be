/*
 * Keeps one flag for the whole run in a state object made on first use, with a getter and setter.
 */
#include "tools/import_windows.h"

#include "tools/state.h"

namespace zephra::tools {

ImportWindowState& ImportWindows() {
  static ImportWindowState state;
  return state;
}

bool NegroLeagueDataFormVisible() { return ImportWindows().NegroLeagueDataFormShown; }

void SetNegroLeagueDataFormVisible(bool visible) { ImportWindows().NegroLeagueDataFormShown = visible; }

}  // namespace zephra::tools
