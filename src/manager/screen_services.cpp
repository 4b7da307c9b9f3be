/*
 * Keeps one table of window callbacks, created on first use and shared by reference, and answers
 * each window query by calling through it.
 */
#include "manager/screen_services.h"

namespace zephra::manager {

ScreenServices& ScreenServiceTable() {
  static ScreenServices table;
  return table;
}

bool RosterWindowVisible() { return ScreenServiceTable().RosterWindowVisible(); }
bool RosterComputerLineupActive() { return ScreenServiceTable().RosterComputerLineupActive(); }
bool LeagueResetToolsVisible() { return ScreenServiceTable().LeagueResetToolsVisible(); }

}  // namespace zephra::manager
