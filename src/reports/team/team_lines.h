#pragma once

#include <string>
#include <string_view>

#include "store/records/players/player_record.h"

// Small pieces every team report shares.
namespace zephra::reports {

// Pads `line` with blanks so that printing continues at `column` (from 1).
void PadTo(std::string& line, int column);

// "Last,First", both trimmed.
std::string LastCommaFirst(const store::PlayerRecord& p);

// A whole number or a plain decimal as the sums of a totals row show it.
std::string SumText(double sum);

// The stat set the reports show for a choice: the replay set when the
// league hides real statistics.
int ShownStatSet(int choice);

// The player of a side 1 slot belongs to the report of `team` in the stat
// set: real set his own team only, the others also its partial-season
// record (team + 100).
bool ReportsPlayer(const store::PlayerRecord& p, int team, int statSet);

// A partial-season record of a player whose full record is also on the
// team (same last and first name in another slot of side 1).
bool PartialOfListedPlayer(int slot, int team);

// Innings pitched as the reports show them: whole innings, then the
// thirds after the point (7 outs give 2.1).
double InningsNumber(int outs);

// Earned runs per nine innings of the line; 0 without an out.
double EarnedRunAverage(const store::PitchingStatLine& line);

// The primary position: the position 1..9 with the most real-set games,
// the first of equal maxima; 10 without games.
int PrimaryPosition(const store::PlayerRecord& p);

}  // namespace zephra::reports
