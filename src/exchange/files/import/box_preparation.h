#pragma once

#include "postgame/box_file/box_score_record.h"

// The fixes an imported box receives before it is matched and posted.
namespace zephra::exchange::files {

// The first date of the playoffs of the receiving league, as month x 100 +
// day: 0 while no series has a win; else the earliest played playoff game,
// or December 31 when none of the played games is one.
int FirstPlayoffDate();

// The defence block is read from boxes saved in December 2019 or later:
// marker 123 then. The saved date is month first, the four-digit year last.
void MarkDefenceBlock(postgame::BoxScoreRecord& box);

// A missing winning or losing pitcher takes the first pitcher his own side
// used; a decision the box names stays.
void FillMissingDecisions(postgame::BoxScoreRecord& box);

// With the playoffs under way (`firstPlayoffDate` above 0), a game dated on
// or after their first date is a playoff game; a playoff game names no
// schedule entry.
void SettlePlayoffMark(postgame::BoxScoreRecord& box, int firstPlayoffDate);

}  // namespace zephra::exchange::files
