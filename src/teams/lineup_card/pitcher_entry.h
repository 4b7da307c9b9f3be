#pragma once

#include <string>

// What every way of bringing in a new pitcher during a game shares: the
// list of pitchers used, the steal chances and the play-by-play.
namespace zephra::teams {

// The side's pitchers-used list takes `slot`; a last pitcher who faced no
// batter leaves it first when `dropUnused`.
void RecordPitcherUsed(int side, int slot, bool dropUnused);
// "making his <n>th appearance of the season" after `text`'s pair of lines,
// outside playoff and exhibition games for a man who has not thrown a pitch.
void AnnounceNewPitcher(int side, int slot, const std::string& text);
// A computer-run side changing in front of a person tells him in a box.
void TellPersonOfComputerChange(int side, const std::string& text, const char* title);

}  // namespace zephra::teams
