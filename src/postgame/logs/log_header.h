#pragma once

#include <string>

#include "postgame/logs/report_text.h"

namespace zephra::postgame {

// The heading of the play logs: the game's date and the line score. Sets
// `WinningPitcherSide` as NoteWinningPitcherSide does.
void WriteLogHeader(ReportText& out);

// Sets `WinningPitcherSide` to the side ahead (side 1 on a tie).
void NoteWinningPitcherSide();

// A club as the logs label it: its city behind its season year; a city that
// begins with a two-digit year gets the century in front instead.
std::string ClubLabel(int side);

}  // namespace zephra::postgame
