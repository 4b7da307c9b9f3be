/*
 * Looks up a player's combined team text, answering one shared empty string for numbers outside
 * the table.
 */
#include "store/stats/teams/combo_tables.h"

namespace zephra::store {

const std::string& ComboTables::ComboTeamText(int player) const {
  static const std::string kNone;
  if (player < 0 || static_cast<std::size_t>(player) >= ComboTeamTexts.size()) return kNone;
  return ComboTeamTexts[static_cast<std::size_t>(player)];
}

}  // namespace zephra::store
