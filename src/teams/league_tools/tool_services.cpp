/*
 * Holds two program-wide objects as function-local statics, each built on its first call.
 */
#include "teams/league_tools/tool_services.h"

namespace zephra::teams {

LeagueToolServices& LeagueToolServiceTable() {
  static LeagueToolServices table;
  return table;
}

LeagueToolsState& LeagueTools() {
  static LeagueToolsState state;
  return state;
}

}  // namespace zephra::teams
