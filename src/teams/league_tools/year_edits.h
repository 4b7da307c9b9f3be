#pragma once

#include <string_view>

#include "platform/busy_pointer.h"

// "Edit Teams and Players": the season year of every team or player, and
// the players' previous teams.
namespace zephra::teams {

struct YearEdits {
  bool ClearPreviousTeams = false;
  bool PlayerYear = false;
  bool TeamYear = false;
};

// yearText is the chosen entry of the year list, empty when none is chosen.
// Refused with a message for no year, no edit or a year outside
// 1880..2050 while a year is to be set; the year changes are confirmed
// first. Ends with "Edits complete!"; `busy` is on between the questions
// and that message. True when the edits ran.
bool EditTeamsAndPlayers(std::string_view yearText, const YearEdits& edits, const platform::BusyPointer& busy = {});

}  // namespace zephra::teams
