#pragma once

// The choices of the lineup-rules frame: the two substitution check boxes
// and the next lineups against each hand. Each stores its value in the
// manager record of the side's team and writes that team's two "BBManager"
// records at once (FileError when they cannot be written).
namespace zephra::teams {

void SetSubForTiredPlayers(int side, bool checked);
void SetSubForPaceOverRealUsage(int side, bool checked);
// The next lineup against left-handers (hand 1: saved lineup listIndex + 1)
// or right-handers (hand 2: listIndex + 6); listIndex 0..4.
void ChooseNextLineup(int side, int hand, int listIndex);

}  // namespace zephra::teams
